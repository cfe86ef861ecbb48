#pragma once

#include "controls/buttons/ClickCallback.h"
#include "engine/scene/Sprite.h"

namespace QmApp::Controls {

/// A switch of two images. It has the scale 0.8 while pressed and 1 afterwards; any release flips it, then calls back.
class ToggleButton : public engine::Sprite {
public:
    static ToggleButton* create(std::string onImage, std::string offImage, ClickCallback callback, bool isOn) {
        return engine::make<ToggleButton>(std::move(onImage), std::move(offImage), std::move(callback), isOn);
    }
    ToggleButton(std::string onImage, std::string offImage, ClickCallback callback, bool isOn);

    bool isOn() const { return isOn_; }

private:
    void showState();

    std::string onImage_;
    std::string offImage_;
    ClickCallback callback_;
    bool isOn_;
};

}  // namespace QmApp::Controls
