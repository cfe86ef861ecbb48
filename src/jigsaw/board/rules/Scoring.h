#pragma once

namespace QmApp::JigsawCommon {

/// What things are worth, before the level's complexity factor.
namespace Points {
inline constexpr int pieceScore = 30;
inline constexpr int sequencePieceScore = 200;
inline constexpr int goldCoinValue = 80;
inline constexpr int diamondValue = 3;
inline constexpr int mineValue = 20;
inline constexpr int timeBombValue = 150;
inline constexpr int magnetValue = 200;
inline constexpr int poseidonValue = 300;
inline constexpr int luckyStarValue = 500;
inline constexpr int timeBonusFactor = 5;
inline constexpr int hintBonus = 50;
inline constexpr int moveBonus = 10;
}  // namespace Points

/// How a play went, so far.
struct PlayResult {
    int maxTime = 0;
    int timeTaken = 0;
    int score = 0;
    /// What the pieces alone are worth.
    int baseScore = 0;
    /// The base score and every feature that was on offer.
    int maxScore = 0;
    int moves = 0;
    int correctDrops = 0;
    int hintsUsed = 0;
};

/// Points or seconds times a complexity factor, without the fraction.
int scaledBy(float factor, int value);

int hintAllowanceFor(float factor, int hintsOwned);

int timeBonusFor(int secondsLeft, float factor);
/// Counts one hint more than is left, so that a player without hints gets something too.
int hintBonusFor(int hintsLeft);
int movesBonusFor(int movesLeft);

/// One star for finishing, and one more each for speed, score and accuracy, up to three.
int starsFor(const PlayResult& play);

/// Whether enough was played that giving up costs a life.
bool countsAsAttempt(const PlayResult& play);

}  // namespace QmApp::JigsawCommon
