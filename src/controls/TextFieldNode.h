#pragma once

#include "engine/input/Listeners.h"
#include "engine/ui/TextField.h"

namespace QmApp::Controls {

/// A one-line text box on a picture, whose size it takes. A tap on it opens the keyboard; a tap elsewhere closes it.
class TextFieldNode : public engine::Node {
public:
    static TextFieldNode* create(const std::string& placeholder, float fontSize, const std::string& backgroundImage) {
        return engine::make<TextFieldNode>(placeholder, fontSize, backgroundImage);
    }
    TextFieldNode(const std::string& placeholder, float fontSize, const std::string& backgroundImage);

    std::string getTextFromTextBox() const { return field_->input(); }
    /// Sets the placeholder again; the entered text stays.
    void removeTextFromTextBox() { field_->setPlaceholder(placeholder_); }
    /// Turns the text red until it is next edited.
    void showWarning();

    /// The box blinks while the keyboard is open.
    void attachTextBoxWithIME();
    void detachTextBoxFromIME() { field_->endEditing(); }

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onClickTrackNode(bool hit);
    /// The rectangle of a centred node, in its parent's space.
    static engine::Rect getRect(const Node* node);
    /// Lifts the box clear of an on-screen keyboard that will cover that part of the world.
    virtual void keyboardWillShow(engine::Rect keyboard);

private:
    engine::Node* background_;
    engine::ui::TextField* field_;
    std::string placeholder_;
};

}  // namespace QmApp::Controls
