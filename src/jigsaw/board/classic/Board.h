#pragma once

#include <functional>

#include "jigsaw/board/parts/JigsawPuzzlePieceHole.h"

namespace QmApp::JigsawCommon {

/// The pieces and holes of a level, and what the rules need to know about them.
struct Board {
    using HoleTest = std::function<bool(const JigsawPuzzlePieceHole&)>;

    /// The level's pieces in cut order, then the decoys.
    Pieces pieces;
    /// One for each piece but the decoys.
    Holes holes;
    /// The piece that the player last carried over the board, while it is still there.
    engine::Weak<JigsawPuzzlePiece> draggedPiece;

    /// Decoys do not count.
    int getPendingPieces() const;
    bool isLevelCleared() const { return getPendingPieces() == 0; }
    Holes getPendingHoles() const;
    Holes pendingHolesWhere(const HoleTest& test) const;
    Holes getMines() const;
    Pieces shuffledPieces() const;

    /// Null when there is no such hole.
    JigsawPuzzlePieceHole* getMaxOverlapHole(const JigsawPuzzlePiece* piece) const;
    JigsawPuzzlePieceHole* getMaxOverlapMineHole(const JigsawPuzzlePiece* piece) const;
    bool hasPieceHoveringOverHole(const JigsawPuzzlePieceHole* hole) const;
    int countFeatureHoles() const;

    /// Tells every hole which holes touch it.
    void linkSurroundingHoles();
    /// Leaves the pieces where they are.
    void markAllPiecesAndHolesComplete();
    void pauseEventsFromHolesAndPieces();
    void resumeEventsFromHolesAndPieces();
};

/// How much of `source` lies on `target`, in percent. Each is taken at its corner on the screen, with its unscaled
/// size.
float rectOverlapUsingWorldCoordinates(const engine::Node& source, const engine::Node& target);
/// The same; -1 when either is null.
float getPieceAndHoleOverlap(const JigsawPuzzlePiece* piece, const JigsawPuzzlePieceHole* hole);

/// Whether the hole lies in the field of a magnet, its own included.
bool isMagnetSparkHole(const JigsawPuzzlePieceHole& hole);
bool isFeatureHole(const JigsawPuzzlePieceHole& hole);
bool canApplyFeatureToHole(const JigsawPuzzlePieceHole& hole);

}  // namespace QmApp::JigsawCommon
