#pragma once

#include "jigsaw/flyouts/store/ConsumableOffer.h"
#include "storyapp/FlyoutBase.h"

namespace engine {
class Label;
}

namespace QmApp::JigsawCommon {

/// Offers lives or hints for diamonds to a player who has run out on the game page, with the best free offer under
/// them. Nothing closes it but its owner, who hears its menu, store and play buttons.
class ConsumableUpdateFlyout : public StoryAppCommon::FlyoutBase {
public:
    using Callback = Controls::ClickCallback;

    static ConsumableUpdateFlyout* create(ConsumableUpdateFlyoutType type, Callback menu, Callback store,
                                          Callback play) {
        return build<ConsumableUpdateFlyout>(type, std::move(menu), std::move(store), std::move(play));
    }
    ConsumableUpdateFlyout(ConsumableUpdateFlyoutType type, Callback menu, Callback store, Callback play);

    void setTitle(const std::string& text);

protected:
    void loadUiControls() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    virtual Controls::div* createActionMenu(engine::Size size);

    static constexpr char storeImageUri[] = "game_page_purchase_cart_icon.png";

    Callback menuCallback_;
    Callback storeCallback_;
    Callback playCallback_;

private:
    Node* createHeader();
    Node* createPurchaseDiv() const;

    ConsumableUpdateFlyoutType type_;
    engine::Ref<engine::Label> titleLabel_;
};

/// The same offer on the map. It has the store button alone, and a tap outside its panel closes it.
class LivesHintsExchangeFlyout : public ConsumableUpdateFlyout {
public:
    static LivesHintsExchangeFlyout* create(ConsumableUpdateFlyoutType type, Callback close, Callback store,
                                            Callback play) {
        return build<LivesHintsExchangeFlyout>(type, std::move(close), std::move(store), std::move(play));
    }
    LivesHintsExchangeFlyout(ConsumableUpdateFlyoutType type, Callback close, Callback store, Callback play);

protected:
    bool onTouchBegan(const engine::Touch& touch) override { return FlyoutBase::onTouchBegan(touch); }
    Controls::div* createActionMenu(engine::Size size) override;
};

}  // namespace QmApp::JigsawCommon
