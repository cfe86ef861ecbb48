/*
 * Buys diamond packs with scripted purchases and exchanges diamonds for lives and hints, in the
 * store, in the map's flyouts and in the offer that appears when a level is opened without lives.
 * The purchases go through the jvm, while exchanges change the wallet directly. Most tests set an
 * exact wallet first and compare it after buy(), with 40 diamonds for 2 lives or 4 hints. The
 * wallet is written as diamonds, lives and hints.
 */
#include "engine/scene/Label.h"
#include "foundation/resources/Fonts.h"
#include "jigsaw/flyouts/store/ConsumableUpdateFlyout.h"
#include "jigsaw/flyouts/store/StoreFlyout.h"
#include "storyapp/InlinePurchaseButton.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/Levels.h"
#include "support/Player.h"
#include "support/Shopper.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using namespace QmApp::JigsawCommon;
using QmApp::StoryAppCommon::InlinePurchaseButton;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The size of the shown text, or 0 when it is not shown.
float fontSizeOf(const std::string& text) {
    // A missing text and a node that is not a label both give null here, and the resulting 0 fails
    // a check for a minimum size.
    const auto* label = dynamic_cast<const engine::Label*>(findText(text));
    return label ? label->font().size : 0;
}

class StoreJourney : public AppTest {
protected:
    void SetUp() override { launch(); }

    /// The home page's login button becomes its store button.
    static void logInAndOpenStore() {
        chooseImage("home_page_facebook_button.png");
        settleAccount();
        chooseImage("home_page_cart_button.png");
    }

    static void startLevelWithoutLives(int diamonds) {
        // The level is opened with no lives but a full 64 hints, so the offer of lives appears
        // instead of a game.
        spendDownTo({diamonds, 0, 64});
        openPage(levelUri(0, 0));
        settleMenus();
        tapOutside();
        ASSERT_TRUE(findText("No lives left"));
    }

    /// The diamonds, lives and hints in the store's header.
    static std::vector<std::string> balances() {
        auto texts = shownTexts(find<StoreFlyout>());
        // Keeps the first three texts. With fewer, the list is filled up with empty strings, so a
        // comparison fails and balances()[0] stays valid.
        texts.resize(3);
        return texts;
    }

    /// In the store, offer 0 is the lives and 1 the hints.
    static void buy(size_t offer = 0) {
        // The buttons are collected once and the same one is tapped twice. The first tap must
        // leave the wallet as it was; the second one pays.
        const auto buttons = findAll<InlinePurchaseButton>();
        ASSERT_LT(offer, buttons.size());
        const Wallet before = wallet();
        tap(buttons[offer]);
        EXPECT_EQ(wallet(), before);
        tap(buttons[offer]);
    }

    Jvm jvm{{.sandbox = true}};
};

TEST_F(StoreJourney, APackIsBoughtAndARefusedOneCostsNothing) {
    logInAndOpenStore();
    // Read after the login, so the checks do not depend on what the login itself brings.
    const int start = wallet().diamonds;
    EXPECT_THAT(shownTexts(), IsSupersetOf({"800", "1.0$", "1600", "1.5$", "2400", "2.0$"}));

    // Applies to one purchase. The refused pack is still in the log below, followed by the one
    // that succeeds.
    jvm.answerNext("purchase", HostAnswer::Refuse);
    chooseText("2.0$");
    EXPECT_EQ(wallet().diamonds, start);
    EXPECT_EQ(balances()[0], std::to_string(start));

    chooseText("1.5$");
    EXPECT_EQ(wallet(), (Wallet{start + 1600, 64, 64}));
    EXPECT_EQ(balances()[0], std::to_string(start + 1600));
    EXPECT_THAT(jvm.asked("purchase"), ElementsAre("Tessivo_diamond_pack3", "Tessivo_diamond_pack2"));
}

TEST_F(StoreJourney, OnePurchaseRunsAtATimeAndIsPaidAfterTheStoreHasClosed) {
    logInAndOpenStore();
    const int start = wallet().diamonds;
    jvm.answer("purchase", HostAnswer::Never);
    // Taps 5 units inside the cart's right edge, to show that its border reacts too. With that
    // purchase pending, the two prices chosen afterwards must not start another.
    const engine::Rect lastCart = findImage("purchase_cart_icon.png")->worldBoundingBox();
    tap({lastCart.maxX() - 5, lastCart.centre().y});
    settleMenus();
    chooseText("2.0$");
    chooseText("1.0$");
    EXPECT_THAT(jvm.asked("purchase"), ElementsAre("Tessivo_diamond_pack3"));

    pressBack();
    settleMenus();
    ASSERT_FALSE(find<StoreFlyout>());
    jvm.answerWaiting("purchase", HostAnswer::Succeed);
    settleMenus();
    EXPECT_EQ(wallet().diamonds, start + 2400);
}

