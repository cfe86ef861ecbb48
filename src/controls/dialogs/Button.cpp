#include "controls/dialogs/Button.h"

#include "controls/layout/QmLabel.h"

namespace QmApp::Controls {
namespace {

constexpr float kTitleInset = 2;

}  // namespace

void Button::init(engine::Size size, engine::Color color) {
    setTextureRect({{}, size});
    setColor(color);
}

void Button::setTitle(const std::string& text, float fontSize, engine::Color textColor) {
    title_ = text;
    engine::Label* label = QmLabel::createTextLabel(text, fontSize);
    label->setMaxWidth(width() - 2 * kTitleInset);
    label->setColor(textColor);
    label->setPosition(contentSize().centre());
    removeAllChildren();
    addChild(label);
}

void Button::setTitle(const std::string& text, float fontSize, engine::Size size, engine::Color textColor,
                      engine::Color background) {
    init(size, background);
    setTitle(text, fontSize, textColor);
}

}  // namespace QmApp::Controls
