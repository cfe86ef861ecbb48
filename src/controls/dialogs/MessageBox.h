#pragma once

#include <string>

#include "foundation/scenes/BaseUILayer.h"

namespace QmApp::Controls {

class div;

enum class MessageBoxType { AutoHide, CloseButton };

/// A box that slides down from the top of the screen, with a text or a node in its middle. It raises a named engine
/// event as it starts to come, and another as it starts to go. One with a close button also closes on the back key.
class MessageBox : public Common::BaseUILayer {
public:
    /// The names of those events, for a listener that knows the keys.
    static std::string showEventName(const std::string& showKey);
    static std::string hideEventName(const std::string& hideKey);

    /// Each makes a box, fills it and shows it on the running scene.
    static MessageBox* showMessageBox(const std::string& text, const std::string& showKey, const std::string& hideKey,
                                      MessageBoxType type);
    static MessageBox* showMessageBoxWithExternalObject(Node* node, const std::string& showKey,
                                                        const std::string& hideKey, MessageBoxType type);
    static void showMessageBoxWithImage() {}

    static MessageBox* create(const std::string& showKey, const std::string& hideKey, MessageBoxType type) {
        return engine::make<MessageBox>(showKey, hideKey, type);
    }
    MessageBox(const std::string& showKey, const std::string& hideKey, MessageBoxType type);

    void addMessage(const std::string& text);
    void addObject(Node* node);
    static void loadMessageBoxToUI(MessageBox* box);
    static int getMessageBoxDurationInSeconds() { return 5; }

    void show();
    /// Slides out and is disposed of 1.8 s later. A second call does nothing.
    void hide();
    void dispose();

private:
    void createMessageBoxContainer();
    void addCloseButton();
    void closeOnBackKey();
    engine::Vec2 hiddenPosition() const;

    int contentHeight_ = 0;
    std::string showEvent_;
    std::string hideEvent_;
    MessageBoxType type_;
    engine::Ref<div> container_;
    bool hiding_ = false;
};

}  // namespace QmApp::Controls
