#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/input/Listeners.h"
#include "foundation/scenes/TransitionUtils.h"
#include "storyapp/GameAreaManagerBase.h"

namespace QmApp::Common {
class QmAd;
}

namespace QmApp::Schema {
struct JigsawLevelScoreSchema;
}

namespace QmApp::JigsawCommon {

class JigsawBaseLayer;
struct LevelFailedData;

/// The controller of the game page. It starts, pauses and ends the play on its layer, opens the flyouts, accounts the
/// result and leads back to the map or into a replay. Each of these happens once, however often it is asked for.
class GameAreaManager : public StoryAppCommon::GameAreaManagerBase {
public:
    /// The user setting that counts the plays started without an ad. Earlier versions kept it under the empty key,
    /// which the store drops: the count then starts again from 0.
    static constexpr char InterstitialAdSkipCountKey[] = "interstitial_ad_skip_count";

    static GameAreaManager* create(const std::string& uri) { return engine::make<GameAreaManager>(uri); }
    explicit GameAreaManager(std::string uri);

    void pauseGame() override;
    void resumeGame() override;
    void replayGame() override;
    void exitGame() override;
    using GameAreaManagerBase::showScoreBoard;
    void showScoreBoard(const Schema::JigsawLevelScoreSchema& result);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initialize();
    void registerEvents();
    void deregisterEvents();
    void dispose();

    void onGameLoadEvent();
    void onGamePausedEvent();
    void onLevelCompleteEvent(const Schema::JigsawLevelScoreSchema& result);
    void onLevelFailedEvent(const LevelFailedData& failure);
    void onBackKeyHandler() { exitGame(); }

    void showGameIntroductionFlyout();
    void introductionFlyoutTimeout() { clearFlyouts(); }
    void afterGameIntroductionFlyoutHide();
    void showLevelFailureBoard(const LevelFailedData& failure);
    void scoreboardExitGameCallback();
    void scoreboardReplayGameCallback();
    void pauseReplayGameCallback() { replayGame(); }
    void hideFlyout();

    void showOutOfLivesFlyout();
    void outOfLivesOnPlay();
    /// Starts play if the player has a life by now, and leaves the page if not.
    void onOutOfLivesFlyoutHide();
    void onStoreButtonClick() { showStoreFlyout(); }
    void showStoreFlyout();
    void onStoreFlyoutHide() { onOutOfLivesFlyoutHide(); }

    void showFlyout(StoryAppCommon::FlyoutBase* flyout,
                    Common::LayerTransitionEffect effect = Common::LayerTransitionEffect::JumpInBottom);
    void clearFlyouts();
    void clearFlyoutsAndCallFn(std::function<void()> next);

    void loadInterstitialAd();
    void showInterstitialAd();
    void unloadInterstitialAd();
    static bool shouldLoadDiamondExchangeAd();
    static bool isAboveAdSkipThreshold();
    static void incrementAdSkipCount();
    static void resetAdSkipThresholds();

    static bool canStartGame();
    void startPlay();
    void resumePlay();
    void startTimer();
    void stopTimer();
    /// Ends and accounts the play. False when the page is being left already.
    bool beginLeaving();
    void accountWin();
    /// Accounts a win whose celebration has not yet ended.
    void accountFinishedPlay();
    void navigateToMap() const;
    void navigateToCurrentLevel() const;

    std::string uri_;
    std::string mLevelId_;
    std::string levelId_;
    engine::Ref<JigsawBaseLayer> layer_;
    /// The one flyout that is open.
    engine::Weak<StoryAppCommon::FlyoutBase> flyout_;
    std::vector<engine::Weak<engine::Listener>> eventListeners_;
    engine::Subscription backKey_;
    engine::Weak<Common::QmAd> ad_;
    /// The ad is the video of the free-diamonds offer, which only the player starts.
    bool isVideoAd_ = false;
    bool winAccounted_ = false;
    bool leaving_ = false;
};

}  // namespace QmApp::JigsawCommon
