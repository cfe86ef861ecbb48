#include "engine/ui/Button.h"

#include "engine/scene/Label.h"

namespace engine::ui {
namespace {

constexpr float kTitleShareOfWidth = 0.85f;

}  // namespace

Button::Button(const std::string& normalImage) : ImageView(normalImage), normalImage_(normalImage) {
    setTouchEnabled(true);
}

void Button::setNormalImage(const std::string& path) {
    normalImage_ = path;
    setImage(path);
}

std::string Button::titleText() const { return title_ ? title_->text() : std::string{}; }

void Button::setTitleText(std::string text) { title().setText(std::move(text)); }

void Button::setTitleFont(Font font) { title().setFont(std::move(font)); }

void Button::setContentSize(Size size) {
    ImageView::setContentSize(size);
    if (title_) placeTitle();
}

void Button::onPressedChanged(bool pressed) { setImage(pressed ? pressedImage_ : normalImage_); }

Label& Button::title() {
    if (!title_) {
        title_ = Label::create({}, {});
        addChild(title_);
        placeTitle();
    }
    return *title_;
}

void Button::placeTitle() {
    title_->setMaxWidth(width() * kTitleShareOfWidth);
    title_->setPosition(contentSize().centre());
}

}  // namespace engine::ui
