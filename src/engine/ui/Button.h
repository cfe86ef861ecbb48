#pragma once

#include "engine/draw/Text.h"
#include "engine/ui/ImageView.h"

namespace engine {
class Label;
}

namespace engine::ui {

/// An image that takes presses, with a title if wanted. Hear it through `setTouchCallback`.
class Button : public ImageView {
public:
    static Button* create(const std::string& normalImage = {}) { return make<Button>(normalImage); }
    explicit Button(const std::string& normalImage = {});

    void setNormalImage(const std::string& path);
    /// Shown while the finger is on the button; without one, the normal image stays.
    void setPressedImage(std::string path) { pressedImage_ = std::move(path); }

    std::string titleText() const;
    /// White and centred; a title that is too long for the button gets smaller.
    void setTitleText(std::string text);
    void setTitleFont(Font font);

    void setContentSize(Size size) override;

protected:
    void onPressedChanged(bool pressed) override;

private:
    Label& title();
    void placeTitle();

    std::string normalImage_;
    std::string pressedImage_;
    Label* title_ = nullptr;
};

}  // namespace engine::ui
