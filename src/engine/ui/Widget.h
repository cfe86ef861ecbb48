#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/TouchEventType.h"

namespace engine {
struct Touch;
}

namespace engine::ui {

class PressListener;
class ScrollView;

/// The space that a `Layout` leaves round a widget.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A node that can report presses. It swallows them, except in a scroll view, where scrolling cancels the press.
class Widget : public Node {
public:
    Widget();

    /// Off at first, except for buttons.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return press_ != nullptr; }
    /// Replaces the earlier callback.
    void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }

    const Margin& margin() const { return margin_; }
    /// Set it before the widget is added to its layout.
    void setMargin(Margin margin) { margin_ = margin; }

protected:
    virtual void onPressedChanged(bool /*pressed*/) {}

private:
    ScrollView* enclosingScrollView() const;
    bool isBeingScrolled() const;
    void finishPress(TouchEventType outcome);
    void report(TouchEventType type);

    Weak<PressListener> press_;
    TouchCallback touchCallback_;
    Margin margin_;
    bool pressed_ = false;
};

}  // namespace engine::ui
