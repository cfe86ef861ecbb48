/*
 * Touches buttons, toggles and boxes with simulated fingers and checks how often they click and
 * whether they return to their resting look. The fixture puts each control at the same spot and
 * counts clicks and leaves; tests then press, slide, release or cancel, and advance time so that
 * effects and delayed clicks can finish. Several tests remove the control before the next case,
 * because a leftover one would lie under the same finger.
 */
#include "controls/ProtocolHandler.h"
#include "controls/buttons/StockButtons.h"
#include "controls/buttons/ToggleButton.h"
#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/div.h"
#include "foundation/resources/AssetStore.h"
#include "foundation/resources/AudioManager.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp;
using namespace support;
using Controls::QmButton;
using Controls::SpriteTouchEffect;
using Controls::ToggleButton;
using Controls::TouchableSprite;
using engine::Node;
using engine::Vec2;

constexpr Vec2 kSpot{200, 150};
constexpr Vec2 kAway{400, 150};
// Differs from 1 so that a control which returns to scale 1 instead of its own scale is caught.
constexpr float kScale = 2;
constexpr auto kOn = Common::AssetStore::Image_Common_normalSoundButton;
constexpr auto kOff = Common::AssetStore::Image_Common_DisabledSoundButton;

// Holds the counters and builds the controls that report to them.
class Buttons : public BootedAppTest {
protected:
    template <class T>
    T* place(T* node) {
        node->setPosition(kSpot);
        return show(node);
    }
    TouchableSprite* sprite(SpriteTouchEffect effect) {
        auto* node = TouchableSprite::create(
            count, [this](auto...) { ++leaves; }, true, effect);
        // A 60 by 60 sprite at scale 2 covers 120 by 120, the same area as the box below.
        node->setTextureRect({0, 0, 60, 60});
        node->setScale(kScale);
        return place(node);
    }
    Controls::div* box() {
        auto* node = Controls::div::create({120, 120});
        node->onClick(count);
        return place(node);
    }
    /// Presses at the first point, goes through the others, and lifts.
    static void gesture(const std::vector<Vec2>& path) {
        press(path.front());
        // The loop begins with the first point again, so a path of one point is a finger held in
        // place.
        for (Vec2 point : path) slideFinger(point, 0.25);
        release();
    }

    int clicks = 0;
    int leaves = 0;
    const std::function<void()> count = [this] { ++clicks; };
};

