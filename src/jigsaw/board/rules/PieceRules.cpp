/*
 * Judges a dropped piece by its overlaps, tells which pieces are too small to handle, and works
 * out how many pieces a feature gets. The functions are pure and independent of one another.
 */
#include "jigsaw/board/rules/PieceRules.h"

#include <algorithm>

namespace QmApp::JigsawCommon {

namespace {

constexpr float kLeastInGameArea = 80;
constexpr float kMatchOverlap = 75;
constexpr float kFlippedMatchOverlap = 50;

constexpr float kTinyPiecesAcross = 10.5f;
constexpr float kTinyPiecesDown = 8;
constexpr float kSparseFillPercentage = 50;

}  // namespace

DropOutcome judgeDrop(const Drop& drop) {
    if (drop.inGameArea < kLeastInGameArea) return DropOutcome::Ignored;
    const float threshold = drop.flipped ? kFlippedMatchOverlap : kMatchOverlap;
    // Comes before the hole checks, so a mine wins even where the piece also covers its own hole
    // enough to match.
    if (drop.overMine > threshold) return DropOutcome::HitsMine;
    if (drop.overOwnHole < threshold) {
        return drop.overAnyHole > kMatchOverlap ? DropOutcome::WrongHole : DropOutcome::Ignored;
    }
    return drop.ownHoleDisabled ? DropOutcome::OutOfTurn : DropOutcome::Match;
}

bool isTinyPiece(engine::Size piece, float filledPercentage, engine::Size gameArea) {
    const engine::Size least{gameArea.width / kTinyPiecesAcross, gameArea.height / kTinyPiecesDown};
    // In a game area of 1050 x 800 the least size is 100 x 100. A 120 x 120 box filled to 40
    // percent covers 5760, less than 10000, and is tiny.
    const bool sparse = filledPercentage < kSparseFillPercentage &&
                        piece.width * piece.height * filledPercentage / 100 < least.width * least.height;
    return sparse || piece.height < least.height || piece.width < least.width;
}

int quotaOf(int pieces, int percent, int stride) {
    // Adding step - 1 rounds up: 25 percent of 10 pieces gives 3, or 2 with a stride of 2. The
    // stride must not be 0.
    const long long step = 100LL * stride;
    return static_cast<int>(std::clamp<long long>((1LL * pieces * percent + step - 1) / step, 0, pieces));
}

}  // namespace QmApp::JigsawCommon
