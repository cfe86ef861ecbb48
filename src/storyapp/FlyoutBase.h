#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/buttons/ClickCallback.h"
#include "engine/input/Listeners.h"
#include "foundation/scenes/TransitionUtils.h"
#include "storyapp/StoryUIBaseLayer.h"

namespace QmApp::Controls {
class div;
class TouchableSprite;
}  // namespace QmApp::Controls

namespace QmApp::StoryAppCommon {

/// What lies between a flyout and the page.
enum class Veil { Dark, Clear };

/// A modal pop-up: a veil that swallows every touch, with a panel in its middle. A tap outside the panel closes it,
/// and so does the back key while no other pop-up lies over it. Once it is closing it is deaf to both.
///
///     static Card* create() { return build<Card>(); }
///     Card() { setUp("StoryApp.Card", kBackground, Veil::Dark); }
///     void loadUiControls() override {
///         auto* root = addRootBox();
///         root->addChildInCenter(engine::Sprite::create(kBackground));
///         root->addChildToBottom(createPulsingButton(kPlayImage, [this] { hideThen([this] { play(); }); }));
///     }
class FlyoutBase : public StoryUIBaseLayer {
public:
    /// Loads the widget file when there is one. Otherwise it runs `loadUiControls`, and has the listed buttons pulse
    /// once the panel has arrived.
    bool init() override;

    /// These add the flyout to the running scene, above everything.
    virtual void show();
    virtual void show(Common::LayerTransitionEffect effect);
    /// Starts to close the flyout and ends its schedules. Only the first call does anything.
    virtual void hide();
    bool isClosing() const { return closing_; }
    /// `hide` calls it once.
    void setOnHideCallback(std::function<void()> callback) { onHideCallback_ = std::move(callback); }

    void onBackKeyHandler() { hide(); }
    /// Leaves the back key to whatever lies beneath.
    void removeBackKeyListeners();
    /// The back key no longer closes the flyout, but it still stops here: the page beneath must not act on it either.
    void keepOpenOnBackKey() { closesOnBackKey_ = false; }

    const std::string& flyoutName() const { return flyoutName_; }
    void update(float seconds) override;

protected:
    /// For `create`: constructs the flyout and runs its `init`.
    template <class Flyout, class... Args>
    static Flyout* build(Args&&... args) {
        Flyout* flyout = engine::make<Flyout>(std::forward<Args>(args)...);
        return static_cast<FlyoutBase*>(flyout)->init() ? flyout : nullptr;
    }

    /// For the constructor: makes the flyout modal, with a centred panel of the size of its background image.
    void setUp(std::string name, const std::string& backgroundImage, Veil veil,
               Common::LayerTransitionEffect hideEffect = Common::LayerTransitionEffect::JumpOutBottom);
    /// Makes the flyout modal from the fields below, with a white veil.
    virtual bool setFlyoutProperties();
    virtual void loadUiControls() {}
    /// `hide` calls it once, before anything else: the place to cancel requests and to tell the owner.
    virtual void willHide() {}
    /// Hears the touches that none of the flyout's controls took, until it is closing.
    virtual bool onTouchBegan(const engine::Touch& touch);
    bool isOnPanel(const engine::Touch& touch) const;
    void onEnter() override;

    /// Adds the box that the transitions move, in the middle of the screen. It fills the screen unless given a size.
    Controls::div* addRootBox();
    Controls::div* addRootBox(engine::Size size);
    /// A swallowing jelly button that does nothing once the flyout is closing.
    Controls::TouchableSprite* createButton(const std::string& image, Controls::ClickCallback onClick);
    /// The same, listed in `buttons_`; it pulses on after a finger has slid off it.
    Controls::TouchableSprite* createPulsingButton(const std::string& image, Controls::ClickCallback onClick);
    /// For other controls. A jelly tap clicks a little after its release, by when the flyout may be closing.
    std::function<void()> unlessClosing(std::function<void()> action);
    /// Hides the flyout and acts half a second later, when it has jumped out. Does nothing once it is closing.
    void hideThen(std::function<void()> action);

    virtual void updateButtons();
    /// Replaces the node's actions by the pulse.
    virtual void addEffectToButtons(Node* node);
    /// Adds the pulse to the node's actions.
    virtual void addJellyEffectToButtons(Node* sender, Node* node, engine::ui::TouchEventType type);

    /// The name in analytics events.
    std::string flyoutName_ = "not-set";
    /// The nodes that pulse.
    std::vector<engine::Ref<Node>> buttons_;
    int veilOpacity_ = kDimOpacity;
    /// The size and the centre of the area in which a tap leaves the flyout open.
    engine::Size flyoutSize_;
    engine::Vec2 flyoutPosition_;
    Common::LayerTransitionEffect hideEffect_ = Common::LayerTransitionEffect::FadeOut;

private:
    void listenToBackKey();
    bool isCovered() const;
    Controls::ClickCallback whileOpen(Controls::ClickCallback onClick);

    engine::Ref<Node> hitPanel_;
    engine::Weak<engine::Listener> backKeyListener_;
    std::function<void()> onHideCallback_;
    bool closing_ = false;
    bool closesOnBackKey_ = true;
};

}  // namespace QmApp::StoryAppCommon
