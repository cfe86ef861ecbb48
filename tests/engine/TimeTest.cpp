/*
 * Tests how time drives the engine: actions, schedules, pausing, the clock across a background
 * stay or a stall, and the beat of frames. Most tests start work on one shown node, let time pass
 * with advance() and then read the node's properties or a shared call counter. The frame pacer is
 * tested without the fixture, by handing it times directly.
 */
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;

namespace {

class TimeTest : public EngineTest {
protected:
    Node* node = show(Node::create());
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TimeTest, ActionsEndExactlyOnTheirTargets) {
    // These fractions have no exact float form, so a start plus a summed difference could miss the
    // target by a rounding. The exact comparisons below need the end values themselves.
    node->setPosition({-333.3f, 0.1f});
    node->setOpacity(90);
    node->setRotation(350);
    node->run(act::together({act::easeInOut(act::moveTo(0.37f, {284.1f, 160.7f}), 2), act::scaleTo(0.11f, 0.7f),
                             act::rotateTo(0.2f, 10), act::fadeIn(0.2f), act::tintTo(0.3f, kRed)}));
    advance(0.1);
    EXPECT_NEAR(node->opacity(), (90 + 255) / 2, 1);
    // From 350 to 10 the short way is 20 degrees up through 360, and the half-way angle is
    // reported as 0.
    EXPECT_NEAR(node->rotation(), 0, 1e-3) << "the short way round";

    advance(0.3);
    EXPECT_EQ(node->position(), Vec2(284.1f, 160.7f));
    EXPECT_EQ(node->scale(), 0.7f);
    EXPECT_EQ(node->rotation(), 10);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->color(), kRed);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(TimeTest, SequencesAndRepeatsCarryLeftOverTime) {
    // One round lasts 0.01 s and its call falls at 0.007, 0.017 and so on up to 0.997, which makes
    // 100 in a second. Time left over from a step has to flow into the next step and the next
    // round, or calls would be lost.
    node->run(act::repeat(act::sequence({act::delay(0.007f), act::call(count), act::delay(0.003f)}), 16000));
    advance(1);
    EXPECT_EQ(calls, 100);
}

TEST_F(TimeTest, AReversedActionUndoesItself) {
    const Action there = act::sequence({act::bezierBy(0.2f, {0, 50}, {10, -50}, {85, 65}), act::rotateBy(0.1f, 30)});
    // Reversing a sequence reverses each step and also their order, so the turn is undone before
    // the curve. The last advance is a little over 0.3 s to leave room for rounding.
    node->run(act::sequence({there, there.reversed()}));
    advance(0.3);
    EXPECT_LT(node->position().distanceTo({85, 65}), 1e-3);
    advance(0.31);
    EXPECT_LT(node->position().length(), 1e-3);
    EXPECT_NEAR(node->rotation(), 0, 1e-4);
}

TEST_F(TimeTest, TheLaterOfTwoActionsOnAPropertyWinsEvenIfItEndsFirst) {
    node->run(act::sequence({act::fadeOut(1), act::call(count)}));
    advance(0.5);
    // The fade-in ends at 0.6 s while the fade-out would run until 1 s. The older one no longer
    // touches the opacity, yet its sequence runs on to its call.
    node->run(act::fadeIn(0.1f));
    advance(0.6);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ANodeMayRemoveItselfFromInsideAnActionOrASchedule) {
    Node* other = show(Node::create());
    const Weak<Node> first = node, second = other;
    // Removing the node ends its actions at once, so neither this call nor another round comes.
    // The one call counted is the schedule's.
    node->run(act::forever(act::sequence({act::removeSelf(), act::call(count)})));
    other->schedule("leave", 0.001f, [&] {
        // The callback goes on using the node after removing it, which relies on the node living
        // to the end of the frame.
        other->removeFromParent();
        other->setTag(++calls);
    });
    advance(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first || second);
}

TEST_F(TimeTest, SchedulesDoNotDriftReplaceByKeyAndMayRearmThemselves) {
    node->schedule("tick", 0.01f, [] { FAIL() << "replaced"; });
    // The same key replaces the earlier schedule, whose callback would fail the test.
    node->schedule("tick", 0.07f, count);
    int rearmed = 0;
    std::function<void()> again = [&] {
        // A zero delay set from inside the callback waits for the next frame, so two frames give
        // two calls instead of a loop within one. The third call does not rearm.
        if (++rearmed < 3) node->scheduleOnce("once", 0, again);
    };
    node->scheduleOnce("once", 0, again);
    advance(2 * kFrameSeconds);
    EXPECT_EQ(rearmed, 2);
    // 70 s holds 1000 periods of 0.07 s. Counting each period from the frame that fired the last
    // one would slip a little every time and fall short.
    advance(70);
    EXPECT_EQ(calls, 1000);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(TimeTest, TimeRunsOnlyForRunningNodesThatAreNotPaused) {
    Node* child = Node::create();
    node->addChild(child);
    node->run(act::moveBy(1, {60, 0}));
    child->run(act::moveBy(1, {60, 0}));
    // Pausing stops this node's own actions but not those of its child.
    node->pause();
    advance(0.5);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_NEAR(child->position().x, 30, 1e-3);

    const Ref<Node> held = node;
    // Passing false keeps the actions while the subtree is off the stage. The child's time stands
    // still for those 0.2 s, so it ends at 60 * (0.5 + 0.25) = 45.
    node->removeFromParent(false);
    advance(0.2);
    show(node);
    advance(0.25);
    EXPECT_NEAR(child->position().x, 45, 1e-3);
    node->removeFromParent();
    EXPECT_FALSE(child->hasActions());
}

TEST_F(TimeTest, NeitherTheBackgroundNorAStallMakesAFrameLeap) {
    // One unit a second, so x reads as the seconds the action has seen. The wall clock counts the
    // 30 s in the background, but the action gets a single frame.
    node->run(act::moveBy(100, {100, 0}));
    const auto start = Clock::get().wallMillis();
    Director::get().stopAnimation();
    advance(30);
    Director::get().startAnimation();
    stepFrame();
    EXPECT_NEAR(node->position().x, kFrameSeconds, 1e-4);
    EXPECT_GE(Clock::get().wallMillis() - start, 30'000);

    // A stall of 5 s before a frame is cut down, so x stays below 0.2.
    Clock::get().advance(5);
    stepFrame();
    EXPECT_LT(node->position().x, 0.2);
}

TEST(FramePacerTest, FramesKeepTheBeatOfTheSceneStartAndALateOneIsDueAtOnce) {
    constexpr double kInterval = 1.0 / 60;
    struct Frame {
        double askedAt;
        double due;
        bool late;
    };
    FramePacer pacer;
    pacer.restart(10);
    for (const auto& [askedAt, due, late] :
         {Frame{10.003, 10 + kInterval, false}, Frame{10.04, 10.04, true}, Frame{10.041, 10 + 3 * kInterval, false}}) {
        // late() tells of the latest next(), so it has to be asked second.
        EXPECT_NEAR(pacer.next(askedAt, kInterval), due, 1e-9) << askedAt;
        EXPECT_EQ(pacer.late(), late) << askedAt;
    }

    // However late the frames after a scene's start, a tenth of a second from it falls on one.
    pacer.restart(20);
    // The request at 20.075 has missed the beat at 20.05 and is due at once. The next two take the
    // fifth and sixth beats, 20.083 and 20.1.
    for (const auto& [askedAt, due, late] : {Frame{20.035, 20.035, true}, Frame{20.075, 20.075, true},
                                             Frame{20.077, 20 + 5 * kInterval, false}, Frame{20.085, 20.1, false}}) {
        EXPECT_NEAR(pacer.next(askedAt, kInterval), due, 1e-9) << askedAt;
        EXPECT_EQ(pacer.late(), late) << askedAt;
    }
}

}  // namespace
