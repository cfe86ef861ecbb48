#include "social/session/Session.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Text.h"
#include "social/data/Utils.h"

using QmApp::Services::AppManager;
using QmApp::Services::CSJsonDictionary;
namespace Utilities = QmApp::Common::Utilities;

namespace QmApp::Social {
namespace {

constexpr char kRecordKey[] = "userSessionState";
constexpr char kAccessToken[] = "accessToken";
constexpr char kExpiryAt[] = "expiryAt";
constexpr char kPermissions[] = "permissions";

engine::Forever<engine::Ref<Session>> _activeSession;

}  // namespace

Session* Session::getActiveSession() { return *_activeSession; }

Session* Session::getOpenSession() {
    Session* session = getActiveSession();
    return session && session->isOpened() ? session : nullptr;
}

void Session::initActiveSession(State state, std::string appId, Permissions permissions) {
    replaceActiveSession().init(state, std::move(appId), std::move(permissions));
}

void Session::initActiveSession(State state, std::string appId, Permissions permissions, std::string token,
                                std::int64_t expiry) {
    replaceActiveSession().init(state, std::move(appId), std::move(permissions), std::move(token), expiry);
}

Session& Session::replaceActiveSession() {
    auto* session = engine::make<Session>();
    if (const Session* replaced = getActiveSession()) session->statusCallback_ = replaced->statusCallback_;
    *_activeSession = session;
    return *session;
}

const char* Session::getStateName(State state) {
    constexpr std::array kNames = {
        "",      "CREATED", "CREATED_TOKEN_LOADED", "OPENING", "OPENED", "OPENED_TOKEN_UPDATED", "CLOSED_LOGIN_FAILED",
        "CLOSED"};
    const auto index = static_cast<size_t>(state);
    return index < kNames.size() ? kNames[index] : "";
}

Session::Session() : platform_(AppManager::platform().createFacebookSessionObject()) {}

void Session::init(State state, std::string appId, Permissions permissions) {
    state_ = state;
    appId_ = std::move(appId);
    permissions_ = std::move(permissions);
}

void Session::init(State state, std::string appId, Permissions permissions, std::string token, std::int64_t expiry) {
    engine::logDebug("Session::init - permissions = [%s]",
                     Utilities::convertStringListToString(permissions, ",").c_str());
    init(state, std::move(appId), std::move(permissions));
    accessToken_ = std::move(token);
    expiry_ = expiry;
}

void Session::open(bool allowLoginUi, const Permissions& permissions, DefaultAudience audience,
                   LoginBehavior behavior) {
    if (platform_) platform_->open(allowLoginUi, permissions, audience, behavior);
}

void Session::close() {
    if (platform_) platform_->close();
}

void Session::requestReadPermissions(const Permissions& permissions) {
    if (platform_) platform_->requestReadPermissions(permissions);
}

void Session::requestPublishPermissions(const Permissions& permissions) {
    if (platform_) platform_->requestPublishPermissions(permissions);
}

bool Session::hasPermission(const std::string& name) const { return std::ranges::count(permissions_, name) > 0; }

std::string Session::getExpiryDate() const {
    const std::time_t seconds = expiry_ / Utils::kMillisPerSecond;
    std::tm date{};
    gmtime_r(&seconds, &date);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S.000Z", &date)};
}

void Session::updateState(State state, Permissions permissions, const SessionError* error) {
    state_ = state;
    permissions_ = std::move(permissions);

    // The callback may replace this session, or itself.
    const engine::Ref<Session> held(this);
    if (const StatusCallback callback = statusCallback_) callback(*this, error);

    if (isClosed()) {
        purgeStateFromDisk();
    } else {
        pushStateToDisk();
    }
}

void Session::updateState(State state, Permissions permissions, const SessionError* error, std::string token,
                          std::int64_t expiry) {
    // A login in progress has no token yet: the one held stays good until the login ends, and stays stored, so that
    // a game ended on the login screen still finds its session at the next start.
    if (state != State::OPENING) {
        accessToken_ = std::move(token);
        expiry_ = expiry;
    }
    updateState(state, std::move(permissions), error);
}

void Session::pushStateToDisk() const {
    const std::map<std::string, std::string> record = {
        {kAccessToken, accessToken_},
        {kExpiryAt, Utilities::i64tos(expiry_)},
        {kPermissions, Utilities::convertStringListToString(permissions_, ",")},
        {"provider", "facebook"},
    };
    AppManager::userSettings().setKey(kRecordKey, CSJsonDictionary::serilizeMapToJsonString(record));
}

void Session::purgeStateFromDisk() { AppManager::userSettings().setKey(kRecordKey, ""); }

void Session::pullStateFromDisk() {
    const std::string appId = AppManager::config().appName();
    const std::string text = AppManager::userSettings().getKey(kRecordKey);
    if (text.empty()) return initActiveSession(State::CREATED, appId, {"public_profile", "email", "user_friends"});

    auto record = CSJsonDictionary::deserilizeJsonStringPropertiesToMap(text);
    const Permissions permissions = Utilities::convertStringToListString(record[kPermissions], ",");
    const std::int64_t expiry = std::strtoll(record[kExpiryAt].c_str(), nullptr, 10);
    if (expiry / Utils::kMillisPerSecond > Utils::getTimestamp()) {
        initActiveSession(State::OPENED_TOKEN_UPDATED, appId, permissions, record[kAccessToken], expiry);
    } else {
        purgeStateFromDisk();
        initActiveSession(State::CLOSED, appId, permissions);
    }
}

}  // namespace QmApp::Social
