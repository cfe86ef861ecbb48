/*
 * Types promo codes into the settings layer and checks the message and the diamonds that follow,
 * once with the sandbox and once without it. The Jvm is created before launch() in both tests,
 * since the app starts on top of it.
 */
#include "foundation/navigation/Navigator.h"
#include "foundation/resources/ResourceLoader.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/Shopper.h"
#include "support/Voyage.h"

namespace {

using namespace support;
using PromoJourney = AppTest;

void openSettings() {
    QmApp::Services::Navigator::navigateToUri("appprotocol://layer/?id=StoryApp.SettingLayer&transition=jumpInBottom");
    advance(1);
}

/// Types a code into a fresh box, expects that text under it, and returns the diamonds that it brought.
int redeem(const std::string& code, const std::string& textKey) {
    // Returns the gain rather than the balance, so the codes can be redeemed one after another in
    // the same session.
    const int before = wallet().diamonds;
    tapButton("promo_code_button.png");
    advance(0.6);
    typeText(code);
    tapButton("promocode_redeem_button.png");
    settleNetwork();
    EXPECT_TRUE(findText(QmApp::Common::Utilities::localized(textKey))) << code;
    tapButton("promocode_close_button.png");
    advance(2);
    return wallet().diamonds - before;
}

TEST_F(PromoJourney, TheSandboxAcceptsOneCodeForEachPackAndRefusesOthers) {
    const Jvm jvm{{.sandbox = true}};
    launch();
    openSettings();
    EXPECT_EQ(redeem("SHELL", "consumer_request_valid_promocode"), 800);
    // Lower case is accepted as well.
    EXPECT_EQ(redeem("pearl", "consumer_request_valid_promocode"), 1600);
    EXPECT_EQ(redeem("TREASURE", "consumer_request_valid_promocode"), 2400);
    // The text begins with an accepted code, but it is judged as a whole and brings nothing.
    EXPECT_EQ(redeem("SHELL&x=1", "consumer_request_invalid_promocode"), 0);
}

TEST_F(PromoJourney, OutsideTheSandboxTheServiceIsUnreachable) {
    const Jvm jvm;
    launch();
    openSettings();
    EXPECT_EQ(redeem("SHELL", "consumer_request_network_error"), 0);
}

}  // namespace
