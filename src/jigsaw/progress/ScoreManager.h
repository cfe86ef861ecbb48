#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cloud/ParseCloudStore.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/services/Promise.h"
#include "storyapp/GameScoreSchema.h"
#include "storyapp/ScoreManagerBase.h"

namespace QmApp::Services {
class CSJsonDictionary;
}

namespace QmApp::JigsawCommon {

enum class DiamondPurchaseStatus { Purchased = 0, NotPurchased = 1 };

enum class ScoreFetchStatus {
    LeadersNotAvailable = 0,
    LeadersAvailable = 1,
    SyncCompleted = 2,
    ServerNotAvailable = 3,
    SocialSessionNotOpen = 4,
};

/// The keeper of the player's progress and wallet.
///
/// Every change is saved at once and raises `Event_ScoreDataChanged`; a change of diamonds, lives or hints raises its
/// global event too. The record is mirrored to the cloud, where the further-advanced copy wins.
class ScoreManager : public StoryAppCommon::ScoreManagerBase {
public:
    using Record = Schema::GameScoreSchema;
    using Leaders = std::vector<Record>;
    using PurchaseCallback = std::function<void(DiamondPurchaseStatus)>;
    using SyncCallback = std::function<void(ScoreFetchStatus)>;
    using LeadersCallback = std::function<void(ScoreFetchStatus, const Leaders&)>;

    static constexpr int MaxMasterLevels = 8;
    static constexpr int MaxSubLevels = 8;
    static constexpr int MaxDefaultDiamonds = 800;
    static constexpr int MaxDefaultLives = 64;
    static constexpr int MaxDefaultHints = 64;
    static constexpr int nDiamondsPerLife = 20;
    static constexpr int nDiamondsPerHint = 10;
    static constexpr int nLifePurchaseChunk = 2;
    static constexpr int nHintPurchaseChunk = 4;

    static constexpr char DiamondPack1Id[] = "diamond_pack1";
    static constexpr int DiamondPack1_nDiamonds = 800;
    static constexpr float DiamondPack1_Price = 1.0f;
    static constexpr char DiamondPack2Id[] = "diamond_pack2";
    static constexpr int DiamondPack2_nDiamonds = 1600;
    static constexpr float DiamondPack2_Price = 1.5f;
    static constexpr char DiamondPack3Id[] = "diamond_pack3";
    static constexpr int DiamondPack3_nDiamonds = 2400;
    static constexpr float DiamondPack3_Price = 2.0f;
    static constexpr char DiamondExchangeLoginPack[] = "diamond_exchange_login_pack";
    static constexpr int DiamondExchangeLoginPack_nDiamonds = 300;
    static constexpr char DiamondExchangeSharePack[] = "diamond_exchange_share_pack";
    static constexpr int DiamondExchangeSharePack_nDiamonds = 100;
    static constexpr char DiamondExchangeWatchAdPack[] = "diamond_exchange_watchad_pack";
    static constexpr int DiamondExchangeWatchAdPack_nDiamonds = 40;
    static constexpr char PromocodeDiamondPack1Id[] = "VrameiqWehbZnmlzln958";
    static constexpr int PromocodeDiamondPack1Id_nDiamonds = 800;
    static constexpr char PromocodeDiamondPack2Id[] = "AbiebogRylrNsdrfup3185";
    static constexpr int PromocodeDiamondPack2Id_nDiamonds = 1600;
    static constexpr char PromocodeDiamondPack3Id[] = "XsoqvtbUpvaLmjgceb6823";
    static constexpr int PromocodeDiamondPack3Id_nDiamonds = 2400;

    /// The record's key in the user settings and in the cloud.
    static constexpr char stateDbKey[] = "ScoreManager_stateDbKey";
    /// A digest of the record as it stood after its last successful sync, kept beside it in the user settings.
    static constexpr char syncedStateDbKey[] = "ScoreManager_syncedStateDigest";
    /// The fields of a leaderboard entry.
    static constexpr char scoreObjectProperties[] =
        "userId,userName,accountType,totalScore,totalStars,currMasterLevel,currSubLevel";
    /// Named engine events, without data.
    static constexpr char Event_ScoreDataChanged[] = "Event_ScoreDataChanged";
    static constexpr char Event_GlobalLeadersDataChanged[] = "Event_GlobalLeadersDataStatusChange";
    static constexpr char Event_FriendLeadersDataChanged[] = "Event_FriendLeadersDataStatusChange";

    static ScoreManager& getInstance();
    ScoreManager();

    /// The record as it stands. A login may replace it, so keep no pointer into it beyond the frame.
    virtual const Record& getGameScore() const { return record_; }
    /// A copy of the player's name, totals, position and counters alone.
    Record getUserScore() const;
    /// The account's while the player is logged in, otherwise the guest's.
    static std::string getUserId();
    static std::string getUserName();

