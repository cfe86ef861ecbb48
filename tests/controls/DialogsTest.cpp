/*
 * Drives the app's dialogs from outside. A test sends a command URI to ProtocolHandler, answers
 * whatever opens by taps, typing or the back key, and reads the outcome from platformCalls() or
 * from a service's state. Links wait for a confirmation and some commands wait behind a sum to be
 * solved, so a test has to give its answers in that order before an effect can show. The later
 * tests create message boxes and text boxes directly and move time on with advance(), because they
 * check what is visible at chosen moments.
 */
#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "controls/ProtocolHandler.h"
#include "controls/TextFieldNode.h"
#include "controls/dialogs/MessageBox.h"
#include "controls/dialogs/ParentalFlyout.h"
#include "controls/parents/ParentsBlocks.h"
#include "controls/parents/ParentsControl.h"
#include "engine/app/View.h"
#include "engine/input/Events.h"
#include "engine/ui/ScrollView.h"
#include "foundation/config/Configuration.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/navigation/Navigator.h"
#include "foundation/platform/PlatformInteropBase.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/services/AppManager.h"
#include "foundation/util/Input.h"
#include "support/AppTest.h"
#include "support/Dialogs.h"

namespace {

using namespace QmApp;
using namespace QmApp::Controls;
using namespace support;
using Common::EventType;
using Common::ProtocolHandler;
using Common::Utilities::localized;
using engine::Node;
using engine::Vec2;
using Services::AppManager;
using testing::ElementsAre;
using testing::IsEmpty;

// This point has to stay outside the band that a flyout covers, because the refusal test counts a
// tap here as a refusal.
constexpr Vec2 kOffTheBand{284, 20};

class Dialogs : public BootedAppTest {
protected:
    static void execute(const std::string& uri) { ProtocolHandler::getInstance().execute(uri); }
    // Returns the codes in the order in which the events were recorded. Types below
    // ShowParentsControl are dropped, so a test can compare an exact sequence without listing
    // unrelated events.
    static std::vector<int> eventCodes() {
        std::vector<int> codes;
        for (const auto& event : platformCalls().events) {
            if (event.type >= EventType::ShowParentsControl) codes.push_back(static_cast<int>(event.type));
        }
        return codes;
    }
};

TEST_F(Dialogs, ALinkOpensOnlyOnceItsOwnConfirmationIsAccepted) {
    const struct {
        const char *uri, *titleKey;
        const std::vector<std::string>& opened;
    } cases[] = {
        {"https://example.org/?next=market://a", "flyout_browser_title", platformCalls().openedUrls},
        {"market://details?id=a", "flyout_store_title", platformCalls().openedStoreUrls},
        {"fb://page/1", "flyout_leave_app_title", platformCalls().openedStoreUrls},
    };
    const std::function<void()> refusals[] = {[] { tap(findText(localized("message_cancel"))); },
                                              [] { tap(kOffTheBand); }, pressBack};
    for (const auto& each : cases) {
        for (const auto& refuse : refusals) {
            execute(each.uri);
            EXPECT_EQ(find<Flyout>()->getTitle(), localized(each.titleKey));
            refuse();
            EXPECT_FALSE(find<Flyout>());
        }
        // Checked after the third refusal and before the acceptance, so a link opened by a refusal
        // is caught here. The list is not compared exactly because the market and fb links share
        // openedStoreUrls.
        EXPECT_THAT(each.opened, testing::Not(testing::Contains(each.uri)));
        execute(each.uri);
        acceptConfirmation();
        EXPECT_THAT(each.opened, testing::Contains(each.uri));
    }
}

TEST_F(Dialogs, ADialogActsOnTheUriItWasOpenedForAndTheTopOneHearsTheBackKey) {
    int backsBeneath = 0;
    // Registered before either dialog opens, so it lies beneath both. It must hear nothing while a
    // dialog takes the key, and one press once both are gone.
    const auto flyoutBeneath = Common::Utilities::addBackKeyListeners(
        scene(), [&] { ++backsBeneath; }, 1);
    execute("https://example.org/first");
    execute("https://example.org/second");
    // The back key closes the second dialog, so the acceptance reaches the first. If the dialogs
    // shared one pending URI, the second link would open instead.
    pressBack();
    acceptConfirmation();
    EXPECT_THAT(platformCalls().openedUrls, ElementsAre("https://example.org/first"));
    EXPECT_THAT(eventCodes(), ElementsAre(1301, 1301, 1302, 1303, 1302));
    EXPECT_EQ(backsBeneath, 0);
    pressBack();
    EXPECT_EQ(backsBeneath, 1);
}

TEST_F(Dialogs, OnlyTheRightAnswerPassesTheGate) {
    std::set<std::size_t> rightPlaces;
    // The place tapped is round % 5, so sixty rounds try each of the five cells twelve times.
    // Cells 0 and 1 hold no answer, and tapping them has to fail the gate just as a wrong number
    // does.
    for (std::size_t round = 0; round < 60; ++round) {
        std::string outcome;
        // The outcome is appended to, not assigned, so a gate that called back twice would give
        // "passpass" and be noticed.
        auto* gate = ParentalFlyout::create([&](Node*) { outcome += "pass"; }, [&](Node*) { outcome += "fail"; });
        gate->show();
        const auto cells = findAll<engine::ui::MenuItem>();
        ASSERT_EQ(cells.size(), 5u);
        int first = 0, second = 0;
        char sign = 0;
        // The sum is read back from the screen: a text such as 7 + 5 yields 7, the sign and 5,
        // hence 12. A sign other than plus or minus is taken as multiplication. The check that
        // first is not below second keeps a difference from going negative.
        std::istringstream{shownTexts(cells[0])[0]} >> first >> sign >> second;
        ASSERT_GE(first, second);
        const int answer = sign == '+' ? first + second : sign == '-' ? first - second : first * second;
        std::set<std::string> texts;
        for (Node* cell : cells) texts.insert(shownTexts(cell)[0]);
        // Five different texts mean that the right number stands in one cell only, which leaves no
        // doubt whether the chosen cell is right.
        ASSERT_EQ(texts.size(), 5u);
        ASSERT_TRUE(texts.contains(std::to_string(answer)));

        Node* chosen = cells[round % cells.size()];
        const bool isRight = shownTexts(chosen)[0] == std::to_string(answer);
        if (isRight) rightPlaces.insert(round % cells.size());
        tap(chosen);
        EXPECT_EQ(outcome, isRight ? "pass" : "fail");
        EXPECT_FALSE(find<Flyout>());
    }
    EXPECT_THAT(rightPlaces, ElementsAre(2, 3, 4));
}

TEST_F(Dialogs, TheRightAnswerIsAsOftenTheSmallestAsTheMiddleOrTheLargest) {
    constexpr int kGates = 900;
    std::array<int, 3> byRank{};
    for (int round = 0; round < kGates; ++round) {
        auto* gate = ParentalFlyout::create({}, {});
        gate->show();
        const auto cells = findAll<engine::ui::MenuItem>(gate);
        ASSERT_EQ(cells.size(), 5u);
        std::vector<int> shown;
        for (std::size_t cell = 2; cell < cells.size(); ++cell) shown.push_back(std::stoi(shownTexts(cells[cell])[0]));
        ASSERT_THAT(shown, testing::Each(testing::Ge(0)));
        const int answer = gate->question().answer();
        ASSERT_EQ(std::ranges::count(shown, answer), 1);
        // The rank is the count of shown numbers below the answer: among 4, 9 and 7 with the
        // answer 7 it is 1. As the answer itself is one of the three, the rank cannot exceed 2 and
        // stays within the array.
        ++byRank[std::ranges::count_if(shown, [&](int number) { return number < answer; })];
        gate->hide();
    }
    // Each rank expects 300 of 900; 240 lies more than five standard deviations below that.
    EXPECT_THAT(byRank, testing::Each(testing::AllOf(testing::Gt(240), testing::Lt(360))));
}

TEST_F(Dialogs, RatingTakesTheGateAndThenAConfirmation) {
    execute(ProtocolHandler::RateUs);
    // This command comes while the gate of the first is still unanswered. One pass and one
    // confirmation must then yield the rating dialog alone.
    execute(ProtocolHandler::Stickers);
    passParentalGate();
    EXPECT_THAT(platformCalls().dialogs, IsEmpty());
    acceptConfirmation();
    EXPECT_THAT(platformCalls().dialogs, ElementsAre("RATEUS_DIALOG"));
}

TEST_F(Dialogs, SocialCommandsReachTheManagerAndSharingAsksFirst) {
    // One object plays three services and logs their calls in order. It is static because
    // AppManager is handed its bare address and gets no other one here, so the object has to
    // outlive the test body.
    static struct : Social::ISocialManager, Common::PlatformInteropBase, Common::Configuration {
        bool startSession() override { return true; }
        void registerEvents(Node*) override {}
        void login() override { calls.push_back("login"); }
        void logout() override { calls.push_back("logout"); }
        bool shareOnFacebook(const std::string&, const std::string& shared) override {
            calls.push_back(shared);
            return true;
        }
        std::string getAppWebUri() const override { return link; }
        std::string link;
        std::vector<std::string> calls;
    } world;
    AppManager::get().setFacebookManagerInstance(&world);
    AppManager::get().setPlatformInteropInstance(&world);
    AppManager::get().setConfigInstance(&world);

    // No link is set yet, and this request leaves no entry in calls. The share asked for below,
    // once there is a link, is the one that gets through.
    execute(ProtocolHandler::parentsFacebookShare);
    world.link = "link";
    execute(ProtocolHandler::HomePageSocialShare);
    execute(ProtocolHandler::parentsFacebookConnect);
    execute(ProtocolHandler::parentsFacebookDisconnect);
    // Sharing was requested before login and logout but is logged last, because it waits for this
    // acceptance while the other two act at once.
    acceptConfirmation();
    EXPECT_THAT(world.calls, ElementsAre("login", "logout", "link"));
}

TEST_F(Dialogs, SwitchesAndQuittingNeedNoGuard) {
    const auto& audio = Services::AudioManager::getInstance();
    // The rows run in sequence on the same state, so each expects the result of those above it as
    // well. Repeating musicoff shows that it sets rather than flips, whereas musicToggle turns
    // music from on to off and leaves sound alone.
    for (auto [uri, music, sound] : {std::tuple<std::string, bool, bool>{"musicoff", false, true},
                                     {"musicoff", false, true},
                                     {"SoundToggle", false, false},
                                     {"musicon", true, false},
                                     {"musicToggle", false, false},
                                     {"noaction", false, false},
                                     {"playeffect", false, false}}) {
        execute("appprotocol://" + uri);
        EXPECT_EQ(std::pair(audio.isMusicEnabled(), audio.isSoundEnabled()), std::pair(music, sound)) << uri;
    }
    EXPECT_FALSE(engine::Director::get().hasEnded());
    execute(ProtocolHandler::QuitGame);
    EXPECT_TRUE(engine::Director::get().hasEnded());
}

TEST_F(Dialogs, RegisteredHandlersComeFirstAndTheNavigatorLast) {
    std::vector<std::string> heard;
    for (const char* key : {"quitgame", "game"}) {
        // The key is captured by value because the loop variable is gone by the time a handler
        // runs. Each handler overwrites heard, so it names the last one that ran.
        ProtocolHandler::getInstance().registerwithProtocolHandler(key, [&, key](const std::string& uri) {
            heard = {key, uri};
        });
    }
    execute(ProtocolHandler::QuitGame);
    EXPECT_THAT(heard, ElementsAre("game", ProtocolHandler::QuitGame));
    EXPECT_FALSE(engine::Director::get().hasEnded());

    for (const char* page : {"StoryApp.MapPage", "StoryApp.HomePage"}) {
        Common::BigFactory::getInstance().registerwithFactory(
            page, [](const std::string&, const std::string&) { return engine::Scene::create(); });
    }
    const std::string map = "appprotocol://scene/?id=StoryApp.MapPage";
    execute(ProtocolHandler::GoHome);
    execute(map);
    EXPECT_THAT(Services::Navigator::getHistory(), ElementsAre(AppManager::config().getHomePageUri(), map));

    // These two ask for pages that only the sister apps have.
    execute(ProtocolHandler::PlayNow);
    execute(ProtocolHandler::Score);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("PlayGroundPage"), testing::HasSubstr("stickerboard")));
}

