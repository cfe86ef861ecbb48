/*
 * Runs a purchase button as a small state machine driven by taps and a timer. A released tap goes
 * through toggleExpand to one of the changeTo methods, which first calls enterState to clear the
 * old pulse and timer, then shows a message if it has one and reports to the owner's callback. The
 * balance and price set by the owner decide whether the second tap confirms.
 */
#include "storyapp/InlinePurchaseButton.h"

#include "controls/layout/QmLabel.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PressListener.h"
#include "foundation/resources/AudioManager.h"
#include "foundation/resources/Fonts.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/util/Text.h"

namespace QmApp::StoryAppCommon {
namespace {

namespace act = engine::act;
namespace Utilities = Common::Utilities;
using State = InlinePurchaseButtonState;

constexpr char plusImagePath[] =
    "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/game_page_purchase_add_button.png";
constexpr char diamondImagePath[] =
    "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/game_page_purchase_diamond.png";
constexpr char boxImagePath[] =
    "StoryApps/Tessivo/backgrounds/flyouts/purchase_flyouts/game_page_purchase_child_box.png";

/// How far the price box reaches up behind the plus.
constexpr float boxOffsetY = 8;
constexpr float kAmountSize = 12;

// Seconds without a tap after which an armed or confirmed button goes back to rest.
constexpr float resetDelay = 15;
constexpr char scheduleKey[] = "InlinePurchaseButton";

constexpr float messageTime = 0.5f;
constexpr float kMessageRise = 20;
constexpr float kMessageOutline = 1;
constexpr engine::Color kMessageOutlineColor = engine::kBlack.withAlpha(155);

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;

void play(const char* soundId) { Services::AudioManager::getInstance().playAudioFromId(soundId); }

}  // namespace

// The plus comes first because it gives the button its size, from which the price box takes its
// position. The box's z of -1 puts it behind the plus.
InlinePurchaseButton::InlinePurchaseButton() : messageNode_(Node::create()) {
    setAnchor(engine::kAnchorCentre);
    setCascadesOpacity(true);
    addChild(createAndGetPlusImage());
    boxImage_ = createAndGetBoxImage();
    addChild(boxImage_, -1);
    messageNode_->setCascadesOpacity(true);
    addChild(messageNode_);
    listenToTouches();
}

engine::Node* InlinePurchaseButton::createAndGetPlusImage() {
    auto* plusImage = engine::Sprite::create(plusImagePath);
    setContentSize(plusImage->contentSize());
    plusImage->setPosition(contentSize().centre());
    return plusImage;
}

engine::Node* InlinePurchaseButton::createAndGetBoxImage() {
    auto* box = engine::Sprite::create(boxImagePath);
    box->setCascadesOpacity(true);
    // The centre lies half a box below boxOffsetY, so the box's top edge is at y = 8 and the rest
    // hangs down, mostly outside the button's own bounds.
    box->setPosition({width() / 2, boxOffsetY - box->height() / 2});

    auto* diamondIcon = engine::Sprite::create(diamondImagePath);
    diamondIcon->setPosition({box->width() * 0.25f, box->height() / 2});
    box->addChild(diamondIcon);

    amountLabel_ = Controls::QmLabel::createBoldTextLabel("200", kAmountSize);
    amountLabel_->setPosition({box->width() * 0.75f, box->height() / 2});
    box->addChild(amountLabel_);
    return box;
}

void InlinePurchaseButton::listenToTouches() {
    auto* touchListener = listen<engine::TouchListener>();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const engine::Touch& touch) {
        using engine::ui::isTouched;
        // The price box reaches beyond the button's bounds, so it is tested separately. A touch on
        // neither is refused, and no release will follow here.
        if (!isTouched(*this, touch.location) && !isTouched(*boxImage_, touch.location)) return false;
        play("button_pressed");
        return true;
    };
    touchListener->onEnded = [this](const engine::Touch&) {
        play("button_release");
        toggleExpand();
    };
}

