#include "jigsaw/progress/ScoreManager.h"

#include "engine/core/Forever.h"
#include "engine/input/Events.h"
#include "foundation/json/CSJsonDictionary.h"
#include "foundation/services/AppManager.h"
#include "foundation/services/GlobalEventHub.h"
#include "foundation/storage/DataStore.h"

namespace QmApp::JigsawCommon {

using Services::AppManager;

ScoreManager& ScoreManager::getInstance() {
    static engine::Forever<ScoreManager> instance;
    return *instance;
}

ScoreManager::ScoreManager() {
    registerGlobalEvents();
    pullStateFromDisk();
    initDiamondPacks();
}

void ScoreManager::registerGlobalEvents() {
    auto& hub = Common::GlobalEventHub::getInstance();
    hub.registerEventType1(Common::FacebookShareResult, [this](int code) { onShareCompleted(code); });
    hub.registerEventType1(Common::FacebookLoginResult, [this](int code) { onSocialLogin(code); });
    hub.registerEventType1(Common::AccountDataSyncResult, [this](int code) { onLoginCompleted(code); });
    hub.registerEventType2(Common::ConsumablePurchaseResult,
                           [this](int code, const std::string& product) { onDiamondPurchaseResult(code, product); });
}

ScoreManager::Record ScoreManager::createDefaultGameScore() {
    return {
        .userId = getUserId(),
        .accountType = Schema::AccountType::kGuest,
        .userName = getUserName(),
        .dataKey = stateDbKey,
        .objectId = "notset",
        .version = "v1",
        .appName = AppManager::get().appName(),
        .nDiamonds = MaxDefaultDiamonds,
        .nLivesRemaining = MaxDefaultLives,
        .nHintsRemaining = MaxDefaultHints,
    };
}

ScoreManager::Record ScoreManager::getUserScore() const {
    return {
        .userId = record_.userId,
        .accountType = record_.accountType,
        .userName = record_.userName,
        .totalScore = record_.totalScore,
        .totalStars = record_.totalStars,
        .currSubLevel = record_.currSubLevel,
        .currMasterLevel = record_.currMasterLevel,
        .nDiamonds = record_.nDiamonds,
        .nLivesRemaining = record_.nLivesRemaining,
        .nHintsRemaining = record_.nHintsRemaining,
    };
}

void ScoreManager::pullStateFromDisk() {
    Storage::DataStore& settings = AppManager::userSettings();
    std::string text = settings.getKey(stateDbKey);
    // The whole of a player's progress hangs on this one name.
    if (text.empty() && settings.recoverDamagedKey(stateDbKey)) text = settings.getKey(stateDbKey);
    record_ = deserializeState(text);
    if (text.empty()) return;
    // A damaged byte may leave the text unreadable, or readable without a list whose name it fell in: either way the
    // levels, stories and packs that it still holds are read one by one.
    const Record found = salvageState(text);
    const bool reads = Services::CSJsonDictionary{}.initWithDescription(text);
    if (!reads || !holdsAllOf(record_, found)) {
        // The next save replaces the damaged record, so the saved data goes aside first.
        settings.keepDamaged(stateDbKey);
        if (!reads) record_ = found;
        record_.mLevelsScore = found.mLevelsScore;
        record_.storyState = found.storyState;
        record_.diamondPackState = found.diamondPackState;
    }
    // The position and the totals follow from the levels, so a record that has lost one of them still has it.
    if (!holdsItsAggregates(text)) recalculateAggregates();
}

void ScoreManager::writeRecord() const { AppManager::userSettings().setKey(stateDbKey, serializeState(record_)); }

bool ScoreManager::pushScoreToDisk(bool sync) {
    writeRecord();
    engine::Events::get().raise(Event_ScoreDataChanged);
    if (sync) syncDataToCloudAsync(record_.userId, serializeState(record_), {});
    return true;
}

const ScoreManager::Record& ScoreManager::resetGameScoreState() {
    record_ = createDefaultGameScore();
    writeRecord();
    return record_;
}

void ScoreManager::updateServerSyncTimeInGameScoreState(const std::string& time) {
    record_.lastServerUpdateAt = time;
    pushScoreToDisk(false);
}

}  // namespace QmApp::JigsawCommon
