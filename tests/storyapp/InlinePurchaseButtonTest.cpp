/*
 * Follows a purchase button through its states by tapping it and moving the clock. The first tap
 * arms it, the second buys if the diamonds suffice, and without taps it returns to rest. The
 * fixture records each state passed to the click callback, so the tests compare whole sequences.
 */
#include "storyapp/InlinePurchaseButton.h"
#include "support/AppTest.h"

namespace {

using namespace support;
using QmApp::StoryAppCommon::InlinePurchaseButton;
using testing::ElementsAre;
using testing::IsEmpty;
using enum QmApp::StoryAppCommon::InlinePurchaseButtonState;

class InlinePurchaseButtonTest : public AppTest {
protected:
    void SetUp() override {
        boot();
        button = show(InlinePurchaseButton::create());
        button->setPosition({200, 150});
        // Three items cost 10 diamonds and 10 are available, which is enough for exactly one
        // purchase.
        button->setItemsToBuy(3);
        button->setConsumableCountNeededToBuy(10);
        button->setConsumableCountAvailableToBuy(10);
        button->onClick([this](auto state) { states.push_back(state); });
    }

    InlinePurchaseButton* button = nullptr;
    std::vector<QmApp::StoryAppCommon::InlinePurchaseButtonState> states;
};

TEST_F(InlinePurchaseButtonTest, SecondTapBuysWhileTheDiamondsLast) {
    tap(button);
    EXPECT_TRUE(findText("TAP AGAIN TO BUY"));
    tap(button);
    EXPECT_TRUE(findText("3 ADDED!"));
    EXPECT_FALSE(findText("TAP AGAIN TO BUY"));
    // The first of these taps puts the button to rest, the second arms it again and the third
    // tries to buy with 10 - 10 = 0 diamonds left.
    for (int taps = 0; taps < 3; ++taps) tap(button);
    EXPECT_TRUE(findText("NOT ENOUGH DIAMONDS"));
    EXPECT_THAT(states, ElementsAre(Active, Confirmed, Inactive, Active, InsufficientDiamonds));
}

TEST_F(InlinePurchaseButtonTest, RestsFifteenSecondsAfterItsLastTap) {
    tap(button);
    advance(14.5);
    EXPECT_GT(button->scale(), 1);
    advance(0.6);
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(Active, Inactive));
    EXPECT_EQ(button->scale(), 1);

    tap(button);
    advance(10);
    tap(button);
    // This is 24.5 seconds after the first tap but only 14.5 after the second, so the button is
    // still confirmed: each tap starts the wait afresh.
    advance(14.5);
    EXPECT_THAT(std::exchange(states, {}), ElementsAre(Active, Confirmed));
    // Twice the waiting time passes, yet Inactive is reported just once.
    advance(30);
    EXPECT_THAT(states, ElementsAre(Inactive));
}

TEST_F(InlinePurchaseButtonTest, ThePriceIsPartOfTheButtonAndACancelledTouchIsNoTap) {
    const engine::Rect price = findImage("child_box.png")->worldBoundingBox();
    // Two points left of the price box misses the button, two points inside it hits. The hit area
    // therefore ends where the price does.
    tap({price.minX() - 2, price.centre().y});
    press(centreOf(button));
    cancelTouches();
    EXPECT_THAT(states, IsEmpty());
    tap({price.minX() + 2, price.centre().y});
    EXPECT_THAT(states, ElementsAre(Active));
}

}  // namespace
