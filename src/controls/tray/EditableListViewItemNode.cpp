#include "controls/tray/EditableListViewItemNode.h"

#include <cmath>

#include "controls/tray/EditableListView.h"
#include "engine/app/View.h"
#include "engine/ui/PressListener.h"

namespace QmApp::Controls {

using engine::Rect;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kScreenInset = 5;
constexpr float kPullDistance = 4;
// Long enough that any stroke within 45 degrees of leftwards has gone the pull distance.
constexpr float kStrokeLength = 6;

bool isPull(Vec2 move) { return move.x <= -kPullDistance && std::abs(move.y) <= -move.x; }

/// The list's box in its parent, read in the list's own space, takes in the rim of a frame that it is centred in.
/// A list that nearly touches a side of the screen also takes in the strip beside it: a finger let go there, or past
/// the window's edge beyond it, was heading for the list.
bool isOver(const engine::Node& list, Vec2 world) {
    constexpr float kNearSide = 12;
    if (list.containsWorldPoint(world) || list.boundingBox().contains(list.toLocal(world))) return true;
    const Rect box = list.worldBoundingBox();
    const Rect screen = engine::View::get().visibleRect();
    if (world.y < box.minY() || world.y > box.maxY()) return false;
    return (screen.maxX() - box.maxX() < kNearSide && world.x >= box.maxX()) ||
           (box.minX() - screen.minX() < kNearSide && world.x <= box.minX());
}

}  // namespace

EditableListViewItemNode* EditableListViewItemNode::wrapperOf(const Node* inner) {
    return inner ? dynamic_cast<EditableListViewItemNode*>(inner->parent()) : nullptr;
}

EditableListViewItemNode::EditableListViewItemNode() {
    const Rect screen = engine::View::get().visibleRect();
    dragArea_ = {screen.minX() + kScreenInset, screen.minY() + kScreenInset, screen.size.width - 2 * kScreenInset,
                 screen.size.height - 2 * kScreenInset};
    setAnchor(engine::kAnchorCentre);

    auto* press = listen<engine::ui::PressListener>(*this);
    listener_ = press;
    press->onPress = [this](const Touch& touch) { return onTouchBegan(touch); };
    press->onDrag = [this](const Touch& touch) { onTouchMoved(touch); };
    press->onRelease = press->onCancel = [this](const Touch& touch) { onTouchEnded(touch); };
}

void EditableListViewItemNode::setListNode(EditableListView* list) { list_ = list; }

void EditableListViewItemNode::removeListener() {
    if (listener_) listener_->remove();
}

bool EditableListViewItemNode::onTouchBegan(const Touch& touch) {
    const Node* inner = getInnerNode();
    if (!inner || !inner->isVisible() || inner->opacity() == 0) return false;
    // In the list the touch is shared with the scroll view, until it turns out to be a pull.
    if (listener_) listener_->swallows = dragging_;
    grabOffset_ = contentSize().centre() - toLocal(touch.location);
    strokeStart_ = touch.location;
    notify(onItemActiveInList_);
    return true;
}

void EditableListViewItemNode::onTouchMoved(const Touch& touch) {
    if (!dragging_) {
        if (!pullsOut(touch)) return;
        if (listener_) listener_->swallows = true;
        dragging_ = true;
        follow(touch.location);
        notify(onPluckToEnv_);
    }
    // After a pluck the wrapper has a new parent and a new scale.
    follow(touch.location);
}

bool EditableListViewItemNode::pullsOut(const Touch& touch) {
    // A slow finger moves a fraction of a point at a time, so its moves are also judged together, in short strokes.
    const Vec2 stroke = touch.location - strokeStart_;
    if (stroke.length() >= kStrokeLength) strokeStart_ = touch.location;
    return isPull(touch.delta()) || isPull(stroke);
}

void EditableListViewItemNode::follow(Vec2 finger) {
    if (parent() && dragArea_.contains(finger)) setPosition(parent()->toLocal(finger) + grabOffset_ * scale());
}

void EditableListViewItemNode::onTouchEnded(const Touch& touch) {
    if (dragging_ && !(list_ && isOver(*list_, touch.location))) return notify(onDropToEnv_);
    if (dragging_ && (parent() == environment_ || list_->isListItem(this))) list_->addItem(this);
    dragging_ = false;
    notify(onDropToList_);
}

void EditableListViewItemNode::notify(const Callback& callback) {
    if (Node* inner = getInnerNode(); inner && callback) callback(inner);
}

}  // namespace QmApp::Controls
