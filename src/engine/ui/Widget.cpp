/*
 * Turns the raw touches of a PressListener into the four TouchEventType reports. The listener's
 * handlers set pressed_ on a press, and finishPress() clears it, so a press yields one Began and
 * at most one ending, whichever handler gets there first.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/PressListener.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget::Widget() { setCascadesOpacity(true); }

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    // The listener goes first, so isTouchEnabled() is already false when the callback hears
    // Cancelled.
    if (!enabled) {
        press_->remove();
        press_.reset();
        finishPress(TouchEventType::Cancelled);
        return;
    }
    auto* press = listen<PressListener>(*this);
    press_ = press;
    press->onPress = [this, press](const Touch&) {
        // Decided anew at each press, since the widget may have moved in or out of a scroll view.
        press->swallows = enclosingScrollView() == nullptr;
        pressed_ = true;
        onPressedChanged(true);
        report(TouchEventType::Began);
        return true;
    };
    press->onDrag = [this, press](const Touch& touch) {
        if (isBeingScrolled()) finishPress(TouchEventType::Cancelled);
        if (!pressed_) return;
        onPressedChanged(press->isInside(touch));
        report(TouchEventType::Moved);
    };
    press->onRelease = [this, press](const Touch& touch) {
        finishPress(press->isInside(touch) && !isBeingScrolled() ? TouchEventType::Ended : TouchEventType::Cancelled);
    };
    press->onCancel = [this](const Touch&) { finishPress(TouchEventType::Cancelled); };
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

bool Widget::isBeingScrolled() const {
    const ScrollView* view = enclosingScrollView();
    return view && view->isDragging();
}

void Widget::finishPress(TouchEventType outcome) {
    if (!std::exchange(pressed_, false)) return;
    onPressedChanged(false);
    report(outcome);
}

void Widget::report(TouchEventType type) {
    // Calls a copy, because the callback may replace itself through setTouchCallback() while it
    // runs.
    if (const auto callback = touchCallback_) callback(this, type);
}

}  // namespace engine::ui
