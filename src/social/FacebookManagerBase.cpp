/*
 * Runs the player's Facebook login and turns session and request results into FacebookAccessStatus
 * values for the game. A login is held in pendingLogin_ while a listener waits for the session to
 * leave its opening state; the user's details are then fetched, and finishLogin gives the answer.
 * User and friends are read from the Facebook cache object, and fetches without an open session
 * are answered at once or dropped. The manager is a scene node too: registerEvents moves it to a
 * scene and renews the listeners that refresh the UI and rebuild the profile sprite.
 */
#include "social/FacebookManagerBase.h"

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "social/cache/Facebook.h"
#include "social/cache/Notifications.h"
#include "social/cache/PhotoLoader.h"

using engine::logDebug;
using QmApp::Common::EventType;

namespace QmApp::Social {
namespace {

constexpr char kLoginTag[] = "QmLog::FacebookManagerBase::loginAsync";
constexpr char kPublishPermission[] = "publish_actions";
constexpr char kPermissionsPath[] = "me/permissions";
constexpr char kUnknownUser[] = "zz";
constexpr float kProfileSpriteWidth = 128;

void record(EventType event) { Common::Instrumentation::getInstance().logEvent(event); }

}  // namespace

FacebookManagerBase& socialManager() {
    // The instance is dereferenced unchecked, so the app manager must already be able to supply
    // one.
    return *Services::AppManager::get().getFacebookManagerInstance<FacebookManagerBase>();
}

FacebookManagerBase::FacebookManagerBase() = default;

FacebookManagerBase::~FacebookManagerBase() = default;

void FacebookManagerBase::login() {
    Session* session = Session::getActiveSession();
    if (!session || isLoggedIn()) return;
    Facebook::getInstance().followActiveSession();
    session->open(true, {"user_friends", "email", "public_profile"}, DefaultAudience::Everyone,
                  LoginBehavior::AppOrWeb);
}

engine::Ref<Common::Promise> FacebookManagerBase::loginAsync(LoginCallback callback) {
    logDebug("%s:start", kLoginTag);
    // One login can wait at a time. A second caller is told so through its callback before this
    // returns and gets a null promise, which it has to allow for.
    if (pendingLogin_.promise) {
        if (callback) callback(FacebookAccessStatus::LoginAlreadyPending);
        logDebug("%s:end[LoginRequestAlreadyPending]", kLoginTag);
        return nullptr;
    }
    record(EventType::FacebookLoginInit);
    const engine::Ref promise = Common::Promise::create();
    pendingLogin_ = {promise, std::move(callback)};

    logDebug("%s:cont[Waiting for FacebookLoginStatusChangedNotification]", kLoginTag);
    // Not bound to the manager's node, so that it hears the result whichever scene is running.
    loginListener_ = engine::Events::get().on(FacebookLoginStatusChangedNotification,
                                              [this](const engine::Event&) { onLoginStatusChanged(); });
    // Comes after the pending entry and the listener are in place, so that a status change during
    // the call is not missed. The local promise keeps the return value valid even if finishLogin
    // has emptied pendingLogin_ by then.
    login();
    return promise;
}

void FacebookManagerBase::onLoginStatusChanged() {
    const Session* session = Session::getActiveSession();
    // No session, or one still opening, is no result yet: the listener stays and waits for the
    // next notification.
    if (!session || session->getState() == Session::State::OPENING) {
        logDebug("%s:cont[FacebookLoginStatusChangedNotification event fired: OPENING, ignore notification]",
                 kLoginTag);
        return;
    }
    // Dropped before the details are fetched, so that a later notification cannot start a second
    // fetch and finish the same login twice.
    loginListener_.reset();
    if (!session->isOpened()) {
        logDebug("%s:cont[FacebookLoginStatusChangedNotification event fired: LoginFailed, Session is not opened]",
                 kLoginTag);
        return finishLogin(false);
    }
    logDebug("%s:cont[FacebookLoginStatusChangedNotification event fired: LoginSuccess, FetchUserDetails]", kLoginTag);
    // An open session is not enough: if the details cannot be fetched, the login is reported as
    // failed, though the session is not closed here. The reply may come late, so it is tied to the
    // manager's lifetime.
    Facebook::getInstance().fetchUserDetails(engine::whileAlive(this, [this](int error, GraphUser*) {
        if (error == kNoError) {
            logDebug("%s:end[fetchUserDetails SUCCESS, login completed successfully]", kLoginTag);
        } else {
            logDebug("%s:cont[fetchUserDetails FAILED, login incomplete]", kLoginTag);
        }
        finishLogin(error == kNoError);
    }));
}

// Needs a pending login, as the promise is used unchecked. The entry is emptied first, so that the
// callback may start a new login without getting LoginAlreadyPending. The hub event and the
// analytics record follow even when complete() returns false.
void FacebookManagerBase::finishLogin(bool succeeded) {
    const auto [promise, callback] = std::exchange(pendingLogin_, {});
    if (promise->complete() && callback) {
        callback(succeeded ? FacebookAccessStatus::LoginSucceeded : FacebookAccessStatus::LoginFailed);
    }
    Common::GlobalEventHub::getInstance().executeEvent(Common::FacebookLoginResult,
                                                       succeeded ? Common::kEventSucceeded : Common::kEventFailed);
    record(succeeded ? EventType::FacebookLoginComplete : EventType::FacebookLoginFailed);
}

void FacebookManagerBase::logout() {
    if (isLoggedIn()) Session::getActiveSession()->close();
}

// Null without an open session, even if the cache still holds a user; id and name then come out as
// empty strings.
GraphUser* FacebookManagerBase::getUserInfo() const {
    return Session::getOpenSession() ? Facebook::getInstance().getUser() : nullptr;
}

std::string FacebookManagerBase::getUserId() const {
    const GraphUser* user = getUserInfo();
    return user ? user->getId() : "";
}

std::string FacebookManagerBase::getUserName() const {
    const GraphUser* user = getUserInfo();
    return user ? user->getName() : "";
}

// Without a session, or with the user already cached, the callback runs before this returns;
// otherwise it runs when the request ends. Callers must cope with both orders, and must pass a
// callback, since it is not checked for being empty.
void FacebookManagerBase::fetchUserDetail(UserCallback callback) {
    if (!Session::getOpenSession()) return callback(FacebookAccessStatus::NotLoggedIn, nullptr);
    if (GraphUser* user = getUserInfo()) return callback(FacebookAccessStatus::UserDetailsReady, user);
    Facebook::getInstance().fetchUserDetails([callback = std::move(callback)](int error, GraphUser* user) {
        callback(error == kNoError ? FacebookAccessStatus::UserDetailsReady : FacebookAccessStatus::RequestFailed,
                 user);
    });
}

// Unlike fetchFriends, this does not look at the session and returns what the cache holds at the
// moment.
GraphUsers FacebookManagerBase::getFriends() const { return Facebook::getInstance().getFriends(); }

void FacebookManagerBase::fetchFriends(FriendsCallback callback) {
    if (!Session::getOpenSession()) return callback(FacebookAccessStatus::NotLoggedIn, {});
    Facebook::getInstance().fetchFriends([callback = std::move(callback)](int error, const GraphUsers& friends) {
        callback(error == kNoError ? FacebookAccessStatus::FriendsReady : FacebookAccessStatus::RequestFailed, friends);
    });
}

void FacebookManagerBase::fetchInvitableFriends() {
    if (!Session::getOpenSession()) return;
    Request::create("me/invitable_friends", {}, Request::Method::GET, [](int error, GraphObject* result) {
        if (error == kNoError)
            logDebug("%zu friends can be invited", result->getPropertyAsList<GraphUser>("data").size());
    })->execute();
}

void FacebookManagerBase::fetchPermissions() {
    if (Session::getOpenSession()) Request::create(kPermissionsPath)->execute();
}

void FacebookManagerBase::deauthorize() {
    if (!Session::getOpenSession()) return;
    // Both arguments are ignored, so the session closes whether or not the delete succeeded.
    // Closing waits for the reply, because the request is made on the open session.
    Request::requestForDelete(kPermissionsPath, [](int, bool) { Session::getActiveSession()->close(); })->execute();
}

void FacebookManagerBase::requestPublish() {
    Session* session = Session::getOpenSession();
    if (session && !session->hasPermission(kPublishPermission))
        session->requestPublishPermissions({kPublishPermission});
}

void FacebookManagerBase::updateSessionState(Session::State state, const Permissions& permissions,
                                             const SessionError* error) {
    // An update that arrives with no active session is dropped.
    if (Session* session = Session::getActiveSession()) session->updateState(state, permissions, error);
}

void FacebookManagerBase::updateSessionState(Session::State state, const Permissions& permissions,
                                             const SessionError* error, const std::string& token, std::int64_t expiry) {
    if (Session* session = Session::getActiveSession()) session->updateState(state, permissions, error, token, expiry);
}

void FacebookManagerBase::registerEvents(engine::Node* scene) {
    // A node can have one parent, so it leaves the old scene before joining the new one. The old
    // listeners go as well; otherwise each further call would make one notification run updateUI
    // once more.
    removeFromParent();
    unregisterEvents();
    for (const char* notification : {FacebookLoginStatusChangedNotification, FacebookUserDetailDidFetchNotification,
                                     FacebookFriendsDidFetchNotification}) {
        listen<engine::EventListener>(notification, [this](const engine::Event&) { updateUI(); });
    }
    listen<engine::EventListener>(PhotoLoaderLoadedNotification, [this](const engine::Event&) { onPhotoLoaded(); });
    scene->addChild(this);
}

void FacebookManagerBase::unregisterEvents() {
    // Loops over a copy, because removing a listener can change the list being walked.
    for (const auto& listener : std::vector(listeners())) listener->remove();
}

engine::Sprite* FacebookManagerBase::profileSprite() const { return profileSprite_; }

void FacebookManagerBase::onPhotoLoaded() {
    if (!Session::getOpenSession()) return;
    // An open session does not have to count as logged in; in that case the picture is looked up
    // under the placeholder id.
    engine::Texture* texture = PhotoLoader::getInstance().loadTexture(isLoggedIn() ? getUserId() : kUnknownUser);
    // Without a texture the sprite made earlier stays in place.
    if (!texture) return;
    profileSprite_ = engine::Sprite::create(texture);
    // Brings the picture to a width of 128 whatever its size: a 64 wide texture is scaled by 2, a
    // 256 wide one by 0.5. The height follows by the same factor.
    profileSprite_->setScale(kProfileSpriteWidth / texture->size().width);
}

}  // namespace QmApp::Social
