#pragma once

#include "ads/promo/PromoCodeHelper.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace QmApp::Controls {
class div;
class TextFieldNode;
}  // namespace QmApp::Controls

namespace QmApp::Common {

/// The panel in which a promo code is typed and redeemed. It shows every outcome itself. Show it in a `MessageBox`
/// with the two keys below, and the keyboard opens and closes with the box.
class PromoCode : public engine::Node {
public:
    using ValidCallback = PromoCodeHelper::ValidCallback;
    using InvalidCallback = PromoCodeHelper::MessageCallback;

    static constexpr char textbox[] = "StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts/promo_code_text_box.png";
    static constexpr char redeem_button[] =
        "StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts/promocode_redeem_button.png";
    static constexpr char promocode_messagebox_onload_event_id[] = "setting_flyout_promocode_onload";
    static constexpr char promocode_messagebox_onhide_event_id[] = "setting_flyout_promocode_onhide";

    /// The service has spent a code once it accepts it, so `onValid` runs even when the panel and its owner have gone
    /// by then: it must not capture either. `onInvalid` is never called.
    static PromoCode* create(ValidCallback onValid, InvalidCallback onInvalid) {
        return engine::make<PromoCode>(std::move(onValid), std::move(onInvalid));
    }
    PromoCode(ValidCallback onValid, InvalidCallback onInvalid);

    void attachTextBoxWithIME();
    void detachTextBoxFromIME();

private:
    void createContainer();
    void createLayout();
    void registerEvents();

    void submitPromoCodeDataToServer();
    void validPromoCodeCallback();
    void invalidPromoCodeCallback(const std::string& messageKey);
    void lockCurrentWindow();
    void unlockCurrentWindows();

    ValidCallback onValidCallback_;
    InvalidCallback onInvalidCallback_;
    engine::Ref<Controls::div> container_;
    engine::Ref<Controls::TextFieldNode> textBox_;
    engine::Ref<engine::Label> statusLabel_;
    engine::Ref<Node> busyOverlay_;
    bool wasShown_ = false;
};

}  // namespace QmApp::Common
