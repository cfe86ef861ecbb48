#pragma once

#include <memory>
#include <vector>

#include "jigsaw/board/classic/Board.h"
#include "jigsaw/board/level/LevelData.h"
#include "jigsaw/board/rules/Goals.h"

namespace QmApp::JigsawCommon {

/// What timed features do to the play that they are part of.
class FeatureStage {
public:
    /// Flies an icon from its hole into a counter.
    virtual void collectIcon(engine::Node* icon, LiveCounterButton& counter, int amount) = 0;
    /// Counts points that the player was offered, for the score star.
    virtual void raiseMaxScore(int points) = 0;
    virtual void autoCompleteHole(JigsawPuzzlePieceHole& hole) = 0;
    /// Bursts the icon, throws the pieces off the board and fails the level.
    virtual void breakJigsawOnFailure(engine::Node* icon, JigsawFailureType type) = 0;

protected:
    ~FeatureStage() = default;
};

/// The things that come and go on holes during play: where they appear, and what a match or an expiry does.
class TimedFeatures {
public:
    /// Without a diamonds counter there are no diamonds.
    TimedFeatures(const Schema::JigsawLevelDataSchema& level, Board& board, FeatureStage& stage,
                  LiveCounterButton& scoreCounter, LiveCounterButton* diamondsCounter);
    TimedFeatures(const TimedFeatures&) = delete;
    TimedFeatures& operator=(const TimedFeatures&) = delete;

    /// Gives each of the level's features one chance to appear.
    void tryAddDynamicFeatures();
    /// Sets off whatever the hole carries, as a piece lands on it.
    void onHoleHit(JigsawPuzzlePieceHole& hole);

private:
    void addRecord(JigsawFeatureMeta record, int chancePercent, LiveCounterButton* counter);
    bool mayAppear(int chancePercent) const;
    Holes shuffledCandidates() const;
    bool isOnBoard(const Board::HoleTest& test) const { return !board_.pendingHolesWhere(test).empty(); }
    int worth(int value) const;

    void addFeatureToHole(const std::shared_ptr<const JigsawFeatureMeta>& record);
    void addPoseidon();
    void addMagnet();
    void addLuckyStars();

    void onFeatureHoleSuccess(JigsawPuzzlePieceHole& hole);
    void onFeatureHoleFailure(JigsawPuzzlePieceHole& hole);
    void onPoseidonHoleMatch(JigsawPuzzlePieceHole& hole);
    void onPoseidonHoleExpire();
    void onMagnetHoleMatch(JigsawPuzzlePieceHole& hole);
    static void onMagnetHoleExpire(JigsawPuzzlePieceHole& hole);
    void onLuckyStarsHoleMatch(JigsawPuzzlePieceHole& hole);
    void onLuckyStarsHoleExpire() { ++luckyStarExpiries_; }

    const Schema::JigsawLevelDataSchema& level_;
    Board& board_;
    FeatureStage& stage_;
    LiveCounterButton& scoreCounter_;
    std::vector<std::shared_ptr<const JigsawFeatureMeta>> records_;
    int poseidonExpiries_ = 0;
    int luckyStarExpiries_ = 0;
    int luckyStarsMatched_ = 0;
};

}  // namespace QmApp::JigsawCommon
