// Mirroring the record to the cloud.

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <tuple>

#include "engine/core/Log.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "jigsaw/progress/Counters.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {
namespace {

using Cloud::ParseCloudUpdateStatus;

constexpr char kSyncTag[] = "QmLog::ScoreManager::syncDataToCloudAsync";

auto progressOf(const ScoreManager::Record& record) {
    return std::tuple{record.currMasterLevel, record.currSubLevel, record.totalStars};
}

/// 64-bit FNV-1a, in hex: a record's text is too long to be kept twice in the one settings packet.
std::string digestOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

/// Whether the record is still a new player's, as it was made: whoever it now belongs to, and whether or not it has
/// been pushed, nothing has been won, spent, bought or seen on it.
bool isUntouched(ScoreManager::Record record) {
    const ScoreManager::Record fresh = ScoreManager::createDefaultGameScore();
    record.userId = fresh.userId;
    record.userName = fresh.userName;
    record.accountType = fresh.accountType;
    record.lastLoginId = fresh.lastLoginId;
    record.lastServerUpdateAt = fresh.lastServerUpdateAt;
    return ScoreManager::serializeState(record) == ScoreManager::serializeState(fresh);
}

}  // namespace

void ScoreManager::syncDataToCloud() {
    writeRecord();
    syncDataToCloudAsync(record_.userId, serializeState(record_), {});
}

bool ScoreManager::syncDataToCloudAsync(const std::string& userId, const std::string& json, SyncCallback callback) {
    if (syncInProgress_) return false;
    engine::logInfo("%s:start: userId(%s)", kSyncTag, userId.c_str());
    syncInProgress_ = true;
    const auto resolver = [changed = hasChangedSinceSync(json)](const std::string& client, const std::string& server,
                                                                bool& serverWins) {
        scoreConflictResolver(client, server, serverWins, changed);
    };
    Cloud::ParseCloudStore::getInstance().pushDataToCloudAsync(
        stateDbKey, userId, json, resolver,
        [this, userId, json, callback](auto status, const std::string& server, const std::string& updatedAt) {
            syncInProgress_ = false;
            const ScoreFetchStatus result = onScorePushed(status, userId, json, server, updatedAt);
            if (callback) callback(result);
            alignWaitingLogins();
        });
    return true;
}

ScoreFetchStatus ScoreManager::onScorePushed(ParseCloudUpdateStatus status, const std::string& userId,
                                             const std::string& pushed, const std::string& server,
                                             const std::string& updatedAt) {
    const auto end = [&](const char* outcome, ScoreFetchStatus result) {
        engine::logInfo("%s:end[%s]: userId(%s)", kSyncTag, outcome, userId.c_str());
        return result;
    };
    if (status == ParseCloudUpdateStatus::ServerDataWins) {
        overwriteClientDataWithServerData(pushed, server);
        return end("PushFailed_ServerHasNewCopy", ScoreFetchStatus::SyncCompleted);
    }
    if (status == ParseCloudUpdateStatus::PushSucceeded) {
        // What changed while the push was under way has not reached the cloud.
        const bool unchanged = serializeState(record_) == pushed;
        updateServerSyncTimeInGameScoreState(updatedAt);
        if (unchanged) rememberSyncedState();
        return end("PushSuccess_DataUpdatedToServer", ScoreFetchStatus::SyncCompleted);
    }
    return end("SyncFailed_ServerNotAvailable", ScoreFetchStatus::ServerNotAvailable);
}

void ScoreManager::scoreConflictResolver(const std::string& client, const std::string& server, bool& serverWins,
                                         bool changedSinceSync) {
    // What is not a whole record has nothing to keep, and is written over.
    const bool serverIsWhole = isWholeRecord(server);
    if (client.empty() || !serverIsWhole) {
        serverWins = serverIsWhole;
        return;
    }
    const Record ours = deserializeState(client);
    const Record theirs = deserializeState(server);
    if (ours.lastServerUpdateAt == theirs.updatedAt) {
        serverWins = false;
        return;
    }
    // A device that has nothing new would otherwise push its old wallet over what another one has added since.
    serverWins = changedSinceSync ? progressOf(ours) < progressOf(theirs) : progressOf(ours) <= progressOf(theirs);
}

bool ScoreManager::hasChangedSinceSync(const std::string& json) {
    // A login changes whose record it is, but a new device that logs in has nothing of its own to keep.
    if (isUntouched(deserializeState(json))) return false;
    return Services::AppManager::userSettings().getKey(syncedStateDbKey) != digestOf(json);
}

void ScoreManager::rememberSyncedState() const {
    // Written after the record, so that a stop between the two leaves the record taken for changed.
    Services::AppManager::userSettings().setKey(syncedStateDbKey, digestOf(serializeState(record_)));
}

bool ScoreManager::overwriteClientDataWithServerData(const std::string& clientAtStart, const std::string& server) {
    if (serializeState(record_) != clientAtStart) return false;

    Record adopted = deserializeState(server);
    adopted.lastServerUpdateAt = adopted.updatedAt;
    const bool isAccount = !adopted.accountType.empty() && adopted.accountType != Schema::AccountType::kGuest;
    adopted.lastLoginId = isAccount ? adopted.userId : record_.lastLoginId;
    record_ = std::move(adopted);
    pushScoreToDisk(false);
    rememberSyncedState();

    auto& settings = Services::AppManager::userSettings();
    settings.setKey("last_visited_level", "level" + std::to_string(record_.currSubLevel));
    settings.setKey("last_visited_master_level", "mlevel" + std::to_string(record_.currMasterLevel));
    announceNewRecord();
    return true;
}

void ScoreManager::announceNewRecord() {
    for (const auto event : {Common::DiamondCountChanged, Common::HintCountChanged, Common::LifeCountChanged}) {
        announce(event);
    }
}

}  // namespace QmApp::JigsawCommon
