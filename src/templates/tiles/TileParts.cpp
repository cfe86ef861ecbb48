/*
 * Supplies the small pieces from which tiles are assembled: text, strips, pictures, placement and
 * styling. The builders anchor their nodes at the lower-left corner, and `place` and
 * `placeCentred` rely on that when they turn a corner or a centre into a position. `style` links a
 * node to its component and its class, and `element` does the same for a new tappable layer.
 */
#include "templates/tiles/TileParts.h"

#include "controls/effects/NodeBuilders.h"
#include "controls/layout/QmLabel.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Geometry.h"
#include "foundation/util/Text.h"
#include "templates/tiles/CssClassFactory.h"
#include "templates/tiles/UIElement.h"

namespace QmApp::Controls::TileParts {

namespace Utilities = Common::Utilities;
using engine::Node;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

// Takes a copy because the conversion works in place, so the caller's string keeps its case.
std::string upperCased(std::string text) {
    Utilities::toupper(text);
    return text;
}

// The lookup comes first, as the key has to be searched for in its own spelling; only the text
// that is found is put in capitals.
std::string heading(const std::string& key) { return upperCased(Utilities::localized(key)); }

engine::Label* label(const std::string& text, float size, engine::Color color) {
    engine::Label* node = QmLabel::createTextLabel(text, size);
    node->setColor(color);
    node->setAnchor({});
    return node;
}

Sprite* strip(Size size, engine::Color color) {
    Sprite* node = Utilities::createLine(size, color);
    node->setAnchor({});
    return node;
}

Sprite* picture(const std::string& image) {
    Sprite* node = image.empty() ? Sprite::create() : Sprite::create(image);
    node->setAnchor({});
    return node;
}

// Scales both directions alike, so the proportions stay: a picture of 100 by 200 fitted to a
// height of 80 gets the scale 0.4 and is 40 wide. Without a texture there is no picture height to
// divide by, and the scale is left alone.
Sprite* pictureOfHeight(const std::string& image, float height) {
    Sprite* node = picture(image);
    if (node->texture()) node->setScale(height / node->height());
    return node;
}

Sprite* pictureWithin(const std::string& image, Size room) {
    Sprite* node = picture(image);
    if (node->texture()) node->setScale(Utilities::getScaleF(node->contentSize(), room));
    return node;
}

void place(Node* parent, Node* child, Vec2 corner, int z) {
    child->setPosition(corner);
    parent->addChild(child, z);
}

// Measures the bounding box, which includes the scale, so a child must be scaled before it is
// placed. A box of 40 by 80 centred at (50, 56) gets its corner at (30, 16).
void placeCentred(Node* parent, Node* child, Vec2 centre, int z) {
    place(parent, child, centre - child->boundingBox().size.centre(), z);
}

// A class name that is not known gives a size of zero.
Size sizeOfClass(const std::string& className) {
    const CssClass css = CssClassFactory::GetCssClass(className);
    return {css.width, css.height};
}

void style(Node* node, const Schema::IUIComponentData& component, const std::string& className) {
    // Must come before `addClass`, which does nothing for a node without a `UINodeData`.
    UINodeData::attach(node, component);
    CssClassFactory::addClass(node, className);
    node->setContentSize(sizeOfClass(className));
}

Node* element(const Schema::IUIComponentData& component, const std::string& className) {
    Node* node = UIElement::create();
    style(node, component, className);
    return node;
}

}  // namespace QmApp::Controls::TileParts
