#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/Node.h"
#include "foundation/services/ISocialManager.h"
#include "foundation/services/Promise.h"
#include "social/data/GraphObject.h"
#include "social/session/Session.h"

namespace engine {
class Sprite;
}

namespace QmApp::Social {

enum class FacebookAccessStatus {
    NotLoggedIn = 0,
    RequestFailed = 1,
    UserDetailsReady = 2,
    FriendsReady = 3,
    LoginSucceeded = 4,
    LoginFailed = 5,
    LoginAlreadyPending = 6,
};

/// The one object that the game calls for login, friends and sharing. Reach it through `socialManager()`.
class FacebookManagerBase : public engine::Node, public ISocialManager {
public:
    using LoginCallback = std::function<void(FacebookAccessStatus)>;
    using UserCallback = std::function<void(FacebookAccessStatus, GraphUser*)>;
    using FriendsCallback = std::function<void(FacebookAccessStatus, const GraphUsers&)>;
    using ShareCallback = std::function<void(bool shared)>;

    FacebookManagerBase();
    ~FacebookManagerBase() override;

    bool startSession() override { return true; }

    /// Does nothing when a user is logged in.
    void login() override;
    /// Call it only while nobody is logged in. The end of the login also raises `FacebookLoginResult`, even when the
    /// promise was cancelled. While another login is pending it calls back at once and gives no promise.
    engine::Ref<Common::Promise> loginAsync(LoginCallback callback);
    /// The host closes the session on a later frame; until then the user still counts as logged in.
    void logout() override;

    /// The session is open and its user's profile is known. Otherwise the three below give nothing.
    bool isLoggedIn() const { return getUserInfo() != nullptr; }
    GraphUser* getUserInfo() const;
    std::string getUserId() const;
    std::string getUserName() const;
    void fetchUserDetail(UserCallback callback);

    /// As they were last fetched.
    GraphUsers getFriends() const;
    void fetchFriends(FriendsCallback callback);

    /// The end of the share also raises `FacebookShareResult`, even when the promise was cancelled. While another
    /// share is pending it calls back false at once and gives no promise.
    virtual engine::Ref<Common::Promise> shareAsync(const std::string& appId, const std::string& link,
                                                    ShareCallback callback);
    /// Its end only raises `FacebookShareResult`.
    void shareLink(const std::string& to, const std::string& link);
    void shareStatus();
    /// Shares a fixed sample action, to try the open-graph dialog.
    void shareOpenGraph();

    /// These four do nothing unless the session is open.
    void fetchInvitableFriends();
    void fetchPermissions();
    /// Takes back the app's permissions, then closes the session.
    void deauthorize();
    void requestPublish();

    void updateSessionState(Session::State state, const Permissions& permissions, const SessionError* error);
    void updateSessionState(Session::State state, const Permissions& permissions, const SessionError* error,
                            const std::string& token, std::int64_t expiry);

    /// Moves the manager into the scene, where it hears the cache's notifications.
    void registerEvents(engine::Node* scene) override;
    /// Ends those listeners; a pending login keeps its own.
    void unregisterEvents();
    /// The manager itself shows nothing.
    void updateUI() {}
    /// The user's picture, 128 points wide, once one has been downloaded.
    engine::Sprite* profileSprite() const;

private:
    /// A `loginAsync` that waits for its result.
    struct PendingLogin {
        engine::Ref<Common::Promise> promise;
        LoginCallback callback;
    };

    void onLoginStatusChanged();
    void finishLogin(bool succeeded);
    void onPhotoLoaded();

    engine::Ref<engine::Sprite> profileSprite_;
    PendingLogin pendingLogin_;
    engine::Subscription loginListener_;
    bool sharePending_ = false;
};

/// The manager that start-up registered.
FacebookManagerBase& socialManager();

}  // namespace QmApp::Social