TEST_F(Dialogs, TheParentsCornerLiesBehindTheGateScrollsAndRunsItsEntries) {
    int touchesBeneath = 0;
    // The incremented count converts to true, so the listener claims any touch that gets as far as
    // the scene. Zero at the end shows that the gate, the corner and the confirmation let none
    // through.
    scene()->listen<engine::TouchListener>()->onBegan = [&](const engine::Touch&) { return ++touchesBeneath; };
    execute(ProtocolHandler::ParentsControl);
    EXPECT_FALSE(find<ParentsControl>());
    passParentalGate();
    tap({20, 160});
    // Picture names and switches are crossed: normalMusicButton turns off sound, and
    // normalSoundButton, where the drag below starts, belongs to music.
    tap(findImage(Common::AssetStore::Image_Common_normalMusicButton));
    EXPECT_FALSE(Services::AudioManager::getInstance().isSoundEnabled());

    const Node* music = findImage(Common::AssetStore::Image_Common_normalSoundButton);
    drag(centreOf(music), centreOf(music) + Vec2{0, 70});
    advance(2);
    EXPECT_TRUE(Services::AudioManager::getInstance().isMusicEnabled()) << "a scroll is no click";
    tap(findText(localized("parents_link_privacy")));
    acceptConfirmation();
    EXPECT_THAT(platformCalls().openedUrls, ElementsAre("https://example.org/tessivo/privacy"));
    EXPECT_EQ(touchesBeneath, 0);

    pressBack();
    EXPECT_FALSE(find<ParentsControl>());
    // Further codes are allowed, since the gate and the confirmation add events of their own to
    // the same record.
    EXPECT_THAT(eventCodes(), testing::IsSupersetOf({1201, 1202}));
}

