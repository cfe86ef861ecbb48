#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace QmApp::Common {

/// How a pop-up layer's panel comes (0 to 9) and goes (10 to 19).
enum class LayerTransitionEffect {
    FadeIn = 0,
    SlideInTop = 1,
    SlideInBottom = 2,
    SlideInLeft = 3,
    SlideInRight = 4,
    FlyFadeInTop = 5,
    FlyFadeInBottom = 6,
    FlyFadeInLeft = 7,
    FlyFadeInRight = 8,
    JumpInBottom = 9,
    FadeOut = 10,
    SlideOutTop = 11,
    SlideOutBottom = 12,
    SlideOutLeft = 13,
    SlideOutRight = 14,
    FlyFadeOutTop = 15,
    FlyFadeOutBottom = 16,
    FlyFadeOutLeft = 17,
    FlyFadeOutRight = 18,
    JumpOutBottom = 19,
};

/// How a sprite or a label comes or, with `FadeOut`, goes.
enum class SpriteTransitionEffect {
    FadeIn = 1,
    FadeOut = 2,
    FlyFadeInTop = 3,
    FlyFadeInBottom = 4,
    FlyFadeInLeft = 5,
    FlyFadeInRight = 6,
};

/// Shows and hides pop-ups with short animations. A pop-up is a full-screen layer whose visible panel is its child
/// tagged `kPanelTag`; one without a panel comes and goes unanimated.
namespace TransitionUtils {

inline constexpr int kPanelTag = 500;

/// Adds the layer and brings its panel in. An exit effect adds nothing.
void AddLayerWithTransitionEffect(engine::Node* parent, engine::Node* layer, LayerTransitionEffect effect, int z);
/// Fades the layer, takes its panel out and removes it 0.3 s after that. With an entrance effect it only fades.
void RemoveLayerWithTransitionEffect(engine::Node* layer, LayerTransitionEffect effect);
/// Adds the new layer just above the old one, which is removed at once.
void ReplaceLayerWithTransitionEffect(engine::Node* oldLayer, engine::Node* newLayer, LayerTransitionEffect effect);
void removeLayerFromParentAndCleanup(engine::Node* layer);

/// Adds the node and flies it to `position`; `FadeIn` leaves it where it stands, and `FadeOut` adds nothing.
void AddSpriteWithTransitionEffect(engine::Node* parent, engine::Node* sprite, engine::Vec2 position, int z,
                                   SpriteTransitionEffect effect);
void AddLabelWithTransitionEffect(engine::Node* parent, engine::Node* label, engine::Vec2 position, int z,
                                  SpriteTransitionEffect effect);
/// Only `FadeOut` does anything.
void RemoveSpriteWithTransitionEffect(engine::Node* sprite, SpriteTransitionEffect effect);
/// Puts the new sprite over the old one. With `FadeIn` it fades in and the old one is removed.
void ReplaceSpriteWithTransitionEffect(engine::Node* oldSprite, engine::Node* newSprite, SpriteTransitionEffect effect);
/// No effect is defined for a change of texture, so this leaves the sprite as it is.
inline void ChangeSpriteTextureWithTransitionEffect(engine::Node*, const std::string&, SpriteTransitionEffect) {}

}  // namespace TransitionUtils
}  // namespace QmApp::Common
