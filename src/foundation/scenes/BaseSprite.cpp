/*
 * Passes touches down a tree of sprites, one level at a time: a handler calls
 * `childTouchDispatcher`, which calls the same handler on the children concerned, and so on.
 * `touching_` links the phases, as it is set on began, cleared on ended and read by the parent's
 * dispatch of moves.
 */
#include "foundation/scenes/BaseSprite.h"

#include "engine/app/Director.h"
#include "foundation/util/Input.h"

namespace QmApp::Common {

BaseSprite* BaseSprite::create(const std::string& file) {
    auto* sprite = engine::make<BaseSprite>();
    sprite->setTexture(file);
    return sprite->texture() ? sprite : nullptr;
}

void BaseSprite::childTouchDispatcher(engine::Node* node, engine::Touches touches, TouchCallback callback) {
    // Bounding boxes are compared in the node's own space, so the point is converted first. The
    // callback gets the unconverted touches, because each level converts them again for itself.
    const engine::Vec2 point = node->toLocal(Utilities::getLocationFromTouches(touches));
    const auto children = node->children();
    for (const auto& child : children) {
        auto* sprite = dynamic_cast<BaseSprite*>(child.get());
        if (!sprite) continue;
        const bool isDragged = sprite->touching_ && callback == &BaseSprite::onTouchesMoved;
        // The call through the member pointer is virtual, so a subclass's override runs.
        if (isDragged || sprite->boundingBox().contains(point)) (sprite->*callback)(touches);
    }
}

void BaseSprite::registerTouchHandlers() {
    auto* listener = listen<engine::AllTouchesListener>();
    listener->onBegan = [this](engine::Touches touches) { onTouchesBegan(touches); };
    listener->onMoved = [this](engine::Touches touches) { onTouchesMoved(touches); };
    listener->onEnded = [this](engine::Touches touches) { onTouchesEnded(touches); };
}

void BaseSprite::onTouchesBegan(engine::Touches touches) {
    // An override that does not call this one leaves the flag unset, and the sprite then hears no
    // moves outside its box.
    touching_ = true;
    childTouchDispatcher(this, touches, &BaseSprite::onTouchesBegan);
}

void BaseSprite::onTouchesMoved(engine::Touches touches) {
    childTouchDispatcher(this, touches, &BaseSprite::onTouchesMoved);
}

void BaseSprite::onTouchesEnded(engine::Touches touches) {
    touching_ = false;
    childTouchDispatcher(this, touches, &BaseSprite::onTouchesEnded);
}

void BaseSprite::onTouchesCancelled(engine::Touches touches) {
    childTouchDispatcher(this, touches, &BaseSprite::onTouchesCancelled);
}

bool BaseSprite::isPixelTransparentAtLocation(engine::Vec2 location) {
    const engine::Vec2 point = toLocal(location);
    // The y range leaves out 0 and includes the height because image rows count from the top: y =
    // height is row 0. A sprite of no width ends here too, before the divisions.
    if (point.x < 0 || point.x >= width() || point.y <= 0 || point.y > height()) return true;
    const engine::Image image = engine::Director::get().capture(*this);
    const auto x = static_cast<int>(point.x / width() * static_cast<float>(image.width));
    // For a 100 by 40 sprite captured at 200 by 80, the point (25, 10) gives column 50 and row (1
    // - 0.25) * 80 = 60.
    const auto y = static_cast<int>((1 - point.y / height()) * static_cast<float>(image.height));
    // The bounds test comes before `colorAt`, since rounding can give an index equal to the size,
    // and an empty image has no pixel to read.
    return x >= image.width || y >= image.height || image.colorAt(x, y).a == 0;
}

}  // namespace QmApp::Common
