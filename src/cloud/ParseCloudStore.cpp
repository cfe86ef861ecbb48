/*
 * Keeps a player's game record on the backend and fetches leaderboards from the same class of
 * records. Pull, push and remove each start by querying the record by user id; push then lets a
 * resolver choose between the two copies, and remove deletes by the object id found. An answer
 * that cannot be verified counts as a failure, never as a missing record. Leaderboards are also
 * put in the cache, where the cached variants find them by the same names. Results arrive through
 * callbacks, so the handlers capture copies.
 */
#include "cloud/ParseCloudStore.h"

#include <optional>

#include "cloud/ParseAuth.h"
#include "cloud/ParseRequests.h"
#include "engine/core/Log.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Text.h"

namespace QmApp::Cloud {
namespace {

using Common::Utilities::convertStringListToString;
using Common::Utilities::format;
using Common::Utilities::isUrlSegmentId;
using Common::Utilities::urlencode;
using engine::HttpMethod;
using engine::HttpResponse;
using engine::logInfo;
using Services::AppManager;
using Names = ParseCloudStore::Names;
using Status = ParseCloudUpdateStatus;

constexpr char kPullTag[] = "QmLog::ParseCloudStore::pullDataFromCloudAsync";
constexpr char kPushTag[] = "QmLog::ParseCloudStore::pushDataToCloudAsync";
constexpr char kRemoveTag[] = "QmLog::ParseCloudStore::removeDataFromCloudAsync";
constexpr char kGlobalLeadersTag[] = "QmLog::ParseCloudStore::pullLeadersDataAsync::Global";
constexpr char kFriendLeadersTag[] = "QmLog::ParseCloudStore::pullLeadersDataAsync::Friends";

constexpr char kLeadersLimit[] = "50";
constexpr char kLinkedScoreObjectId[] = "unassigned";

/// A record's text: empty when the server has none, absent when the server could not say.
using FetchedRecord = std::optional<std::string>;

// A key that the record lacks reads as an empty text. Push takes an empty objectId to mean that
// the record must be created, and remove takes it to mean that there is nothing to delete.
std::string property(const std::string& json, const std::string& key) {
    return getShallowJsonProperties(json, {key})[key];
}

// An empty id leaves an address that ends in "/"; writeRecord posts to that one when it creates a
// record.
std::string objectUrl(const std::string& objectId) { return GameScoreApi() + "/" + urlencode(objectId); }

/// Whether the backend acknowledged a write: with a JSON object that carries the member it always answers with, as
/// an id or a time of its own. Anything else, however it came, may not have reached the backend at all.
bool isAcknowledged(const HttpResponse& response, std::string_view member) {
    const auto answer = readBackendAnswer(response);
    // With an empty member name any readable answer will do, which is how deleteRecord asks.
    // Otherwise the named member must hold a well-formed token.
    return answer && (member.empty() || isBackendToken(answer->getItemStringValue(member)));
}

// Tells three cases apart: absent when the answer is unusable or belongs to someone else, empty
// when the query matched nothing, and otherwise the JSON text of the first result.
FetchedRecord readRecord(const HttpResponse& response, const std::string& userId) {
    const auto answer = readQueryAnswer(response);
    if (!answer) return std::nullopt;
    const Services::CSJsonDictionary first = answer->getSubItemFromArray("results", 0);
    std::string record = first.getDescription(true);
    // An answer of {"results":[]} ends here with an empty text, which callers take as "no record
    // yet". The user check must come later, as an empty item has no userId to compare.
    if (record.empty()) return record;
    // Whatever else came back, it is not this player's record, and must neither be adopted nor be written over.
    if (first.getItemStringValue("userId") != userId) return std::nullopt;
    // Both values are used later: objectId becomes part of an address, and updatedAt is handed to
    // the caller as the record's time. A record may lack either, but one that is present and
    // malformed makes the whole record unusable.
    for (const char* token : {"objectId", "updatedAt"}) {
        if (first.hasMember(token) && !isBackendToken(first.getItemStringValue(token))) return std::nullopt;
    }
    return record;
}

void fetchRecord(const std::string& dataKey, const std::string& userId,
                 std::function<void(const FetchedRecord&)> callback) {
    // The handler owns copies of the user id and the callback, because the references passed in
    // may be gone by the time the answer arrives.
    requestGet(GameScoreApi(), {{"where", getWhereConstraintValue(userId, dataKey)}},
               [userId, callback](const HttpResponse& response) { callback(readRecord(response, userId)); });
}

// Creates a record when objectId is empty and overwrites that record otherwise. The callback gets
// PushSucceeded with the server's answer, or UpdateFailed with empty texts.
void writeRecord(const std::string& userId, const std::string& objectId, const std::string& data,
                 const ParseCloudStore::PushCallback& callback) {
    logInfo("%s:cont[requestUpdate:Push client data to server]: userId:(%s) objectId:(%s)", kPushTag, userId.c_str(),
            objectId.c_str());
    const bool creates = objectId.empty();
    // The single way out for a refused id, a failed request and a success, so that each is logged
    // and reported once.
    const auto done = [userId, objectId, callback](bool acknowledged, const std::string& body) {
        logInfo("%s:cont[requestUpdate:PushClientDataToServer %s]: userId:(%s) objectId:(%s)", kPushTag,
                acknowledged ? "SUCCESS" : "FAILED", userId.c_str(), objectId.c_str());
        if (!acknowledged) return callback(Status::UpdateFailed, {}, {});
        // The time comes from the answer, not from the data sent. A create is acknowledged by its
        // objectId alone, so the time is empty if that answer has no updatedAt.
        callback(Status::PushSucceeded, body, property(body, "updatedAt"));
    };
    // The address of "." or ".." would be resolved to another one, so such a record cannot be written over.
    if (!creates && !isUrlSegmentId(objectId)) return done(false, {});
    const HttpMethod method = creates ? HttpMethod::Post : HttpMethod::Put;
    requestUpdate(objectUrl(objectId), method, data, [creates, done](const HttpResponse& response) {
        // The two writes are recognized by different members: a create by the new objectId, an
        // overwrite by updatedAt.
        done(isAcknowledged(response, creates ? "objectId" : "updatedAt"), response.body);
    });
}

void deleteRecord(const std::string& userId, const std::string& objectId,
                  const ParseCloudStore::StatusCallback& callback) {
    const auto logStep = [userId, objectId](const char* step) {
        logInfo("%s:cont[%s]: userId:(%s) objectId(%s)", kRemoveTag, step, userId.c_str(), objectId.c_str());
    };
    logStep("requestGet, object found on server");
    // A refused id and an unacknowledged delete both end as RequestFailed, so the caller cannot
    // tell them apart by the status.
    const auto done = [logStep, callback](bool deleted) {
        logStep(deleted ? "SUCCESS:requestDelete, Object deleted from server" : "FAILED:requestDelete, Object delete");
        callback(deleted ? Status::RemoveSucceeded : Status::RequestFailed);
    };
    // The address of "." or ".." would be resolved to the whole class.
    if (!isUrlSegmentId(objectId)) return done(false);
    logStep("requestDelete, Delete found object from server");
    requestDelete(objectUrl(objectId), [done](const HttpResponse& response) { done(isAcknowledged(response, {})); });
}

// The names are joined in the order given: userName and totalScore give
// "ParseCloudStore_Leaders_userName_totalScore". The same names in another order make a different
// entry.
std::string getLeadersCacheKey(const Names& keys) {
    return format("ParseCloudStore_Leaders_{0}", convertStringListToString(keys, "_"));
}

std::string getLeadersCacheKey(const Names& userIds, const Names& keys) {
    return format("ParseCloudStore_Leaders_{0}_{1}", convertStringListToString(userIds, "_"),
                  convertStringListToString(keys, "_"));
}

/// The answer with the rows that can stand on a leaderboard, each with a name (a guest's is empty) and a score; none
/// when it had rows and none of them could.
std::optional<std::string> readLeaders(const HttpResponse& response) {
    const auto answer = readQueryAnswer(response);
    if (!answer) return std::nullopt;
    const auto items = answer->getSubItems("results");
    Names rows;
    for (const auto& item : items) {
        // Rows without both members are dropped, so the keys passed to fetchLeaders need to
        // include userName and totalScore.
        if (item.hasString("userName") && item.hasNumber("totalScore")) {
            rows.push_back(item.getDescription());
        }
    }
    // No rows at all is a valid, empty leaderboard. With three rows of which one lacks a score,
    // two remain; if all three lack one, the answer counts as failed and does not replace the
    // cached leaderboard.
    if (rows.empty() && !items.empty()) return std::nullopt;
    // Rebuilds the shape of the server's answer, so the result is read like any other query
    // answer, with the unusable rows gone.
    return R"({"results":[)" + convertStringListToString(rows, ",") + "]}";
}

// Shared by the global and the friends' leaderboard, which differ in the filter, the cache key and
// the log tag. It asks for at most 50 rows, highest totalScore first.
void fetchLeaders(const char* tag, const std::string& where, const Names& keys, const std::string& cacheKey,
                  const ParseCloudStore::DataCallback& callback) {
    const TextMap parameters{
        {"keys", convertStringListToString(keys, ",")},
        {"limit", kLeadersLimit},
        {"order", "-totalScore"},
        {"where", where},
    };
    logInfo("%s:cont[requestGet, fetch leadersdata from server]", tag);
    requestGet(GameScoreApi(), parameters, [tag, cacheKey, callback](const HttpResponse& response) {
        const auto leaders = readLeaders(response);
        if (!leaders) {
            logInfo("%s:end[requestGet, fetch leadersdata from server FAILED]", tag);
            return callback(Status::RequestFailed, {});
        }
        // Stored before the callback runs, so the callback can already read it through
        // pullLeadersDataCached. A failed request returns earlier and leaves the previous entry as
        // it was.
        AppManager::getCache().setKey(cacheKey, *leaders);
        logInfo("%s:end[requestGet, fetch leadersdata from server SUCCESS]", tag);
        callback(Status::LeadersFetched, *leaders);
    });
}

// The answer only feeds the log; the object id in it is not kept.
void onHttpPostCompleted(const HttpResponse& response) {
    if (!isAcknowledged(response, "objectId")) return;
    logInfo("QmLog::ParseCloudStore::linkFacebookLogin:end: objectId:(%s)",
            deserializeAuthData(response.body).objectId.c_str());
}

void requestPost(const std::string& url, const std::string& body) {
    requestUpdate(url, HttpMethod::Post, body, onHttpPostCompleted);
}

}  // namespace

ParseCloudStore& ParseCloudStore::getInstance() {
    static ParseCloudStore instance;
    return instance;
}

void ParseCloudStore::pullDataFromCloudAsync(const std::string& dataKey, const std::string& userId,
                                             DataCallback callback) const {
    logInfo("%s:start: %s", kPullTag, userId.c_str());
    logInfo("%s:cont[requestGet, fetch data from server]: %s", kPullTag, userId.c_str());
    fetchRecord(dataKey, userId, [userId, callback](const FetchedRecord& record) {
        // Capturing by reference is fine here because end is called only while this handler runs.
        // On a failure and on a missing record alike the callback gets an empty text, so the
        // status is what separates them.
        const auto end = [&](const char* outcome, Status status) {
            logInfo("%s:end[requestGet, %s]: userId:(%s)", kPullTag, outcome, userId.c_str());
            callback(status, record.value_or(""));
        };
        if (!record) return end("failed", Status::PullFailed);
        if (record->empty()) return end("PullSuccess_NoDataOnServer", Status::PullNoDataOnServer);
        end("PullSuccess_DataAvailableFromServer", Status::PullDataAvailable);
    });
}

// The result tells whether a request was started, not whether anything was saved; that comes
// through the callback. For an empty user id the callback runs before this returns false.
bool ParseCloudStore::pushDataToCloudAsync(const std::string& dataKey, const std::string& userId,
                                           const std::string& data, Resolver resolver, PushCallback callback) const {
    logInfo("%s:start: %s", kPushTag, userId.c_str());
    if (userId.empty()) {
        logInfo("%s:end[UserId empty]: %s", kPushTag, userId.c_str());
        callback(Status::PushUserIdEmpty, {}, {});
        return false;
    }
    logInfo("%s:cont[requestGet, fetch exiting data]: %s", kPushTag, userId.c_str());
    fetchRecord(dataKey, userId, [userId, data, resolver, callback](const FetchedRecord& server) {
        // Going on as if there were no record would create a second one for a player who may
        // already have one.
        if (!server) {
            logInfo("%s:end[requestGet, fetch exiting data failed]: userId:(%s)", kPushTag, userId.c_str());
            return callback(Status::UpdateFailed, {}, {});
        }
        logInfo("%s:cont[requestGet, exiting data fetched]:userId:(%s)", kPushTag, userId.c_str());
        // Starts as false, so the client's data is written unless the resolver sets it. The
        // resolver also runs when the server has no record, and then gets an empty text for the
        // server's side.
        bool serverWins = false;
        resolver(data, *server, serverWins);
        logInfo("%s:cont[Resolve Client/Server data, %s data wins]: userId:(%s)", kPushTag,
                serverWins ? "Server" : "Client", userId.c_str());
        // Nothing is written in this case. The caller gets the server's record and its time, and
        // can adopt them.
        if (serverWins) return callback(Status::ServerDataWins, *server, property(*server, "updatedAt"));
        // The object id comes from the record just fetched, so an existing record is overwritten
        // and a missing one is created.
        writeRecord(userId, property(*server, "objectId"), data, callback);
    });
    return true;
}

// Looks the record up first, because a delete is addressed by object id while the caller knows
// only the user id.
void ParseCloudStore::removeDataFromCloudAsync(const std::string& dataKey, const std::string& userId,
                                               StatusCallback callback) const {
    logInfo("%s:start: %s", kRemoveTag, userId.c_str());
    if (userId.empty()) {
        logInfo("%s:end[UserId empty]: %s", kRemoveTag, userId.c_str());
        return callback(Status::RemoveUserIdEmpty);
    }
    logInfo("%s:cont[requestGet, fetch exiting data]: %s", kRemoveTag, userId.c_str());
    fetchRecord(dataKey, userId, [userId, callback](const FetchedRecord& record) {
        if (!record) {
            logInfo("%s:end[requestGet, fetch exiting data failed]: userId:(%s)", kRemoveTag, userId.c_str());
            return callback(Status::RequestFailed);
        }
        logInfo("%s:cont[requestGet, exiting data fetched]: userId:(%s)", kRemoveTag, userId.c_str());
        const std::string objectId = property(*record, "objectId");
        // Also covers the empty text of a query that matched nothing, so a player without a record
        // gets RemoveObjectNotFound rather than RequestFailed.
        if (objectId.empty()) {
            logInfo("%s:cont[requestGet, object not found on server]: userId:(%s)", kRemoveTag, userId.c_str());
            return callback(Status::RemoveObjectNotFound);
        }
        deleteRecord(userId, objectId, callback);
    });
}

bool ParseCloudStore::pullLeadersDataAsync(const Names& keys, DataCallback callback) const {
    logInfo("%s:start", kGlobalLeadersTag);
    // Encoded here because fetchLeaders passes the filter on unchanged. It limits the global
    // leaderboard to records whose accountType is "facebook".
    const std::string where = urlencode(getJsonStringFromMap({{"accountType", "facebook"}}));
    fetchLeaders(kGlobalLeadersTag, where, keys, getLeadersCacheKey(keys), callback);
    return true;
}

// The filter matches records whose userId is in the list. The ids are part of the cache key too,
// so a changed list of friends gets an entry of its own.
bool ParseCloudStore::pullLeadersDataAsync(const Names& userIds, const Names& keys, DataCallback callback) const {
    const std::string where = getInConstraintValue("userId", userIds);
    fetchLeaders(kFriendLeadersTag, where, keys, getLeadersCacheKey(userIds, keys), callback);
    return true;
}

// Reads the cache only and sends no request. The keys must be those of the earlier
// pullLeadersDataAsync call, in the same order, or the entry is not found.
std::string ParseCloudStore::pullLeadersDataCached(const Names& keys) const {
    return AppManager::getCache().getKey(getLeadersCacheKey(keys));
}

std::string ParseCloudStore::pullLeadersDataCached(const Names& userIds, const Names& keys) const {
    return AppManager::getCache().getKey(getLeadersCacheKey(userIds, keys));
}

// Takes no callback, so the outcome shows only in the log. The members not named here stay empty,
// and serializeAuthData does not send them.
void ParseCloudStore::linkFacebookLogin(const std::string& id, const std::string& accessToken,
                                        const std::string& expirationDate) const {
    requestPost(UserApi(), serializeAuthData({.facebook = {id, accessToken, expirationDate},
                                              .gameScoreObjectId = kLinkedScoreObjectId,
                                              .gameScore = "authWrapperData->gameScore"}));
}

}  // namespace QmApp::Cloud
