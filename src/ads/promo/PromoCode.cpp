/*
 * Builds a panel with a status line, a text box and a redeem button, and takes one promo code at a
 * time through `PromoCodeHelper`. A tap checks the text, covers the panel with a busy overlay and
 * sends the code. The answer comes back through one of two handlers, which writes the outcome into
 * the status line and takes the overlay away. The overlay's reference also serves as the busy
 * flag, so locking and unlocking must stay paired.
 */
#include "ads/promo/PromoCode.h"

#include "controls/TextFieldNode.h"
#include "controls/buttons/TouchableSprite.h"
#include "controls/dialogs/MessageBox.h"
#include "controls/layout/QmLabel.h"
#include "controls/layout/div.h"
#include "engine/app/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RadialProgress.h"
#include "foundation/resources/ResourceLoader.h"

namespace QmApp::Common {
namespace {

using Controls::TouchableSprite;
using engine::Size;

constexpr char kSpinnerImage[] = "StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts/promocode_loading.png";
constexpr float kSpinSeconds = 2;
constexpr float kFontSize = 12;
// Dark enough to read on the pale box, as the other dialogs' texts are.
constexpr engine::Color kTextColor{0, 102, 68};
constexpr float kSidePadding = 10;
constexpr float kBottomPadding = 20;
// Keeps the button's word off its rounded ends.
constexpr float kCaptionPadding = 6;

engine::Label* createText(const std::string& text) {
    auto* label = Controls::QmLabel::createBoldTextLabel(text, kFontSize);
    label->setColor(kTextColor);
    return label;
}

}  // namespace

PromoCode::PromoCode(ValidCallback onValid, InvalidCallback onInvalid)
    : onValidCallback_(std::move(onValid)), onInvalidCallback_(std::move(onInvalid)) {
    // The order matters: the layout adds its rows to the container, and the show event needs the
    // text box to exist.
    createContainer();
    createLayout();
    registerEvents();
}

void PromoCode::attachTextBoxWithIME() { textBox_->attachTextBoxWithIME(); }

void PromoCode::detachTextBoxFromIME() { textBox_->detachTextBoxFromIME(); }

void PromoCode::createContainer() {
    const Size visible = engine::View::get().visibleSize();
    // The panel takes its size from the view: 1000 by 600 gives 500 by 120, and the rows in
    // `createLayout` are then 84 and 24 high.
    setContentSize({visible.width * 0.5f, visible.height * 0.2f});
    container_ = Controls::div::create(contentSize());
    container_->setPosition(contentSize().centre());
    container_->setPadding(0, kSidePadding, kBottomPadding, kSidePadding);
    addChild(container_);
}

void PromoCode::createLayout() {
    auto* entryRow = Controls::div::create({width(), height() * 0.7f});
    auto* statusRow = Controls::div::create({width(), height() * 0.2f});
    // The status line heads the panel, as its title.
    container_->addChildToTop(statusRow);
    container_->addChildToTop(entryRow);

    textBox_ = Controls::TextFieldNode::create(Utilities::localized("text_box_promo_code"), kFontSize, textbox);
    entryRow->addChildToLeft(textBox_);

    auto* redeem = TouchableSprite::createJelly(redeem_button, [this] { submitPromoCodeDataToServer(); });
    auto* caption = createText(Utilities::localized("button_text_redeem_promo_code"));
    // Both ends are kept free, so a button 100 wide leaves 88 for the text.
    caption->setMaxWidth(redeem->width() - 2 * kCaptionPadding);
    caption->setPosition(redeem->contentSize().centre());
    redeem->addChild(caption);
    entryRow->addChildToRight(redeem);

    // Starts as the prompt; the outcome of each attempt later replaces this text.
    statusLabel_ = createText(Utilities::localized("text_redeem_promo_code"));
    statusLabel_->setMaxWidth(width());
    statusRow->addChildInCenter(statusLabel_);
}

void PromoCode::registerEvents() {
    using Controls::MessageBox;
    // Every panel's box raises the same event, and a closed box lingers: it must not take the next one's keyboard.
    listen<engine::EventListener>(MessageBox::showEventName(promocode_messagebox_onload_event_id),
                                  [this](const engine::Event&) {
                                      // `std::exchange` returns the old value, so the first show
                                      // event opens the keyboard and later ones do nothing.
                                      if (!std::exchange(wasShown_, true)) attachTextBoxWithIME();
                                  });
    listen<engine::EventListener>(MessageBox::hideEventName(promocode_messagebox_onhide_event_id),
                                  [this](const engine::Event&) { detachTextBoxFromIME(); });
}

void PromoCode::submitPromoCodeDataToServer() {
    // The button clicks a little after its release, so a quick second tap gets in ahead of the overlay.
    if (busyOverlay_) return;
    const std::string code = textBox_->getTextFromTextBox();
    // An empty code is never sent, and the panel stays unlocked for another try.
    if (code.empty()) {
        textBox_->showWarning();
        return;
    }
    // Must come before the request, because both outcomes end in `unlockCurrentWindows`, which
    // needs the overlay to be there.
    lockCurrentWindow();
    // The first handler owns a copy of `onValid` and holds the panel weakly, so an accepted code
    // is still passed on after the panel has gone. The second touches the panel's own nodes and is
    // therefore tied to its life.
    PromoCodeHelper::getInstance().applyPromoCode(
        code,
        [panel = engine::Weak{this}, onValid = onValidCallback_](const std::string& reward, const std::string& id) {
            // A missing or refusing `onValid` gives false. The helper then reports the code as
            // invalid through the second handler, which does the unlocking, so the panel must not
            // be unlocked here as well.
            if (!onValid || !onValid(reward, id)) return false;
            if (panel) panel->validPromoCodeCallback();
            return true;
        },
        engine::whileAlive(this, [this](const std::string& messageKey) { invalidPromoCodeCallback(messageKey); }));
}

// The typed code stays in the box, unlike after a failure.
void PromoCode::validPromoCodeCallback() {
    statusLabel_->setText(Utilities::localized("consumer_request_valid_promocode"));
    unlockCurrentWindows();
}

// `messageKey` is a key for `localized`, not a text to show. The box is emptied after a network
// error too, so the code must be typed again.
void PromoCode::invalidPromoCodeCallback(const std::string& messageKey) {
    statusLabel_->setText(Utilities::localized(messageKey));
    textBox_->removeTextFromTextBox();
    unlockCurrentWindows();
}

// The overlay is as large as the panel and lies on top of its other children. Keeping it in
// `busyOverlay_` is what makes `submitPromoCodeDataToServer` turn further taps away.
void PromoCode::lockCurrentWindow() {
    busyOverlay_ = TouchableSprite::create(true, Controls::SpriteTouchEffect::Normal);
    busyOverlay_->setContentSize(contentSize());
    busyOverlay_->setPosition(contentSize().centre());
    addChild(busyOverlay_, engine::kTopZ);

    auto* glass = engine::ColorLayer::create(engine::kTransparent, contentSize());
    busyOverlay_->addChild(glass);
    auto* spinner = engine::RadialProgress::create(kSpinnerImage);
    spinner->setPosition(contentSize().centre());
    // Sweeps from 0 to 100 percent in two seconds, again and again, until the overlay is removed.
    spinner->run(engine::act::forever(engine::RadialProgress::sweep(kSpinSeconds, 0, 100)));
    glass->addChild(spinner, engine::kTopZ);
}

// Needs a preceding `lockCurrentWindow`, as the reference is used without a test. Resetting it
// lets the next code be submitted.
void PromoCode::unlockCurrentWindows() {
    busyOverlay_->removeFromParent();
    busyOverlay_.reset();
}

}  // namespace QmApp::Common
