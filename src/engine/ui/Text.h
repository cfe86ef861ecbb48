#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows a label, and takes its size.
class Text : public Widget {
public:
    /// Style the label first.
    static Text* create(Label* label) { return make<Text>(label); }
    explicit Text(Label* label);

    const std::string& text() const { return label_->text(); }
    void setText(std::string text);

private:
    void fitLabel();

    Label* label_;
};

}  // namespace engine::ui
