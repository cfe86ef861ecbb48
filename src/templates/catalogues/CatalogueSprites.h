#pragma once

#include "engine/scene/Sprite.h"

/// Sprites of catalogue objects. An object that the catalogue lacks shows as an empty sprite.
namespace QmApp::Common::Utilities {

/// The object's picture, at the position of `node`.
engine::Sprite* overlapImage(const engine::Node* node, const std::string& objectId);
/// Spells a text with the objects named `prefix`, "_" and each character.
engine::Node* textToSprite(const std::string& text, const std::string& prefix);

}  // namespace QmApp::Common::Utilities
