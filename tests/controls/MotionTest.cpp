/*
 * Checks what changes with time or touch: the countdown label, the glide after a swipe, and the
 * helpers that build, reparent, fade and animate nodes. The three suite names are aliases of one
 * fixture, so the tests share the same set-up. A test puts nodes in the scene, moves time on by
 * hand, then reads node state, shown texts or drawn pixels. The fling tests send touches straight
 * to the behaviour and add up the steps it calls back with.
 */
#include "controls/AcceleratedScrollBehavior.h"
#include "controls/Timer.h"
#include "controls/buttons/StockButtons.h"
#include "controls/effects/Animations.h"
#include "controls/effects/NodeBuilders.h"
#include "controls/effects/NodeEffects.h"
#include "controls/effects/ParticleEffects.h"
#include "engine/core/Clock.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/util/Geometry.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Controls;
using namespace support;
using engine::Color;
using engine::Node;
using engine::Vec2;
using testing::ElementsAre;
using Countdown = BootedAppTest;
using Fling = BootedAppTest;
using Effects = BootedAppTest;

constexpr auto kImage = AssetStore::Image_Common_Button_Home;

// Larger units appear only once they are reached: 90061 is 86400 + 3600 + 60 + 1, hence four
// fields. In seconds mode whole hours drop out, so 3725 - 3600 leaves 125, and short values are
// still padded to two digits.
TEST_F(Countdown, FormatsItsTime) {
    Timer* timer = Timer::create(1, "key");
    EXPECT_EQ(timer->FormatTime(300), "05:00");
    EXPECT_EQ(timer->FormatTime(3725), "01:02:05");
    EXPECT_EQ(timer->FormatTime(90061), "01:01:01:01");
    timer->showInSeconds(true);
    EXPECT_EQ(timer->FormatTime(5), "05");
    EXPECT_EQ(timer->FormatTime(3725), "125");
}

// A threshold takes effect when it is reached, so the rows come in pairs around 45, 30 and 15.
// They must stay in falling order, because one countdown runs on through all of them.
TEST_F(Countdown, ChangesColourAtEachThresholdPausesAndCallsBackOnce) {
    int timesUp = 0;
    Timer* timer = show(Timer::create(1, "key"));
    timer->enableCountDown(true, [&] { ++timesUp; });
    timer->setTimerStartValue(50);
    timer->enableHeartbeat(60, 45, 30, 15);
    timer->start();
    const std::pair<int, Color> colours[] = {{46, {124, 229, 56}}, {45, {252, 246, 39}}, {31, {252, 246, 39}},
                                             {30, {255, 139, 0}},  {16, {255, 139, 0}},  {15, {252, 63, 26}}};
    for (const auto& [left, colour] : colours) {
        ASSERT_TRUE(advanceUntil([&, left = left] { return timer->getRunningTime() == left; }, 20));
        EXPECT_EQ(timer->getLabel()->color(), colour) << left;
        EXPECT_EQ(timer->getLabel()->hasActions(), left == 15);
    }
    EXPECT_EQ(timer->getElapsedTime(), 35);

    timer->stop();
    advance(5);
    timer->start();
    // The second start must not add a second tick: from 15, 14.5 seconds take off 14 and leave 1.
    // Ticking twice, or counting the 5 stopped seconds, would already have reached zero.
    timer->start();
    advance(14.5);
    EXPECT_THAT(shownTexts(), ElementsAre("00:01"));
    EXPECT_EQ(timesUp, 0);
    advance(5);
    EXPECT_THAT(shownTexts(), ElementsAre("00:00"));
    EXPECT_EQ(timesUp, 1);
}

// The clock goes forward before each move, because the speed comes from the time between touch
// calls. An entry in moves is a step, not a running position, so two equal entries are still
// motion.
void swipe(AcceleratedScrollBehavior& behavior, const std::vector<Vec2>& moves, double secondsEach, double hold = 0) {
    behavior.onTouchesBegan({});
    for (Vec2 move : moves) {
        engine::Clock::get().advance(secondsEach);
        const engine::Touch touch{.location = move};
        behavior.onTouchesMoved({&touch, 1});
    }
    engine::Clock::get().advance(hold);
    behavior.onTouchesEnded({});
}

