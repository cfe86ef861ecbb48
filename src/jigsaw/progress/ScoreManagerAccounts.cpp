// Whose record it is: what a login and a logout do to it.

#include "engine/core/Log.h"
#include "foundation/util/Identity.h"
#include "jigsaw/progress/Counters.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"

namespace QmApp::JigsawCommon {
namespace {

namespace Utilities = Common::Utilities;
using Cloud::ParseCloudStore;
using Cloud::ParseCloudUpdateStatus;
using Schema::AccountType::kFacebook;
using Social::socialManager;

// The step text names the stage, so the lines of one login can be followed in order by their
// start, progress and end marks.
void logAlignment(const char* step, const std::string& userId) {
    engine::logInfo("QmLog::ScoreManager::alignGuestDataAndAccountDataOnLogin:%s: userId(%s)", step, userId.c_str());
}

// Removes the record kept in the cloud under the guest's id; the account's copy lies under the
// same key but its own id, so it is untouched.
void removeGuestRecord(ParseCloudStore::StatusCallback callback) {
    ParseCloudStore::getInstance().removeDataFromCloudAsync(ScoreManager::stateDbKey, Utilities::getGuestId(),
                                                            std::move(callback));
}

// Ignores the status on purpose: the player already has the account's record, and a guest copy
// left behind changes nothing on the device.
void onGuestDataRemovedAfterPull(ParseCloudUpdateStatus) {
    engine::logInfo("remove result is not important, we leave as it is if we are not able to remove");
}

}  // namespace

// Asks the session at each call, so two calls around a login or logout can differ. The alignment
// steps therefore take the id once and hand it on by value.
std::string ScoreManager::getUserId() {
    return socialManager().isLoggedIn() ? socialManager().getUserId() : Utilities::getGuestId();
}

std::string ScoreManager::getUserName() {
    return socialManager().isLoggedIn() ? socialManager().getUserName() : Utilities::getGuestName();
}

// Covers a login that no page has asked to align. One under way shows in aligning_ and one waiting
// behind another sync shows in waitingLogins_, so neither is started a second time from here.
void ScoreManager::onSocialLogin(int code) {
    // A page that is still there has asked for the alignment by now; one that has gone never will.
    if (code == Common::kEventSucceeded && !aligning_ && waitingLogins_.empty()) alignGuestDataAndAccountDataOnLogin();
}

// Queues the request before trying it, so one that arrives during another sync waits its turn
// instead of being lost. An empty callback is queued as well, because the entry itself is the
// request.
void ScoreManager::alignGuestDataAndAccountDataOnLogin(SyncCallback callback) {
    if (!socialManager().isLoggedIn()) return;
    waitingLogins_.push_back(std::move(callback));
    alignWaitingLogins();
}

// Starts at most one waiting login and leaves the rest queued. It returns at once while a sync
// runs, so it has to be called again when that sync ends, as pullAccountData does.
void ScoreManager::alignWaitingLogins() {
    if (syncInProgress_ || waitingLogins_.empty()) return;
    // The player may have logged out while the request waited; the callbacks are then dropped
    // without being called.
    if (!socialManager().isLoggedIn()) return waitingLogins_.clear();
    SyncCallback callback = std::move(waitingLogins_.front());
    waitingLogins_.pop_front();

    aligning_ = true;
    const std::string userId = getUserId();
    // Decides whose progress this is by the last account that played on it. With lastLoginId
    // empty, or "A" when "A" logs in, the record is pushed as that account's. With "A" stored and
    // "B" logging in, it gives way to what the cloud holds for "B".
    if (record_.lastLoginId.empty() || record_.lastLoginId == userId) {
        pushGuestData(userId, std::move(callback));
    } else {
        pullAccountData(userId, std::move(callback));
    }
}

void ScoreManager::pushGuestData(const std::string& userId, SyncCallback callback) {
    // The account's id and name go into the record before it is serialized below, so the pushed
    // text already carries them.
    associateGuestDataWithLogin(userId, getUserName(), kFacebook);
    logAlignment("start[GuestDataAssociatedWithLogin, Starting Sync with server]", userId);
    // This would return false without calling back while another sync runs, and the login's
    // callback would be lost; that is why alignWaitingLogins tests syncInProgress_ before coming
    // here.
    syncDataToCloudAsync(userId, serializeState(record_), [this, userId, callback](ScoreFetchStatus status) {
        onGuestDataSynced(status, userId, callback);
    });
}

void ScoreManager::onGuestDataSynced(ScoreFetchStatus status, const std::string& userId, const SyncCallback& callback) {
    aligning_ = false;
    // Until the account's copy is in the cloud, the guest's is the only one there.
    if (status == ScoreFetchStatus::SyncCompleted) {
        logAlignment("progress[RemoveGuestDataFromServer, Starting removal]", userId);
        // The removal is not waited for: the callback and the event below go out whether or not it
        // has finished.
        removeGuestRecord([userId](ParseCloudUpdateStatus) {
            logAlignment("end[RemoveGuestDataFromServer, Removal attempt complete]", userId);
        });
    }
    logAlignment("end[syncDataToCloudAsync, Finish sync attempt]", userId);
    // The record on the device is the account's whatever the server said, so the reward is due.
    if (callback) callback(ScoreFetchStatus::SyncCompleted);
    announce(Common::AccountDataSyncResult);
}

void ScoreManager::pullAccountData(const std::string& userId, SyncCallback callback) {
    logAlignment("start[GuestDataDropped,FetchNewUserData]", userId);
    // Holds back other alignments until the answer arrives. The answer's handler has to clear it
    // on every path, or the waiting logins would stay queued.
    syncInProgress_ = true;
    // The record's text is taken now, at the time of asking, so that
    // overwriteClientDataWithServerData can tell whether the player has changed it while the
    // request was on its way.
    ParseCloudStore::getInstance().pullDataFromCloudAsync(
        stateDbKey, userId,
        [this, userId, callback, clientAtStart = serializeState(record_)](auto status, const std::string& server) {
            // Cleared before the answer is handled, since alignWaitingLogins below does nothing
            // while it is set.
            syncInProgress_ = false;
            // After a logout the answer is no longer this player's.
            if (std::exchange(aligning_, false)) onAccountDataPulled(status, userId, clientAtStart, server, callback);
            // Runs after the answer is handled, because a refused overwrite puts its login back in
            // the queue and this call is what asks the cloud again.
            alignWaitingLogins();
        });
}

void ScoreManager::onAccountDataPulled(ParseCloudUpdateStatus status, const std::string& userId,
                                       const std::string& clientAtStart, const std::string& server,
                                       SyncCallback callback) {
    // The account has a record, but not one to play on: no better than no answer.
    if (status == ParseCloudUpdateStatus::PullDataAvailable && !isWholeRecord(server)) {
        // Counted as a failure and not as missing data, since the branch for missing data would
        // reset the player's record although the account has one.
        status = ParseCloudUpdateStatus::PullFailed;
    }
    if (status == ParseCloudUpdateStatus::PullDataAvailable) {
        // False means the record changed after the request left. The login returns to the head of
        // the queue and the method ends without event or callback, which are left to the next
        // attempt.
        if (!overwriteClientDataWithServerData(clientAtStart, server)) {
            // Asking again is better than leaving the player logged in on the other account's record.
            return waitingLogins_.push_front(std::move(callback));
        }
        logAlignment("end[PullSuccess_DataAvailableFromServer, OverwroteClientState]", userId);
    } else if (status == ParseCloudUpdateStatus::PullNoDataOnServer) {
        // The account is new to the cloud, so it starts as a new player. The reset comes before
        // the association, as it would otherwise wipe the account's id again; it announces nothing
        // itself, hence the call after both.
        resetGameScoreState();
        associateGuestDataWithLogin(userId, getUserName(), kFacebook);
        announceNewRecord();
        logAlignment("end[PullSuccess_NoDataOnServer, ResetClientState]", userId);
    } else {
        logAlignment("end[PullFailed_ServerNotAvailable]", userId);
        // The record on the device stays as it was, and the early return keeps the guest's copy in
        // the cloud too.
        Common::GlobalEventHub::getInstance().executeEvent(Common::AccountDataSyncResult, Common::kEventFailed);
        if (callback) callback(ScoreFetchStatus::ServerNotAvailable);
        return;
    }
    announce(Common::AccountDataSyncResult);
    // Reached only once the device holds the account's record or a fresh one for it.
    removeGuestRecord(onGuestDataRemovedAfterPull);
    if (callback) callback(ScoreFetchStatus::SyncCompleted);
}

void ScoreManager::associateGuestDataWithLogin(const std::string& userId, const std::string& userName,
                                               const std::string& accountType) {
    // Set here and not in migrateLoginDataToGuestData, which the logout uses too: only a login may
    // change which account last played on this record.
    record_.lastLoginId = userId;
    migrateLoginDataToGuestData(userId, userName, accountType);
}

// Puts a new owner on the record, account or guest, and saves it without a cloud sync. Progress
// and wallet are left alone.
void ScoreManager::migrateLoginDataToGuestData(const std::string& userId, const std::string& userName,
                                               const std::string& accountType) {
    record_.userId = userId;
    record_.userName = userName;
    record_.accountType = accountType;
    pushScoreToDisk(false);
}

void ScoreManager::disconnectScoreDataFromAccountOnLogout() {
    constexpr char kTag[] = "QmLog::ScoreManager::disconnectScoreDataFromAccountOnLogout";
    // Makes pullAccountData drop an answer still on its way. syncInProgress_ is left set, because
    // the request is still running and its own handler clears it.
    aligning_ = false;
    waitingLogins_.clear();
    // Not `getUserId`: the host closes the session later, and until then that still names the account.
    const std::string guestId = Utilities::getGuestId();
    engine::logInfo("%s:start[migrateLoginDataToGuestData]: %s", kTag, guestId.c_str());
    // lastLoginId keeps the account's id, so the next login can tell whether the same player has
    // come back.
    migrateLoginDataToGuestData(guestId, Utilities::getGuestName(), Schema::AccountType::kGuest);
    engine::logInfo("%s:end[migrateLoginDataToGuestData]: %s", kTag, guestId.c_str());
}

}  // namespace QmApp::JigsawCommon