TEST_F(Dialogs, TheParentsCornerShowsWhatItsFileHas) {
    ParentsControlSectionSchema apps{"moreapps"};
    for (const char* id : {"1", "2", "3", "4", "5"}) {
        apps.list.push_back({.id = id, .target = std::string("market://") + id});
    }
    EXPECT_EQ(ParentsBlocks::createMoreAppsLayout(apps)->height(), 335);
    engine::make<ParentsControl>(std::make_shared<ParentsControlSchema>(ParentsControlSchema{.sections = {apps}}))
        ->show();
    // This fixed point has to lie on the fifth entry, so a change to the layout of the entries may
    // move it.
    tap({200, 220});
    acceptConfirmation();
    EXPECT_THAT(platformCalls().openedStoreUrls, ElementsAre("market://5"));
    tap(findImage("cancel_button.png"));
    EXPECT_FALSE(find<ParentsControl>());

    EXPECT_EQ(ParentsBlocks::createSocialLayout({})->height(), 130);
    // Even without a schema the control must open and carry its cancel button, so that there is a
    // way out.
    engine::make<ParentsControl>(nullptr)->show();
    EXPECT_TRUE(findImage("cancel_button.png"));
}

TEST_F(Dialogs, AMessageBoxAnnouncesItselfAndGoesByTimeOrByItsButton) {
    std::string heard;
    // The event name is a fixed prefix followed by the id given to showMessageBox, here "a" for
    // showing and "b" for hiding.
    const auto shown = engine::Events::get().on("message_box_on_show_event_id_a", [&](auto&) { heard += "show "; });
    const auto hidden = engine::Events::get().on("message_box_on_hide_event_id_b", [&](auto&) { heard += "hide "; });
    MessageBox::showMessageBox("Hello", "a", "b", MessageBoxType::AutoHide);
    advance(4.9);
    const engine::Rect area = findImage("promocode_background.png")->worldBoundingBox();
    EXPECT_NEAR(area.maxY(), engine::View::get().visibleRect().maxY(), 1);
    EXPECT_TRUE(area.contains(findText("Hello")->worldBoundingBox().centre()));
    EXPECT_EQ(heard, "show ");
    // The box is still up at 4.9 seconds. By 6.7 it has announced its hiding but is still in the
    // tree, and by 6.9 it is gone, so listeners hear of the hiding before the removal.
    advance(1.8);
    EXPECT_EQ(heard, "show hide ");
    EXPECT_TRUE(find<MessageBox>());
    advance(0.2);
    EXPECT_FALSE(find<MessageBox>());

    MessageBox* box = MessageBox::showMessageBox("Hello", "a", "b", MessageBoxType::CloseButton);
    advance(10);
    tap(findImage("promocode_close_button.png"));
    advance(0.3);
    // This second request reaches a box that is already leaving. It must not announce the hiding
    // again or keep the box from going.
    box->hide();
    advance(1.8);
    EXPECT_EQ(heard, "show hide show hide ");
    EXPECT_FALSE(find<MessageBox>());
}