// Changes the label only. The price that is checked comes from setConsumableCountNeededToBuy, so
// an owner must keep the two in step.
void InlinePurchaseButton::setAmount(int diamonds) { amountLabel_->setText(Utilities::itos(diamonds)); }

void InlinePurchaseButton::toggleExpand() {
    if (state_ == State::Inactive) {
        changeToActive();
    } else if (state_ == State::Active) {
        changeToConfirmed();
    } else {
        changeToInactive();
    }
}

void InlinePurchaseButton::changeToInactive() {
    enterState(State::Inactive);
    report(State::Inactive);
}

// The pulse must start after enterState, which stops all actions on the button.
void InlinePurchaseButton::changeToActive() {
    enterState(State::Active);
    showMessage(Utilities::localized("text_tap_again_to_confirm"));
    report(State::Active);
    pulseEffect(this);
}

void InlinePurchaseButton::changeToConfirmed() {
    enterState(State::Confirmed);
    // An equal balance is enough: 200 diamonds buy at a price of 200. Until the owner sets a
    // balance it is -1, which is below even a price of 0. A refusal leaves the state at Confirmed,
    // so the next tap goes to rest and two more are needed to try again.
    if (!onClickCallback_ || consumableCountAvailable_ < consumableCountNeeded_) {
        showMessage(Utilities::localized("text_insufficient_diamonds"));
        report(State::InsufficientDiamonds);
        return;
    }
    showMessage(Utilities::format(Utilities::localized(confirmTextId_), Utilities::itos(itemsToBuy_)));
    // Lowering the button's own copy makes a repeat purchase count against what is left: 500 at a
    // price of 200 allows two, then 100 is too little. It happens before the report, so a new
    // balance set from the callback is the one that stays.
    consumableCountAvailable_ -= consumableCountNeeded_;
    report(State::Confirmed);
}

void InlinePurchaseButton::enterState(State state) {
    state_ = state;
    removePulseEffect(this);
    // Dropping the old timer gives each new state its full delay, and leaves none running at rest.
    unschedule(scheduleKey);
    if (state != State::Inactive) scheduleOnce(scheduleKey, resetDelay, [this] { changeToInactive(); });
}

void InlinePurchaseButton::report(State state) const {
    if (onClickCallback_) onClickCallback_(state);
}

void InlinePurchaseButton::showMessage(std::string text) {
    Utilities::toupper(text);
    auto* label = Controls::QmLabel::createBoldTextLabel(text, Common::Fonts::kBodyTextSize);
    // It rises across the picture of whatever is being bought.
    label->setOutline(kMessageOutlineColor, kMessageOutline);

    // A quick second tap can find the last message still moving, so its label, actions, position
    // and opacity are all reset.
    messageNode_->removeAllChildren();
    messageNode_->stopAllActions();
    messageNode_->addChild(label);
    messageNode_->setPosition(contentSize().centre());
    messageNode_->setOpacity(0);
    // With messageTime at 0.5 the rise takes 1 second and the fades 0.1 + 1 + 0.1 = 1.2, so the
    // text stands still for its last moments.
    messageNode_->run(act::together({
        act::moveBy(2 * messageTime, {0, kMessageRise}),
        act::sequence({act::fadeIn(messageTime / 5), act::delay(2 * messageTime), act::fadeOut(messageTime / 5)}),
    }));
}

void InlinePurchaseButton::pulseEffect(Node* node) {
    const float scale = node->scale();
    node->run(act::forever(
        act::sequence({act::scaleTo(kPulseSeconds, scale * kPulseScale), act::scaleTo(kPulseSeconds, scale)})));
}

// Stops every action on the node, not just the pulse, and takes 1 as the scale at rest, so a
// different scale set on the button is lost at the next change of state.
void InlinePurchaseButton::removePulseEffect(Node* node) {
    node->stopAllActions();
    node->setScale(1);
}

}  // namespace QmApp::StoryAppCommon
