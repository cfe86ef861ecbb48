#pragma once

#include <string>

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"

namespace QmApp::Common {

/// A layer that hands touches on to its `BaseSprite` children. A subclass connects the callbacks to listeners.
class BaseLayer : public engine::ColorLayer {
public:
    virtual bool load(const std::string& /*uri*/) { return false; }
    virtual void dispose() {}
    virtual void registerTouchHandlers() {}

    virtual void onTouchesBegan(engine::Touches touches);
    virtual void onTouchesMoved(engine::Touches touches);
    virtual void onTouchesEnded(engine::Touches touches);
    virtual void onTouchesCancelled(engine::Touches touches);
    /// The back key leaves the page after half a second.
    virtual void onKeyReleased(engine::KeyEvent& event);

    /// Goes back in the history.
    void exit();
};

}  // namespace QmApp::Common
