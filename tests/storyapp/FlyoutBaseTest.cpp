/*
 * Checks how flyouts open, close and share input with the page below and with whatever lies above
 * them. The fixture puts a touch listener and a back key listener on the page, and their counters
 * show whether input got past the flyout. Closing takes time: a flyout counts as closing at once
 * but lives on until its exit has finished, and many tests act within that gap. The last tests
 * cover flyouts built from a widget file, the registry of game area managers and purchase links.
 */
#include "controls/ProtocolHandler.h"
#include "controls/buttons/TouchableSprite.h"
#include "controls/parents/ParentsControl.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/BigFactory.h"
#include "foundation/util/Input.h"
#include "storyapp/FlyoutBase.h"
#include "storyapp/FlyoutParts.h"
#include "storyapp/GameAreaManagerBase.h"
#include "storyapp/StoryAppManager.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::StoryAppCommon;
using namespace support;
using engine::Ref;
using testing::ElementsAre;

constexpr char kBackground[] = "StoryApps/Tessivo/backgrounds/flyouts/introduction_flyout_background.png";
constexpr char kButton[] = "StoryApps/Tessivo/scoreboard/scoreboard_play_button.png";
constexpr engine::Vec2 kOutside{20, 20};

/// A flyout with one button, which closes it and then acts.
class Card : public FlyoutBase {
public:
    // Waits half a second for the panel to arrive, so that callers can tap it where it comes to
    // rest.
    static Card* open() {
        Card* card = build<Card>();
        card->show(LayerTransitionEffect::JumpInBottom);
        advance(0.5);
        return card;
    }
    Card() { setUp("StoryApp.Card", kBackground, Veil::Dark); }

    Node* button() const { return buttons_.front(); }

    int clicks = 0;
    int actions = 0;

protected:
    // Counts the click and its action apart: the click runs while the flyout is open, the action
    // is handed to hideThen. A test can so see which of the two was lost or repeated.
    void loadUiControls() override {
        addRootBox()->addChildInCenter(createPulsingButton(kButton, [this] {
            ++clicks;
            hideThen([this] { ++actions; });
        }));
    }
};

class FlyoutBaseTest : public BootedAppTest {
protected:
    void SetUp() override {
        boot();
        // The incremented counter is above zero at every touch, so the listener counts it and
        // claims it in one expression.
        scene()->listen<engine::TouchListener>()->onBegan = [this](const auto&) { return ++pageTouches > 0; };
        pageBackKey_ = Utilities::addBackKeyListeners(
            scene(), [this] { ++pageBackKeys; }, Utilities::kSceneBackKeyPriority);
    }

    int pageTouches = 0;
    int pageBackKeys = 0;

private:
    // Keeps the page's back key listener registered for as long as the fixture lives.
    engine::Subscription pageBackKey_;
};

TEST_F(FlyoutBaseTest, OnlyATapOutsideClosesItAndNoTapReachesThePage) {
    const engine::Weak<Card> card = Card::open();
    int hides = 0;
    card->setOnHideCallback([&] { ++hides; });
    // Lands on the panel above the button, which must neither close the flyout nor click anything.
    tap(centreOf(card) + engine::Vec2{0, 50});
    EXPECT_FALSE(card->isClosing());

    tap(kOutside);
    // The flyout is already closing, so this tap and the hide() after it must not run the callback
    // again. They mustn't reach the page either.
    tap(kOutside);
    card->hide();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(pageTouches, 0);
    // Matching a list of one element shows that each event was sent exactly once, under the name
    // given to setUp.
    for (const auto type : {EventType::ShowFlyout, EventType::HideFlyout}) {
        EXPECT_THAT(platformCalls().eventsOf(type),
                    ElementsAre(testing::Contains(testing::Pair("eventName", "StoryApp.Card"))));
    }

    // After the exit the flyout is freed and stops shielding the page, which receives the next
    // tap.
    advance(1);
    EXPECT_EQ(card.get(), nullptr);
    tap(kOutside);
    EXPECT_EQ(pageTouches, 1);
}

TEST_F(FlyoutBaseTest, EachBackKeyClosesTheTopmostOpenFlyout) {
    // Strong references keep both cards alive for the checks after they have closed.
    const Ref lower = Card::open();
    const Ref upper = Card::open();
    pressBack();
    EXPECT_TRUE(upper->isClosing());
    EXPECT_FALSE(lower->isClosing());
    // No time has passed, so the upper flyout is still on its way out. The key must skip it and go
    // to the next one that is open, and the third key to the page.
    pressBack();
    EXPECT_TRUE(lower->isClosing());
    EXPECT_EQ(pageBackKeys, 0);
    pressBack();
    EXPECT_EQ(pageBackKeys, 1);
}

