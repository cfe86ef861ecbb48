/*
 * Makes plain and layered sprites, and recolours, copies or moves nodes that exist already. The
 * coloured shapes build on each other: a two-colour background is made of rectangles, and a
 * rectangle is a tinted line. The outline functions work as a pair through a shared tag, which
 * must not be used for other nodes in the same tree.
 */
#include "controls/effects/NodeBuilders.h"

#include "engine/ui/WidgetFile.h"
#include "foundation/scenes/DomUtils.h"
#include "foundation/util/Colors.h"

namespace QmApp::Common::Utilities {

using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kOutlineTag = 29999;
constexpr float kShadowStrength = 0.4f;
constexpr int kSelectionOpacity = 100;

}  // namespace

Sprite* createLine(Size size, engine::Color color) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect({{}, size});
    sprite->setColor(color);
    return sprite;
}

Sprite* createRectangle(float height, float width, const std::string& color, int opacity) {
    // The order turns round here, from height and width to the engine's width and height.
    Sprite* sprite = createLine({width, height}, parseHexColor(color));
    sprite->setOpacity(opacity);
    return sprite;
}

engine::ShapeNode* wrapNodeWithRectangle(Node* node, const std::string& color, int alpha, float margin,
                                         float lineWidth) {
    auto* outline = engine::ShapeNode::create();
    // Drawn in the node's own coordinates, so it moves with the node. For 100 by 40 and a margin
    // of 3 it starts at (-3, -3) and measures 106 by 46. Wrapping again adds a second outline.
    outline->addRectangle({-margin, -margin, node->width() + 2 * margin, node->height() + 2 * margin},
                          engine::kTransparent, lineWidth, parseHexColor(color).withAlpha(alpha));
    outline->setTag(kOutlineTag);
    node->addChild(outline);
    return outline;
}

bool unWrapNodeRectangle(Node* node) {
    Node* outline = DomUtils::getChildByTagRecursive(node, kOutlineTag);
    // One outline goes per call, so a node wrapped twice needs two calls.
    if (outline) outline->removeFromParent();
    return outline != nullptr;
}

Sprite* createBackgroundNode(Vec2 origin, float height, float width, const std::string& image) {
    Sprite* sprite = Sprite::create(image);
    // The image keeps its own size and is just centred: for an origin of (10, 20), a height of 100
    // and a width of 200 it sits at (110, 70).
    sprite->setPosition(origin + Size{width, height}.centre());
    return sprite;
}

Node* createBackgroundNode(Vec2 origin, float height, float width, const std::string& topColor,
                           const std::string& bottomColor) {
    Node* node = Node::create();
    node->setContentSize({width, height});
    node->setPosition(origin + node->contentSize().centre());
    const auto addHalf = [&](const std::string& color, float y, int z) {
        Sprite* half = createRectangle(height / 2, width, color, engine::kOpaque);
        half->setY(y);
        node->addChild(half, z);
    };
    // For a height of 100 the halves are 50 tall with their middles at 25 and -25, so they meet at
    // 0 without a gap or an overlap.
    addHalf(topColor, height / 4, 1);
    addHalf(bottomColor, -height / 4, 2);
    return node;
}

Sprite* createSpriteShadow(const std::string& image) {
    const auto source = engine::Image::load(image);
    // An image that cannot be loaded gives an empty sprite, so callers get no null.
    if (!source) return Sprite::create();
    auto shadow = engine::Image::blank(source->width, source->height);
    for (int y = 0; y < shadow.height; ++y) {
        for (int x = 0; x < shadow.width; ++x) {
            // Just the alpha is written; the colour bytes stay as the blank image has them. An
            // alpha of 200 becomes 80, and clear pixels stay clear.
            shadow.pixel(x, y)[3] = static_cast<std::uint8_t>(source->colorAt(x, y).a * kShadowStrength);
        }
    }
    return Sprite::create(shadow);
}

Node* getSelectedSprite(const std::string& image) {
    Sprite* picture = Sprite::create(image);
    // The same texture in black, so the shade follows the picture's outline and does not darken
    // clear parts. Equal anchors make the two coincide, and the higher z puts the shade on top.
    Sprite* shade = Sprite::create(picture->texture());
    shade->setColor(engine::kBlack);
    shade->setOpacity(kSelectionOpacity);
    picture->setAnchor({});
    shade->setAnchor({});

    Node* node = Node::create();
    node->setContentSize(picture->contentSize());
    node->addChild(picture, 1);
    node->addChild(shade, 2);
    return node;
}

// Builds a whole sprite just to measure it, so keep the result if it is needed often.
Size getSpriteDimensions(const std::string& image) { return Sprite::create(image)->contentSize(); }

Sprite* duplicateSprite(const Sprite* sprite) {
    Sprite* copy = Sprite::create(sprite->texture());
    copy->setTextureRect(sprite->textureRect());
    // Set after the texture rectangle, so that a sprite stretched to another size keeps that size.
    copy->setContentSize(sprite->contentSize());
    copy->setPosition(sprite->position());
    copy->setAnchor(sprite->anchor());
    copy->setOpacity(sprite->opacity());
    for (const auto& child : sprite->children()) {
        // A child that is not a sprite is left out together with everything below it, sprites
        // included. Subclasses of Sprite come back as plain sprites.
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            copy->addChild(duplicateSprite(inner), inner->z());
        }
    }
    return copy;
}

engine::ui::Layout* getWidgetsFromJson(const std::string& path) {
    engine::ui::Layout* root = engine::ui::readWidgetFile(path);
    auto* layout = engine::ui::Layout::create(root->contentSize());
    layout->addChild(root);
    return layout;
}

Node* createSettingMenu(Node* /*node*/) { return Node::create(); }

void deepSetColor(Node* node, const std::string& color) {
    if (node->children().empty()) return;
    const engine::Color tint = parseHexColor(color);
    for (Node* descendant : DomUtils::getChildenRecursive(node)) descendant->setColor(tint);
    node->setColor(tint);
}

void setOpacity(Node* node, int opacity) {
    // Each descendant gets this very value, so differences in opacity between them are lost.
    for (Node* descendant : DomUtils::getChildenRecursive(node)) descendant->setOpacity(opacity);
}

void switchNodeParent(Node* node, Node* newParent, int z) {
    if (!node || !newParent || !node->parent()) return;
    // Worked out while the node still has its old parent. After `addChild` the world position
    // would be measured through the new one, and the node would jump.
    node->setPosition(newParent->toLocal(node->worldPosition()));
    newParent->addChild(node, z);
}

}  // namespace QmApp::Common::Utilities