    static Record createDefaultGameScore();
    static std::string serializeState(const Record& record);
    /// An empty text gives a new player's record.
    static Record deserializeState(const std::string& text);
    /// What still reads of a stored record that does not read whole; the rest is a new player's.
    static Record salvageState(const std::string& text);
    /// Whether `record` has every level, story and pack of `found`.
    static bool holdsAllOf(const Record& record, const Record& found);
    /// Whether the text is a record as the game writes it, or as an older version did, rather than a few fields of one
    /// that would read as a new player's defaults. Only such a record is taken from the cloud.
    static bool isWholeRecord(const std::string& text);
    /// Whether the record's text has its position and totals, which follow from its levels.
    static bool holdsItsAggregates(const std::string& text);
    /// Fills the fields that are not maps.
    static void parseGameScoreSchemaWrapper(const Services::CSJsonDictionary& json, Record& record);
    void pullStateFromDisk();
    /// Saves and announces the record; with `sync` it goes to the cloud too.
    bool pushScoreToDisk(bool sync);
    /// Starts again as a new player, saved but not announced.
    const Record& resetGameScoreState();
    void updateServerSyncTimeInGameScoreState(const std::string& time);

    static int getMaxMasterLevels() { return MaxMasterLevels; }
    static int getMaxSubLevels() { return MaxSubLevels; }
    /// "mlevel3" and "level5"; "invalid" out of range.
    static std::string getIdFromMasterLevelIdx(int index);
    static std::string getIdFromSubLevelIdx(int index);
    /// -1 for an id that names no level.
    static int getIdxFromMasterLevelId(const std::string& id);
    static int getIdxFromSubLevelId(const std::string& id);
    /// Moves a position beyond the last level back onto it.
    static void saturateLevelIdx(int& masterLevel, int& subLevel);
    static int saturateMLevelIdx(int index);
    static int saturateSLevelIdx(int index);

    /// The first unfinished level; master level 8 once all are won.
    int getCurrentMasterLevelIndex() const { return record_.currMasterLevel; }
    int getCurrentSubLevelIndex() const { return record_.currSubLevel; }
    void getCurrentLevelIdx(int& masterLevel, int& subLevel) const;
    std::string getCurrentMasterLevelId() const { return getIdFromMasterLevelIdx(record_.currMasterLevel); }
    std::string getCurrentSubLevelId() const { return getIdFromSubLevelIdx(record_.currSubLevel); }
    void getCurrentLevelId(std::string& mLevelId, std::string& levelId) const;
    /// The level before that; -1 and "invalid" until one is won.
    int getLastCompletedGameMasterLevelIdx() const;
    int getLastCompletedGameSubLevelIdx() const;
    void getLastCompletedGameLevelIdx(int& masterLevel, int& subLevel) const;
    std::string getLastCompletedGameMasterLevelId() const;
    std::string getLastCompletedGameSubLevelId() const;
    void getLastCompletedGameLevelId(std::string& mLevelId, std::string& levelId) const;

    /// Keeps the best win, charges the lives and hints used, and pays out the diamonds of a win.
    void accountPlayAttemptInGameScore(const std::string& mLevelId, const std::string& levelId, bool won,
                                       const Schema::JigsawLevelScoreSchema& result);
    /// The level's stored result, made when it is missing.
    Schema::LevelScoreSchema& registerLevelInGameScore(const std::string& mLevelId, const std::string& levelId);
    /// Null for a level that was never played.
    const Schema::LevelScoreSchema* getLevelScoreById(const std::string& mLevelId, const std::string& levelId) const;
    bool doesLevelExists(const std::string& mLevelId, const std::string& levelId) const;
    bool doesMasterLevelExists(const std::string& mLevelId) const { return record_.mLevelsScore.contains(mLevelId); }
    bool levelHasImprovedScore(const std::string& mLevelId, const std::string& levelId,
                               const Schema::JigsawLevelScoreSchema& result) const;
    /// Works out the totals and the position from the stored results.
    void recalculateAggregates();
    int getTotalScore() const { return record_.totalScore; }
    void markStoryComplete(const std::string& storyId);
    bool isStoryComplete(const std::string& storyId) const;
    /// A win pays its diamonds as it is accounted, and a push needs no follow-up, so these two have nothing to do.
    void updateDiamondReward(const Schema::JigsawLevelScoreSchema&) {}
    void pushDataToCloudCompleteCallback() {}