TEST_F(StoreJourney, AGuestExchangesDiamondsButBuysNoPack) {
    // With 119 diamonds two exchanges are possible: 119 - 40 = 79 and 79 - 40 = 39. The third
    // would need one diamond more, so it is turned down and the wallet stays the same.
    spendDownTo({119, 5, 7});
    openMap();
    chooseImage("map_page_cart_button.png");
    chooseText("1.0$");
    EXPECT_THAT(fontSizeOf("LOG IN TO BUY"), testing::Ge(QmApp::Common::Fonts::kBodyTextSize));
    EXPECT_THAT(jvm.asked("purchase"), IsEmpty());

    buy(0);
    EXPECT_THAT(balances(), ElementsAre("79", "7", "7"));
    buy(1);
    EXPECT_THAT(balances(), ElementsAre("39", "7", "11"));

    // The lives button has seen what the hints cost.
    advance(16);
    buy(0);
    EXPECT_THAT(fontSizeOf("NOT ENOUGH DIAMONDS"), testing::Ge(QmApp::Common::Fonts::kBodyTextSize));
    EXPECT_EQ(wallet(), (Wallet{39, 7, 11}));
}

TEST_F(StoreJourney, TheMapsCountersSellLivesAndHintsAndLeadToTheStore) {
    openMap();
    chooseImage("map_page_life.png");
    EXPECT_TRUE(findText("More lives"));
    // This flyout has its own offer first, so the default index buys lives here and hints in the
    // next one: 800 - 40 = 760 with 66 lives, then 720 with 68 hints.
    buy();
    EXPECT_THAT(shownTexts(mapPage()), IsSupersetOf({"760", "66"}));
    tapOutside();
    ASSERT_FALSE(find<LivesHintsExchangeFlyout>());

    chooseImage("map_page_hint.png");
    EXPECT_TRUE(findText("More hints"));
    buy();
    EXPECT_THAT(shownTexts(mapPage()), IsSupersetOf({"720", "66", "68"}));

    chooseImage("game_page_purchase_cart_icon.png");
    EXPECT_FALSE(find<LivesHintsExchangeFlyout>());
    ASSERT_TRUE(find<StoreFlyout>());
    EXPECT_THAT(balances(), ElementsAre("720", "66", "68"));
}

TEST_F(StoreJourney, APlayerOutOfLivesBuysBackInAndWins) {
    // Exactly the price of one exchange, which leaves 0 diamonds and 2 lives.
    startLevelWithoutLives(40);
    // A tap outside must not dismiss the offer while there are no lives, nor start the game behind
    // it.
    tapOutside();
    ASSERT_TRUE(find<ConsumableUpdateFlyout>());
    EXPECT_FALSE(Player::game()->hasStarted());

    buy();
    EXPECT_EQ(wallet(), (Wallet{0, 2, 64}));
    chooseImage("game_page_purchase_play_icon.png");
    EXPECT_FALSE(find<ConsumableUpdateFlyout>());
    ASSERT_TRUE(Player::game()->isPlaying());
    EXPECT_TRUE(Player().playLevel());
}

TEST_F(StoreJourney, FreeDiamondsCanBeSpentWhereTheyWereEarned) {
    startLevelWithoutLives(0);
    chooseImage("game_page_purchase_ads_box.png");
    settleAccount();
    buy();
    // The reward of 300 less the 40 for two lives leaves 260.
    EXPECT_EQ(wallet(), (Wallet{260, 2, 64}));
}

TEST_F(StoreJourney, PlayStartsWhenTheStoreClosesOnALifeBoughtThere) {
    startLevelWithoutLives(40);
    chooseImage("game_page_purchase_cart_icon.png");
    ASSERT_TRUE(find<StoreFlyout>());
    buy();
    // The life alone does not start the game while the store is still open; closing the store
    // does.
    EXPECT_FALSE(Player::game()->hasStarted());
    pressBack();
    settleMenus();
    EXPECT_TRUE(Player::game()->isPlaying());
}

TEST_F(StoreJourney, TheBackKeyStopsAtTheOfferOfLives) {
    startLevelWithoutLives(800);
    pressBack();
    settleMenus();
    ASSERT_TRUE(find<ConsumableUpdateFlyout>());
    // The offer must stay without having begun to close, and the player must not land on the map.
    EXPECT_FALSE(find<ConsumableUpdateFlyout>()->isClosing());
    EXPECT_FALSE(mapPage());
}

TEST_F(StoreJourney, EveryWayOnWithoutALifeLeadsToTheMap) {
    for (const char* button :
         {"purchase_menu_icon.png", "purchase_play_icon.png", "game_page_purchase_cart_icon.png"}) {
        SCOPED_TRACE(button);
        startLevelWithoutLives(800);
        chooseImage(button);
        // The cart opens the store first, so that has to be closed without buying; the other two
        // buttons lead straight to the map.
        if (find<StoreFlyout>()) tapOutside();
        EXPECT_TRUE(mapPage());
        EXPECT_EQ(wallet(), (Wallet{800, 0, 64}));
    }
}

}  // namespace
