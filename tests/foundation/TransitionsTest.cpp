/*
 * Runs the transition effects frame by frame and checks where a panel or sprite stands, how opaque
 * it is and when the effect is over. makePopUp builds a fresh layer with a tagged panel, a table
 * names the expected state and time, and the test looks shortly before and shortly after that
 * time. Further tests cover effects of the wrong kind, layers without a panel, sprites and the
 * shake.
 */
#include "foundation/scenes/ShakeAction.h"
#include "foundation/scenes/TransitionUtils.h"
#include "support/AppTest.h"

namespace {

using namespace QmApp::Common;
using namespace QmApp::Common::TransitionUtils;
using namespace support;
using engine::Node;
using engine::Vec2;
using Effect = LayerTransitionEffect;

constexpr Vec2 kRest{200, 100};
// Time moves in whole frames, so an end is checked 2.5 frames either side of its nominal moment.
constexpr double kMargin = 2.5 * kFrameSeconds;

/// The whole 568 x 320 is visible, and a panel measures 80 x 60.
class Transitions : public BootedAppTest {
protected:
    // The frame size must be in the options before the boot, hence the constructor.
    Transitions() { options.frameSize = {1136, 640}; }

    void makePopUp() {
        layer = engine::ColorLayer::create(engine::kBlack);
        panel = Node::create();
        panel->setTag(kPanelTag);
        panel->setContentSize({80, 60});
        panel->setPosition(kRest);
        layer->addChild(panel);
    }

    // The reference keeps the layer alive after it leaves the scene, so its parent can still be
    // checked. The panel is owned by the layer, and its pointer is valid until the next makePopUp.
    engine::Ref<Node> layer;
    Node* panel = nullptr;
};

// For an entrance, place and opacity describe the first moment; for an exit, the last one before
// removal.
struct Case {
    Effect effect;
    Vec2 place;
    int opacity;
    double seconds;
};

TEST_F(Transitions, EveryEntranceEndsAtRestOnTime) {
    // Slides from the top, bottom and right start just outside the screen: half the panel is 40 x
    // 30, so the top is 320 + 30 = 350 and the right 568 + 40 = 608. The fly effects start 10
    // units away from rest.
    const Case starts[] = {
        {Effect::FadeIn, kRest, 20, 0.4},
        {Effect::SlideInTop, {200, 350}, 255, 0.4},
        {Effect::SlideInBottom, {200, -30}, 255, 0.1},
        {Effect::SlideInLeft, {160, 100}, 255, 0.4},
        {Effect::SlideInRight, {608, 100}, 255, 0.4},
        {Effect::FlyFadeInTop, {200, 110}, 90, 0.4},
        {Effect::FlyFadeInRight, {210, 100}, 90, 0.4},
        {Effect::JumpInBottom, {200, -30}, 255, 0.4},
    };
    for (const Case& start : starts) {
        SCOPED_TRACE(static_cast<int>(start.effect));
        makePopUp();
        AddLayerWithTransitionEffect(scene(), layer, start.effect, 3);
        EXPECT_EQ(std::pair(panel->position(), panel->opacity()), std::pair(start.place, start.opacity));
        advance(start.seconds - kMargin);
        EXPECT_TRUE(panel->hasActions());
        advance(2 * kMargin);
        EXPECT_EQ(std::tuple(panel->position(), panel->opacity(), panel->scale()), std::tuple(kRest, 255, 1.0f));
    }
}

TEST_F(Transitions, EveryExitRemovesTheLayerAfterAPause) {
    const Case ends[] = {
        {Effect::FadeOut, kRest, 0, 0.5},
        {Effect::SlideOutTop, {200, 350}, 255, 0.5},
        {Effect::SlideOutRight, {608, 100}, 255, 0.5},
        {Effect::FlyFadeOutBottom, {200, 90}, 0, 0.7},
        {Effect::FlyFadeOutLeft, {190, 100}, 0, 0.7},
        {Effect::JumpOutBottom, {200, -30}, 255, 0.7},
    };
    for (const Case& end : ends) {
        SCOPED_TRACE(static_cast<int>(end.effect));
        makePopUp();
        RemoveLayerWithTransitionEffect(show(layer.get()), end.effect);
        advance(end.seconds - kMargin);
        // The panel has already arrived while the layer is still running, which shows the pause
        // before removal.
        EXPECT_EQ(std::pair(panel->position(), panel->opacity()), std::pair(end.place, end.opacity));
        EXPECT_TRUE(layer->isRunning());
        advance(2 * kMargin);
        EXPECT_EQ(layer->parent(), nullptr);
    }
}

TEST_F(Transitions, AnEffectOfTheWrongKindNeitherAddsNorRemoves) {
    makePopUp();
    AddLayerWithTransitionEffect(scene(), layer, Effect::SlideOutBottom, 0);
    EXPECT_EQ(layer->parent(), nullptr);
    RemoveLayerWithTransitionEffect(show(layer.get()), Effect::SlideInLeft);
    advance(1);
    EXPECT_TRUE(layer->isRunning());
    // The layer stays on the scene but ends up fully transparent.
    EXPECT_EQ(layer->opacity(), 0);
}

TEST_F(Transitions, ALayerWithoutAPanelReplacesATopmostOneAndGoes) {
    makePopUp();
    scene()->addChild(layer, engine::kTopZ);
    // This layer has no child with the panel tag, so there is nothing to animate, yet replacing
    // and removing must still take effect.
    const engine::Ref<Node> bare = engine::Layer::create();
    ReplaceLayerWithTransitionEffect(layer, bare, Effect::JumpInBottom);
    EXPECT_TRUE(bare->isRunning() && !layer->isRunning());
    RemoveLayerWithTransitionEffect(bare, Effect::JumpOutBottom);
    advance(0.5);
    EXPECT_FALSE(bare->isRunning());
}

TEST_F(Transitions, ASpriteFliesInAndFadesOut) {
    const engine::Ref<Node> sprite = Node::create();
    AddSpriteWithTransitionEffect(scene(), sprite, kRest, 0, SpriteTransitionEffect::FlyFadeInLeft);
    // Sprites start 20 units off, 200 - 20 = 180, twice as far as the panels.
    EXPECT_EQ(sprite->position(), Vec2(180, 100));
    advance(0.8 + kMargin);
    EXPECT_EQ(std::pair(sprite->position(), sprite->opacity()), std::pair(kRest, 255));
    RemoveSpriteWithTransitionEffect(sprite, SpriteTransitionEffect::FadeOut);
    advance(0.2 + kMargin);
    EXPECT_EQ(sprite->parent(), nullptr);
}

TEST_F(Transitions, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    makePopUp();
    show(layer.get());
    // The vertical strength is 0, so y must not move at all, while x may stray by up to 4.
    panel->run(ShakeAction::actionWithDuration(0.5f, 4, 0));
    advance(0.25);
    EXPECT_NE(panel->position(), kRest);
    EXPECT_NEAR(panel->position().x, kRest.x, 4);
    EXPECT_EQ(panel->position().y, kRest.y);
    advance(0.5);
    EXPECT_EQ(panel->position(), kRest);
}

}  // namespace