TEST_F(Fling, GlidesAsFarAsTheLastMovesCarryIt) {
    using enum AcceleratedScrollDirection;
    const float width = Utilities::getVisibleSize().width;
    // Distance under steady braking, v² / 2a, in points and milliseconds. For a width of 500, a
    // speed of 1 gives 1 / 0.003, about 333 points.
    const auto reach = [width](float pointsAMilli) { return pointsAMilli * pointsAMilli / (6 * width / 1e6f); };
    const Vec2 quick{-125, 0};
    // 125 points in 0.125 s is a speed of 1, the unit that reach takes. The capped row moves at 24
    // but is expected to glide as if from 8 widths a second. In the flick row the two slow moves
    // must not lower the speed of the five quick ones.
    const struct {
        const char* name;
        AcceleratedScrollDirection direction;
        std::vector<Vec2> moves;
        double secondsEach, hold;
        float glide;
    } cases[] = {
        {"steady", Horizontal, {{125, 9}, {125, 9}}, 0.125, 0, reach(1)},
        {"vertical", Vertical, {{9, -125}}, 0.125, 0, -reach(1)},
        {"capped", Horizontal, {{3000, 0}}, 0.125, 0, reach(8 * width / 1000)},
        {"slow, then a flick", Horizontal, {{1, 0}, {1, 0}, quick, quick, quick, quick, quick}, 0.125, 0, -reach(1)},
        {"too short", Horizontal, {{0.5, 0}}, 0.125, 0, 0},
        {"too brief", Horizontal, {{50, 0}}, 0.003, 0, 0},
        {"held before lifting", Horizontal, {quick}, 0.125, 0.5, 0},
    };
    for (const auto& each : cases) {
        float travelled = 0;
        AcceleratedScrollBehavior behavior(
            scene(), [&](float step) { travelled += step; }, each.direction);
        swipe(behavior, each.moves, each.secondsEach, each.hold);
        // Three seconds outlast the longest glide: 8 widths a second, braked by 3 widths a second
        // squared, stops after 2.67 s.
        advance(3);
        EXPECT_NEAR(travelled, each.glide, std::abs(each.glide) * 0.02) << each.name;
    }
}

TEST_F(Fling, EndsWithAPressOrWithItsOwner) {
    // The counter outlives the behaviour, which is destroyed with its second glide still pending.
    // The one step comes from the first frame; neither the press nor the destruction may let
    // another through.
    int steps = 0;
    {
        AcceleratedScrollBehavior behavior(
            scene(), [&](float) { ++steps; }, AcceleratedScrollDirection::Horizontal);
        swipe(behavior, {{100, 0}}, 0.02);
        stepFrame();
        behavior.onTouchesBegan({});
        stepFrame();
        swipe(behavior, {{100, 0}}, 0.02);
    }
    advance(0.2);
    EXPECT_EQ(steps, 1);
}

TEST_F(Effects, ANodeKeepsItsPlaceOnTheScreenWhenItChangesParent) {
    Node* node = show(Utilities::createRectangle(20, 50, "ff0000", 255));
    node->setPosition({100, 100});
    Node* parent = show(Node::create());
    parent->setPosition({30, 40});
    parent->setScale(2);
    Utilities::switchNodeParent(node, parent, 5);
    EXPECT_EQ(node->parent(), parent);
    // To stay centred on (100, 100) the node needs the local position ((100 - 30) / 2, (100 - 40)
    // / 2) = (35, 30). Its size does change, because the parent's scale of 2 now applies to it.
    EXPECT_EQ(node->worldBoundingBox(), engine::Rect(50, 80, 100, 40));

    Utilities::wrapNodeWithRectangle(node, "00ff00", 255, 3, 1);
    EXPECT_EQ(drawnColorAt({44, 100}), engine::kGreen);
    EXPECT_EQ(drawnColorAt({100, 100}), engine::kRed);
    EXPECT_TRUE(Utilities::unWrapNodeRectangle(parent));
    EXPECT_FALSE(Utilities::unWrapNodeRectangle(parent));
}

