/*
 * Walks to the promo code box without a screen, keeping the world points of the buttons on the
 * way, then clicks the same points in the real game and judges the outcome by its log.
 */
#include "jigsaw/progress/ScoreManager.h"
#include "play/RealGame.h"
#include "support/AppTest.h"
#include "support/Shopper.h"

namespace {

using namespace support;
using engine::Vec2;

class KeyboardTest : public AppTest, protected Desktop {};

TEST_F(KeyboardTest, APromoCodeTypedOnTheRealKeyboardIsCredited) {
    // A walk without a screen tells where the mouse must go.
    launch();
    // Each point is read before the tap that leaves its page.
    const Vec2 settings = centreOf(findImage("home_page_setting_button.png"));
    chooseImage("home_page_setting_button.png");
    const Vec2 promoBox = centreOf(findImage("promo_code_button.png"));
    chooseImage("promo_code_button.png");
    const Vec2 redeem = centreOf(findText("Redeem"));

    startDisplay();
    RealGame game({"--verbose", "--sandbox"});
    ASSERT_TRUE(game.waitFor("homepage_music")) << game.log();
    game.click(settings);
    ASSERT_TRUE(game.waitFor("swoosh")) << game.log();

    ASSERT_TRUE(game.repeatUntil([&] { game.click(promoBox); }, "The keyboard is open")) << game.log();
    // The backspace takes the X out again, so SHELX, \b and L leave SHELL.
    game.type("SHELX\bL");
    EXPECT_TRUE(
        game.repeatUntil([&] { game.click(redeem); }, QmApp::JigsawCommon::ScoreManager::PromocodeDiamondPack1Id))
        << game.log();
    EXPECT_EQ(game.close(), 0);
}

}  // namespace
