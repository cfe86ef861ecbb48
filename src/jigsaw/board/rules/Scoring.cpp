/*
 * Turns the figures of a play into hints, bonuses and stars, and decides whether it counts as an
 * attempt. Everything is computed from the arguments, with fractions cut off wherever a factor is
 * applied.
 */
#include "jigsaw/board/rules/Scoring.h"

#include <algorithm>

#include "foundation/util/Numbers.h"

namespace QmApp::JigsawCommon {

namespace {

constexpr int kHintsPerFactor = 5;
constexpr int kMostHints = 9;

constexpr int kMostStars = 3;
constexpr float kSpeedyShareOfTime = 0.5f;
constexpr float kRichShareOfFeatures = 0.8f;
constexpr float kAccurateMovesPerPiece = 1.2f;

constexpr int kFreeSeconds = 15;
constexpr int kFreeMoves = 3;

}  // namespace

int scaledBy(float factor, int value) { return static_cast<int>(static_cast<float>(value) * factor); }

int hintAllowanceFor(float factor, int hintsOwned) {
    // At a factor of 2 the 10 hints are capped at 9, and a player who owns 4 gets 4.
    return std::min(Common::Utilities::saturate(scaledBy(factor, kHintsPerFactor), 0, kMostHints), hintsOwned);
}

int timeBonusFor(int secondsLeft, float factor) {
    // The factor enters squared, and the fraction is cut once at the end: 20 seconds at 1.5 give
    // 225.
    return static_cast<int>(static_cast<float>(secondsLeft) * factor * Points::timeBonusFactor * factor);
}

int hintBonusFor(int hintsLeft) { return Points::hintBonus * (hintsLeft + 1); }

int movesBonusFor(int movesLeft) { return Points::moveBonus * movesLeft; }

int starsFor(const PlayResult& play) {
    const bool speedy = play.maxTime - play.timeTaken > scaledBy(kSpeedyShareOfTime, play.maxTime);
    const bool rich = play.score - play.baseScore >= scaledBy(kRichShareOfFeatures, play.maxScore - play.baseScore);
    const bool accurate =
        play.correctDrops > 0 &&
        static_cast<float>(play.moves) / static_cast<float>(play.correctDrops) < kAccurateMovesPerPiece;
    // Any two of the three feats reach the top, since all three would make 4.
    return Common::Utilities::saturate(1 + speedy + rich + accurate, 1, kMostStars);
}

bool countsAsAttempt(const PlayResult& play) {
    // 15 seconds already count, but 3 moves do not; the fourth does.
    return play.timeTaken >= kFreeSeconds || play.moves > kFreeMoves || play.hintsUsed > 0;
}

}  // namespace QmApp::JigsawCommon
