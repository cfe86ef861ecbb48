#pragma once

#include "controls/buttons/ClickCallback.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {
class PressListener;
}

namespace QmApp::Controls {

enum class SpriteTouchEffect {
    /// No feedback; any release clicks at once.
    Normal,
    /// Shrinks while pressed, and clicks 0.2 s after a release that has not moved sideways. It ignores presses while
    /// any action runs on it.
    Button,
    /// Turns grey, sounds and wobbles, and clicks 0.2 s after a release inside. Its release stops all its actions.
    Jelly,
};

/// A sprite that reacts to taps, unless it is hidden or clipped away. Its effects are relative to its own scale.
///
///     auto* play = TouchableSprite::createJelly("play.png", [this] { start(); });
class TouchableSprite : public engine::Sprite {
public:
    /// Called with the sprite twice over, once it has recovered from a finger that slid off it.
    using LeaveCallback = std::function<void(Node* sender, Node* node, engine::ui::TouchEventType type)>;

    /// The usual button: an image with the jelly effect that swallows its touches.
    static TouchableSprite* createJelly(const std::string& image, ClickCallback onClick);
    /// These have no image until `setTexture`.
    static TouchableSprite* create(ClickCallback onClick, bool swallow, SpriteTouchEffect effect);
    static TouchableSprite* create(ClickCallback onClick, LeaveCallback onLeave, bool swallow,
                                   SpriteTouchEffect effect);
    static TouchableSprite* create(bool swallow, SpriteTouchEffect effect) { return create(nullptr, swallow, effect); }
    TouchableSprite(ClickCallback onClick, bool swallow, SpriteTouchEffect effect);

    using Sprite::setTexture;
    void setTexture(const std::string& path) override;
    const std::string& getTexturePath() const { return texturePath_; }

    /// Replaces the click callback.
    void addClickEventListener(ClickCallback onClick) { clickCallback_ = std::move(onClick); }
    /// Ends the clicks; the sprite still claims touches and shows its effect.
    void removeClickEventListener() { clickCallback_ = nullptr; }

    void clickHandler() { clickCallback_(this); }
    void callPostClickCallback();

private:
    void addButtonEffect(engine::ui::PressListener& press);
    void addJellyEffect(engine::ui::PressListener& press);

    std::string texturePath_;
    ClickCallback clickCallback_;
    LeaveCallback leaveCallback_;
    float baseScale_ = 1;
};

}  // namespace QmApp::Controls
