#include "engine/ui/PressListener.h"

#include "engine/input/Pointers.h"
#include "engine/scene/Node.h"

namespace engine::ui {

bool isReachable(const Node& node, Vec2 world) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->clipsChildren() && !ancestor->containsWorldPoint(world)) return false;
    }
    return node.isShown();
}

bool isTouched(const Node& node, Vec2 world) { return node.containsWorldPoint(world) && isReachable(node, world); }

PressListener::PressListener(Node& node) : target_(node) {
    onBegan = [this](const Touch& touch) { return begin(touch); };
    onMoved = [this](const Touch& touch) { move(touch); };
    onEnded = [this](const Touch& touch) { end(touch); };
    onCancelled = [this](const Touch& touch) {
        if (isFollowing(touch)) abandon();
    };
}

bool PressListener::begin(const Touch& touch) {
    // The finger may have lifted while the node was paused or out of the scene.
    if (finger_ && (finger_->id == touch.id || !Pointers::get().isDown(finger_->id))) abandon();
    if (!isTouched(target_, touch.location)) return false;
    // A second finger is not followed, but it must not fall through to what lies beneath either.
    if (finger_) return swallows;

    worldToPressed_ = target_.toWorldTransform().inverse();
    pressedArea_ = {{}, target_.contentSize()};
    hasLeft_ = false;
    if (onPress && !onPress(touch)) return false;
    finger_ = touch;
    return true;
}

void PressListener::move(const Touch& touch) {
    if (!isFollowing(touch)) return;
    finger_ = touch;
    noticeLeaving(touch);
    if (onDrag && isActive()) onDrag(touch);
}

void PressListener::end(const Touch& touch) {
    if (!isFollowing(touch)) return;
    if (!target_.isShown()) return abandon();
    finger_.reset();
    noticeLeaving(touch);
    if (onRelease) onRelease(touch);
}

void PressListener::abandon() {
    if (!finger_) return;
    const Touch last = *std::exchange(finger_, std::nullopt);
    if (onCancel) onCancel(last);
}

void PressListener::noticeLeaving(const Touch& touch) {
    if (hasLeft_ || isInside(touch)) return;
    hasLeft_ = true;
    if (onLeave) onLeave();
}

}  // namespace engine::ui
