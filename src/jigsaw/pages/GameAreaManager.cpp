/*
 * Runs one visit to the game page, from loading the board to leaving for the map or for the same
 * level again. The board reports by events, and the handlers here answer with flyouts, whose
 * buttons call back into this class to start, resume, replay or exit. At most one flyout is
 * tracked, in flyout_, and a new one first hides the old. Every departure by exitGame or
 * replayGame passes through beginLeaving, which sets leaving_ so that late callbacks can no longer
 * start or resume play. A win is booked once, whichever path comes to it first.
 */
#include "jigsaw/pages/GameAreaManager.h"

#include "controls/Timer.h"
#include "engine/app/Application.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/util/Input.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"
#include "jigsaw/board/JigsawBaseLayer.h"
#include "jigsaw/flyouts/GameIntroductionFlyout.h"
#include "jigsaw/flyouts/GamePauseFlyout.h"
#include "jigsaw/flyouts/LevelFailureFlyout.h"
#include "jigsaw/flyouts/ScoreBoardFlyout.h"
#include "jigsaw/flyouts/store/ConsumableUpdateFlyout.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "jigsaw/pages/JigsawFactory.h"
#include "jigsaw/pages/PageUris.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {

using Common::EventType;
using engine::Event;
using Schema::JigsawLevelScoreSchema;
namespace Navigator = Services::Navigator;

namespace {

constexpr float kIntroductionDelaySeconds = 0.1f;
constexpr float kIntroductionSeconds = 20;
constexpr float kScoreBoardDelaySeconds = 2;
/// How long a flyout takes to go.
constexpr float kFlyoutExitSeconds = 0.5f;

Common::Instrumentation& analytics() { return Common::Instrumentation::getInstance(); }

}  // namespace

GameAreaManager::GameAreaManager(std::string uri)
    : uri_(std::move(uri)),
      mLevelId_(Common::Url::getParam(uri_, "mLevelId")),
      levelId_(Common::Url::getParam(uri_, "levelId")) {}

void GameAreaManager::onEnter() {
    // The page may be entered more than once, and the board must be built only the first time.
    if (!layer_) initialize();
}

// The window may be closed during the celebration.
void GameAreaManager::onExit() { accountFinishedPlay(); }

// The celebration goes on after the return, but the app may not live to see it.
void GameAreaManager::accountFinishedPlay() {
    if (layer_->isLevelComplete()) accountWin();
}

void GameAreaManager::initialize() {
    layer_ = JigsawFactory::createJigsawLayer(uri_);
    addChild(layer_);
    setActiveLayer(layer_);
    // The listeners are in place before load(), so an event sent during loading is heard.
    registerEvents();
    if (!layer_->load()) {
        // Without a board there is nothing to play: the flag blocks any later start, resume or
        // exit, and the jump to the map is put off until this call has returned.
        leaving_ = true;
        layer_->removeFromParent();
        runAfter(0, [] { Navigator::navigateToUri("appprotocol://scene/?id=StoryApp.MapPage&sender=GamePage", true); });
        return;
    }
    loadInterstitialAd();
    analytics().logEvent(EventType::GameStart);
}

void GameAreaManager::registerEvents() {
    const auto on = [this](const char* name, std::function<void(const Event&)> handler) {
        eventListeners_.emplace_back(listen<engine::EventListener>(name, std::move(handler)));
    };
    on(GameLayer::kGameLoadEvent, [this](const Event&) { onGameLoadEvent(); });
    on(GameLayer::kPauseGameEvent, [this](const Event&) { onGamePausedEvent(); });
    // The handlers for a completed and a failed level dereference the event's data unchecked, so
    // the sender must attach a value of the matching type.
    on(GameLayer::kLevelCompleteEvent,
       [this](const Event& event) { onLevelCompleteEvent(*event.get<JigsawLevelScoreSchema>()); });
    on(GameLayer::kLevelFailedEvent, [this](const Event& event) { onLevelFailedEvent(*event.get<LevelFailedData>()); });
    on(engine::Application::kBackgroundEvent, [this](const Event&) { accountFinishedPlay(); });
    backKey_ = Common::Utilities::addBackKeyListeners(this, [this] { onBackKeyHandler(); });
}

// The back key stays with the manager to the end, or the scene would hear it and leave the page a second time.
void GameAreaManager::deregisterEvents() {
    // The list is swapped out before the loop, which leaves the member empty and makes a second
    // call harmless. Entries that are already gone read as null.
    for (engine::Listener* listener : std::exchange(eventListeners_, {})) {
        if (listener) listener->remove();
    }
}