TEST_F(Buttons, EachEffectClicksOnItsOwnGesturesAndEndsAsItWas) {
    using enum SpriteTouchEffect;
    // The sprite reaches 60 from its centre, so 58 is just inside. A jelly shrunk to 0.8 reaches
    // just 48, yet a finger resting here must still click.
    const Vec2 rim = kSpot + Vec2{58, 0};
    const struct {
        const char* name;
        SpriteTouchEffect effect;
        // Normal clicks wherever the finger lifts, provided it began on the sprite. Button allows
        // a sideways slip of 4 but not 6, measured in the sprite's own units, which are 8 and 12
        // on the screen; 40 upwards is accepted. Jelly lets the finger leave and return, which
        // counts one leave and one click.
        std::vector<Vec2> path;
        int clicks, leaves;
    } cases[] = {
        {"plain, lifted far away", Normal, {kSpot, kAway}, 1, 0},
        {"plain, missed", Normal, {kAway, kSpot}, 0, 0},
        {"button, slipped 4", Button, {kSpot, kSpot + Vec2{4 * kScale, 0}}, 1, 0},
        {"button, slipped 6", Button, {kSpot, kSpot + Vec2{6 * kScale, 0}}, 0, 0},
        {"button, slipped up", Button, {kSpot, kSpot + Vec2{0, 40}}, 1, 0},
        {"button, held on its rim", Button, {rim}, 1, 0},
        {"button, left", Button, {kSpot, kAway}, 0, 1},
        {"jelly, held on its rim", Jelly, {rim}, 1, 0},
        {"jelly, left", Jelly, {kSpot, kAway}, 0, 1},
        {"jelly, left and back", Jelly, {kSpot, kAway, kSpot}, 1, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        clicks = leaves = 0;
        TouchableSprite* node = sprite(each.effect);
        gesture(each.path);
        // Leaves time for the effect to end and for a delayed click to arrive.
        advance(1);
        EXPECT_EQ(clicks, each.clicks);
        EXPECT_EQ(leaves, each.leaves);
        EXPECT_EQ(node->scale(), kScale);
        EXPECT_EQ(node->color(), engine::kWhite);
        node->removeFromParent();
    }
}

TEST_F(Buttons, AJellyRestsGreyAndSmallAndClicksAFifthOfASecondAfterTheRelease) {
    TouchableSprite* node = sprite(SpriteTouchEffect::Jelly);
    press(kSpot);
    advance(1);
    // The shrinking is relative to the sprite's own scale: 0.8 times 2 is 1.6.
    EXPECT_FLOAT_EQ(node->scale(), 0.8f * kScale);
    EXPECT_EQ(node->color(), engine::kGrey);
    release();
    // No click after 0.15, and one after 0.25 in total, so the delay lies between the two.
    advance(0.15);
    EXPECT_EQ(clicks, 0);
    advance(0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, QuickTapsDoNotShrinkASprite) {
    for (auto effect : {SpriteTouchEffect::Jelly, SpriteTouchEffect::Button}) {
        TouchableSprite* node = sprite(effect);
        for (int taps = 0; taps < 10; ++taps) {
            gesture({kSpot});
            // Each tap starts before the last one's effect is over. A sprite that took its current
            // size as its resting size would get smaller with every tap.
            advance(0.05);
        }
        advance(1);
        EXPECT_EQ(node->scale(), kScale);
        node->removeFromParent();
    }
}

TEST_F(Buttons, APressThatIsCancelledOrHiddenRestoresTheControlWithoutAClick) {
    // Makers instead of finished controls, so that each one is created, tested and removed before
    // the next takes the spot.
    const std::function<Node*()> makers[] = {
        [&] { return sprite(SpriteTouchEffect::Normal); },
        [&] { return sprite(SpriteTouchEffect::Button); },
        [&] { return sprite(SpriteTouchEffect::Jelly); },
        [&] { return box(); },
        [&] { return place(ToggleButton::create(kOn, kOff, count, true)); },
        [&] {
            QmButton* button = QmButton::createButton("name", kOn, {});
            button->onClick([this](Node*) { ++clicks; });
            return place(button);
        },
    };
    for (const auto& make : makers) {
        Node* control = make();
        const float scale = control->scale();
        press(kSpot);
        advance(0.3);
        // The press has lasted long enough for its effect to show, and cancelling must undo it
        // without a click.
        cancelTouches();
        advance(1);
        EXPECT_FLOAT_EQ(control->scale(), scale);
        EXPECT_EQ(control->color(), engine::kWhite);

        press(kSpot);
        // Hidden in the middle of a press, the control must not click on release, nor on a full
        // tap while hidden.
        control->setVisible(false);
        release();
        advance(1);
        tap(kSpot);
        advance(1);
        EXPECT_EQ(clicks, 0);

        control->setVisible(true);
        // The second finger comes and goes while the first stays down. The pair makes one click in
        // total, and the control still returns to its scale.
        press(kSpot, 0);
        press(kSpot, 1);
        release(1);
        advance(1);
        release(0);
        advance(1);
        EXPECT_EQ(std::exchange(clicks, 0), 1) << "two fingers make one click";
        EXPECT_FLOAT_EQ(control->scale(), scale);
        control->removeFromParent();
    }
}

TEST_F(Buttons, AFingerThatLiftedDuringAPauseDoesNotBlockTheNext) {
    TouchableSprite* node = sprite(SpriteTouchEffect::Jelly);
    press(kSpot, 3);
    advance(1);
    node->pause();
    // The sprite is paused when finger 3 lifts. Were it still waiting for that finger after
    // resuming, the next tap would be ignored.
    release(3);
    node->resume();
    tap(kSpot);
    advance(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(node->scale(), kScale);
}

TEST_F(Buttons, ASpriteWithoutClicksStillShieldsTheBoxBeneathIt) {
    Controls::div* beneath = box();
    TouchableSprite* shield = sprite(SpriteTouchEffect::Normal);
    // Without a listener the sprite still takes the touch, so the box beneath gets no click.
    shield->removeClickEventListener();
    const auto clicksOfATap = [&] {
        tap(kSpot);
        advance(1);
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(clicksOfATap(), 0);
    shield->removeFromParent();
    // The box already has this handler from box(). The single click below shows that setting it
    // again replaces it.
    beneath->onClick(count);
    EXPECT_EQ(clicksOfATap(), 1);
    beneath->pauseClickProcessing();
    EXPECT_EQ(clicksOfATap(), 0);
    beneath->resumeClickProcessing();
    EXPECT_EQ(clicksOfATap(), 1);
}

TEST_F(Buttons, AToggleFlipsOnceATapHoweverOftenItEntered) {
    ToggleButton* toggle = place(ToggleButton::create(kOn, kOff, count, true));
    // Leaves and enters the scene once more. Touch handling set up twice would flip the toggle
    // twice and bring it back to on.
    toggle->removeFromParent();
    show(toggle);
    gesture({kSpot, kAway});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(findImage(kOff), toggle);
}

TEST_F(Buttons, ACommandButtonLogsItsNameRunsItsUriAndShowsTheNewState) {
    place(Common::Utilities::createMusicButtonCore());
    tap(kSpot);
    EXPECT_FALSE(Services::AudioManager::getInstance().isMusicEnabled());
    EXPECT_TRUE(findImage(kOff));
    // Sliding off the button cancels the command, so the music stays off.
    gesture({kSpot, kAway});
    EXPECT_TRUE(findImage(kOff));
    tap(kSpot);
    EXPECT_TRUE(Services::AudioManager::getInstance().isMusicEnabled());
    EXPECT_TRUE(findImage(kOn));

    // A button with NoAction lies on the same spot and takes the press, but does not change its
    // size.
    QmButton* idle = place(QmButton::createButton("idle", kOn, Common::ProtocolHandler::NoAction));
    press(kSpot);
    EXPECT_EQ(idle->scale(), 1);
    release();
    const auto logged = platformCalls().eventsOf(Common::EventType::Click);
    // The two taps are logged. The gesture that slid away and the press on the idle button are
    // not.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].at("eventName"), "music");
}

TEST_F(Buttons, AButtonMayRemoveItselfInItsClick) {
    auto* layer = place(QmButton::createButtonWithLayer("name", kOn, [this](Node* sender) {
        ++clicks;
        // Removes the layer that holds the button while the button's own click is still running,
        // so the touch code must not depend on the node surviving the call.
        sender->parent()->removeFromParent();
    }));
    // The weak reference does not keep the button alive, so it turns empty once the button is
    // gone, checked a frame after the tap.
    const engine::Weak<Node> button = QmButton::getButtonCore(layer);
    tap(button);
    stepFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button);
}

}  // namespace
