// What happens as pieces are carried and let go.
#include "engine/action/Actions.h"
#include "jigsaw/board/BoardEffects.h"
#include "jigsaw/board/classic/ClassicJigsawLayer.h"
#include "jigsaw/board/rules/PieceRules.h"

namespace QmApp::JigsawCommon::Pages {

using namespace engine;

namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr float kMagnetPullSeconds = 0.5f;

}  // namespace

/// The scale at which a piece on the layer is as large as its hole.
float ClassicJigsawLayer::boardScale() const { return gameArea_->toWorldTransform().a; }

void ClassicJigsawLayer::onPieceActiveInScrollViewLayer(JigsawPuzzlePiece& piece) {
    piece.showGrabShadow();
    // A piece still in the tray is not over the board and must not count as hovering.
    if (!tray_->holds(piece)) board_.draggedPiece = &piece;
}

void ClassicJigsawLayer::afterPiecePluckOverToJigsawLayer(JigsawPuzzlePiece& piece) {
    playAudio("puzzle_piece_pull");
    piece.showGrabShadow();
    board_.draggedPiece = &piece;
    tray_->pluck(piece, boardScale(), draggedPieceZ);
}

void ClassicJigsawLayer::afterPieceDropOverJigsawLayer(JigsawPuzzlePiece& piece) {
    tray_->closeGapOf(piece);
    piece.showRaiseShadow();
    processPegHoles(piece);
}

void ClassicJigsawLayer::afterPieceDropOverScrollViewLayer(JigsawPuzzlePiece& piece) {
    playAudio("puzzle_piece_back");
    piece.showNoShadow();
    board_.draggedPiece = nullptr;
}

void ClassicJigsawLayer::processPegHoles(JigsawPuzzlePiece& piece) {
    JigsawPuzzlePieceHole* own = piece.getLinkedHole();
    // The decoy test has to come before own->isBusted(), because a decoy has no hole to ask. A
    // complete piece stops here too, so it cannot score twice.
    if (!isPlaying() || piece.isGarbagePiece() || piece.isHidden() || piece.isComplete() || own->isBusted()) return;

    // Null when no mine is left; the overlap is then -1, for which judgeDrop() must not answer
    // HitsMine, as that case dereferences the pointer.
    JigsawPuzzlePieceHole* mine = board_.getMaxOverlapMineHole(&piece);
    const Drop drop{.inGameArea = rectOverlapUsingWorldCoordinates(piece, *gameArea_),
                    .overOwnHole = getPieceAndHoleOverlap(&piece, own),
                    .overAnyHole = getPieceAndHoleOverlap(&piece, board_.getMaxOverlapHole(&piece)),
                    .overMine = getPieceAndHoleOverlap(&piece, mine),
                    .flipped = piece.isFlippedPiece(),
                    .ownHoleDisabled = own->isDisabled()};
    // A wrong hole costs a move, while a drop out of turn or on a mine counts none here.
    switch (judgeDrop(drop)) {
        case DropOutcome::Ignored:
            return;
        case DropOutcome::HitsMine:
            return timedFeatures_->onHoleHit(*mine);
        case DropOutcome::WrongHole:
            return incrementMoves();
        case DropOutcome::OutOfTurn:
            return staticFeatures_->drawAttentionToActiveInSequenceHole();
        case DropOutcome::Match:
            break;
    }

    // Hitting its own hole can set off a feature that fails the level, so the match is scored only
    // if play survives. The second check is for the move counted with the match, which can fail
    // the level as well.
    timedFeatures_->onHoleHit(*own);
    if (isLevelFailed()) return;
    onPieceDropToCorrectHole(piece);
    if (isLevelFailed()) return;
    if (board_.isLevelCleared()) {
        triggerGamePlayEnded();
    } else {
        staticFeatures_->continueJigsaw();
    }
}

void ClassicJigsawLayer::onPieceDropToCorrectHole(JigsawPuzzlePiece& piece) {
    JigsawPuzzlePieceHole& hole = *piece.getLinkedHole();
    const int points = getPieceMatchScore(hole);
    if (board_.draggedPiece == &piece) board_.draggedPiece = nullptr;
    // The piece joins the game area first, because the hole's position is in that area's
    // coordinates.
    tray_->takeOut(piece, *gameArea_, placedPieceZ);
    piece.run(act::moveTo(kSettleSeconds, hole.position()));

    playAudio("puzzle_piece_match");
    piece.markComplete(true);
    hole.markComplete(true);
    scoreCounter_->addToCount(points);
    // By now the piece is a child of the game area, so its place goes through world coordinates to
    // the layer's.
    showScoreOnPieceDropToCorrectHole(this, toLocal(piece.worldPosition()), points);
    ++correctDrops_;
    // Follows markComplete() so that this hole is no longer among the pending ones that the move
    // goal is judged by.
    incrementMoves();
}

int ClassicJigsawLayer::getPieceMatchScore(const JigsawPuzzlePieceHole& hole) const {
    return scaledBy(levelData_->complexityFactor,
                    hole.isSequenceHole() ? Points::sequencePieceScore : Points::pieceScore);
}

void ClassicJigsawLayer::incrementMoves() {
    ++moves_;
    // With a goal of 20, three counted drops leave `moves_` at 3 and the counter at 17.
    if (movesCounter_) movesCounter_->addToCount(-1);
    const int pendingHoles = static_cast<int>(board_.getPendingHoles().size());
    if (goalType_ == JigsawGoalType::Moves && isMovesGoalLost(levelData_->movegoal, moves_, pendingHoles)) {
        triggerLevelFailed(JigsawFailureType::Move);
    }
}

void ClassicJigsawLayer::autoCompleteHole(JigsawPuzzlePieceHole& hole) {
    JigsawPuzzlePiece* piece = hole.getCurrentPiece();
    // Out of its turn in a sequence the piece would be refused, and be left where no finger can move it.
    if (hole.isDisabled() || piece->isHidden() || hole.isBeingFilled()) return;
    // Makes a second call for the same hole return above while the piece is on its way.
    hole.markBeingFilled();
    tray_->takeOut(*piece, *this, draggedPieceZ);
    tray_->refresh();
    piece->setScale(boardScale());

    const Vec2 target = toLocal(hole.worldPosition());
    piece->run(act::moveTo(kMagnetPullSeconds, target));
    // The layer does the waiting, so that a pause holds the match back.
    runAfter(kMagnetPullSeconds, [this, piece, target] {
        if (!isPlaying()) return;
        // Puts the piece exactly on the hole, wherever the move has got to, and then has it judged
        // like a drop by hand, with the same score and move count.
        piece->setPosition(target);
        processPegHoles(*piece);
    });
}

void ClassicJigsawLayer::collectIcon(Node* icon, LiveCounterButton& counter, int amount) {
    collect(icon, counter, amount);
}

}  // namespace QmApp::JigsawCommon::Pages