void GameAreaManager::dispose() {
    unloadInterstitialAd();
    deregisterEvents();
}

void GameAreaManager::onGameLoadEvent() {
    layer_->scheduleOnce("introflyoutTimerKey", kIntroductionDelaySeconds, [this] { showGameIntroductionFlyout(); });
}

void GameAreaManager::showGameIntroductionFlyout() {
    auto* introduction =
        GameIntroductionFlyout::create(layer_->getIntroductionData(), [this] { afterGameIntroductionFlyoutHide(); });
    showFlyout(introduction);
    introduction->scheduleOnce("hideIntroductionFlyout", kIntroductionSeconds, [this] { introductionFlyoutTimeout(); });
}

void GameAreaManager::afterGameIntroductionFlyoutHide() {
    // This flyout is already on its way out, so it is forgotten here and not hidden a second time
    // by the next one.
    flyout_.reset();
    if (canStartGame()) {
        startPlay();
    } else {
        // Waits until the introduction has left the screen before the next flyout comes in.
        scheduleOnce("showOutOfLivesFlyoutKey", kFlyoutExitSeconds, [this] { showOutOfLivesFlyout(); });
    }
}

void GameAreaManager::showOutOfLivesFlyout() {
    clearFlyoutsAndCallFn([this] {
        showFlyout(ConsumableUpdateFlyout::create(
            ConsumableUpdateFlyoutType::Lives, [this] { exitGame(); }, [this] { onStoreButtonClick(); },
            [this] { outOfLivesOnPlay(); }));
    });
}

void GameAreaManager::outOfLivesOnPlay() {
    // The flyout closes in either case; the lives are counted afterwards, so a player who has
    // gained one in the meantime starts to play and any other goes back to the map.
    clearFlyouts();
    onOutOfLivesFlyoutHide();
}

void GameAreaManager::onOutOfLivesFlyoutHide() {
    flyout_.reset();
    if (canStartGame()) {
        startPlay();
    } else {
        exitGame();
    }
}

void GameAreaManager::showStoreFlyout() {
    clearFlyoutsAndCallFn([this] {
        auto* store = StoreFlyout::create();
        store->setOnHideCallback([this] { onStoreFlyoutHide(); });
        showFlyout(store);
    });
}

bool GameAreaManager::canStartGame() { return ScoreManager::getInstance().getUserScore().nLivesRemaining > 0; }

void GameAreaManager::startPlay() {
    // Several flyouts lead here, and the board must start only once and never while the page is
    // being left.
    if (leaving_ || layer_->hasStarted()) return;
    layer_->startGame();
    startTimer();
}

void GameAreaManager::startTimer() {
    if (layer_->isPlaying()) layer_->getTimer()->start();
}

void GameAreaManager::stopTimer() { layer_->getTimer()->stop(); }

void GameAreaManager::onGamePausedEvent() {
    // Checked here as well as in pauseGame, so that a pause is logged only when the game was
    // really running.
    if (!layer_->isPlaying()) return;
    pauseGame();
    analytics().logEvent(EventType::GamePause);
}

void GameAreaManager::pauseGame() {
    if (!layer_->isPlaying()) return;
    // The clock stops first, so the time spent in the pause flyout does not count.
    stopTimer();
    layer_->pauseGame();
    showFlyout(GamePauseFlyout::create({.menu = [this] { exitGame(); },
                                        .repeat = [this] { pauseReplayGameCallback(); },
                                        .play = [this] { resumeGame(); },
                                        .onHide = [this] { hideFlyout(); }}),
               Common::LayerTransitionEffect::SlideInTop);
}

void GameAreaManager::resumeGame() {
    if (leaving_ || !layer_->isPaused()) return;
    // Play resumes before the flyout is hidden. If hiding then calls hideFlyout, resumePlay finds
    // the board no longer paused and does nothing.
    resumePlay();
    clearFlyouts();
    analytics().logEvent(EventType::GameResume);
}

void GameAreaManager::hideFlyout() {
    flyout_.reset();
    resumePlay();
}

void GameAreaManager::resumePlay() {
    // Exit and replay also close the pause flyout, and the clock must not start again behind them.
    if (leaving_ || !layer_->isPaused()) return;
    layer_->resumeGame();
    startTimer();
}

void GameAreaManager::onLevelCompleteEvent(const JigsawLevelScoreSchema& result) {
    accountWin();
    // The win is booked at once and only the board waits for the celebration. The result is
    // captured by copy, because the event's data need not last for those two seconds.
    scheduleOnce("showScoreBoardKey", kScoreBoardDelaySeconds, [this, result] { showScoreBoard(result); });
}

