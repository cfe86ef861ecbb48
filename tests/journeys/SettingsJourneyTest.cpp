#include "controls/dialogs/MessageBox.h"
#include "foundation/resources/AudioManager.h"
#include "jigsaw/flyouts/SettingFlyout.h"
#include "jigsaw/progress/ScoreManager.h"
#include "social/FacebookManagerBase.h"
#include "support/AppTest.h"
#include "support/Jvm.h"
#include "support/LoopbackServer.h"
#include "support/Shopper.h"

namespace {

using namespace support;
using QmApp::Controls::MessageBox;
using QmApp::JigsawCommon::ScoreManager;
using QmApp::JigsawCommon::SettingFlyout;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class SettingsJourney : public AppTest {
protected:
    void SetUp() override {
        // Must be set before launch(), so that the app finds the local server from the start. The
        // server already has its address, as members are constructed before SetUp() runs.
        options.environment["TESSIVO_PROMO_URL"] = promoService.url();
        launch();
        openSettings();
    }

    static void openSettings() {
        chooseImage("home_page_setting_button.png");
        // A fatal failure in here leaves just this helper. When it happens during SetUp(), the
        // test body is skipped.
        ASSERT_TRUE(find<SettingFlyout>());
    }

    static void closeSettings() {
        tapOutside();
        ASSERT_FALSE(find<SettingFlyout>());
    }

    // Builds a new flyout, so what it shows comes from the remembered state and not from the old
    // flyout's nodes.
    static void reopenSettings() {
        closeSettings();
        openSettings();
    }

    static std::string accountType() { return ScoreManager::getInstance().getGameScore().accountType; }

    // An accepted reply brings 1600 diamonds, which takes the starting 800 to 2400.
    static constexpr char kAccepted[] =
        R"({"isValid": true, "isActive": true, "reward": "pack", "promoCodeId": "AbiebogRylrNsdrfup3185"})";

    LoopbackServer promoService;
    Jvm jvm{{.sandbox = true}};
};

TEST_F(SettingsJourney, EachSwitchTurnsItsOwnSoundAndRemembersIt) {
    const auto& audio = QmApp::Services::AudioManager::getInstance();
    chooseImage("/sound_on.png");
    EXPECT_FALSE(audio.isSoundEnabled());
    EXPECT_TRUE(audio.isMusicEnabled());

    reopenSettings();
    // Music goes off while sound comes back on, so a switch that touched the other's setting would
    // fail one of the checks.
    chooseImage("/music_on.png");
    chooseImage("/sound_off.png");
    EXPECT_TRUE(audio.isSoundEnabled());
    EXPECT_FALSE(audio.isMusicEnabled());
    reopenSettings();
    EXPECT_TRUE(findImage("/music_off.png"));
}

TEST_F(SettingsJourney, TheHintToggleStartsOnAndFlipsOnRelease) {
    using enum engine::ui::TouchEventType;
    using Toggle = SettingFlyout::Toggle;
    // Touching down changes nothing. The first release turns the hint from on to off and the
    // second turns it on again, while the music toggle stays on throughout.
    for (const auto& [touch, on] : {std::pair{Began, true}, {Ended, false}, {Ended, true}}) {
        SettingFlyout::hintSettingCallback(nullptr, touch);
        EXPECT_EQ(SettingFlyout::getSettingsToggleState(Toggle::Hint), on);
        EXPECT_TRUE(SettingFlyout::getSettingsToggleState(Toggle::Music));
    }
}

TEST_F(SettingsJourney, NothingLeavesTheGameWithoutItsConfirmation) {
    struct WayOut {
        const char* image;
        const char* subject;
    };
    for (const auto& [image, subject] : std::initializer_list<WayOut>{{"follow_us_facebook.png", "link"},
                                                                      {"follow_us_youtube.png", "link"},
                                                                      {"follow_us_twitter.png", "link"},
                                                                      {"follow_us_google.png", "link"},
                                                                      {"rate_us.png", "rate"},
                                                                      {"share_us.png", "share"}}) {
        SCOPED_TRACE(image);
        // Four of the rows share the subject "link", so the count starts at 0, 1, 2 and 3 for them
        // and only the growth is compared.
        const size_t before = jvm.asked(subject).size();
        chooseImage(image);
        // Turns the question down with its Cancel button and with the back key, then leaves the
        // third one open. Nothing may have reached the host until OK is chosen.
        chooseText("Cancel");
        chooseImage(image);
        pressBack();
        chooseImage(image);
        EXPECT_THAT(jvm.asked(subject), SizeIs(before));
        chooseText("OK");
        settleAccount();
        EXPECT_THAT(jvm.asked(subject), SizeIs(before + 1));
    }
    // The order follows the rows above, which ties each image to its own target.
    EXPECT_THAT(jvm.asked("link"),
                ElementsAre("https://example.org/tessivo/news", "https://example.org/tessivo/videos",
                            "https://example.org/tessivo/messages", "https://example.org/tessivo/community"));
}

TEST_F(SettingsJourney, TheShareRewardIsAnnouncedUntilItIsPaid) {
    ASSERT_TRUE(findText("+100"));
    chooseText("Share");
    chooseText("Cancel");
    // Choosing the row hides the reward in this flyout even if the question is cancelled. A
    // reopened flyout announces it again, as it has not been paid.
    EXPECT_FALSE(findText("+100"));
    reopenSettings();
    EXPECT_TRUE(findText("+100"));

    chooseText("Share");
    chooseText("OK");
    settleAccount();
    EXPECT_EQ(wallet().diamonds, 900);
    reopenSettings();
    EXPECT_FALSE(findText("+100"));
}

TEST_F(SettingsJourney, TheLoginRowFollowsTheSession) {
    // With the first login still pending, the second tap must not send another request.
    jvm.answerNext("login", HostAnswer::Never);
    chooseText("Log in");
    chooseText("Log in");
    EXPECT_THAT(jvm.asked("login"), SizeIs(1));
    jvm.answerWaiting("login", HostAnswer::Cancel);
    settleAccount();
    // A cancelled login leaves the reward on offer; the next one succeeds and takes 800 to 1100.
    EXPECT_TRUE(findText("+300"));

    chooseText("Log in");
    settleAccount();
    EXPECT_FALSE(findText("+300"));
    EXPECT_EQ(wallet().diamonds, 1100);
    EXPECT_EQ(accountType(), "facebook");

    chooseText("Log out");
    EXPECT_FALSE(QmApp::Social::socialManager().isLoggedIn());
    EXPECT_EQ(accountType(), "guest");
    reopenSettings();
    EXPECT_TRUE(findText("Log in"));
    // Logging out brings the login row back without its reward, which has already been paid.
    EXPECT_FALSE(findText("+300"));
}

TEST_F(SettingsJourney, ALoginThatOutlastsTheFlyoutIsAlignedOnce) {
    jvm.answerNext("login", HostAnswer::Never);
    chooseText("Log in");
    closeSettings();
    // Declared before the subscription, so it outlives the handler that refers to it.
    int alignments = 0;
    const engine::Subscription aligned = QmApp::Common::GlobalEventHub::getInstance().registerEventType1(
        QmApp::Common::AccountDataSyncResult, [&](int) { ++alignments; });

    jvm.answerWaiting("login", HostAnswer::Succeed);
    settleAccount();
    // The flyout that asked has gone, yet the login must be processed, and not twice. The 300
    // diamonds arrive as well: 800 + 300 = 1100.
    EXPECT_EQ(alignments, 1);
    EXPECT_EQ(accountType(), "facebook");
    EXPECT_EQ(wallet().diamonds, 1100);
    openSettings();
    EXPECT_TRUE(findText("Log out"));
}

TEST_F(SettingsJourney, TheLoginRowFollowsALoginThatBeganBeforeItWasOpened) {
    jvm.answerNext("login", HostAnswer::Never);
    chooseText("Log in");
    // The flyout now open is not the one that sent the request, but its row must still change when
    // the answer comes.
    reopenSettings();
    jvm.answerWaiting("login", HostAnswer::Succeed);
    settleAccount();
    EXPECT_TRUE(findText("Log out"));
    EXPECT_FALSE(findText("+300"));
}

TEST_F(SettingsJourney, ALoginHereTurnsTheHomePagesButtonIntoTheStore) {
    chooseText("Log in");
    settleAccount();
    closeSettings();
    chooseImage("home_page_cart_button.png");
    // The price of a pack shows that the button led to the store and not to another login.
    EXPECT_TRUE(findText("1.0$"));
}

TEST_F(SettingsJourney, OnlyAnAcceptedPromoCodeIsCredited) {
    chooseImage("promo_code_button.png");
    // The ampersand would split a query string if it were sent as it is. The last check of this
    // test reads the code back whole from the server.
    typeText("SEA&SUN");
    struct Case {
        LoopbackServer::Reply reply;
        const char* status;
        int diamonds;
    };
    // The cases run in order in one box, so the balances build on each other: 800 after a rejected
    // code and after a 503, then 800 + 1600 = 2400.
    const Case cases[] = {
        {{.body = R"({"isValid": false})"}, "That code does not work.", 800},
        {{.status = 503}, "No connection. Try again later.", 800},
        {{.body = kAccepted}, "It worked! Enjoy your diamonds.", 2400},
    };
    for (const auto& [reply, status, diamonds] : cases) {
        promoService.otherwise(reply);
        chooseText("Redeem");
        settleNetwork();
        EXPECT_TRUE(findText(status)) << status;
        EXPECT_EQ(wallet().diamonds, diamonds);
    }
    EXPECT_EQ(promoService.requests().at(0).parameters.at("promoCode"), "SEA&SUN");
}

TEST_F(SettingsJourney, APromoCodeIsCreditedAfterEverythingHasClosed) {
    // The server receives the request but holds its reply until release().
    promoService.otherwise({.body = kAccepted, .held = true});
    chooseImage("promo_code_button.png");
    typeText("SLOW");
    chooseText("Redeem");
    // Makes sure that the request has arrived before the box and the flyout are closed; otherwise
    // the test might not cover a reply that comes late.
    ASSERT_TRUE(promoService.waitForRequests(1));
    chooseImage("promocode_close_button.png");
    closeSettings();
    ASSERT_FALSE(find<MessageBox>());

    promoService.release();
    settleNetwork();
    EXPECT_EQ(wallet().diamonds, 2400);
}

TEST_F(SettingsJourney, OnePromoBoxIsOpenAtATime) {
    // The second round shows that closing the box allows a new one to open.
    for (int round = 0; round < 2; ++round) {
        chooseImage("promo_code_button.png");
        chooseImage("promo_code_button.png");
        EXPECT_THAT(findAll<MessageBox>(), SizeIs(1));
        chooseImage("promocode_close_button.png");
        settleMenus();
        EXPECT_THAT(findAll<MessageBox>(), IsEmpty());
    }
}

TEST_F(SettingsJourney, APromoBoxReopenedAtOnceGetsTheKeyboard) {
    chooseImage("promo_code_button.png");
    tap(findImage("promocode_close_button.png"));
    // A short pause between closing the box and opening the next, so that the old one has little
    // time to finish. The typed text must go to the new box, which the single request with "AGAIN"
    // proves.
    advance(0.8);
    chooseImage("promo_code_button.png");
    typeText("AGAIN");
    chooseText("Redeem");
    settleNetwork();
    ASSERT_THAT(promoService.requests(), SizeIs(1));
    EXPECT_EQ(promoService.requests()[0].parameters.at("promoCode"), "AGAIN");
}

TEST_F(SettingsJourney, TheBackKeyClosesThePromoBoxFirstAndTheSettingsTakeTheirBoxAlong) {
    chooseImage("promo_code_button.png");
    pressBack();
    settleMenus();
    EXPECT_THAT(findAll<MessageBox>(), IsEmpty());
    ASSERT_TRUE(find<SettingFlyout>());
    // Being found is not enough, as a flyout on its way out could still be there; the back key
    // must not have started to close it.
    EXPECT_FALSE(find<SettingFlyout>()->isClosing());

    chooseImage("promo_code_button.png");
    closeSettings();
    EXPECT_THAT(findAll<MessageBox>(), IsEmpty());

    openSettings();
    chooseImage("promo_code_button.png");
    // Two presses with no settling in between: the first is for the box and the second for the
    // flyout. Neither may end the game.
    pressBack();
    pressBack();
    settleMenus();
    EXPECT_FALSE(find<SettingFlyout>());
    EXPECT_THAT(findAll<MessageBox>(), IsEmpty());
    EXPECT_FALSE(engine::Director::get().hasEnded());
}

}  // namespace