TEST_F(Dialogs, ATextBoxTakesTheKeyboardFromATapOnItToATapElsewhere) {
    const auto& director = engine::Director::get();
    auto* box = show(TextFieldNode::create("Code", 14, Common::AssetStore::Image_Common_Score_Button));
    box->setPosition({200, 100});
    // A press that moves 7 units is no tap, so the box must not take the keyboard and the
    // placeholder stays.
    drag(centreOf(box), centreOf(box) + Vec2{0, 7});
    typeText("no");
    EXPECT_THAT(shownTexts(), ElementsAre("Code"));

    tap(box);
    EXPECT_TRUE(director.wantsTextInput());
    typeText("Pearlé");
    // The é takes two bytes in UTF-8, and one Backspace must remove both.
    engine::Events::get().dispatchKey(engine::Key::Backspace, true);
    advance(0.3);
    tap({20, 20});
    typeText("no");
    EXPECT_EQ(box->getTextFromTextBox(), "Pearl");
    EXPECT_EQ(findText("Pearl")->opacity(), 255);
    EXPECT_FALSE(director.wantsTextInput());

    const float bottom = findText("Pearl")->worldBoundingBox().minY();
    // The keyboard reaches from 0 to 30 units above the text's lower edge, so the text has to rise
    // by 30 to rest on top of it.
    box->keyboardWillShow({0, 0, 568, bottom + 30});
    EXPECT_NEAR(findText("Pearl")->worldBoundingBox().minY(), bottom + 30, 0.01);

    box->attachTextBoxWithIME();
    // Removing a box during editing must also end the text input, or the director would go on
    // wanting text for a box that has left the scene.
    box->removeFromParent();
    EXPECT_FALSE(director.wantsTextInput());
}

