#pragma once

#include <string>

#include "engine/scene/Particles.h"

/// The stock particle effects.
namespace QmApp::Common::Utilities {

/// These add the effect to the middle of the node: a fire, and a burst of stars with its sound.
engine::Particles* playExplosionEffect(engine::Node* node);
engine::Particles* particalExplosion(engine::Node* node);
/// The score board's silent burst of stars, whatever the name.
engine::Particles* particalExplosion(engine::Node* node, const std::string& name);

/// These are the caller's to add.
engine::Particles* createSparkleAtPosition(engine::Vec2 position);
engine::Particles* createFireworks(float seconds);

}  // namespace QmApp::Common::Utilities
