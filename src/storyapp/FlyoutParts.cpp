/*
 * Builds the small node pieces of a flyout: sized boxes, images and centred children. The box
 * makers build on each other, createImageBox ending in the plain createBox, so cascading opacity
 * is switched on in one place for them all.
 */
#include "storyapp/FlyoutParts.h"

#include "engine/scene/Sprite.h"
#include "foundation/util/Geometry.h"

namespace QmApp::StoryAppCommon::FlyoutParts {

Controls::div* createBox(engine::Size size) {
    auto* box = Controls::div::create(size);
    box->setCascadesOpacity(true);
    return box;
}

Controls::div* createBox(engine::Size size, engine::Node* content) {
    auto* box = createBox(size);
    box->addChildInCenter(content);
    return box;
}

Controls::div* createImageBox(const std::string& image, float share) {
    auto* sprite = engine::Sprite::create(image);
    return createBox(sprite->contentSize() * share, sprite);
}

engine::Node* createFittedImage(const std::string& image, engine::Size room) {
    auto* sprite = engine::Sprite::create(image);
    // A sprite without width gives no ratio to scale by, so it keeps its own scale.
    if (sprite->width() > 0) sprite->setScale(Common::Utilities::getScaleF(sprite->contentSize(), room));
    return sprite;
}

engine::Node* addCentred(engine::Node* parent, engine::Node* child, engine::Vec2 offset) {
    parent->setCascadesOpacity(true);
    child->setAnchor(engine::kAnchorCentre);
    // The parent needs its final size by now: in one of 200 by 100, an offset of {0, 5} gives
    // (100, 55).
    child->setPosition(parent->contentSize().centre() + offset);
    parent->addChild(child);
    return child;
}

void nudge(engine::Node* node, engine::Vec2 offset) { node->setPosition(node->position() + offset); }

}  // namespace QmApp::StoryAppCommon::FlyoutParts
