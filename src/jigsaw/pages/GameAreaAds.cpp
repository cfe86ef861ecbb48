// When the game page loads an ad, and which.

#include "ads/AdsManager.h"
#include "ads/QmAd.h"
#include "engine/core/Log.h"
#include "foundation/config/ConfigurationBase.h"
#include "foundation/services/AppManager.h"
#include "foundation/storage/DataStore.h"
#include "foundation/util/Text.h"
#include "jigsaw/pages/GameAreaManager.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {
namespace {

using Services::AppManager;

/// With fewer lives the player may soon want free diamonds, so the page loads that video in place of its interstitial.
constexpr int kComfortableLives = 2;

int adSkipCount() { return AppManager::userSettings().getIntKey(GameAreaManager::InterstitialAdSkipCountKey, 0); }

}  // namespace

// Chooses the kind of ad once, at loading, and showInterstitialAd later relies on that choice. Few
// lives lead to the video regardless of the skip limits. Otherwise a play below both limits loads
// nothing and only adds one to the stored count.
void GameAreaManager::loadInterstitialAd() {
    isVideoAd_ = shouldLoadDiamondExchangeAd();
    if (!isVideoAd_ && !isAboveAdSkipThreshold()) return incrementAdSkipCount();

    engine::logDebug("QmLog::GameAreaManager::loadInterstitialAd");
    const auto& config = AppManager::config();
    ad_ = Common::QmAd::create(isVideoAd_ ? config.getVideoAdGamepageId() : config.getInterstitialAdGamepageId());
    addChild(ad_);
}

void GameAreaManager::showInterstitialAd() {
    // The video is not for this moment, and an interstitial that has not finished loading is
    // passed over without resetting the skip count.
    if (isVideoAd_ || !ad_ || !ad_->isLoaded()) return;
    engine::logDebug("QmLog: [%s]", "GameAreaManager::showInterstitialAd()");
    ad_->show();
    resetAdSkipThresholds();
}

void GameAreaManager::unloadInterstitialAd() {
    // The member is emptied first, so a second call finds nothing to do, while the locked pointer
    // keeps the ad alive until it is off the page.
    if (const auto ad = std::exchange(ad_, nullptr).lock()) {
        ad->dispose();
        ad->removeFromParent();
    }
}

bool GameAreaManager::shouldLoadDiamondExchangeAd() {
    return ScoreManager::getInstance().getGameScore().nLivesRemaining < kComfortableLives;
}

bool GameAreaManager::isAboveAdSkipThreshold() {
    const int seconds = Common::AdsManager::getInstance().getTimeSinceLastInterstitialDisplay();
    engine::logDebug("%s showAdTimeThreshold is %d", "QmLog::GameAreaManager::isAboveAdSkipThreshold ", seconds);
    const auto& config = AppManager::config();
    // Either limit is enough. With limits of 120 seconds and 3 skips, an ad is loaded after 121
    // seconds, or once three plays have gone without one.
    return seconds > config.getInterstitialAdTimeSkipThreshold() ||
           adSkipCount() >= config.getInterstitialAdSkipCount();
}

void GameAreaManager::incrementAdSkipCount() {
    AppManager::userSettings().setKey(InterstitialAdSkipCountKey, Common::Utilities::itos(adSkipCount() + 1));
}

void GameAreaManager::resetAdSkipThresholds() { AppManager::userSettings().setKey(InterstitialAdSkipCountKey, ""); }

}  // namespace QmApp::JigsawCommon