TEST_F(FlyoutBaseTest, ADialogOverAFlyoutGetsTheBackKeyFirst) {
    const Ref card = Card::open();
    // A web link opens a dialog over the card. The first back key belongs to that dialog, and the
    // card gets one only after the dialog has had a second to leave.
    ProtocolHandler::getInstance().execute("https://example.org/");
    advance(0.5);
    pressBack();
    EXPECT_FALSE(card->isClosing());
    advance(1);
    pressBack();
    EXPECT_TRUE(card->isClosing());
    EXPECT_EQ(pageBackKeys, 0);
}

TEST_F(FlyoutBaseTest, TheParentsCornerOverAFlyoutGetsTheBackKeyFirst) {
    const Ref card = Card::open();
    QmApp::Controls::ParentsControl::create();
    pressBack();
    EXPECT_FALSE(find<QmApp::Controls::ParentsControl>());
    EXPECT_FALSE(card->isClosing());
}

TEST_F(FlyoutBaseTest, AButtonActsOnceHoweverOftenItIsTapped) {
    const Ref card = Card::open();
    // Six taps 0.22 seconds apart span the click, the exit and the time after it, so a repeat in
    // any of these phases would be counted.
    for (int taps = 0; taps < 6; ++taps) {
        tap(card->button());
        advance(0.22);
    }
    EXPECT_EQ(card->clicks, 1);
    EXPECT_EQ(card->actions, 1);
}

TEST_F(FlyoutBaseTest, AClickThatIsStillOnItsWayWhenTheFlyoutClosesIsDropped) {
    const Ref card = Card::open();
    // A tap doesn't click at once. The back key arrives in between, and the click must then be
    // dropped instead of running on a closing flyout.
    tap(card->button());
    pressBack();
    advance(1);
    EXPECT_EQ(card->clicks, 0);
}

// Built on AppTest, without the boot in the other fixture's SetUp, because the frame size has to
// be set before booting.
class NarrowFlyoutTest : public AppTest {};

TEST_F(NarrowFlyoutTest, ButtonsPulseOnceThePanelHasArrived) {
    options.frameSize = {1024, 768};
    boot();
    const Card* card = Card::open();
    // Waits for both ends of the pulse, small and then full size again, so a button that shrinks
    // once and stays small would fail.
    EXPECT_TRUE(advanceUntil([&] { return card->button()->scale() < 0.91f; }, 1));
    EXPECT_TRUE(advanceUntil([&] { return card->button()->scale() > 0.99f; }, 1));
}

TEST_F(FlyoutBaseTest, AWidgetFileIsCentredAndItsNamedButtonsLeadToTheirScreens) {
    // Takes its layout from a JSON file, so the path must be in place before init() is called.
    struct Menu : FlyoutBase {
        explicit Menu(std::string path) { jsonPath_ = std::move(path); }
    };
    const auto button = [](const std::string& name, int x) {
        return R"({"type":"button","y":50,"x":)" + std::to_string(x) + R"(,"name":")" + name + R"(","image":")" +
               kButton + R"("})";
    };
    // "Setting" sits at 150, 50, the middle of the 300x100 box, so it must appear in the middle of
    // the scene if the box is centred.
    auto* menu = engine::make<Menu>(
        dataDirectory().write("menu.json", R"({"tag":81,"width":300,"height":100,"children":[)" +
                                               button("Setting", 150) + "," + button("Settings", 40) + "]}"));
    std::vector<std::string> opened;
    // Stands in for the real settings screen: it records the address it is opened with and returns
    // an empty node.
    BigFactory::getInstance().registerwithFactory("StoryApp.SettingLayer", [&](auto&, const std::string& uri) {
        opened.push_back(uri);
        return engine::Node::create();
    });
    ASSERT_TRUE(menu->init());
    menu->show();

    const auto buttons = findAll<engine::ui::Button>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_LT(centreOf(buttons[0]).distanceTo(centreOf(scene())), 0.01f);
    tap(buttons[1]);
    tap(buttons[0]);
    // Two buttons were tapped, but only one screen may open.
    EXPECT_THAT(opened, ElementsAre("appprotocol://layer/?id=StoryApp.SettingLayer&transition=flyFadeInBottom"));
}

TEST_F(FlyoutBaseTest, TheRegistryForgetsAGameAreaManagerThatHasGone) {
    auto& registry = QmApp::Services::StoryAppManager::get();
    auto* manager = engine::make<GameAreaManagerBase>();
    registry.setGameAreaManagerInstance(manager);
    EXPECT_EQ(registry.getGameAreaManagerInstance(), manager);
    // Nothing but the registry knows the manager, and the registry doesn't own it. One frame later
    // it is freed, and the registry must answer null instead of a dangling pointer.
    stepFrame();
    EXPECT_EQ(registry.getGameAreaManagerInstance(), nullptr);
}

TEST_F(FlyoutBaseTest, APurchaseUriReachesThePlatform) {
    ProtocolHandler::getInstance().execute("appprotocol://buyconsumableproduct?productId=pack1");
    EXPECT_THAT(platformCalls().purchases, ElementsAre("pack1"));
}

}  // namespace
