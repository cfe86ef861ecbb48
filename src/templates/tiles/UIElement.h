#pragma once

#include "templates/gestures/XTLayer.h"

namespace QmApp::Controls {

/// A clear layer that, when tapped, opens or plays the click target of the tile in its `UINodeData`.
class UIElement : public XTLayer {
public:
    static UIElement* create() { return engine::make<UIElement>(); }
    UIElement();

protected:
    void xtTapGesture(engine::Vec2 point) override;
    void onTouchesEnded(engine::Touches touches) override;

private:
    bool dragged_ = false;
};

}  // namespace QmApp::Controls
