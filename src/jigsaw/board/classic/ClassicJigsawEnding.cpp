// How a play is won or lost.
#include "controls/effects/NodeBuilders.h"
#include "engine/action/Actions.h"
#include "jigsaw/board/BoardEffects.h"
#include "jigsaw/board/classic/ClassicJigsawLayer.h"

namespace QmApp::JigsawCommon::Pages {

using namespace engine;

namespace {

// A short beat between halting the board and starting the reveal, counted from triggerLevelFinish.
constexpr float kSuccessDelaySeconds = 0.1f;
constexpr float kRevealSeconds = 2;
// Slightly longer than kRevealSeconds, so the two-second fades are over, with 0.1 s to spare,
// before afterSuccessAnimationEnd runs.
constexpr float kSuccessSeconds = 2.1f;
constexpr float kCollapseDelaySeconds = 0.5f;
constexpr int kRainZ = 10;

}  // namespace

// The bonuses go in before the goal is tested, so they can still win a level: with a goal of 500,
// 450 points and 60 in bonuses pass. Reaching the goal exactly also passes. For other goal types
// the score plays no part and the level is simply finished.
void ClassicJigsawLayer::triggerGamePlayEnded() {
    afterGamePlayEnd();
    playAudio("level_complete");
    JigsawBaseLayer::triggerGamePlayEnded();
    addTimeBonusToScore();
    addHintsBonusToScore();
    addMoveBonusToScore();
    if (goalType_ == JigsawGoalType::Score && getScore() < levelData_->scoregoal) {
        triggerLevelFailed(JigsawFailureType::Score);
    } else {
        triggerLevelFinish();
    }
}

void ClassicJigsawLayer::triggerLevelFinish() {
    // The first outcome stands: a finish after a failure, or a second finish, does nothing.
    // triggerLevelFailed has the same guard.
    if (isLevelComplete() || isLevelFailed()) return;
    JigsawBaseLayer::triggerLevelFinish();
    board_.markAllPiecesAndHolesComplete();
    haltFeatures();
    beforeSuccessAnimationStart();
    runAfter(kSuccessDelaySeconds, [this] { onSuccessAnimation(); });
}

void ClassicJigsawLayer::onSuccessAnimation() {
    // The holes are gone after one second, while pieces and picture cross-fade over two.
    for (Node* hole : board_.holes) hole->run(act::fadeOut(kRevealSeconds / 2));
    for (JigsawPuzzlePiece* piece : board_.pieces) piece->fadeOut(kRevealSeconds);
    // A hint that is still showing would fade the picture out again.
    fullPicture_->stopAllActions();
    fullPicture_->run(act::fadeIn(kRevealSeconds));
    grid_->run(act::fadeOut(kRevealSeconds));
    showRainEffect();
    runAfter(kSuccessSeconds, [this] { afterSuccessAnimationEnd(); });
}

void ClassicJigsawLayer::showRainEffect() { addChild(createRainEffect(), kRainZ); }

void ClassicJigsawLayer::triggerLevelFailed(JigsawFailureType type) {
    if (isLevelComplete() || isLevelFailed()) return;
    haltFeatures();
    JigsawBaseLayer::triggerLevelFailed(type);
}

// Used by both outcomes. Without it the slow timer could still put new features on a board whose
// play is decided.
void ClassicJigsawLayer::haltFeatures() {
    deregisterTimers();
    board_.pauseEventsFromHolesAndPieces();
}

void ClassicJigsawLayer::breakJigsawOnFailure(Node* icon, JigsawFailureType type) {
    // The icon must leave its hole first, because the caller takes the feature off that hole as
    // soon as this returns.
    Common::Utilities::switchNodeParent(icon, this, kTopZ);
    addExplosionEffect(icon);
    // The wait lets the explosion show before the pieces drop. The failure below does not wait for
    // it, so the level has already been failed when this runs.
    runAfter(kCollapseDelaySeconds, [this] {
        for (JigsawPuzzlePiece* piece : board_.pieces) {
            // Pieces still waiting their turn in a sequence were never shown, so they do not fall.
            if (piece->isHidden()) continue;
            // takeOut keeps the place and size on the screen, so each piece falls from where the
            // player last saw it, in the tray or on the board.
            tray_->takeOut(*piece, *this, draggedPieceZ);
            addTileFallingEffect(piece);
        }
    });
    triggerLevelFailed(type);
}

void ClassicJigsawLayer::beforeGameReplay(float seconds) {
    for (JigsawPuzzlePiece* piece : board_.pieces) piece->fadeOut(seconds);
    // The holes themselves are paused by now; what they show is not.
    for (Node* hole : board_.holes) {
        for (Node* shown : hole->children()) {
            // Lets the fade reach the children of the node as well, not just the node itself.
            shown->setCascadesOpacity(true);
            shown->run(act::fadeOut(seconds));
        }
    }
}

}  // namespace QmApp::JigsawCommon::Pages
