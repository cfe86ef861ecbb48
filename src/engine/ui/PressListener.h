#pragma once

#include <optional>

#include "engine/input/Listeners.h"

namespace engine::ui {

/// Whether a touch at a world point can get to the node: it is shown, and no ancestor clips that point away.
bool isReachable(const Node& node, Vec2 world);
/// Whether the point is reachable and lies on the node.
bool isTouched(const Node& node, Vec2 world);

/// Follows one finger at a time that presses on a node, where the node can be seen:
///     auto* press = listen<ui::PressListener>(*this);
///
/// "Inside" means the place that the node took up on the screen at the press, so a control that shrinks under the
/// finger does not slip out from under it.
class PressListener : public TouchListener {
public:
    explicit PressListener(Node& node);

    /// Returns whether to take the press; without it, every press is taken.
    std::function<bool(const Touch&)> onPress;
    std::function<void(const Touch&)> onDrag;
    /// The finger is outside for the first time.
    std::function<void()> onLeave;
    /// Every press that was taken ends in one of these two. Hiding the node turns its release into a cancel.
    std::function<void(const Touch&)> onRelease;
    std::function<void(const Touch&)> onCancel;

    /// Cancels the press under way, if any.
    void abandon();

    bool hasLeft() const { return hasLeft_; }
    bool isInside(const Touch& touch) const { return pressedArea_.contains(toPressedSpace(touch.location)); }
    /// A world point in the node's own space, as that was at the press.
    Vec2 toPressedSpace(Vec2 world) const { return worldToPressed_.apply(world); }

private:
    bool begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    bool isFollowing(const Touch& touch) const { return finger_ && finger_->id == touch.id; }
    void noticeLeaving(const Touch& touch);

    Node& target_;
    std::optional<Touch> finger_;
    Transform worldToPressed_;
    Rect pressedArea_;
    bool hasLeft_ = false;
};

}  // namespace engine::ui
