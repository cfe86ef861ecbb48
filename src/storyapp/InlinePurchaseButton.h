#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

namespace QmApp::StoryAppCommon {

/// The button itself is only ever in one of the first three.
enum class InlinePurchaseButtonState { Inactive = 0, Active = 1, Confirmed = 2, InsufficientDiamonds = 3 };

/// A plus with a price under it, which takes two taps to spend diamonds: the first arms it and the second confirms.
/// A third tap, or a while without one, puts it back to rest. It only reports; its owner changes the balances.
class InlinePurchaseButton : public engine::Node {
public:
    using Callback = std::function<void(InlinePurchaseButtonState)>;

    static InlinePurchaseButton* create() { return engine::make<InlinePurchaseButton>(); }
    InlinePurchaseButton();

    /// The price, and the diamonds that the player has.
    void setConsumableCountNeededToBuy(int diamonds) { consumableCountNeeded_ = diamonds; }
    void setConsumableCountAvailableToBuy(int diamonds) { consumableCountAvailable_ = diamonds; }
    /// The price as it is shown.
    void setAmount(int diamonds);
    /// The key of the message that confirms a purchase, and the number that fills its "{0}".
    void setOnConfirmTextId(std::string key) { confirmTextId_ = std::move(key); }
    void setItemsToBuy(int items) { itemsToBuy_ = items; }
    /// Hears every change of state. Nothing is confirmed without it.
    void onClick(Callback callback) { onClickCallback_ = std::move(callback); }

private:
    Node* createAndGetPlusImage();
    Node* createAndGetBoxImage();
    void listenToTouches();

    void toggleExpand();
    void changeToInactive();
    void changeToActive();
    void changeToConfirmed();
    void enterState(InlinePurchaseButtonState state);
    void report(InlinePurchaseButtonState state) const;

    void showMessage(std::string text);
    static void pulseEffect(Node* node);
    static void removePulseEffect(Node* node);

    engine::Ref<Node> boxImage_;
    engine::Ref<engine::Label> amountLabel_;
    engine::Ref<Node> messageNode_;
    int itemsToBuy_ = 0;
    int consumableCountNeeded_ = 0;
    int consumableCountAvailable_ = -1;
    std::string confirmTextId_ = "text_added_items_format";
    InlinePurchaseButtonState state_ = InlinePurchaseButtonState::Inactive;
    Callback onClickCallback_;
};

}  // namespace QmApp::StoryAppCommon
