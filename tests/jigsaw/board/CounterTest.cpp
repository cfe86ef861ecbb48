/*
 * Checks when the score counters change their value and when the number on screen follows. The two
 * differ on purpose: the tests advance the clock in steps and compare the stored count with the
 * text shown. A last test covers the claimed flags of the rewards.
 */
#include "engine/scene/Sprite.h"
#include "jigsaw/board/JigsawUtils.h"
#include "jigsaw/board/parts/LiveCounterButton.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::JigsawCommon;
using namespace support;

using Counter = BootedAppTest;

// Throws if the counter shows no text or one that does not start with a number.
int shown(engine::Node* counter) { return std::stoi(shownTexts(counter).at(0)); }

TEST_F(Counter, CountsUpInStepsButDropsAtOnce) {
    auto* counter = show(LiveCounterButton::create(0));
    counter->addToCount(120);
    EXPECT_EQ(counter->getCount(), 120);
    advance(0.6);
    // The value is already 120, but the display is still climbing: about half way after 0.6
    // seconds and done by 1.3.
    EXPECT_NEAR(shown(counter), 58, 4);
    advance(0.7);
    EXPECT_EQ(shown(counter), 120);

    counter->addToCount(-5);
    advance(0.04);
    EXPECT_EQ(shown(counter), 115);
}

TEST_F(Counter, ItemsCountFromTakeOffAndLeaveItItsOwnSize) {
    auto* counter = show(LiveCounterButton::create(0));
    const auto launch = [&](int delta, float x) {
        auto* item = show(engine::Sprite::create());
        item->setPosition({x, 100});
        counter->addCountAndConsumeNode(delta, item);
        return shownTexts(item);
    };
    EXPECT_THAT(launch(30, 200), testing::ElementsAre("+30"));
    launch(12, 260);
    // A change of 0 gets no label.
    EXPECT_THAT(launch(0, 300), testing::IsEmpty());
    advance(0.6);
    // Both items are already counted, 30 + 12 = 42, while the display waits for them to land.
    EXPECT_EQ(counter->getCount(), 42);
    EXPECT_EQ(shown(counter), 0);

    advance(3);
    EXPECT_EQ(counter->getCount(), 42);
    EXPECT_EQ(shown(counter), 42);
    // Whatever the arrivals do to its size, the counter has to return to scale 1.
    EXPECT_EQ(counter->scale(), 1);
}

TEST_F(Counter, ThePlainScoreCounterCountsOnArrival) {
    auto* counter = show(LiveScoreButton::create(10));
    counter->addScoreAndConsumeNode(45, show(engine::Sprite::create()));
    advance(1.5);
    // Unlike LiveCounterButton, this one leaves the score itself at 10 during the flight, and 45
    // is added on landing.
    EXPECT_EQ(counter->getScore(), 10);
    advance(2);
    EXPECT_EQ(shown(counter), 55);
}

using Rewards = BootedAppTest;

TEST_F(Rewards, AreClaimedSeparately) {
    JigsawUtils::addRateUsRewardPoints();
    EXPECT_TRUE(JigsawUtils::hasRateUsRewardPointsClaimed());
    EXPECT_FALSE(JigsawUtils::hasFacebookShareRewardPointsClaimed());
}

}  // namespace
