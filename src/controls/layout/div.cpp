/*
 * Packs children against the edges of a box and turns the box into a button. Each packing call
 * computes a position from the size, paddings and used space of that moment, so later changes move
 * nothing that is already packed, and the order of calls is the order of the children. For clicks
 * the box holds at most one press listener, while the callback is stored apart from it, so clicks
 * can be paused and resumed.
 */
#include "controls/layout/div.h"

#include "controls/buttons/Jelly.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PressListener.h"

namespace QmApp::Controls {

using engine::Touch;
using engine::Vec2;

namespace {

// Lies below children with the default z, whenever they were added.
constexpr int kBackgroundZ = -2;
constexpr float kRestingScale = 1;

}  // namespace

div::div(engine::Size size) {
    setAnchor(engine::kAnchorCentre);
    Node::setContentSize(size);
}

void div::addChildToLeft(Node* child, int downOffset) {
    pack(child, {takeFromLeft(child->boundingBox().size.width), paddedCentre().y - downOffset});
}

void div::addChildToLeftBottom(Node* child) {
    const engine::Size size = child->boundingBox().size;
    pack(child, {takeFromLeft(size.width), size.height / 2 - (padding_.top - padding_.bottom)});
}

void div::addChildToRight(Node* child, int downOffset) {
    pack(child, {takeFromRight(child->width()), paddedCentre().y - downOffset});
}

void div::addChildToRightBottom(Node* child) {
    pack(child, {takeFromRight(child->width()), child->height() / 2 - (padding_.top - padding_.bottom)});
}

void div::addChildToTop(Node* child) {
    // The position must be taken before the used space grows. In a box 100 high with a top padding
    // of 10, a first child 20 high is centred at 80.
    pack(child, {paddedCentre().x, height() - child->height() / 2 - (used_.top + padding_.top)});
    used_.top += child->height() + itemMargin_.y;
}

void div::addChildToBottom(Node* child) {
    pack(child, {paddedCentre().x, used_.bottom + padding_.bottom + child->height() / 2});
    used_.bottom += child->height() + itemMargin_.y;
}

void div::addChildInCenter(Node* child) { pack(child, paddedCentre()); }

void div::addChildToTopRightCorner(Node* child) { pack(child, {width(), height()}); }

void div::setBackground(Node* background) { pack(background, contentSize().centre()); }

Vec2 div::paddedCentre() const {
    return contentSize().centre() - Vec2{padding_.right - padding_.left, padding_.top - padding_.bottom};
}

// Reserves the child's width plus the gap and returns the x of the child's centre. With a left
// padding of 10 and a gap of 5, two children 40 wide land at 30 and 75: exchange hands back the
// old used space, first 0 and then 45.
float div::takeFromLeft(float width) {
    return std::exchange(used_.left, used_.left + width + itemMargin_.x) + padding_.left + width / 2;
}

float div::takeFromRight(float width) {
    return this->width() - std::exchange(used_.right, used_.right + width + itemMargin_.x) - padding_.right - width / 2;
}

void div::pack(Node* child, Vec2 position) {
    child->setAnchor(engine::kAnchorCentre);
    child->setPosition(position);
    addChild(child);
}

void div::setColor(engine::Color color) {
    // The layer is made once; later calls only recolour it.
    if (!background_) {
        background_ = engine::ColorLayer::create(engine::kWhite, contentSize());
        addChild(background_, kBackgroundZ);
    }
    background_->setColor(color);
}

void div::reset() {
    used_ = padding_ = {};
    itemMargin_ = {};
    background_.reset();
}

void div::onClick(std::function<void()> callback) {
    if (!callback && !listener_) return;
    clickCallback_ = std::move(callback);
    // Needed even when a new callback follows, because resumeClickProcessing does nothing while a
    // listener exists, such as one from enableTouchBehavior.
    pauseClickProcessing();
    if (clickCallback_) resumeClickProcessing();
}

// Leaves clickCallback_ in place, so that resumeClickProcessing can bring the same button back.
void div::pauseClickProcessing() {
    if (!listener_) return;
    // A press that is cut short here would otherwise leave the box shrunk.
    listener_->abandon();
    listener_->remove();
    listener_.reset();
}

void div::resumeClickProcessing() {
    if (listener_) return;
    auto* press = listenForPresses();
    press->onPress = [this](const Touch&) {
        Jelly::press(*this, kRestingScale);
        return true;
    };
    press->onLeave = [this] { Jelly::recover(*this, kRestingScale); };
    press->onCancel = [this](const Touch&) { Jelly::recover(*this, kRestingScale); };
    press->onRelease = [this, press](const Touch& touch) {
        if (!press->isInside(touch)) return;
        // A press that left the box has already recovered its scale in onLeave, so it skips the
        // release wobble but still clicks if it ends inside.
        if (!press->hasLeft()) Jelly::release(*this, kRestingScale);
        // The callback is looked up after the delay, so one that is set in the meantime is the one
        // called.
        runAfter(Jelly::kClickDelay, [this] { clickHandler(); });
    };
}

void div::enableTouchBehavior() {
    listenForPresses()->onRelease = [this](const Touch&) { clickHandler(); };
}

// Drops the previous listener first, so that a touch is not handled twice.
engine::ui::PressListener* div::listenForPresses() {
    pauseClickProcessing();
    listener_ = listen<engine::ui::PressListener>(*this);
    listener_->swallows = true;
    return listener_;
}

void div::clickHandler() {
    // Runs a copy, since the callback may replace clickCallback_ through onClick while it is still
    // running.
    if (const auto callback = clickCallback_) callback();
}

}  // namespace QmApp::Controls