void GameAreaManager::accountWin() {
    // The completion event, the move to the background, the end of the scene and the departure can
    // each come here for the same win. The flag is set on the first call, so the score and the
    // analytics get it once.
    if (std::exchange(winAccounted_, true)) return;
    const JigsawLevelScoreSchema result = layer_->prepareAndGetLevelScore(true);
    ScoreManager::getInstance().accountPlayAttemptInGameScore(mLevelId_, levelId_, true, result);
    analytics().logEvent(EventType::GameEnd, attributesOf(result));
}

void GameAreaManager::showScoreBoard(const JigsawLevelScoreSchema& result) {
    layer_->beforeShowScoreBoardStart();
    scoreBoardFlyout_ = ScoreBoardFlyout::create(
        result, [this] { scoreboardExitGameCallback(); }, [this] { scoreboardReplayGameCallback(); });
    showFlyout(scoreBoardFlyout_);
}

void GameAreaManager::scoreboardExitGameCallback() {
    // Closes what beforeShowScoreBoardStart opened on the board; both buttons of the score board
    // must do this before they leave.
    layer_->afterShowScoreBoardEnd();
    exitGame();
}

void GameAreaManager::scoreboardReplayGameCallback() {
    layer_->afterShowScoreBoardEnd();
    replayGame();
}

void GameAreaManager::onLevelFailedEvent(const LevelFailedData& failure) {
    stopTimer();
    showLevelFailureBoard(failure);
}

void GameAreaManager::showLevelFailureBoard(const LevelFailedData& failure) {
    showFlyout(LevelFailureFlyout::create(failure, [this] { replayGame(); }));
    playAudio("level_lost");
    analytics().logEvent(EventType::GameFailed);
}

void GameAreaManager::showFlyout(StoryAppCommon::FlyoutBase* flyout, Common::LayerTransitionEffect effect) {
    // The old flyout has to go before the new one is stored, or clearFlyouts would hide the new
    // one.
    clearFlyouts();
    flyout_ = flyout;
    flyout->show(effect);
}

void GameAreaManager::clearFlyouts() {
    // flyout_ is emptied before hide(), so a callback that comes back here during hiding finds
    // nothing left to close.
    if (const auto flyout = std::exchange(flyout_, nullptr).lock()) flyout->hide();
}

void GameAreaManager::clearFlyoutsAndCallFn(std::function<void()> next) {
    // With nothing on the screen there is no exit to wait for, so the next step runs at once.
    if (!flyout_) return next();
    clearFlyouts();
    runAfter(kFlyoutExitSeconds, std::move(next));
}

// Prepares the departure and returns true only the first time. A second tap, or a replay after an
// exit, gets false and its caller stops there.
bool GameAreaManager::beginLeaving() {
    if (std::exchange(leaving_, true)) return false;
    // No flyout that was due may open any more.
    unscheduleAll();
    stopAllActions();
    stopTimer();
    layer_->pauseGame();
    // A finished level is booked as a win, in case that has not happened yet; an unfinished one is
    // ended as an abort by the player.
    if (layer_->isLevelComplete()) {
        accountWin();
    } else {
        layer_->forceGameAbortOnUserAction();
    }
    return true;
}

void GameAreaManager::exitGame() {
    if (!beginLeaving()) return;
    if (layer_->isLevelComplete()) showInterstitialAd();
    // The delayed jump is set up after beginLeaving has cleared timers and actions; set up before,
    // it would be cleared with them.
    clearFlyoutsAndCallFn([this] { navigateToMap(); });
}

void GameAreaManager::replayGame() {
    if (!beginLeaving()) return;
    showInterstitialAd();
    analytics().logEvent(EventType::GameReplay);
    clearFlyouts();
    layer_->beforeGameReplay(kFlyoutExitSeconds);
    runAfter(kFlyoutExitSeconds, [this] { navigateToCurrentLevel(); });
    // Only the listeners and the ad go here. The manager itself stays until the delayed jump has
    // run, so that call must not rely on either.
    dispose();
}

void GameAreaManager::navigateToMap() const {
    // The ids tell the map which level the player comes from; the jump after a failed load does
    // without them.
    constexpr char kMapUri[] = "appprotocol://scene/?id=StoryApp.MapPage&sender=GamePage&mLevelId={0}&levelId={1}";
    Navigator::navigateToUri(Common::Utilities::format(kMapUri, mLevelId_, levelId_), true);
}

void GameAreaManager::navigateToCurrentLevel() const { Navigator::navigateToUri(gamePageUri(mLevelId_, levelId_)); }

}  // namespace QmApp::JigsawCommon
