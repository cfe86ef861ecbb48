#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace QmApp::Controls {

class ClickBehavior;

/// An image button whose click calls back or, without a callback, runs its `action`: a URI for the
/// `ProtocolHandler`, logged under the button's name.
class QmButton : public engine::ui::Button {
public:
    using Callback = std::function<void(Node* sender)>;
    static constexpr int kCoreTag = 999;

    static QmButton* create() { return engine::make<QmButton>(); }
    static QmButton* createButton(const std::string& name, const std::string& image, const std::string& action);
    /// The rectangle has no effect.
    static QmButton* createButton(const std::string& name, const std::string& image, const std::string& action,
                                  engine::Rect rect);
    static QmButton* createButton(const std::string& name, const std::string& extraText, const std::string& title,
                                  const std::string& image, const std::string& action);
    /// Changes between its two images with every click.
    static QmButton* createToggleButton(const std::string& name, const std::string& normalImage,
                                        const std::string& pressedImage, const std::string& action, bool pressed);

    /// A layer with the button in its middle. It has the button's size or, given a size, that one, with the button
    /// scaled to fit. `getButtonCore` finds the button of the first form only.
    static engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image, Callback callback);
    static engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image, Callback callback,
                                                engine::Size size);
    static engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                const std::string& action);
    static engine::Layer* createButtonWithLayer(const std::string& name, const std::string& image,
                                                const std::string& action, engine::Size size);
    /// A layer of the size with an unscaled, titled button, which `getButtonCore` finds.
    static engine::Layer* createButtonWithSoundEffect(const std::string& name, const std::string& extraText,
                                                      const std::string& title, const std::string& image,
                                                      Callback callback, engine::Size size);
    static QmButton* getButtonCore(const Node* layer);

    void onClick(Callback callback) { callback_ = std::move(callback); }
    void setToggleButton(bool isToggle) { isToggle_ = isToggle; }
    /// Says which image shows now, without changing it.
    void setPressed(bool pressed) { nextShowsPressed_ = !pressed; }
    void setNormalUrl(std::string path) { normalUrl_ = std::move(path); }
    void setPressedUrl(std::string path) { pressedUrl_ = std::move(path); }

    void toggleState();
    void handleTouchEnded(Node* sender);

private:
    ClickBehavior& attachBehavior(const std::string& name, const std::string& action);

    Callback callback_;
    bool isToggle_ = false;
    bool nextShowsPressed_ = true;
    std::string normalUrl_;
    std::string pressedUrl_;
};

}  // namespace QmApp::Controls
