/*
 * Pictures the free diamonds page and the promo code form, both reached from the map through
 * openFromMap(). PromoCode holds the server's reply back to picture the form while it waits, then
 * releases it to picture the refusal.
 */
#include "jigsaw/progress/ScoreManager.h"
#include "screens/ScreenTest.h"
#include "support/LoopbackServer.h"
#include "support/Voyage.h"

namespace support {
namespace {

using QmApp::JigsawCommon::ScoreManager;

void openFromMap(const char* buttonImage) {
    openMap();
    advance(1);
    tapButton(buttonImage);
    advance(1);
}

TEST_F(ScreenTest, FreeDiamonds) {
    launch();
    openFromMap("map_page_diamond.png");
    shoot("free-diamonds");

    ScoreManager::getInstance().onDiamondPackPurchased(ScoreManager::DiamondExchangeSharePack);
    openFromMap("map_page_diamond.png");
    tap(findText("+300"));
    advance(1);
    shoot("free-diamonds-video");
}

TEST_F(ScreenTest, PromoCode) {
    LoopbackServer server;
    server.otherwise({.body = R"({"isValid": false})", .held = true});
    options.environment = {{"TESSIVO_PROMO_URL", server.url()}};
    launch();
    openFromMap("setting_button.png");
    tapButton("promo_code_button.png");
    advance(1);

    typeText("TREASURE");
    tapButton("promocode_redeem_button.png");
    // The request must have reached the server before the busy picture is taken, or the picture
    // could show the form before it asked.
    ASSERT_TRUE(server.waitForRequests(1));
    advance(1.5);
    shoot("promo-code-busy");

    server.release();
    settleNetwork();
    shoot("promo-code-refused");
}

}  // namespace
}  // namespace support
