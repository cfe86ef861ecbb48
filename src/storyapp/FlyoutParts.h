#pragma once

#include <string>

#include "controls/layout/div.h"
#include "engine/scene/Label.h"

/// The pieces that flyouts are laid out from. Every box made here fades with its parent.
namespace QmApp::StoryAppCommon::FlyoutParts {

Controls::div* createBox(engine::Size size);
/// A box with the node in its centre.
Controls::div* createBox(engine::Size size, engine::Node* content);
/// A box of the image's size times `share`, with the image, unscaled, in its centre.
Controls::div* createImageBox(const std::string& image, float share = 1);
/// The image, scaled up or down to just fit `room`.
engine::Node* createFittedImage(const std::string& image, engine::Size room);
/// Puts the child in the middle of any node, such as a label on a plank, and returns it.
engine::Node* addCentred(engine::Node* parent, engine::Node* child, engine::Vec2 offset = {});
/// Moves a node from where it was packed.
void nudge(engine::Node* node, engine::Vec2 offset);

}  // namespace QmApp::StoryAppCommon::FlyoutParts
