/*
 * Builds a box, fills it, hangs it on the running scene and slides it down, then takes it away
 * again. The container comes first, in the constructor, because text and nodes are measured
 * against it and centred in it. Content has to be in place before the slide starts, since its
 * height helps to set how far the box travels. A timer, the close button and the back key all end
 * in `hide`, which leads to `dispose` after a delay.
 */
#include "controls/dialogs/MessageBox.h"

#include <algorithm>

#include "controls/buttons/TouchableSprite.h"
#include "controls/layout/QmLabel.h"
#include "controls/layout/div.h"
#include "engine/action/Actions.h"
#include "engine/app/Director.h"
#include "engine/app/View.h"
#include "engine/input/Events.h"
#include "engine/ui/PressListener.h"
#include "foundation/util/Text.h"

namespace QmApp::Controls {

using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr char kBackgroundImage[] = "StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts/promocode_background.png";
constexpr char kCloseImage[] = "StoryApps/Tessivo/backgrounds/flyouts/promocode_flyouts/promocode_close_button.png";
constexpr char kAutoHideKey[] = "MessageBoxScheduler";
constexpr float kSlideSeconds = 0.5f;
constexpr float kLingerSeconds = 1.3f;
constexpr float kTextSize = 18;
// The background is pale, so white text needs an edge.
constexpr engine::Color kTextOutline{110, 62, 24};
constexpr float kTextOutlineWidth = 1.5f;
constexpr float kRimClearance = 8;
constexpr float kCloseButtonInset = 20;

}  // namespace

std::string MessageBox::showEventName(const std::string& showKey) {
    // The two prefixes differ, so one key can serve for both events: "promo" gives
    // "message_box_on_show_event_id_promo" here and a separate name for hiding. Boxes that share a
    // key raise the same event.
    return Common::Utilities::format("message_box_on_show_event_id_{0}", showKey);
}

std::string MessageBox::hideEventName(const std::string& hideKey) {
    return Common::Utilities::format("message_box_on_hide_event_id_{0}", hideKey);
}

MessageBox* MessageBox::showMessageBox(const std::string& text, const std::string& showKey, const std::string& hideKey,
                                       MessageBoxType type) {
    MessageBox* box = create(showKey, hideKey, type);
    box->addMessage(text);
    loadMessageBoxToUI(box);
    box->show();
    // The box removes itself, so the pointer is for short use: an AutoHide box is disposed of
    // about 6.8 s after this (5 s shown, then 1.8 s to go).
    return box;
}

MessageBox* MessageBox::showMessageBoxWithExternalObject(Node* node, const std::string& showKey,
                                                         const std::string& hideKey, MessageBoxType type) {
    MessageBox* box = create(showKey, hideKey, type);
    box->addObject(node);
    loadMessageBoxToUI(box);
    box->show();
    return box;
}

MessageBox::MessageBox(const std::string& showKey, const std::string& hideKey, MessageBoxType type)
    : showEvent_(showEventName(showKey)), hideEvent_(hideEventName(hideKey)), type_(type) {
    createMessageBoxContainer();
}

void MessageBox::createMessageBoxContainer() {
    auto* background = engine::Sprite::create(kBackgroundImage);
    container_ = div::create(background->contentSize());
    container_->setBackground(background);
    container_->setPosition(hiddenPosition());
    // A tap on the box must not press, or close, what the box covers.
    container_->listen<engine::ui::PressListener>(*container_)->swallows = true;
    addChild(container_);
}

Vec2 MessageBox::hiddenPosition() const {
    const engine::Rect screen = engine::View::get().visibleRect();
    // Half a height above the top edge, so the box's lower edge just touches it. With the top at
    // 600 and a height of 200 the middle is at 700; a drop of 200 brings it to 500, and the box
    // fills 400 to 600.
    return {screen.centre().x, screen.maxY() + container_->height() / 2};
}

void MessageBox::addMessage(const std::string& text) {
    engine::Label* label = QmLabel::createTextLabel(text, kTextSize);
    // The width limit is set before the height is read below, because wrapping changes the height.
    label->setMaxWidth(container_->width() - 4 * kCloseButtonInset);
    label->setOutline(kTextOutline, kTextOutlineWidth);
    div* line = div::create({label->width(), label->height() + 2 * kRimClearance});
    line->addChildInCenter(label);
    addObject(line);
}

void MessageBox::addObject(Node* node) {
    container_->addChildInCenter(node);
    // The last object added decides the height, and a second one lands in the same middle as the
    // first. The cast drops the fraction, so 57.6 counts as 57.
    contentHeight_ = static_cast<int>(node->height());
}

void MessageBox::loadMessageBoxToUI(MessageBox* box) {
    if (engine::Scene* scene = engine::Director::get().runningScene()) scene->addChild(box, engine::kTopZ);
}

void MessageBox::show() {
    // The whole box comes into view, so that nothing on it is cut off by the top of the screen.
    const float drop = std::max(container_->height(), static_cast<float>(contentHeight_));
    container_->run(act::moveTo(kSlideSeconds, hiddenPosition() - Vec2{0, drop}));
    if (type_ == MessageBoxType::AutoHide) {
        // The time runs from the start of the slide, so the half second of sliding in is part of
        // it.
        scheduleOnce(kAutoHideKey, static_cast<float>(getMessageBoxDurationInSeconds()), [this] { hide(); });
    } else {
        addCloseButton();
        closeOnBackKey();
    }
    engine::Events::get().raise(showEvent_);
}

void MessageBox::addCloseButton() {
    auto* button = TouchableSprite::createJelly(kCloseImage, [this] { hide(); });
    // In the box's top right-hand corner, within its rim: the whole box is in view, and a button on its lower edge
    // would hang over whatever lies below it.
    button->setPosition({container_->width() - kCloseButtonInset, container_->height() - kCloseButtonInset});
    container_->addChild(button);
}

void MessageBox::closeOnBackKey() {
    // Bound to the box, which lies above whatever opened it, so that it hears the key first.
    listen<engine::KeyListener>()->onReleased = [this](engine::KeyEvent& event) {
        // While the box is going, the key is left unstopped, so a second press passes on to other
        // listeners.
        if (event.key != engine::Key::Back || hiding_) return;
        event.stop();
        hide();
    };
}

void MessageBox::hide() {
    // The flag is never cleared, so a box goes once, and the timer and a tap cannot both raise the
    // event or schedule the disposal.
    if (std::exchange(hiding_, true)) return;
    // Stops a slide that is still coming down, which would fight the one going up. The target is
    // absolute, so leaving from halfway works too.
    container_->stopAllActions();
    container_->run(act::moveTo(kSlideSeconds, hiddenPosition()));
    runAfter(kSlideSeconds + kLingerSeconds, [this] { dispose(); });
    engine::Events::get().raise(hideEvent_);
}

void MessageBox::dispose() {
    removeAllChildren();
    // Detaching comes last, so nothing of the box is touched after its parent lets go of it.
    removeFromParent();
}

}  // namespace QmApp::Controls
