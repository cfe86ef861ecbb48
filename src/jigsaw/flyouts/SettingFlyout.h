#pragma once

#include "engine/core/Subscription.h"
#include "foundation/services/Promise.h"
#include "storyapp/FlyoutBase.h"

namespace engine {
class Label;
}

namespace QmApp::Controls {
class MessageBox;
}

namespace QmApp::JigsawCommon {

/// The sound and music switches, the promo code, rating, sharing, the login, and the links to the maker's pages.
class SettingFlyout : public StoryAppCommon::FlyoutBase {
public:
    using TouchEventType = engine::ui::TouchEventType;
    enum class Toggle { Sound = 0, Music = 1, Hint = 2 };

    static SettingFlyout* create() { return build<SettingFlyout>(); }
    SettingFlyout();

    /// For the sister apps' settings: no button here leads to these.
    static void theTeamSettingCallback(Node*, TouchEventType) {}
    static void emailSettingCallback(Node*, TouchEventType) {}
    static void hintSettingCallback(Node* sender, TouchEventType type);
    /// Only the hint toggle is kept here; any other reads as on.
    static bool getSettingsToggleState(Toggle toggle);

protected:
    void loadUiControls() override;
    void willHide() override;

private:
    struct Row {
        Controls::div* box;
        engine::Label* label;
    };

    void createLayout();
    Controls::div* createMusicMenu(engine::Size size);
    Controls::div* createSocialMenu(engine::Size size);
    Row createRow(const std::string& image, const std::string& textId, std::function<void()> onTap);
    static Controls::div* createDiamondExchangeInfosprite(int diamonds);
    Controls::div* createFollowMenu(engine::Size size);

    static void soundSettingCallback();
    static void musicSettingCallback();
    static void rateUsSettingCallback();
    void facebookShareCallback();
    void facebookLoginCallback();
    void onLoginCompleted();
    void showLoginState();

    void registerEvents();
    void promocodeCallback();
    void disablePromoCodeButton();
    void enablePromoCodeButton();

    engine::Ref<Controls::TouchableSprite> promoCodeButton_;
    /// The promo-code box that this flyout opened; it goes when the flyout goes.
    engine::Weak<Controls::MessageBox> promoBox_;
    engine::Ref<engine::Label> loginLabel_;
    /// The bubbles that announce a reward which is still to be earned.
    engine::Weak<Node> loginBubble_;
    engine::Weak<Node> shareBubble_;
    Common::PendingRequest login_;
    engine::Subscription loginEnded_;
};

}  // namespace QmApp::JigsawCommon
