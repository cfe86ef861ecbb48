/*
 * Holds what a jigsaw layer needs from loading a level to reporting its result. The constructor
 * takes the level ids from the URI and fetches their data; `load` then starts the music and
 * announces the game. During play, hints show and hide the full picture, and `collect` sends items
 * and bonus coins to the counters. A win and an abort are both reported through
 * `prepareAndGetLevelScore`, while a failure raises its own event.
 */
#include "jigsaw/board/JigsawBaseLayer.h"

#include "controls/Timer.h"
#include "controls/effects/NodeBuilders.h"
#include "engine/action/Actions.h"
#include "engine/input/Events.h"
#include "foundation/analytics/Instrumentation.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Text.h"
#include "foundation/util/Url.h"
#include "jigsaw/board/GameArt.h"
#include "jigsaw/progress/ScoreManager.h"

namespace QmApp::JigsawCommon {

using namespace engine;
namespace Utilities = Common::Utilities;

namespace {

constexpr float kTeaserFadeSeconds = 2;
/// Above this the picture counts as showing.
constexpr int kFaintOpacity = 10;
/// No flight to a counter takes longer.
constexpr float kLongestFlightSeconds = 3;

std::string localised(const char* keyPattern, const std::string& name) {
    return Utilities::localized(Utilities::format(keyPattern, name));
}

}  // namespace

void playAudio(const std::string& audioId) { Services::AudioManager::getInstance().playAudioFromId(audioId); }

Common::EventAttributes attributesOf(const Schema::JigsawLevelScoreSchema& result) {
    using std::to_string;
    return {{"stars", to_string(result.stars)},
            {"time", to_string(result.time)},
            {"moves", to_string(result.moves)},
            {"totalScore", to_string(result.totalScore)},
            {"nLivesConsumed", to_string(result.nLivesConsumed)},
            {"nHintsConsumed", to_string(result.nHintsConsumed)}};
}

JigsawBaseLayer::JigsawBaseLayer(const std::string& uri)
    : mLevelId_(Common::Url::getParam(uri, "mLevelId")), levelId_(Common::Url::getParam(uri, "levelId")) {
    // `getData` looks the level up by both ids, so it runs after they are set.
    levelData_ = getData();
}

std::shared_ptr<const Schema::JigsawLevelDataSchema> JigsawBaseLayer::getData() const {
    return getJigsawLevelData(mLevelId_, levelId_);
}

bool JigsawBaseLayer::load() {
    // A page is loaded as it enters, which is after the navigator has silenced the last one.
    Services::AudioManager::getInstance().playBackgroundMusicFromId("game_page_music");
    Events::get().raise(kGameLoadEvent);
    return true;
}

void JigsawBaseLayer::showTeaserImage() { fullPicture_->run(act::fadeIn(kTeaserFadeSeconds)); }

void JigsawBaseLayer::hideTeaserImage() {
    // A fade-in that is still running would work against the fade-out.
    fullPicture_->stopAllActions();
    fullPicture_->run(act::fadeOut(kTeaserFadeSeconds));
}

void JigsawBaseLayer::onHintButtonClick() {
    // Outside play, a tap uses up no hint.
    if (isPlaying()) showHintImage();
}

void JigsawBaseLayer::onPauseButtonClick() { Events::get().raise(kPauseGameEvent); }

void JigsawBaseLayer::showHintImage() {
    // A tap while the picture shows only hides it and costs nothing. Otherwise a hint is spent, if
    // the allowance has one left: the count and the button change together, and the picture is
    // gone again after three seconds.
    if (fullPicture_->opacity() > kFaintOpacity) {
        hideHintImage();
    } else if (hintsUsed_ < hintAllowance_) {
        ++hintsUsed_;
        hintsCounter_->addToCount(-1);
        playAudio("hint_image_visible");
        fullPicture_->run(act::sequence({act::fadeIn(1), act::delay(1), act::fadeOut(1)}));
    }
}

void JigsawBaseLayer::hideHintImage() {
    // The running fade must stop first, or it would set the opacity again.
    fullPicture_->stopAllActions();
    fullPicture_->setOpacity(0);
}

IntroductionData JigsawBaseLayer::getIntroductionData() const {
    const std::string name = introductionName(introductionType_, goalType_);
    const std::string goal = std::to_string(goalValueOf(*levelData_, goalType_));
    // There are two fillings: the name goes into the key, and the goal then goes into the "{0}" of
    // the translated text.
    return {localised("corvane_jigsaw_intro_title_{0}", name),
            Utilities::format(localised("corvane_jigsaw_intro_text_{0}", name), goal),
            GameArt::decorative(Utilities::format("introduction_flyout_element_{0}.png", name))};
}

LevelFailedData JigsawBaseLayer::getLevelFailedData(JigsawFailureType type) {
    const std::string name = failureName(type);
    return {localised("corvane_jigsaw_level_failed_flyout_msg_{0}", name),
            GameArt::decorative(Utilities::format("level_failed_flyout_element_{0}.png", name))};
}

int JigsawBaseLayer::getMaxTime() const { return timer_->getTimerStartValue(); }

/// Not the timer's elapsed time, which starts again after every pause.
int JigsawBaseLayer::getTimeTaken() const { return getMaxTime() - timer_->getRunningTime(); }

int JigsawBaseLayer::getTimeBonus() const {
    // This is what is left on the clock: with 120 seconds in all and `getRunningTime` at 45, 75
    // are taken and the bonus is worked out from 45.
    return timeBonusFor(getMaxTime() - getTimeTaken(), levelData_->complexityFactor);
}

void JigsawBaseLayer::addTimeBonusToScore() { addBonusToScore(*timer_, getTimeBonus()); }

void JigsawBaseLayer::addHintsBonusToScore() {
    // Brings the counter to zero as its coin sets off.
    hintsCounter_->addToCount(-hintsCounter_->getCount());
    addBonusToScore(*hintsCounter_, getHintBonus());
}

void JigsawBaseLayer::addMoveBonusToScore() {
    if (const int bonus = getMovesBonus(); bonus > 0) addBonusToScore(*movesCounter_, bonus);
}

void JigsawBaseLayer::addBonusToScore(const Node& source, int bonus) {
    Sprite* coin = Sprite::create(GameArt::decorative("game_element_coins.png"));
    // The source may hang from another parent, so its place goes through world coordinates into
    // this layer's.
    coin->setPosition(toLocal(source.worldPosition()));
    addChild(coin);
    collect(coin, *scoreCounter_, bonus);
}

void JigsawBaseLayer::collect(Node* item, LiveCounterButton& counter, int amount) {
    Utilities::switchNodeParent(item, this, kTopZ);
    // The old actions stop before the counter takes the item; a later stop would cancel the flight
    // too. A fade may have been cut short, so the opacity is reset.
    item->stopAllActions();
    item->setOpacity(kOpaque);
    counter.addCountAndConsumeNode(amount, item);
    // Clears the item away once its flight must be over.
    item->run(act::sequence({act::delay(kLongestFlightSeconds), act::removeSelf()}));
}

PlayResult JigsawBaseLayer::playSoFar() const {
    // The values go in by position, so they must keep the order of the fields in `PlayResult`.
    return {getMaxTime(), getTimeTaken(), getScore(), baseScore_, maxScore_, moves_, correctDrops_, hintsUsed_};
}

Schema::JigsawLevelScoreSchema JigsawBaseLayer::prepareAndGetLevelScore(bool win) const {
    // A loss gets no bonus and no stars and costs one life; score, time, moves and hints are
    // reported as they stand either way.
    const PlayResult play = playSoFar();
    return {.levelId = levelData_->levelId,
            .mLevelId = levelData_->mLevelId,
            .totalScore = play.score,
            .bonusScore = win ? getTimeBonus() + getHintBonus() : 0,
            .time = play.timeTaken,
            .moves = play.moves,
            .stars = win ? starsFor(play) : 0,
            .nLivesConsumed = win ? 0 : 1,
            .nDiamondsEarned = getDiamondsEarnedCount(),
            .isComplete = win,
            .jigsawType = levelData_->jigsawType,
            .nHintsConsumed = play.hintsUsed};
}

void JigsawBaseLayer::triggerGamePlayEnded() { timer_->stop(); }

void JigsawBaseLayer::triggerLevelFailed(JigsawFailureType type) {
    // Set before the event, so that a listener already finds the level failed.
    levelFailed_ = true;
    Events::get().raise(kLevelFailedEvent, getLevelFailedData(type));
}

void JigsawBaseLayer::onComplete() { Events::get().raise(kLevelCompleteEvent, prepareAndGetLevelScore(true)); }

void JigsawBaseLayer::forceGameAbortOnUserAction() {
    // An abort is scored as a loss. It goes to the score manager only if the play so far counts as
    // an attempt, but it is logged either way.
    const auto result = prepareAndGetLevelScore(false);
    if (countsAsAttempt(playSoFar())) {
        ScoreManager::getInstance().accountPlayAttemptInGameScore(mLevelId_, levelId_, false, result);
    }
    Common::Instrumentation::getInstance().logEvent(Common::EventType::GameAbort, attributesOf(result));
}

}  // namespace QmApp::JigsawCommon
