#pragma once

#include <string>

#include "engine/scene/ShapeNode.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {
class Layout;
}

/// Small nodes, and changes to trees of nodes. Colour texts are six hex digits.
namespace QmApp::Common::Utilities {

engine::Sprite* createLine(engine::Size size, engine::Color color);
/// Mind that the height comes first.
engine::Sprite* createRectangle(float height, float width, const std::string& color, int opacity);
/// Adds an outline round the node's content.
engine::ShapeNode* wrapNodeWithRectangle(engine::Node* node, const std::string& color, int alpha, float margin = 3,
                                         float lineWidth = 0.5f);
/// Removes such an outline from the node or a descendant; false when there is none.
bool unWrapNodeRectangle(engine::Node* node);

/// An image in the middle of the area whose lower-left corner is `origin`.
engine::Sprite* createBackgroundNode(engine::Vec2 origin, float height, float width, const std::string& image);
/// That area in two colours.
engine::Node* createBackgroundNode(engine::Vec2 origin, float height, float width, const std::string& topColor,
                                   const std::string& bottomColor);
/// The image's shape in translucent black.
engine::Sprite* createSpriteShadow(const std::string& image);
/// The image, darkened.
engine::Node* getSelectedSprite(const std::string& image);
engine::Size getSpriteDimensions(const std::string& image);
/// A copy with the same image, size, position, anchor and opacity, and with copies of the child sprites.
engine::Sprite* duplicateSprite(const engine::Sprite* sprite);
/// A layout that holds the root widget of a widget file (engine/ui/WidgetFile.h) and has its size.
engine::ui::Layout* getWidgetsFromJson(const std::string& path);
/// An empty node.
engine::Node* createSettingMenu(engine::Node* node);

/// Tints every descendant and, if there are any, the node.
void deepSetColor(engine::Node* node, const std::string& color);
/// Sets the opacity of every descendant, but not of the node.
void setOpacity(engine::Node* node, int opacity);
/// Moves a node to another parent at the same place on the screen. Its scale stays as it is, and its actions go on.
/// Does nothing for a node without a parent.
void switchNodeParent(engine::Node* node, engine::Node* newParent, int z);

}  // namespace QmApp::Common::Utilities
