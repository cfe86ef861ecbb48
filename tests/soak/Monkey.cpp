/*
 * Drives the app with random touches, keys and pauses. act draws one deed by weight, and the
 * touching deeds mostly ask target for a place, which prefers nodes with listeners. The choices
 * made here all come from the shared dice, so adding, dropping or reordering a draw changes
 * everything a seed does afterwards.
 */
#include "soak/Monkey.h"

#include "engine/app/View.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "foundation/navigation/Navigator.h"
#include "storyapp/FlyoutBase.h"
#include "support/EngineTest.h"
#include "support/Player.h"

namespace soak {

using namespace support;
using engine::Director;
using engine::Vec2;

void Monkey::act() {
    if (likesPuzzles_ && dice_.oneIn(3)) headForALevel();
    static constexpr struct {
        int weight;
        void (Monkey::*deed)();
    } kDeeds[] = {{30, &Monkey::tapOnce},       {10, &Monkey::tapRepeatedly}, {10, &Monkey::dragAcross},
                  {10, &Monkey::useTwoFingers}, {4, &Monkey::interruptADrag}, {4, &Monkey::goBack},
                  {2, &Monkey::leaveForAWhile}, {14, &Monkey::wait},          {4, &Monkey::type},
                  {7, &Monkey::playWell},       {5, &Monkey::playBadly}};
    // The weights add up to 100, the bound of the roll, so some deed is always done; keep the sum
    // when changing one. A roll of 35 falls to 5 after the first weight and to -5 after the
    // second, which picks tapRepeatedly.
    int roll = dice_.below(100);
    for (const auto& [weight, deed] : kDeeds) {
        if ((roll -= weight) < 0) return (this->*deed)();
    }
}

Vec2 Monkey::anywhere() {
    const engine::Rect screen = engine::View::get().visibleRect();
    return {dice_.between(screen.minX(), screen.maxX()), dice_.between(screen.minY(), screen.maxY())};
}

Vec2 Monkey::target() {
    // Taps beside a flyout close it, so its own controls get most of the attention, or they would hardly be met.
    const auto flyouts = findAll<QmApp::StoryAppCommon::FlyoutBase>();
    std::vector<Vec2> controls;
    // The die is rolled only while a flyout is open. One time in eight the search is then not
    // limited to the last flyout found.
    for (const engine::Node* node : allNodes(flyouts.empty() || dice_.oneIn(8) ? nullptr : flyouts.back())) {
        if (!node->listeners().empty() && engine::View::get().visibleRect().contains(centreOf(node))) {
            controls.push_back(centreOf(node));
        }
    }
    // The test for an empty list comes first, so below is not asked for an index into nothing.
    return controls.empty() || dice_.oneIn(8) ? anywhere() : controls[dice_.below(controls.size())];
}

void Monkey::tapOnce() {
    press(target());
    advance(dice_.between(0, 0.15f));
    release();
    advance(dice_.between(0, 0.8f));
}

void Monkey::tapRepeatedly() {
    Vec2 place = target();
    for (int taps = 2 + dice_.below(3); taps > 0; --taps) {
        tap(place);
        advance(dice_.between(0, 0.2f));
        if (dice_.oneIn(3)) place = target();
    }
}

void Monkey::dragAcross() {
    const Vec2 from = target();
    // Doubling and shifting lets the drag end outside the screen: if x runs from 0 to 1000, the
    // end lies between -300 and 1700.
    const Vec2 to = dice_.oneIn(8) ? anywhere() * 2 - Vec2{300, 200} : anywhere();
    drag(from, to, dice_.between(0.01f, 0.6f));
}

void Monkey::useTwoFingers() {
    const Vec2 first = target();
    press(first, 0);
    // One time in four both fingers land on exactly the same spot.
    press(dice_.oneIn(4) ? first : target(), 1);
    for (int moves = dice_.below(4); moves > 0; --moves) {
        const int finger = dice_.below(2);
        slideFinger(anywhere(), 0.1, finger);
    }
    // Either finger may go first, and 1 - lifted is the other one, so both are up at the end, as
    // act promises.
    const int lifted = dice_.below(2);
    release(lifted);
    if (dice_.oneIn(2)) advance(dice_.between(0, 1));
    release(1 - lifted);
}

void Monkey::interruptADrag() {
    press(target());
    slideFinger(anywhere(), 0.1);
    (this->*dice_.anyOf({&Monkey::goBack, &Monkey::leaveForAWhile, &Monkey::wait}))();
    // The slide and the release follow even after a cancel, so the app also meets a finger that
    // goes on after its touch was called off.
    if (dice_.oneIn(2)) cancelTouches();
    slideFinger(anywhere(), 0.1);
    release();
}

void Monkey::goBack() {
    for (int presses = dice_.anyOf({1, 1, 2, 3}); presses > 0; --presses) {
        // On the bare home page the key ends the game, which is kept for the end of the run.
        const auto* flyout = find<QmApp::StoryAppCommon::FlyoutBase>();
        // Asked again before each press, because the press before may have closed the flyout or
        // reached the home page. A flyout that is already closing does not count as open.
        if (QmApp::Services::Navigator::isHome() && (!flyout || flyout->isClosing())) return;
        pressBack();
        advance(dice_.between(0, 0.3f));
    }
}

void Monkey::leaveForAWhile() {
    Director::get().enterBackground();
    // The clock itself is moved and a single frame follows, so up to ten minutes pass in the
    // background in one step.
    engine::Clock::get().advance(dice_.between(0, 600));
    stepFrame();
    Director::get().enterForeground();
}

void Monkey::wait() { advance(dice_.oneIn(12) ? dice_.between(5, 25) : dice_.between(0, 1.5f)); }

void Monkey::type() {
    if (!Director::get().wantsTextInput()) return;
    typeText(dice_.anyOf({"CODE1", "a&b=c/../", "ゆき🦊", " "}));
    const engine::Key key = dice_.anyOf({engine::Key::Backspace, engine::Key::Enter});
    for (const bool pressed : {true, false}) engine::Events::get().dispatchKey(key, pressed);
}

void Monkey::playWell() {
    headForALevel();
    Player player({.wrongDropEvery = dice_.anyOf({0, 4})});
    if (!Player::game() || !player.startPlay()) return;
    // The game is looked up again before every drop, since a drop may end the play or the page may
    // be gone, and the null test has to precede isPlaying.
    for (int drops = dice_.anyOf({2, 6, 70}); drops > 0 && Player::game() && Player::game()->isPlaying(); --drops) {
        player.playOneDrop();
    }
}

void Monkey::playBadly() {
    for (int drops = dice_.anyOf({1, 3, 25}); drops > 0 && Player::game() && Player::game()->isPlaying(); --drops) {
        const auto& board = Player::game()->getBoard();
        const auto mines = board.pendingHolesWhere(
            [](const Player::Hole& hole) { return hole.hasFeature(QmApp::JigsawCommon::FeatureKind::Mine); });
        const auto piece = board.pieces[dice_.below(board.pieces.size())];
        // A pending hole with a mine is preferred to a random one. If the piece drawn is already
        // complete, the turn passes without a drop.
        const auto hole = mines.empty() ? board.holes[dice_.below(board.holes.size())] : mines.front();
        if (!piece->isComplete()) Player{}.dropOn(piece, hole);
    }
}

void Monkey::headForALevel() {
    // Four rounds are a limit, not a promise: the monkey may still be outside a level afterwards,
    // which is why playWell checks for a game. The home and level images are looked for after
    // goBack, so they are found on the page as it is then.
    for (int taps = 0; taps < 4 && !Player::game(); ++taps) {
        const engine::Node* next = findImage("map_page_scoreboard_play_button.png");
        if (!next && find<QmApp::StoryAppCommon::FlyoutBase>()) goBack();
        for (const char* image : {"home_page_play_button.png", "level_node_decorative_ring.png"}) {
            if (!next) next = findImage(image);
        }
        if (next && engine::View::get().visibleRect().contains(centreOf(next))) tap(next);
        advance(1);
    }
}

}  // namespace soak
