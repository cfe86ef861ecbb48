// The two leaderboards.

#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "foundation/util/Text.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"

namespace QmApp::JigsawCommon {
namespace {

using Cloud::ParseCloudStore;
using Cloud::ParseCloudUpdateStatus;
using engine::logInfo;
using Social::FacebookAccessStatus;

// Log lines of a leaderboard begin with its tag, so those of both fetches can be told apart even
// when they run at once.
constexpr char kGlobalTag[] = "QmLog::ScoreManager::getGlobalLeadersAsync";
constexpr char kFriendsTag[] = "QmLog::ScoreManager::getFriendLeadersAsync";

/// A fetch of one leaderboard, from its start to its one answer.
struct LeadersRequest {
    const char* tag;
    const char* changeEvent;
    ScoreManager::LeadersCallback callback;
    // Copies of the request share this one promise through the Ref, so the promise handed to the
    // caller is the one that a late reply completes.
    engine::Ref<Common::Promise> promise = Common::Promise::create();

    // A missing social session is the one outcome that raises no change event. The event goes out
    // before the callback, and also when complete() returns false, which holds back the callback
    // alone.
    void answer(ScoreFetchStatus status, const ScoreManager::Leaders& leaders = {}) const {
        if (status != ScoreFetchStatus::SocialSessionNotOpen) engine::Events::get().raise(changeEvent);
        if (promise->complete() && callback) callback(status, leaders);
    }

    /// The completion of the cloud store's request; `failure` is how the log names that outcome.
    ParseCloudStore::DataCallback onLeadersPulled(const char* failure) const {
        // Captures a copy of the request, since the caller's local one is gone if the store
        // replies later. The failure text stays a bare pointer, so it has to be a literal or
        // otherwise outlive the request.
        return [*this, failure](ParseCloudUpdateStatus status, const std::string& body) {
            // With any status but RequestFailed the body is parsed, and even an empty list is then
            // answered as LeadersAvailable.
            if (status == ParseCloudUpdateStatus::RequestFailed) {
                logInfo("%s:end[pullLeadersDataAsync::%s]", tag, failure);
                return answer(ScoreFetchStatus::LeadersNotAvailable);
            }
            const auto leaders = ScoreManager::parseLeadersResponse(body);
            logInfo("%s:end[pullLeadersDataAsync:LeadersAvailable]: total found: %zu", tag, leaders.size());
            answer(ScoreFetchStatus::LeadersAvailable, leaders);
        };
    }
};

ParseCloudStore::Names leaderKeys() {
    return Common::Utilities::convertStringToListString(ScoreManager::scoreObjectProperties, ",");
}

ParseCloudStore::Names friendIds() {
    ParseCloudStore::Names ids;
    // Uses the friends that the social manager already holds, which is why getFriendLeadersAsync
    // fetches them first.
    for (const auto& user : Social::socialManager().getFriends()) ids.push_back(user->getId());
    return ids;
}

// NotLoggedIn becomes SocialSessionNotOpen, which keeps answer() from raising the change event;
// other failures do raise it.
void onFriendsFetched(FacebookAccessStatus status, const LeadersRequest& request) {
    if (status != FacebookAccessStatus::FriendsReady) {
        logInfo("%s:end[fetchFriends:LeadersNotAvailable_ServerFailure]", kFriendsTag);
        return request.answer(status == FacebookAccessStatus::NotLoggedIn ? ScoreFetchStatus::SocialSessionNotOpen
                                                                          : ScoreFetchStatus::LeadersNotAvailable);
    }
    const auto ids = friendIds();
    logInfo("%s:cont[fetchFriends: success]:total friends: %zu", kFriendsTag, ids.size());
    logInfo("%s:cont[pullLeadersDataAsync, Pull data for friends]", kFriendsTag);
    ParseCloudStore::getInstance().pullLeadersDataAsync(ids, leaderKeys(),
                                                        request.onLeadersPulled("ServerNotAvailable"));
}

}  // namespace

engine::Ref<Common::Promise> ScoreManager::getGlobalLeadersAsync(LeadersCallback callback) {
    logInfo("%s:start[pullLeadersDataAsync:starting data pull from server]", kGlobalTag);
    const LeadersRequest request{kGlobalTag, Event_GlobalLeadersDataChanged, std::move(callback)};
    ParseCloudStore::getInstance().pullLeadersDataAsync(leaderKeys(),
                                                        request.onLeadersPulled("LeadersNotAvailable_ServerFailure"));
    return request.promise;
}

engine::Ref<Common::Promise> ScoreManager::getFriendLeadersAsync(LeadersCallback callback) {
    logInfo("%s:start[fetchFriends:Try fetching friends]", kFriendsTag);
    const LeadersRequest request{kFriendsTag, Event_FriendLeadersDataChanged, std::move(callback)};
    Social::socialManager().fetchFriends(
        [request](FacebookAccessStatus status, const Social::GraphUsers&) { onFriendsFetched(status, request); });
    return request.promise;
}

ScoreManager::Leaders ScoreManager::getGlobalLeadersCached() const {
    return parseLeadersResponse(ParseCloudStore::getInstance().pullLeadersDataCached(leaderKeys()));
}

ScoreManager::Leaders ScoreManager::getFriendLeadersCached() const {
    const auto ids = friendIds();
    if (ids.empty()) return {};
    return parseLeadersResponse(ParseCloudStore::getInstance().pullLeadersDataCached(ids, leaderKeys()));
}

// Files each leader under the joined ids of their current level, such as "mlevel1level3" for
// master 1, sub 3. Keys sort as text, so "mlevel10" comes before "mlevel2"; leaders under one key
// keep their incoming order.
std::map<std::string, ScoreManager::Leaders> ScoreManager::getLeadersAtLevelMap(const Leaders& leaders) {
    std::map<std::string, Leaders> byLevel;
    for (const Record& leader : leaders) {
        int masterLevel = leader.currMasterLevel;
        int subLevel = leader.currSubLevel;
        // A player who has won every level stands one past the last master level, which has no
        // valid id. Folding the pair back files that player under the last level.
        saturateLevelIdx(masterLevel, subLevel);
        byLevel[getIdFromMasterLevelIdx(masterLevel) + getIdFromSubLevelIdx(subLevel)].push_back(leader);
    }
    return byLevel;
}

}  // namespace QmApp::JigsawCommon
