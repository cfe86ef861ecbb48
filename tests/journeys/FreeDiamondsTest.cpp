/*
 * Opens the map's diamond and life flyouts, takes the rewards on offer and checks what reaches the
 * wallet. The host's answers for login, share and ads are scripted through the fixture's jvm, so a
 * test can cancel, refuse or hold back an answer and deliver it later. A usual round calls open(),
 * which returns the rewards on offer, then take() with one of them, then earned() to compare the
 * balance. The app, its wallet and the jvm log last for a whole test, so later steps count on what
 * earlier ones earned.
 */
#include "controls/layout/div.h"
#include "jigsaw/flyouts/DiamondExchangeFlyout.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "jigsaw/progress/ScoreManager.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/Shopper.h"
#include "support/Voyage.h"

namespace {

using namespace QmApp::JigsawCommon;
using namespace support;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kDim = 80;

/// Free diamonds from the map, with the real host in its sandbox.
class FreeDiamonds : public AppTest {
protected:
    void SetUp() override { launch(); }

    // Measured from the default balance, not from the last call, so successive takes add up: 300
    // after the login reward, 400 after the share reward as well.
    static int earned() { return wallet().diamonds - ScoreManager::MaxDefaultDiamonds; }

    /// Leaves the video as the only offer that the player wants, with nothing earned so far.
    static void reachTheVideoOffer() {
        // Counts the login and share packs as already used without paying for them, which leaves
        // "+40" as the remaining reward while earned() is still 0.
        ScoreManager::getInstance().incDiamondPackCount(ScoreManager::DiamondExchangeLoginPack);
        ScoreManager::getInstance().incDiamondPackCount(ScoreManager::DiamondExchangeSharePack);
    }

    /// Opens a flyout from the map's header afresh, and returns the rewards that it offers.
    static std::vector<std::string> open(const char* counterIcon = "map_page_diamond.png") {
        // A flyout left over from the previous step is closed first, so the texts come from a
        // newly built one and reflect the latest state.
        if (find<QmApp::StoryAppCommon::FlyoutBase>()) tapOutside();
        if (!mapPage()) openMap();
        advance(1);
        tapButton(counterIcon);
        advance(1);
        auto texts = shownTexts(find<QmApp::StoryAppCommon::FlyoutBase>());
        // Drops the other texts of the flyout, such as its title or a balance, and keeps the order
        // of the rewards.
        std::erase_if(texts, [](const std::string& text) { return !text.starts_with('+'); });
        return texts;
    }

    static void take(const std::string& reward) {
        chooseText(reward);
        settleAccount();
    }

    // Constructed before SetUp() runs, so the host is in place when launch() starts the app.
    Jvm jvm{{.sandbox = true}};
};

TEST_F(FreeDiamonds, EachOfferIsPaidExactlyOnceAndTheVideoStaysOpen) {
    EXPECT_THAT(open(), ElementsAre("+300", "+100"));
    take("+300");
    EXPECT_EQ(earned(), 300);

    EXPECT_THAT(open(), ElementsAre("+100"));
    take("+100");
    // Taps the same row again without reopening the flyout. The total of 400 and the single share
    // request show that the second tap does nothing.
    take("+100");
    EXPECT_EQ(earned(), 400);
    EXPECT_THAT(jvm.asked("share"), SizeIs(1));

    for (const int total : {440, 480}) {
        EXPECT_THAT(open(), ElementsAre("+40"));
        take("+40");
        EXPECT_EQ(earned(), total);
    }
    EXPECT_TRUE(findText("1280", mapPage())) << "the map's counter follows";
    // Two one-time offers and two videos make four clicks; the repeated tap on "+100" adds none.
    EXPECT_THAT(platformCalls().eventsOf(QmApp::Common::EventType::ExchangePackClick), SizeIs(4));
}

TEST_F(FreeDiamonds, WhatIsCancelledPaysNothingAndLeavesItsRowDim) {
    for (const char* subject : {"login", "share", "adShow"}) jvm.answer(subject, HostAnswer::Cancel);
    open();
    for (const char* reward : {"+300", "+100"}) {
        take(reward);
        // The row is two levels above its label. The dimming belongs to this flyout, as the
        // reopened one offers both rewards again.
        EXPECT_EQ(findText(reward)->parent()->parent()->opacity(), kDim);
    }
    EXPECT_THAT(open(), ElementsAre("+300", "+100"));

    reachTheVideoOffer();
    open();
    take("+40");
    EXPECT_THAT(jvm.asked("adShow"), SizeIs(1));
    EXPECT_EQ(earned(), 0);
}

TEST_F(FreeDiamonds, TheWaterfallRunsOutOrMovesOnToANetworkThatPays) {
    reachTheVideoOffer();
    jvm.answer("adLoad", HostAnswer::Refuse);
    open();
    take("+40");
    EXPECT_THAT(jvm.asked("adLoad"), SizeIs(6)) << "three networks for the map, and three again for the tap";
    EXPECT_EQ(earned(), 0);

    // One refusal is used up by the first load, and the loads after it succeed, so the reward
    // comes from a later network.
    jvm.answerNext("adLoad", HostAnswer::Refuse);
    jvm.answer("adLoad", HostAnswer::Succeed);
    open();
    take("+40");
    EXPECT_THAT(jvm.asked("adShow"), ElementsAre(StartsWith("Unity")));
    EXPECT_EQ(earned(), 40);
}

TEST_F(FreeDiamonds, AVideoThatEndsAfterItsRowOrButtonHasGoneStillPays) {
    reachTheVideoOffer();
    // Keeps the video unanswered, so that it can be made to succeed after the flyout has closed.
    jvm.answer("adShow", HostAnswer::Never);
    for (const char* counterIcon : {"map_page_diamond.png", "map_page_life.png"}) {
        // The second round starts with the 40 diamonds of the first, so the gain is measured for
        // each round.
        const int before = earned();
        open(counterIcon);
        take("+40");
        tapOutside();
        ASSERT_FALSE(findText("+40"));
        ASSERT_TRUE(jvm.answerWaiting("adShow", HostAnswer::Succeed));
        advance(0.5);
        EXPECT_EQ(earned(), before + 40) << counterIcon;
    }
}

TEST_F(FreeDiamonds, TheLivesFlyoutOffersTheBestOneAndDimsItOnceItHasAnswered) {
    jvm.answer("login", HostAnswer::Never);
    ASSERT_THAT(open("map_page_life.png"), ElementsAre("+300"));
    // Looked up once, before the tap, so that the same node is checked while the login is pending
    // and after it has been answered.
    const engine::Node* button = findText("+300")->parent();
    take("+300");
    EXPECT_EQ(button->opacity(), engine::kOpaque);

    jvm.answerWaiting("login", HostAnswer::Succeed);
    take("+300");
    EXPECT_EQ(button->opacity(), kDim);
    EXPECT_THAT(jvm.asked("login"), SizeIs(1));
    EXPECT_EQ(earned(), 300);
}

TEST_F(FreeDiamonds, TheCartLeadsToTheStore) {
    open();
    tapButton("home_page_purchase_cart_icon.png");
    advance(1.5);
    EXPECT_FALSE(find<DiamondExchangeFlyout>());
    EXPECT_TRUE(find<StoreFlyout>());
}

}  // namespace
