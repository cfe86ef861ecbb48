#pragma once

#include "controls/containers/OpaqueLayer.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "foundation/analytics/EventType.h"

namespace QmApp::Controls {

/// The menu of a dialog.
class FlyoutMenu : public engine::ui::Menu {
public:
    static FlyoutMenu* create() { return engine::make<FlyoutMenu>(); }
};

/// A modal question on a white band across the dimmed screen, with OK and cancel. A tap off the band or the back key
/// closes it without an answer.
class Flyout : public OpaqueLayer {
public:
    using Callback = engine::ui::MenuItem::Callback;
    static constexpr int kTag = 9012;

    /// The name is the one that analytics knows the dialog by. Either callback may be empty.
    static Flyout* create(std::string name, const std::string& title, const std::string& message, Callback accept,
                          Callback reject);
    /// Has no buttons yet.
    Flyout(std::string name, const std::string& title, const std::string& message, Callback accept, Callback reject);

    void show();
    void hide();
    void onBackKeyHandler() { hide(); }
    void onAccept(Node* sender) { answer(Common::EventType::AcceptFlyout, accept_, sender); }
    void onReject(Node* sender) { answer(Common::EventType::RejectFlyout, reject_, sender); }

    const std::string& getTitle() const { return titleLabel_->text(); }
    const std::string& getMsg() const { return messageLabel_->text(); }
    void updateTitle(const std::string& text) { titleLabel_->setText(text); }
    void updateMsg(const std::string& text) { messageLabel_->setText(text); }

    /// A button as wide as its text needs, with its lower-left corner at (x, 0).
    static engine::ui::MenuItem* createButton(const std::string& text, float x, float fontSize,
                                              const std::string& pressedColor, Callback callback);

protected:
    static constexpr float kButtonGap = 10;
    static constexpr char kPressedColor[] = "c5c5c5";

    /// Adds a menu of the items to the band.
    void addMenu(const std::vector<engine::ui::MenuItem*>& items);

private:
    bool onTouchBegan(const engine::Touch& touch);
    void setTitle(const std::string& text);
    void setMsg(const std::string& text);
    void addLabel(engine::Label* label, float y);
    void createMenu();
    void answer(Common::EventType event, const Callback& callback, Node* sender);
    void log(Common::EventType event) const;

    std::string flyoutName_;
    Callback accept_;
    Callback reject_;
    engine::ColorLayer* band_;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* messageLabel_ = nullptr;
    engine::Subscription backKey_;
};

/// A message with one button.
class SimpleMessageFlyout : public Flyout {
public:
    static SimpleMessageFlyout* create() { return engine::make<SimpleMessageFlyout>(); }
    SimpleMessageFlyout();

    void okButtonClickHandler(Node* sender) { onReject(sender); }
};

}  // namespace QmApp::Controls