TEST_F(Effects, AShadowDarkensTheShapeOfItsImageAndCanBeCopied) {
    show(Utilities::createLine({2000, 2000}, engine::kWhite));
    auto* shadow = Utilities::createSpriteShadow(kImage);
    shadow->setPosition({100, 100});
    show(Utilities::duplicateSprite(shadow));
    EXPECT_NEAR(drawnColorAt({100, 100}).g, 153, 2);
    EXPECT_EQ(drawnColorAt({79, 121}), engine::kWhite);
}

TEST_F(Effects, ATreeFadesExceptForItsMarkedNodes) {
    Node* root = show(Node::create());
    Node* marked = Node::create();
    Node* leaf = Node::create();
    // The mark exempts one node and not its subtree: the leaf beneath it still fades to 0. The
    // root passed in keeps 255 as well.
    marked->setTag(Utilities::kUnfadedTag);
    root->addChild(marked);
    marked->addChild(leaf);
    Utilities::FadeOut(root);
    advance(1.1);
    EXPECT_THAT((std::array{root->opacity(), marked->opacity(), leaf->opacity()}), ElementsAre(255, 255, 0));
}

TEST_F(Effects, AFlyingMessageReplacesTheLastRisesAndFades) {
    Node* node = show(Node::create());
    Utilities::showFlyingMessageOnNode(node, "one");
    Utilities::showFlyingMessageOnNode(node, "two");
    advance(1);
    EXPECT_THAT(shownTexts(), ElementsAre("TWO"));
    advance(1.5);
    EXPECT_EQ(node->children()[0]->position(), Vec2(0, 20));
    EXPECT_EQ(node->children()[0]->opacity(), 0);
}

// The fixture fails a test on any missing image.
TEST_F(Effects, TheStockEffectsAndButtonsFindTheirImages) {
    using namespace Utilities;
    Node* node = show(Node::create());
    for (Node* stock : {createRateUsButton(), createStickerButton(), createQuitButton(), createParentsControlButton(),
                        createMusicButton(), getSelectedSprite(kImage)}) {
        EXPECT_GT(stock->width(), 0);
    }
    locatePosition(node, {});
    renderRightWrongSprite(node, "right");
    renderRightWrongSprite(node, "wrong");
    addHandHintToClickArea(node);
    const auto emitters = {playExplosionEffect(node), particalExplosion(node), particalExplosion(node, "star"),
                           show(createSparkleAtPosition({})), show(createFireworks(1))};
    advance(0.2);
    for (const auto* emitter : emitters) EXPECT_GT(emitter->aliveCount(), 0);
}

TEST_F(Effects, EachNamedAnimationPlaysItsCyclesAndEndsWhereItBegan) {
    const struct {
        const char *name, *mode;
        double seconds;
    } cases[] = {
        {"vibrate_animation", "onclick", 0.8}, {"oscilate_animation", "once", 2}, {"rotate_animation", "once", 5},
        {"hop_animation", "times", 6},         {"pulse_animation", "", 2.4},      {"swing_animation", "once", 0.8},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Node* node = show(Node::create());
        node->setPosition({50, 60});
        // The probe lies off the node's origin so that turning and scaling move it too. With the
        // node at (50, 60) it rests at (60, 70).
        const Vec2 probe{10, 10};
        Animations::createAnimation(node, each.name, each.mode, 3);
        advance(each.seconds - 0.1);
        EXPECT_GT(node->toWorld(probe).distanceTo({60, 70}), 0.3);
        advance(0.2);
        EXPECT_FALSE(node->hasActions());
        EXPECT_LT(node->toWorld(probe).distanceTo({60, 70}), 0.01);
    }
    Node* node = show(Node::create());
    // Spelling counts: the name with one l in the table above plays, while this one with two
    // starts nothing.
    for (const char* still : {"oscillate_animation", "float_animation"})
        Animations::createAnimation(node, still, "loop", 1);
    EXPECT_FALSE(node->hasActions());
    Animations::createAnimation(node, "box_animation", "loop", 1);
    advance(55);
    EXPECT_TRUE(node->hasActions());
}

}  // namespace
