#pragma once

#include <functional>

#include "jigsaw/board/classic/Board.h"
#include "jigsaw/board/level/LevelData.h"

namespace QmApp::JigsawCommon {

class PieceTray;

/// What a level does to its pieces and holes as play starts: tiny, black, flipped and pre-solved pieces, and the
/// sequences, which go on through the play.
class StaticFeatures {
public:
    /// Placed pieces go to `gameArea`, at `placedZ`.
    StaticFeatures(const Schema::JigsawLevelDataSchema& level, Board& board, PieceTray& tray, engine::Node& gameArea,
                   int placedZ)
        : level_(level), board_(board), tray_(tray), gameArea_(gameArea), placedZ_(placedZ) {}

    void setupStaticFeatures();
    /// Moves a sequence on after a match.
    void continueJigsaw();
    void drawAttentionToActiveInSequenceHole();

private:
    void markAndOrganizeTinyPieces();
    void markAndOrganizeBlackholePieces();
    void markAndOrganizeFlippedPieces();
    void markAndOrganizePresolvePieces();
    void setUpSequentialHoles();
    void setUpSequentialPieces();
    void enableNextHole();
    void enableNextPiece();

    Pieces pickPieces(int percent, int stride = 1) const;
    void placePiecesWhere(const std::function<bool(const JigsawPuzzlePiece&)>& test);

    const Schema::JigsawLevelDataSchema& level_;
    Board& board_;
    PieceTray& tray_;
    engine::Node& gameArea_;
    int placedZ_;
};

}  // namespace QmApp::JigsawCommon
