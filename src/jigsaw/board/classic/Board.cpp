/*
 * Answers the rules' questions about pieces and holes by working them out on the spot: overlaps
 * come from the nodes' current places, and pending lists are filtered by the completion marks at
 * each call. The exception is a hole's neighbours, which linkSurroundingHoles() must record before
 * the magnet and feature tests can use them. A carried piece is paired with a hole by taking the
 * pending one that it covers most.
 */
#include "jigsaw/board/classic/Board.h"

#include <algorithm>

#include "foundation/util/Geometry.h"
#include "foundation/util/Random.h"
#include "jigsaw/board/rules/FeatureRules.h"

namespace QmApp::JigsawCommon {

namespace Utilities = Common::Utilities;
using Hole = JigsawPuzzlePieceHole;

namespace {

constexpr float kHoverOverlap = 30;

engine::Rect cornerAndSize(const engine::Node& node) {
    const engine::Vec2 corner = node.boundingBox().origin;
    return {node.parent() ? node.parent()->toWorld(corner) : corner, node.contentSize()};
}

// Equal overlaps go to the earlier hole. Only an empty list gives null: a hole is returned even at
// 0 percent, so callers have to look at the overlap too.
Hole* mostCovered(const Holes& holes, const JigsawPuzzlePiece* piece) {
    const auto best =
        std::ranges::max_element(holes, {}, [&](Hole* hole) { return getPieceAndHoleOverlap(piece, hole); });
    return best == holes.end() ? nullptr : best->get();
}

}  // namespace

float rectOverlapUsingWorldCoordinates(const engine::Node& source, const engine::Node& target) {
    return Utilities::rectSrcOverlapPercentage(cornerAndSize(source), cornerAndSize(target));
}

float getPieceAndHoleOverlap(const JigsawPuzzlePiece* piece, const Hole* hole) {
    return piece && hole ? rectOverlapUsingWorldCoordinates(*piece, *hole) : -1;
}

bool isMagnetSparkHole(const Hole& hole) { return std::ranges::any_of(hole.getSurroundingPieces(), &Hole::isMagnet); }

bool isFeatureHole(const Hole& hole) {
    return hole.isMagnet() || hole.isPoseidon() || hole.isLuckyStar() || hole.getFeatureMeta() ||
           isMagnetSparkHole(hole);
}

bool canApplyFeatureToHole(const Hole& hole) {
    return canTakeFeature({.taken = hole.isComplete() || hole.isBeingFilled(),
                           .hasFeature = isFeatureHole(hole),
                           .black = hole.getCurrentPiece()->isBlackPiece(),
                           .waitsInSequence = hole.isSequenceHole() && !hole.isActiveInSequence()});
}

// A board without pieces gives 0 and so counts as cleared.
int Board::getPendingPieces() const {
    return static_cast<int>(std::ranges::count_if(
        pieces, [](const JigsawPuzzlePiece* piece) { return !piece->isGarbagePiece() && !piece->isComplete(); }));
}

Holes Board::getPendingHoles() const {
    return pendingHolesWhere([](const Hole&) { return true; });
}

// The list is a new one, so a caller may complete holes while walking it.
Holes Board::pendingHolesWhere(const HoleTest& test) const {
    Holes found;
    for (Hole* hole : holes) {
        if (!hole->isComplete() && test(*hole)) found.emplace_back(hole);
    }
    return found;
}

Holes Board::getMines() const {
    return pendingHolesWhere([](const Hole& hole) { return hole.hasFeature(FeatureKind::Mine); });
}

Pieces Board::shuffledPieces() const {
    // Shuffles a copy, since `pieces` has to keep its cut order.
    Pieces shuffled = pieces;
    Utilities::shuffle(shuffled);
    return shuffled;
}

Hole* Board::getMaxOverlapHole(const JigsawPuzzlePiece* piece) const { return mostCovered(getPendingHoles(), piece); }

Hole* Board::getMaxOverlapMineHole(const JigsawPuzzlePiece* piece) const { return mostCovered(getMines(), piece); }

bool Board::hasPieceHoveringOverHole(const Hole* hole) const {
    // Without a dragged piece the overlap is -1, hence no hover; exactly 30 is not enough either.
    return getPieceAndHoleOverlap(draggedPiece, hole) > kHoverOverlap;
}

int Board::countFeatureHoles() const {
    return static_cast<int>(std::ranges::count_if(holes, [](const Hole* hole) { return isFeatureHole(*hole); }));
}

void Board::linkSurroundingHoles() {
    for (Hole* hole : holes) {
        for (Hole* other : holes) {
            // A hole passes this test against itself too, which is how a magnet's own hole counts
            // as lying in its field.
            if (Utilities::spriteSrcOverlapPercentage(hole, other) > 0) hole->addSurroundingPiece(other);
        }
    }
}

void Board::markAllPiecesAndHolesComplete() {
    for (Hole* hole : getPendingHoles()) {
        // Piece and hole are marked together, since getPendingPieces() and getPendingHoles() each
        // read their own mark.
        hole->getCurrentPiece()->markComplete(true);
        hole->markComplete(true);
        hole->removeFeatureBehavior();
    }
}

void Board::pauseEventsFromHolesAndPieces() {
    for (Hole* hole : getPendingHoles()) hole->pause();
}

void Board::resumeEventsFromHolesAndPieces() {
    for (Hole* hole : getPendingHoles()) hole->resume();
}

}  // namespace QmApp::JigsawCommon
