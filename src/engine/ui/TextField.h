#pragma once

#include "engine/scene/Label.h"

namespace engine::ui {

/// One line of typed text, which shows a grey placeholder while it is empty. One field at a time hears the keyboard.
class TextField : public Label {
public:
    static constexpr std::size_t kMaxBytes = 256;

    static TextField* create(std::string placeholder, Font font, Size dimensions) {
        return make<TextField>(std::move(placeholder), std::move(font), dimensions);
    }
    TextField(std::string placeholder, Font font, Size dimensions);

    const std::string& input() const { return input_; }
    void setPlaceholder(std::string placeholder);
    void setTextColor(Color color);

    /// Opens the keyboard. Enter, leaving the scene or another field's editing ends it too.
    void beginEditing();
    void endEditing();
    bool isEditing() const;
    void setOnEditingEnded(std::function<void()> callback) { onEditingEnded_ = std::move(callback); }

protected:
    void onExit() override { endEditing(); }

private:
    void insert(std::string_view text);
    void eraseLastCharacter();
    void showInput();

    std::string input_;
    std::string placeholder_;
    Color textColor_;
    std::function<void()> onEditingEnded_;
};

}  // namespace engine::ui