    void addDiamonds(int count);
    /// The balance may go below zero.
    void deductDiamonds(int count) { addDiamonds(-count); }
    /// False, with nothing changed, when the diamonds do not suffice.
    bool exhangeDiamondsForLives(int lives);
    bool exhangeDiamondsForHints(int hints);
    int getDiamondPackCount(const std::string& packId) const;
    /// Not saved by itself.
    void incDiamondPackCount(const std::string& packId);
    /// Grants and counts a pack; an unknown one is worth nothing.
    void onDiamondPackPurchased(const std::string& packId);
    /// The same for the packs that promo codes give. Any other id is refused, and no pack of another kind, nor its
    /// count, is touched.
    bool onPromocodeDiamondPackApplied(const std::string& packId);
    /// Buys a pack in the store. The diamonds are granted even when the promise has been cancelled.
    engine::Ref<Common::Promise> purchaseDiamondsAsync(const std::string& productId, PurchaseCallback callback);

    /// Pushes the record's text. False, without a callback, while another sync is under way.
    bool syncDataToCloudAsync(const std::string& userId, const std::string& json, SyncCallback callback);
    void syncDataToCloud();
    /// The server wins only with a whole copy that this device has not seen, and that is further advanced; or, when
    /// the device has changed nothing since its last successful sync, with one that is at least as far.
    static void scoreConflictResolver(const std::string& client, const std::string& server, bool& serverWins,
                                      bool changedSinceSync = true);
    /// Whether the record's text differs from the one that the last successful sync left, as far as this device
    /// knows. Before its first sync it has always changed, unless it is still a new player's record that nothing has
    /// touched but a login.
    static bool hasChangedSinceSync(const std::string& json);
    /// Adopts the server's record, which must be whole. False when the player's has changed since it read
    /// `clientAtStart`.
    bool overwriteClientDataWithServerData(const std::string& clientAtStart, const std::string& server);
    /// After a login: the record becomes the account's or, if another account played on it, gives way to the
    /// account's own. A login that nobody asks this for is aligned all the same. Nothing happens, and nothing is
    /// called, when the player is not logged in. The callback may outlive a page, so it must hold its owner weakly.
    void alignGuestDataAndAccountDataOnLogin(SyncCallback callback = {});
    void associateGuestDataWithLogin(const std::string& userId, const std::string& userName,
                                     const std::string& accountType);
    void migrateLoginDataToGuestData(const std::string& userId, const std::string& userName,
                                     const std::string& accountType);
    /// The progress stays on the device, as the guest's.
    void disconnectScoreDataFromAccountOnLogout();

    /// Best first. The friends' callback comes before the call returns when the player is not logged in.
    engine::Ref<Common::Promise> getGlobalLeadersAsync(LeadersCallback callback);
    engine::Ref<Common::Promise> getFriendLeadersAsync(LeadersCallback callback);
    /// The lists as they were last fetched.
    Leaders getGlobalLeadersCached() const;
    Leaders getFriendLeadersCached() const;
    static Leaders parseLeadersResponse(const std::string& text);
    /// The leaders by the level they stand at: its master-level id followed by its level id.
    static std::map<std::string, Leaders> getLeadersAtLevelMap(const Leaders& leaders);

private:
    struct PendingPurchase {
        std::string productId;
        PurchaseCallback callback;
        engine::Ref<Common::Promise> promise;
    };

    void registerGlobalEvents();
    void writeRecord() const;
    void announceNewRecord();
    /// Notes that the record, as it stands and is stored, is the cloud's copy.
    void rememberSyncedState() const;

    void initDiamondPacks();
    void grantPack(const std::string& packId, int diamonds);
    bool exchangeDiamonds(int count, int price, int Record::*counter, Common::GlobalEvent changed);
    void onDiamondPurchaseResult(int code, const std::string& storeProductId);
    void onShareCompleted(int code);
    void onLoginCompleted(int code);

    ScoreFetchStatus onScorePushed(Cloud::ParseCloudUpdateStatus status, const std::string& userId,
                                   const std::string& pushed, const std::string& server, const std::string& updatedAt);
    void onSocialLogin(int code);
    void alignWaitingLogins();
    void pushGuestData(const std::string& userId, SyncCallback callback);
    void onGuestDataSynced(ScoreFetchStatus status, const std::string& userId, const SyncCallback& callback);
    void pullAccountData(const std::string& userId, SyncCallback callback);
    void onAccountDataPulled(Cloud::ParseCloudUpdateStatus status, const std::string& userId,
                             const std::string& clientAtStart, const std::string& server, SyncCallback callback);

    Record record_;
    std::deque<PendingPurchase> pendingPurchases_;
    bool syncInProgress_ = false;
    /// Whether the sync under way is that of a login, which no logout has ended since.
    bool aligning_ = false;
    std::deque<SyncCallback> waitingLogins_;
};

}  // namespace QmApp::JigsawCommon