TEST_F(Dialogs, ATextBoxTooNarrowForItsEntryShowsTheEndThatIsBeingTyped) {
    auto* box = show(TextFieldNode::create("Code", 14, Common::AssetStore::Image_Common_Score_Button));
    box->attachTextBoxWithIME();
    // As long as it may be, so that it overflows even at the smallest size.
    const std::string typed = "FIRST" + std::string(engine::ui::TextField::kMaxBytes - 9, 'm') + "LAST";
    typeText(typed);
    // The entry is exactly 5 + (kMaxBytes - 9) + 4 = kMaxBytes long and is kept whole, so whatever
    // is absent below is absent from the drawing only.
    ASSERT_EQ(box->getTextFromTextBox(), typed);

    const auto* field = find<engine::ui::TextField>();
    ASSERT_TRUE(field);
    std::string shown;
    for (const std::string& line : field->shownLines()) shown += line;
    EXPECT_TRUE(shown.ends_with("mLAST")) << shown;
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("FIRST")));
    EXPECT_LE(field->textSize().width, field->dimensions().width);
}

TEST_F(Dialogs, ATextBoxKeepsPrintableTextAndCutsALongPasteBeforeTheCharacterThatDoesNotFit) {
    constexpr std::size_t kLimit = engine::ui::TextField::kMaxBytes;
    const std::string fullBut1(kLimit - 1, 'x');
    // Each string in typed arrives as a separate entry. The literal after \x01 is split because c
    // is a hex digit and would join the escape. With one byte left, a two-byte é does not fit and
    // the z behind it in the same paste is dropped too. A refused euro sign, typed on its own,
    // still leaves room for a z typed next.
    const struct {
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {{"a\tb\x7f",
          "\x01"
          "c\x1b",
          "\xc3\xa9"},
         "abc\xc3\xa9"},
        {{std::string(kLimit + 44, 'y')}, std::string(kLimit, 'y')},
        {{fullBut1 + "\xc3\xa9z"}, fullBut1},
        {{fullBut1, "\xe2\x82\xac", "z"}, fullBut1 + "z"},
        {{std::string(kLimit, 'x'), "z"}, std::string(kLimit, 'x')},
    };
    for (const auto& [typed, kept] : cases) {
        auto* box = show(TextFieldNode::create("Code", 14, Common::AssetStore::Image_Common_Score_Button));
        box->attachTextBoxWithIME();
        for (const auto& text : typed) typeText(text);
        EXPECT_EQ(box->getTextFromTextBox(), kept) << typed.front().substr(0, 8);
        box->removeFromParent();
    }
}

}  // namespace
