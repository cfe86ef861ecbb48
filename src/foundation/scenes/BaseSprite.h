#pragma once

#include <string>

#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

namespace QmApp::Common {

/// Marks the nodes that react to touches.
class IInteractiveNode {
public:
    virtual ~IInteractiveNode() = default;
};

/// A sprite that hands touches on to those of its `BaseSprite` children that they hit.
class BaseSprite : public engine::Sprite, public IInteractiveNode {
public:
    using TouchCallback = void (BaseSprite::*)(engine::Touches);

    /// Null when the file cannot be loaded.
    static BaseSprite* create(const std::string& file);

    /// Calls `callback` on each `BaseSprite` child of the node that the first touch lies on. A child that is being
    /// touched hears moves wherever they are.
    static void childTouchDispatcher(engine::Node* node, engine::Touches touches, TouchCallback callback);

    /// Makes this sprite hear every touch on the screen.
    virtual void registerTouchHandlers();
    virtual void onTouchesBegan(engine::Touches touches);
    virtual void onTouchesMoved(engine::Touches touches);
    virtual void onTouchesEnded(engine::Touches touches);
    virtual void onTouchesCancelled(engine::Touches touches);

    /// Whether the sprite draws nothing at a world point.
    bool isPixelTransparentAtLocation(engine::Vec2 location);

private:
    bool touching_ = false;
};

}  // namespace QmApp::Common
