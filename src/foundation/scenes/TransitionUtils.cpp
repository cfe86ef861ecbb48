/*
 * Adds, removes and replaces layers and sprites with animated effects. For a layer, the movement
 * is applied to its child tagged `kPanelTag`, while the layer itself is what gets added or
 * removed. An effect is first matched to a family by its enum range, then reduced to a `Side`,
 * which picks a direction or an off-screen place. Entrances set the node's starting state before
 * it joins its parent, and exits start from where the panel is.
 */
#include "foundation/scenes/TransitionUtils.h"

#include "engine/action/Actions.h"
#include "engine/app/View.h"
#include "engine/scene/Node.h"

namespace QmApp::Common::TransitionUtils {
namespace {

namespace act = engine::act;
using engine::Action;
using engine::Node;
using engine::Vec2;
using Effect = LayerTransitionEffect;

constexpr float kSlowSeconds = 0.4f;
constexpr float kQuickSeconds = 0.2f;
constexpr float kSnapSeconds = 0.1f;
// Added to the length of the panel's exit before the layer is removed.
constexpr float kRemovalDelaySeconds = 0.3f;
constexpr float kPanelFlight = 10;
constexpr float kSpriteFlight = 20;
constexpr Vec2 kJump{0, 20};
constexpr float kJumpScale = 0.7f;
constexpr int kFadeStartOpacity = 20;
constexpr int kFlightStartOpacity = 90;

/// Every family of directed effects is numbered in this order.
enum class Side { Top, Bottom, Left, Right };

template <class AnyEffect>
bool isAmong(AnyEffect effect, AnyEffect first, AnyEffect last) {
    // This relies on the enum's order: the effects of a family must stay next to each other, with
    // no others between them.
    return effect >= first && effect <= last;
}

template <class AnyEffect>
Side sideOf(AnyEffect effect, AnyEffect topEffect) {
    // The result is the distance from the family's top effect, so 2 places after it is `Left`.
    // Check the family with `isAmong` first, since the side is used unchecked as an index into
    // arrays of four.
    return static_cast<Side>(static_cast<int>(effect) - static_cast<int>(topEffect));
}

Vec2 towards(Side side) {
    // The y axis points up. An entrance starts on the named side and an exit leaves towards it.
    constexpr Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return kDirections[static_cast<int>(side)];
}

/// Where a panel slides from or to.
Vec2 placeBeyond(const Node& panel, Side side) {
    const engine::Rect visible = engine::View::get().visibleRect();
    const Vec2 rest = panel.position();
    const Vec2 half = panel.contentSize().centre();
    // Positions are treated as centres, so half the panel's size is added to clear an edge: with
    // the visible top at 600 and a panel 200 high, the top place has y = 700.
    const Vec2 places[] = {{rest.x, visible.maxY() + half.y},
                           {rest.x, visible.minY() - half.y},
                           {rest.x - half.x, rest.y},
                           {visible.maxX() + half.x, rest.y}};
    return places[static_cast<int>(side)];
}

/// Puts the node at the start of its flight to `rest`, and returns the flight.
Action flyIn(Node& node, Vec2 rest, Vec2 offset, float seconds) {
    node.setPosition(rest + offset);
    node.setOpacity(kFlightStartOpacity);
    // The steps run one after the other: the node travels at its starting opacity and becomes
    // fully opaque only after it arrives, which takes twice `seconds` in all.
    return act::sequence({act::moveTo(seconds, rest), act::fadeIn(seconds)});
}

/// Puts the panel at the start of its entrance, and returns the entrance.
Action prepareEntrance(Node& panel, Effect effect) {
    // Read before anything moves the panel, as every moving entrance ends here.
    const Vec2 rest = panel.position();
    if (isAmong(effect, Effect::SlideInTop, Effect::SlideInRight)) {
        panel.setPosition(placeBeyond(panel, sideOf(effect, Effect::SlideInTop)));
        return act::moveTo(effect == Effect::SlideInBottom ? kSnapSeconds : kSlowSeconds, rest);
    }
    if (isAmong(effect, Effect::FlyFadeInTop, Effect::FlyFadeInRight)) {
        return flyIn(panel, rest, towards(sideOf(effect, Effect::FlyFadeInTop)) * kPanelFlight, kQuickSeconds);
    }
    if (effect == Effect::JumpInBottom) {
        panel.setPosition(placeBeyond(panel, Side::Bottom));
        panel.setScale(kJumpScale);
        // The panel overshoots its place by 20, drops back, and only then grows from 0.7 to full
        // size: 0.2 + 0.1 + 0.1 = 0.4 seconds.
        return act::sequence(
            {act::moveTo(kQuickSeconds, rest + kJump), act::moveTo(kSnapSeconds, rest), act::scaleTo(kSnapSeconds, 1)});
    }
    panel.setOpacity(kFadeStartOpacity);
    return act::fadeIn(kSlowSeconds);
}

Action exitOf(const Node& panel, Effect effect) {
    const auto moveTo = [](Vec2 place) { return act::moveTo(kQuickSeconds, place); };
    if (isAmong(effect, Effect::SlideOutTop, Effect::SlideOutRight)) {
        return moveTo(placeBeyond(panel, sideOf(effect, Effect::SlideOutTop)));
    }
    if (isAmong(effect, Effect::FlyFadeOutTop, Effect::FlyFadeOutRight)) {
        const Vec2 flight = towards(sideOf(effect, Effect::FlyFadeOutTop)) * kPanelFlight;
        return act::sequence({moveTo(panel.position() + flight), act::fadeOut(kQuickSeconds)});
    }
    if (effect == Effect::JumpOutBottom) {
        // Both targets are computed now, before the panel moves. That is sound because the jump
        // changes only y, and the place below the screen takes only x from the panel.
        return act::sequence({moveTo(panel.position() + kJump), moveTo(placeBeyond(panel, Side::Bottom))});
    }
    return act::fadeOut(kQuickSeconds);
}

// A node already at `kTopZ` gets the same z again, so the result never goes past the top.
int zAbove(const Node& node) { return node.z() == engine::kTopZ ? engine::kTopZ : node.z() + 1; }

}  // namespace

void AddLayerWithTransitionEffect(Node* parent, Node* layer, Effect effect, int z) {
    // With an effect that is not an entrance, the layer is not added at all.
    if (!parent || !layer || !isAmong(effect, Effect::FadeIn, Effect::JumpInBottom)) return;
    // The panel is put at its starting state here, before the layer is added, so it is not first
    // seen at rest. A layer without a panel is simply added.
    if (Node* panel = layer->childByTag(kPanelTag)) panel->run(prepareEntrance(*panel, effect));
    parent->addChild(layer, z);
}

void RemoveLayerWithTransitionEffect(Node* layer, Effect effect) {
    if (!layer) return;
    layer->run(act::fadeOut(kQuickSeconds));
    if (!isAmong(effect, Effect::FadeOut, Effect::JumpOutBottom)) return;

    float exitSeconds = 0;
    if (Node* panel = layer->childByTag(kPanelTag)) {
        Action exit = exitOf(*panel, effect);
        // The duration has to be read before the action is moved into `run`. A jump out lasts 0.4
        // seconds, so its layer goes after 0.7; without a panel it goes after 0.3, still later
        // than the layer's own 0.2-second fade.
        exitSeconds = static_cast<float>(exit.duration());
        panel->run(std::move(exit));
    }
    // On the layer, so that it goes even if its panel is rebuilt meanwhile.
    layer->runAfter(exitSeconds + kRemovalDelaySeconds, [layer] { removeLayerFromParentAndCleanup(layer); });
}

void ReplaceLayerWithTransitionEffect(Node* oldLayer, Node* newLayer, Effect effect) {
    if (!oldLayer) return;
    // The parent and z come from the old layer, so this must happen before that layer is removed.
    AddLayerWithTransitionEffect(oldLayer->parent(), newLayer, effect, zAbove(*oldLayer));
    removeLayerFromParentAndCleanup(oldLayer);
}

void removeLayerFromParentAndCleanup(Node* layer) {
    if (layer) layer->removeFromParent();
}

void AddSpriteWithTransitionEffect(Node* parent, Node* sprite, Vec2 position, int z, SpriteTransitionEffect effect) {
    using enum SpriteTransitionEffect;
    if (!parent || !sprite) return;
    if (effect == FadeIn) {
        sprite->setOpacity(0);
        sprite->run(act::fadeIn(kSlowSeconds));
    } else if (isAmong(effect, FlyFadeInTop, FlyFadeInRight)) {
        // `position` is where the flight ends: `FlyFadeInLeft` to (100, 50) starts at (80, 50).
        sprite->run(flyIn(*sprite, position, towards(sideOf(effect, FlyFadeInTop)) * kSpriteFlight, kSlowSeconds));
    } else {
        // Any other effect leaves the sprite unadded.
        return;
    }
    parent->addChild(sprite, z);
}

void AddLabelWithTransitionEffect(Node* parent, Node* label, Vec2 position, int z, SpriteTransitionEffect effect) {
    AddSpriteWithTransitionEffect(parent, label, position, z, effect);
}

void RemoveSpriteWithTransitionEffect(Node* sprite, SpriteTransitionEffect effect) {
    if (!sprite || effect != SpriteTransitionEffect::FadeOut) return;
    // `removeSelf` comes last in the sequence, so the sprite stays in the tree until its fade is
    // over.
    sprite->run(act::sequence({act::fadeOut(kQuickSeconds), act::removeSelf()}));
}

void ReplaceSpriteWithTransitionEffect(Node* oldSprite, Node* newSprite, SpriteTransitionEffect effect) {
    if (!oldSprite || !oldSprite->parent() || !newSprite) return;
    newSprite->setPosition(oldSprite->position());
    oldSprite->parent()->addChild(newSprite, zAbove(*oldSprite));
    if (effect != SpriteTransitionEffect::FadeIn) return;
    newSprite->setOpacity(0);
    newSprite->run(act::fadeIn(kQuickSeconds));
    oldSprite->removeFromParent();
}

}  // namespace QmApp::Common::TransitionUtils
