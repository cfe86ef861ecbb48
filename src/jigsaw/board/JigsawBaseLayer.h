#pragma once

#include <memory>
#include <string>

#include "foundation/analytics/EventType.h"
#include "jigsaw/board/GameLayer.h"
#include "jigsaw/board/parts/JigsawPuzzlePiece.h"
#include "jigsaw/board/parts/LiveCounterButton.h"
#include "jigsaw/board/rules/Goals.h"
#include "jigsaw/board/rules/Scoring.h"
#include "jigsaw/cutter/DecodedImages.h"
#include "storyapp/GameScoreSchema.h"

namespace QmApp::Controls {
class Timer;
}

namespace QmApp::JigsawCommon {

/// What every kind of jigsaw shares: the level, the screen round the board, hints, the score and the ways a play ends.
/// A subclass supplies the pieces and the rules.
class JigsawBaseLayer : public GameLayer {
public:
    /// Builds the level and raises the load event. False, with an error in the log, when it cannot be played.
    virtual bool load();
    /// Starts play, once.
    virtual void startGame() = 0;
    virtual void pauseGame() { pause(); }
    virtual void resumeGame() { resume(); }
    /// Accounts a play that the player gives up: a life is spent unless it had barely begun.
    virtual void forceGameAbortOnUserAction();
    virtual void forceLevelFinished() { triggerLevelFinish(); }
    virtual void beforeGameReplay(float /*seconds*/) {}
    virtual void beforeShowScoreBoardStart() {}
    virtual void afterShowScoreBoardEnd() {}

    bool hasStarted() const { return started_; }
    bool isLevelComplete() const { return levelComplete_; }
    bool isLevelFailed() const { return levelFailed_; }
    /// Started, not ended and not paused.
    bool isPlaying() const { return started_ && !levelComplete_ && !levelFailed_ && !isPaused(); }

    /// Null when the page's URI names no level.
    const Schema::JigsawLevelDataSchema* getLevelData() const { return levelData_.get(); }
    /// The level's record, looked up afresh.
    std::shared_ptr<const Schema::JigsawLevelDataSchema> getData() const;
    virtual Pieces getJigsawPieces() const = 0;
    engine::Node* getGameArea() const { return gameArea_; }
    /// The countdown; the page starts and stops it.
    Controls::Timer* getTimer() const { return timer_; }

    int getMaxTime() const;
    int getTimeTaken() const;
    int getScore() const { return scoreCounter_->getCount(); }
    int getBaseScore() const { return baseScore_; }
    int getMaxScore() const { return maxScore_; }
    int getMoves() const { return moves_; }
    int getDiamondsEarnedCount() const { return diamondsCounter_ ? diamondsCounter_->getCount() : 0; }
    int getTimeBonus() const;
    int getHintBonus() const { return hintBonusFor(hintAllowance_ - hintsUsed_); }
    int getMovesBonus() const { return movesCounter_ ? movesBonusFor(movesCounter_->getCount()) : 0; }
    Schema::JigsawLevelScoreSchema prepareAndGetLevelScore(bool win) const;

    IntroductionData getIntroductionData() const;
    static LevelFailedData getLevelFailedData(JigsawFailureType type);

protected:
    /// Z-orders in the game area; `draggedPieceZ` is on the layer.
    static constexpr int placedPieceZ = 10;
    static constexpr int holeZ = 15;
    static constexpr int draggedPieceZ = 20;
    static constexpr int hintImageZ = 50;
    static constexpr int gridZ = 100;

    /// Looks up the level that the URI's "mLevelId" and "levelId" name.
    explicit JigsawBaseLayer(const std::string& uri);

    /// Lays the screen out. False when the level's picture or mask cannot be read.
    bool loadJigsawUi(DecodedImages& images);
    /// What stands to the right of the picture.
    virtual engine::Node* createRightContainer(engine::Size size) = 0;
    void showTeaserImage();
    void hideTeaserImage();

    virtual void triggerGamePlayEnded();
    virtual void triggerLevelFinish() { levelComplete_ = true; }
    virtual void triggerLevelFailed(JigsawFailureType type);

    /// Stages of a play that a kind of jigsaw may add to. The classic one has no bonus play.
    virtual void onload(float /*seconds*/) {}
    virtual void beforeGamePlayStart() {}
    virtual void afterGamePlayEnd() {}
    virtual void beforeBonusPlayStart() {}
    virtual void triggerBonusPlay() {}
    virtual void afterBonusPlayEnd() {}
    virtual void triggerEndAnimation() {}
    virtual void beforeSuccessAnimationStart() {}
    virtual void afterSuccessAnimationEnd() { onComplete(); }
    void onComplete();

    void addTimeBonusToScore();
    void addHintsBonusToScore();
    void addMoveBonusToScore();
    /// Lifts an item off the board and flies it into a counter.
    void collect(engine::Node* item, LiveCounterButton& counter, int amount);

    std::shared_ptr<const Schema::JigsawLevelDataSchema> levelData_;
    JigsawGoalType goalType_ = JigsawGoalType::Time;
    JigsawIntroductionType introductionType_ = JigsawIntroductionType::None;
    bool started_ = false;
    int hintAllowance_ = 0;
    int baseScore_ = 0;
    int maxScore_ = 0;
    int moves_ = 0;
    int correctDrops_ = 0;

    engine::Ref<engine::Node> gameArea_;
    /// The whole picture, which is both the teaser and the hint.
    engine::Ref<engine::Node> fullPicture_;
    engine::Ref<engine::Node> grid_;
    engine::Ref<LiveCounterButton> scoreCounter_;
    /// The header has room for one of these two, and may have neither.
    engine::Ref<LiveCounterButton> movesCounter_;
    engine::Ref<LiveCounterButton> diamondsCounter_;

private:
    engine::Node* loadGameAreaUi(const engine::Image& picture, const engine::Image& mask);
    engine::Node* createHeader(engine::Size size, float rightMargin, float trayWidth, const engine::Node& pictureArea);
    engine::Node* createFooter(engine::Size size);
    engine::Node* createScoreButton();
    engine::Node* createMoveButton();
    engine::Node* createDiamondButton();
    engine::Node* createHintsButton();
    engine::Node* createTimerButton();
    engine::Node* createPauseButton();
    void blockTouchesOutsidePlay();

    void onHintButtonClick();
    void onPauseButtonClick();
    void onTimeout() { triggerLevelFailed(JigsawFailureType::Timer); }
    void showHintImage();
    void hideHintImage();
    void addBonusToScore(const engine::Node& source, int bonus);
    PlayResult playSoFar() const;

    std::string mLevelId_;
    std::string levelId_;
    bool levelComplete_ = false;
    bool levelFailed_ = false;
    int hintsUsed_ = 0;
    engine::Ref<LiveCounterButton> hintsCounter_;
    engine::Ref<Controls::Timer> timer_;
};

/// Plays one of the game's sound effects.
void playAudio(const std::string& audioId);

/// What analytics reports of a play that was won or given up.
Common::EventAttributes attributesOf(const Schema::JigsawLevelScoreSchema& result);

}  // namespace QmApp::JigsawCommon
