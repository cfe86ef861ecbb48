#pragma once

#include "engine/core/Geometry.h"

namespace QmApp::JigsawCommon {

/// Where a piece was let go. Overlaps are in percent of the piece's rectangle.
struct Drop {
    float inGameArea = 0;
    float overOwnHole = 0;
    /// The most that it covers of any unfinished hole, and of any mine.
    float overAnyHole = 0;
    float overMine = 0;
    bool flipped = false;
    bool ownHoleDisabled = false;
};

enum class DropOutcome {
    /// The piece stays where it lies, at no cost.
    Ignored,
    HitsMine,
    /// Squarely on another piece's hole, which costs a move.
    WrongHole,
    /// On its own hole, but another hole of the sequence comes first.
    OutOfTurn,
    Match,
};

DropOutcome judgeDrop(const Drop& drop);

/// Whether a piece is too small or too thin for a child's finger. Such a piece starts in its place.
bool isTinyPiece(engine::Size piece, float filledPercentage, engine::Size gameArea);

/// How many pieces a static feature picks: its share rounded up, counting `stride` for each.
int quotaOf(int pieces, int percent, int stride = 1);

}  // namespace QmApp::JigsawCommon
