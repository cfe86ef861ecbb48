/*
 * Walks through the store, the pages for more lives and hints, the out-of-lives page and the
 * settings, and pictures them, some with the message that a tap on a buying button raises.
 * tapToBuy() takes the first such button it finds, so the right page has to be open before it is
 * called.
 */
#include "engine/scene/Label.h"
#include "screens/ScreenTest.h"
#include "storyapp/InlinePurchaseButton.h"
#include "support/Levels.h"
#include "support/Shopper.h"
#include "support/Voyage.h"

using namespace support;
using QmApp::StoryAppCommon::InlinePurchaseButton;

namespace {

/// Taps the first two-tap button, and waits until its message has risen into view.
void tapToBuy() {
    tap(find<InlinePurchaseButton>());
    advance(0.9);
}

}  // namespace

TEST_F(ScreenTest, Store) {
    launch();
    openMap();
    chooseImage("map_page_cart_button.png");
    shoot("store");
    tap(findText("1.5$"));
    tapToBuy();
    shoot("store-messages");
}

TEST_F(ScreenTest, MoreLivesAndHints) {
    launch();
    openMap();
    chooseImage("map_page_life.png");
    shoot("more-lives");
    tapOutside();
    chooseImage("map_page_hint.png");
    // The button takes two taps, so the second call completes what the first one began.
    tapToBuy();
    tapToBuy();
    shoot("more-hints");
}

TEST_F(ScreenTest, OutOfLives) {
    launch();
    // The lives are spent before the level is opened, as opening a level is what brings this page
    // up.
    spendDownTo({10, 0, 3});
    openPage(levelUri(0, 0));
    settleMenus();
    tapOutside();
    tapToBuy();
    tapToBuy();
    shoot("out-of-lives");
}

TEST_F(ScreenTest, Settings) {
    launch();
    chooseImage("home_page_setting_button.png");
    chooseImage("/music_on.png");
    shoot("settings");
    chooseImage("promo_code_button.png");
    shoot("settings-promo-code");
    typeText("PEARL");
    shoot("settings-promo-code-typed");
}

TEST_F(ScreenTest, PromoFieldEveryScript) {
    launch();
    chooseImage("home_page_setting_button.png");
    chooseImage("promo_code_button.png");
    typeText("محمد 田中 👾 Zoë");
    for (const engine::Label* label : findAll<engine::Label>()) {
        EXPECT_EQ(label->missingGlyphs(), 0u) << label->text();
    }
    shoot("settings-promo-code-every-script");
}
