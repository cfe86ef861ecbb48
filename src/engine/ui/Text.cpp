#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text(Label* label) : label_(label) {
    setAnchor(kAnchorCentre);
    addChild(label);
    fitLabel();
}

void Text::setText(std::string text) {
    label_->setText(std::move(text));
    fitLabel();
}

void Text::fitLabel() {
    setContentSize(label_->contentSize());
    label_->setPosition(contentSize().centre());
}

}  // namespace engine::ui
