#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/platform/SocialPlatform.h"

namespace QmApp::Social {

/// Why a session's state changed for the worse. The host never gives one.
struct SessionError {
    std::string message;
};

/// One login to the social network. The host does the logging in and reports each state; the token outlasts restarts
/// in the user's settings.
class Session : public engine::Object {
public:
    enum class State {
        Uninitialized = 0,
        CREATED = 1,
        CREATED_TOKEN_LOADED = 2,
        OPENING = 3,
        OPENED = 4,
        OPENED_TOKEN_UPDATED = 5,
        CLOSED_LOGIN_FAILED = 6,
        CLOSED = 7,
    };
    using StatusCallback = std::function<void(Session& session, const SessionError* error)>;

    /// Null before the first one is installed.
    static Session* getActiveSession();
    /// The active session if it is open, else null.
    static Session* getOpenSession();
    /// Installs a new session, which takes over the status callback of the one that it replaces.
    static void initActiveSession(State state, std::string appId, Permissions permissions);
    static void initActiveSession(State state, std::string appId, Permissions permissions, std::string token,
                                  std::int64_t expiry);
    /// Installs the stored session, unless its token has expired.
    static void start() { pullStateFromDisk(); }
    static void purgeStateFromDisk();
    static const char* getStateName(State state);

    Session();
    void init(State state, std::string appId, Permissions permissions);
    void init(State state, std::string appId, Permissions permissions, std::string token, std::int64_t expiry);

    void open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience, LoginBehavior behavior);
    void close();
    void requestReadPermissions(const Permissions& permissions);
    void requestPublishPermissions(const Permissions& permissions);

    State getState() const { return state_; }
    bool isOpened() const { return state_ == State::OPENED || state_ == State::OPENED_TOKEN_UPDATED; }
    bool isClosed() const { return state_ == State::CLOSED || state_ == State::CLOSED_LOGIN_FAILED; }
    const std::string& getAppId() const { return appId_; }
    const Permissions& getPermissions() const { return permissions_; }
    bool hasPermission(const std::string& name) const;
    const std::string& getAccessToken() const { return accessToken_; }
    /// In UTC, as "1970-01-01T00:00:00.000Z".
    std::string getExpiryDate() const;

    void setStatusCallback(StatusCallback callback) { statusCallback_ = std::move(callback); }
    /// Takes whatever state is reported, calls the status callback, and then stores the session or, closed, wipes it.
    void updateState(State state, Permissions permissions, const SessionError* error);
    /// The expiry is in milliseconds since 1970.
    void updateState(State state, Permissions permissions, const SessionError* error, std::string token,
                     std::int64_t expiry);
    void pushStateToDisk() const;

private:
    static Session& replaceActiveSession();
    static void pullStateFromDisk();

    StatusCallback statusCallback_;
    std::unique_ptr<SessionImpl> platform_;
    Permissions permissions_;
    State state_ = State::Uninitialized;
    std::string appId_;
    std::string accessToken_;
    std::int64_t expiry_ = 0;
};

}  // namespace QmApp::Social
