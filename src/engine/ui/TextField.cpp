#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/Forever.h"
#include "engine/input/Listeners.h"

namespace engine::ui {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

Weak<TextField>& editedField() {
    static Forever<Weak<TextField>> field;
    return *field;
}

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }
constexpr unsigned char kDelete = 0x7f;
bool isControlCharacter(unsigned char byte) { return byte < ' ' || byte == kDelete; }

}  // namespace

TextField::TextField(std::string placeholder, Font font, Size dimensions)
    : Label({}, std::move(font)), placeholder_(std::move(placeholder)) {
    setDimensions(dimensions);
    // What is being typed goes on at the end, so a long entry shows its end.
    setKeptEnd(KeptEnd::End);
    setAlignment(TextAlign::Left, TextAlignY::Centre);
    showInput();

    auto* keys = listen<KeyListener>();
    keys->onText = [this](std::string_view text) {
        if (isEditing()) insert(text);
    };
    keys->onPressed = [this](KeyEvent& event) {
        if (!isEditing()) return;
        if (event.key == Key::Backspace) eraseLastCharacter();
        if (event.key == Key::Enter) endEditing();
    };
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    showInput();
}

void TextField::setTextColor(Color color) {
    textColor_ = color;
    showInput();
}

void TextField::beginEditing() {
    if (isEditing()) return;
    if (TextField* other = editedField()) other->endEditing();
    editedField() = this;
    Director::get().setTextInput(true);
}

void TextField::endEditing() {
    if (!isEditing()) return;
    editedField().reset();
    Director::get().setTextInput(false);
    if (onEditingEnded_) onEditingEnded_();
}

bool TextField::isEditing() const { return editedField().get() == this; }

void TextField::insert(std::string_view text) {
    std::string typed(text);
    std::erase_if(typed, isControlCharacter);
    // A paste longer than the room left is cut there, before the character that would not fit whole.
    std::size_t kept = std::min(typed.size(), kMaxBytes - std::min(input_.size(), kMaxBytes));
    while (kept > 0 && kept < typed.size() && continuesCharacter(typed[kept])) --kept;
    if (kept == 0) return;
    input_ += typed.substr(0, kept);
    showInput();
}

void TextField::eraseLastCharacter() {
    while (!input_.empty() && continuesCharacter(input_.back())) input_.pop_back();
    if (!input_.empty()) input_.pop_back();
    showInput();
}

void TextField::showInput() {
    setText(input_.empty() ? placeholder_ : input_);
    setColor(input_.empty() ? kPlaceholderColor : textColor_);
}

}  // namespace engine::ui
