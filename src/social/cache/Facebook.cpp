#include "social/cache/Facebook.h"

#include "engine/core/Forever.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "social/cache/Notifications.h"
#include "social/data/FileUtils.h"

using engine::logDebug;

namespace QmApp::Social {
namespace {

constexpr char kFileName[] = "facebook.plist";
constexpr char kProfiles[] = "__profiles__";
constexpr char kUserId[] = "__user_id__";
constexpr char kDirtyScore[] = "__dirty_score__";

std::string profilePath(const std::string& id) { return std::string(kProfiles) + "/" + id; }

std::string profilePath(const std::string& id, const char* member) { return profilePath(id) + "/" + member; }

void announce(const char* notification) { engine::Events::get().raise(notification); }

void fetchMe(Request::UserCallback completion) { Request::requestForMe(std::move(completion))->execute(); }

}  // namespace

Facebook& Facebook::getInstance() {
    static engine::Forever<engine::Ref<Facebook>> instance(engine::make<Facebook>());
    return **instance;
}

Facebook::Facebook() : document_(FileUtils::getDocumentPath(kFileName)) { followActiveSession(); }

Facebook::~Facebook() {
    if (Session* session = Session::getActiveSession()) session->setStatusCallback({});
}

void Facebook::followActiveSession() {
    Session* session = Session::getActiveSession();
    if (!session) return;
    session->setStatusCallback(engine::whileAlive(this, std::bind_front(&Facebook::sessionStatusCallback, this)));
    // Otherwise whoever logs in next would be taken for the last user, and be given that user's friends.
    if ((session->isClosed() || session->getState() == Session::State::CREATED) && !userId().empty()) purgeData();
}

void Facebook::start() {
    Session* session = Session::getActiveSession();
    if (session && session->getState() == Session::State::CREATED_TOKEN_LOADED) {
        session->open(false, {}, DefaultAudience::Everyone, LoginBehavior::SystemAccount);
    }
}

GraphUser* Facebook::getUser() const { return getFriend(userId()); }

GraphUser* Facebook::getFriend(const std::string& id) const {
    if (!isUsableId(id) || !document_.hasProperty(profilePath(id))) return nullptr;
    return GraphUser::create(document_.get(profilePath(id)));
}

GraphUsers Facebook::getFriends() const {
    const std::string ownId = userId();
    GraphUsers friends;
    for (const auto& [id, profile] : document_.get(kProfiles).asMap()) {
        if (id != ownId) friends.emplace_back(GraphUser::create(profile));
    }
    return friends;
}

void Facebook::fetchUserDetails(Request::UserCallback callback) {
    logDebug("Facebook::fetchUserDetails [%s]", "in");
    const auto store = [this](int error, GraphUser* user) {
        logDebug("Facebook::fetchUserDetails callback wrapper [%s]", "in");
        logDebug("Facebook::fetchUserDetails errorcode [%d]", error);
        error = didFetchUserDetail(error, user);
        if (error == kNoError) announce(FacebookUserDetailDidFetchNotification);
        return error;
    };
    userFetch_.run(std::move(callback), fetchMe, store,
                   [] { logDebug("Facebook::fetchUserDetails callback wrapper [%s]", "out"); });
    logDebug("Facebook::fetchUserDetails [%s]", "out");
}

void Facebook::fetchFriends(Request::UsersCallback callback) {
    const auto store = [this](int error, const GraphUsers& users) {
        if (error == kNoError) didFetchFriends(users);
        return error;
    };
    friendsFetch_.run(
        std::move(callback), [](auto completion) { Request::requestForFriends(completion)->execute(); }, store,
        [] { announce(FacebookFriendsDidFetchNotification); });
}

void Facebook::fetchScores(Request::ScoresCallback callback) {
    const auto store = [this](int error, const GraphScores& scores) {
        if (error == kNoError) didFetchScores(scores);
        return error;
    };
    scoresFetch_.run(
        std::move(callback), [](auto completion) { Request::requestForScores(completion)->execute(); }, store,
        [] { announce(FacebookScoresDidFetchNotification); });
}

void Facebook::postScore(long score) {
    setDirtyScore(score);
    const auto compare = [this, score](int error, const GraphScores& scores) {
        if (error != kNoError) return;
        if (scores.empty() || scores.front()->getScore() < score) {
            doPostScore(score);
        } else {
            clearDirtyScore();
        }
    };
    Request::requestForMyScore(engine::whileAlive(this, compare))->execute();
}

void Facebook::doPostScore(long score) {
    const auto settle = [this](int, bool posted) {
        if (posted) clearDirtyScore();
    };
    Request::requestForPostScore(score, engine::whileAlive(this, settle))->execute();
}

void Facebook::setDirtyScore(long score) { document_.set(kDirtyScore, score); }

long Facebook::getDirtyScore() const { return document_.getLong(kDirtyScore); }

void Facebook::clearDirtyScore() {
    document_.clear(kDirtyScore);
    document_.save();
}

void Facebook::sessionStatusCallback(Session& session, const SessionError*) {
    logDebug("Facebook::sessionStatusCallback [%s]", session.isOpened() ? "session is opened" : "State::NOT_LOGIN");
    if (session.isOpened() && userId().empty()) {
        firstProfileFetch_.run({}, fetchMe, std::bind_front(&Facebook::didFetchUserDetail, this));
    }
    if (session.isClosed()) {
        logDebug("Facebook::sessionStatusCallback [%s]", "session is closed");
        purgeData();
    }
    announce(FacebookLoginStatusChangedNotification);
}

void Facebook::purgeData() {
    // An answer still on its way would bring the user back after the logout.
    firstProfileFetch_.abandon();
    userFetch_.abandon();
    friendsFetch_.abandon();
    scoresFetch_.abandon();

    document_.clear(kProfiles);
    document_.clear(kUserId);
    document_.save();
}

std::string Facebook::userId() const { return document_.getString(kUserId); }

long Facebook::storedScore(const std::string& id) const { return document_.getLong(profilePath(id, GraphUser::SCORE)); }

int Facebook::didFetchUserDetail(int error, const GraphUser* user) {
    if (error != kNoError) return error;
    const std::string id = user->getId();
    if (!isUsableId(id)) return kFailed;

    const long score = storedScore(id);
    document_.set(profilePath(id), user->getValue());
    if (score != 0) document_.set(profilePath(id, GraphUser::SCORE), score);
    document_.set(profilePath(id, GraphUser::INSTALLED), true);
    document_.set(kUserId, id);
    document_.save();
    return kNoError;
}

void Facebook::didFetchFriends(const GraphUsers& users) {
    for (const auto& user : users) {
        const std::string id = user->getId();
        if (!isUsableId(id)) continue;
        const long score = storedScore(id);
        document_.set(profilePath(id), user->getValue());
        document_.set(profilePath(id, GraphUser::SCORE), score);
    }
    document_.save();
}

void Facebook::didFetchScores(const GraphScores& scores) {
    for (const auto& entry : scores) {
        const GraphUser* user = entry->getUser();
        const std::string id = user ? user->getId() : "";
        if (!isUsableId(id)) continue;
        if (!document_.hasProperty(profilePath(id))) {
            document_.set(profilePath(id), user->getValue());
            document_.set(profilePath(id, GraphUser::INSTALLED), true);
        }
        document_.set(profilePath(id, GraphUser::SCORE), entry->getScore());
    }
    document_.save();
}

}  // namespace QmApp::Social
