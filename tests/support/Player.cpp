/*
 * Plays the jigsaw page as a finger would. playLevel repeats playOneDrop, which chooses a piece
 * and a hole and then goes through carry, pickUp and scrollTo before letGoClearOfMines lifts the
 * finger. The drop count and the finger's last position are kept between steps: the first decides
 * which drops go wrong, the second lets carry move on from where pickUp stopped. A press is
 * followed by a release before the next press, also when a pick-up fails.
 */
#include "support/Player.h"

#include <algorithm>
#include <cmath>

#include "controls/tray/EditableListView.h"
#include "engine/core/Clock.h"
#include "jigsaw/board/rules/PieceRules.h"
#include "jigsaw/flyouts/GameIntroductionFlyout.h"
#include "support/EngineTest.h"

namespace support {

using namespace QmApp::JigsawCommon;
using engine::Vec2;
using QmApp::Controls::EditableListView;
using QmApp::Controls::EditableListViewItemNode;

namespace {

constexpr double kStrokeSeconds = 0.1;
/// A finger that rests this long before it lifts does not fling the tray.
constexpr double kRestSeconds = 0.2;
constexpr double kLongestMineSeconds = 60;
constexpr float kPluckDistance = 20;
/// A piece is within reach when its centre is this far inside the tray.
constexpr float kReachMargin = 12;
// Caps the strokes of one scrollTo, so a tray that cannot bring the piece closer does not hold the
// test for ever.
constexpr int kMostStrokes = 60;

double now() { return engine::Clock::get().steadySeconds(); }

bool isPlaying() { return Player::game() && Player::game()->isPlaying(); }

EditableListView* tray() { return find<EditableListView>(); }

bool isInTray(const Player::Piece* piece, const EditableListView& list) {
    return list.isListItem(EditableListViewItemNode::wrapperOf(piece));
}

/// How far the tray must scroll down to bring the piece to its middle.
float offsetInTray(const Player::Piece* piece, const EditableListView& list) {
    return centreOf(piece).y - centreOf(&list).y;
}

bool wouldHitMine(const Board& board, const Player::Piece* piece) {
    // inGameArea is fixed here, so between two calls just the overlap with the mine and the flip
    // can change the verdict.
    const Drop drop{.inGameArea = 100,
                    .overMine = getPieceAndHoleOverlap(piece, board.getMaxOverlapMineHole(piece)),
                    .flipped = piece->isFlippedPiece()};
    return judgeDrop(drop) == DropOutcome::HitsMine;
}

}  // namespace

Player::Layer* Player::game() { return find<Layer>(); }

bool Player::startPlay() {
    const auto introduction = [] { return find<GameIntroductionFlyout>(); };
    advanceUntil([&] { return introduction() || (game() && game()->hasStarted()); }, 2);
    if (introduction()) tap(introduction());
    advanceUntil([&] { return !introduction(); }, 2);
    return game() && game()->hasStarted();
}

bool Player::playLevel() {
    if (!startPlay()) return false;
    while (isPlaying()) playOneDrop();
    return game() && game()->isLevelComplete();
}

// The early returns still let time pass: playLevel calls this until play ends, and a return
// without it could loop for ever.
void Player::playOneDrop() {
    Piece* piece = isPlaying() ? choosePiece() : nullptr;
    if (!piece) return advance(kRestSeconds);

    // The time that a drop takes is spent before the piece lands.
    const double due = now() + style_.secondsPerDrop;
    // Held because the wait below keeps asking this layer whether it is playing, even if the page
    // changes meanwhile.
    const engine::Ref<Layer> layer = game();
    ++drops_;
    // The count goes up first, so with wrongDropEvery at 5 the drops 5, 10 and 15 are clumsy. A
    // drop counts even when the pick-up fails. If no other hole is open, a clumsy drop goes to the
    // piece's own hole after all.
    const bool clumsy = style_.wrongDropEvery > 0 && drops_ % style_.wrongDropEvery == 0;
    const Hole* wrongHole = clumsy ? chooseWrongHole(piece) : nullptr;
    const Hole* hole = wrongHole ? wrongHole : piece->getLinkedHole();
    if (!carry(piece, centreOf(hole))) return advance(kRestSeconds);
    // The due time was taken before the carry, so a carry of 0.5 seconds leaves 9.5 of a 10 second
    // drop to wait.
    advanceUntil([&] { return now() >= due || !layer->isPlaying(); }, style_.secondsPerDrop + 1);
    letGoClearOfMines(piece);
}

// Mined, disabled and filling holes are passed over, as are hidden pieces. When nothing else is
// open the result is null and the caller waits. Call it only while a game and its tray are
// showing, as both are used unchecked.
Player::Piece* Player::choosePiece() const {
    const Holes open = game()->getBoard().pendingHolesWhere([](const Hole& hole) {
        return !hole.isDisabled() && !hole.isBeingFilled() && !hole.getCurrentPiece()->isHidden() &&
               !hole.hasFeature(FeatureKind::Mine);
    });
    const EditableListView& list = *tray();
    const auto effort = [&](const Hole* hole) {
        const Piece* piece = hole->getCurrentPiece();
        // Tuples compare from left to right and false sorts before true: bombs first, then loose
        // pieces, then the one nearest the tray's middle. A bomb's piece in the tray 300 away
        // gives (false, true, 300) and beats a loose plain piece with (true, false, 20).
        return std::tuple{!hole->hasFeature(FeatureKind::TimeBomb), isInTray(piece, list),
                          std::abs(offsetInTray(piece, list))};
    };
    return open.empty() ? nullptr : (*std::ranges::min_element(open, {}, effort))->getCurrentPiece();
}

Player::Hole* Player::chooseWrongHole(const Piece* piece) const {
    const Holes others = game()->getBoard().pendingHolesWhere(
        [&](const Hole& hole) { return hole.getCurrentPiece() != piece && !hole.hasFeature(FeatureKind::Mine); });
    // The drop count varies the choice without randomness, so runs repeat: drop 10 with 4 other
    // holes takes index 2.
    return others.empty() ? nullptr : others[drops_ % others.size()].get();
}

bool Player::place(Piece* piece) {
    const engine::Ref<Piece> held = piece;
    if (carry(piece, centreOf(piece->getLinkedHole()))) letGoClearOfMines(piece);
    // Asks the piece itself, so a failed pick-up and a rejected drop both come out as false.
    return piece->isComplete();
}

void Player::dropOn(Piece* piece, const Hole* hole) {
    if (carry(piece, centreOf(hole))) letGo();
}

void Player::letGo() { release(); }

// Lifts the finger in every case: when the mine has moved off, when play ends, when the wait runs
// out, or at once when there is no game. The finger is thus not left down for the next press.
void Player::letGoClearOfMines(const Piece* piece) {
    if (const engine::Ref<Layer> layer = game()) {
        advanceUntil([&] { return !layer->isPlaying() || !wouldHitMine(layer->getBoard(), piece); },
                     kLongestMineSeconds);
    }
    letGo();
}

bool Player::carry(Piece* piece, Vec2 target) {
    const engine::Ref<Piece> held = piece;
    if (!pickUp(piece)) return false;
    // The piece does not sit centred under the finger, and shifts as it takes the board's scale: aim, then correct.
    for (const double seconds : {kStrokeSeconds, kFrameSeconds}) {
        // Moves by the piece's remaining error, which keeps the grip as it is. With the finger at
        // (100, 100), the piece at (90, 104) and the target (300, 200), the finger goes to (310,
        // 196).
        finger_ += target - centreOf(piece);
        slideFinger(finger_, seconds);
    }
    return true;
}

bool Player::pickUp(Piece* piece) {
    if (!isPlaying()) return false;
    const engine::Ref<EditableListView> list = tray();
    if (isInTray(piece, *list)) scrollTo(piece, *list);
    const Vec2 before = centreOf(piece);
    press(before);
    // The pull goes sideways, across the direction in which the tray scrolls, to take the piece
    // out instead of moving the list.
    finger_ = before - Vec2{kPluckDistance, 0};
    moveFinger(finger_);
    // Both tests are needed. A loose piece was never in the tray, so only its movement shows that
    // the finger caught it and not a piece above it.
    if (!isInTray(piece, *list) && centreOf(piece) != before) return true;

    // The tray was still moving, or another loose piece lay on top: what came along goes back to the tray.
    slideFinger(centreOf(list), kStrokeSeconds);
    release();
    return false;
}

void Player::scrollTo(const Piece* piece, const EditableListView& list) {
    const float reach = list.worldBoundingBox().size.height / 2 - kReachMargin;
    for (int stroke = 0; stroke < kMostStrokes && list.isRunning(); ++stroke) {
        // The pieces slide about for a moment after one has come or gone.
        advanceUntil([&] { return !isInTray(piece, list) || !piece->parent()->hasActions(); }, 1);
        const float offset = offsetInTray(piece, list);
        if (std::abs(offset) <= reach || !isInTray(piece, list)) return;

        // The stroke runs from half the offset on one side of the middle to half on the other, and
        // the clamp keeps both ends inside the tray. With a reach of 80 and an offset of 400,
        // strokes of 160 leave 240 and then 80, which is close enough.
        const Vec2 half{0, std::clamp(offset / 2, -reach, reach)};
        press(centreOf(&list) + half);
        slideFinger(centreOf(&list) - half, kStrokeSeconds);
        advance(kRestSeconds);
        release();
    }
}

}  // namespace support
