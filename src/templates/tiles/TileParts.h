#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "templates/pages/PageSchemas.h"

/// What tiles are made of. Every part is anchored at its lower-left corner.
namespace QmApp::Controls::TileParts {

inline constexpr engine::Color kPaleGrey{0xF2, 0xF2, 0xF2};
inline constexpr engine::Color kNavy{0x00, 0x33, 0x66};
/// What a big tile adds to the width of its class: a vertical title, or a gap.
inline constexpr int kSpineWidth = 20;

std::string upperCased(std::string text);
/// The key's text in capitals.
std::string heading(const std::string& key);

engine::Label* label(const std::string& text, float size, engine::Color color = engine::kBlack);
engine::Sprite* strip(engine::Size size, engine::Color color = engine::kWhite);
/// Empty without an image.
engine::Sprite* picture(const std::string& image);
engine::Sprite* pictureOfHeight(const std::string& image, float height);
engine::Sprite* pictureWithin(const std::string& image, engine::Size room);

/// Adds the child with its lower-left corner at `corner`.
void place(engine::Node* parent, engine::Node* child, engine::Vec2 corner, int z = 0);
/// Adds the child with its middle at `centre`.
void placeCentred(engine::Node* parent, engine::Node* child, engine::Vec2 centre, int z = 0);

engine::Size sizeOfClass(const std::string& className);
/// Gives the node the component, the class and the size of that class.
void style(engine::Node* node, const Schema::IUIComponentData& component, const std::string& className);
/// A new `UIElement` that is styled so.
engine::Node* element(const Schema::IUIComponentData& component, const std::string& className);

}  // namespace QmApp::Controls::TileParts
