/*
 * Keeps the scene graph: each node's place, its children in drawing order, and its entry into and
 * exit from the running scene. Setters only mark the transform as stale, and the next reader
 * rebuilds it; world transforms are multiplied up through the parents at each call. Adding and
 * removing children passes the running state down the subtree, calling the subclasses' hooks on
 * the way. Actions and schedules go to a Timeline that is made on first use.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"
#include "engine/action/Timeline.h"
#include "engine/core/Log.h"
#include "engine/input/Listeners.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A listener or child may outlive this node through another Ref, so the plain pointers back to
    // it are cleared.
    for (const auto& listener : listeners_) {
        listener->node_ = nullptr;
        listener->removed_ = true;
    }
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setPlacedByAnchor(bool byAnchor) {
    placedByAnchor_ = byAnchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scale_ = {scaleX, scaleY};
    transformStale_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

Rect Node::boundingBox() const { return toParentTransform().apply(Rect{{}, contentSize_}); }

Rect Node::worldBoundingBox() const { return toWorldTransform().apply(Rect{{}, contentSize_}); }

const Transform& Node::toParentTransform() const {
    if (!transformStale_) return transform_;
    transformStale_ = false;

    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    transform_ = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y, 0, 0};
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The shift is worked out while tx and ty are still 0, so that apply only turns and scales the
    // pivot. Take a size of 100 by 50, a centre anchor, a scale of 2 and a position of (200, 100):
    // the pivot (50, 25) goes to (100, 50). Placed by anchor, the shift is (100, 50); placed by
    // the corner, it is (150, 75), which leaves the centre where it would be unscaled.
    const Vec2 shift = position_ + ((placedByAnchor_ ? Vec2{} : pivot) - transform_.apply(pivot));
    transform_.tx = shift.x;
    transform_.ty = shift.y;
    return transform_;
}

Transform Node::toWorldTransform() const {
    // The node's own transform applies first, then its parent's, and so on up to the root.
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const { return running_ && visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

void Node::setAttachment(const std::type_info& type, std::shared_ptr<void> value) {
    // Types are compared by value, because one type may have several type_info objects. A
    // reference that an earlier attach returned for this type ends with the old value.
    std::erase_if(attachments_, [&](const Attachment& each) { return *each.type == type; });
    attachments_.push_back({&type, std::move(value)});
}

void* Node::findAttachment(const std::type_info& type) const {
    const auto found = std::ranges::find_if(attachments_, [&](const Attachment& each) { return *each.type == type; });
    return found == attachments_.end() ? nullptr : found->value.get();
}

// A null child is passed on, so that the overload logs it.
void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0); }

void Node::addChild(Node* child, int z) {
    // The walk starts at this node, so a node cannot become its own child either; a cycle would
    // make the recursive walks endless.
    const Node* ancestor = this;
    while (ancestor && ancestor != child) ancestor = ancestor->parent_;
    if (!child || ancestor) {
        logError("Node::addChild: the child is %s", child ? "an ancestor of its parent" : "null");
        return;
    }
    // Without clean-up the child keeps its actions, and removeChild holds it for the frame, so it
    // survives losing its old parent's Ref. A child already under this node leaves and enters
    // again.
    child->removeFromParent(false);
    child->parent_ = this;
    child->z_ = z;
    insertInOrder(child);
    if (running_) child->enter();
}

void Node::insertInOrder(Node* child) {
    // The place is after the last equal z: a new 1 among 0, 1, 1, 2 goes just before the 2.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& each) { return each->z_; });
    children_.insert(place, child);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent_ != this) return;
    // The list may own the last Ref, so the child is held before it is erased. It is detached
    // before exit, so its onExit already sees no parent.
    holdForFrame(child);
    std::erase(children_, child);
    child->parent_ = nullptr;
    child->exit();
    if (cleanUp) child->cleanUpSubtree();
}

void Node::removeAllChildren(bool cleanUp) {
    // The loop runs over a copy, because removeChild changes the list. A child that a callback has
    // already removed fails the parent check there.
    for (const auto& child : std::vector(children_)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (!parent_) return;
    // Erasing drops the parent's Ref, which may be the only one, so this one keeps the node alive
    // until it is inserted again. It lands after the siblings that already have the new z.
    const Ref<Node> held = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(this);
}

// Entering and leaving call out to subclasses, which may change the tree; so each child is checked at its turn.
void Node::enter() {
    if (running_) return;
    // Set before the walk, so that a child added by a callback enters through addChild; if the
    // walk meets it too, the check above returns.
    running_ = true;
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this) child->enter();
    }
    // A child's onEnter may have taken this node out again, and then its own onEnter is not
    // called.
    if (running_) onEnter();
}

void Node::exit() {
    if (!running_) return;
    running_ = false;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    onExit();
}

void Node::cleanUpSubtree() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : std::vector(children_)) child->cleanUpSubtree();
}

Timeline& Node::timeline() {
    // Queries and stops test for null instead of calling this, so a node that never runs anything
    // gets no Timeline.
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    return *timeline_;
}

void Node::run(Action action, int tag) { timeline().run(std::move(action), tag); }

void Node::runAfter(float seconds, std::function<void()> callback) {
    run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopAction(int tag) {
    if (timeline_) timeline_->stop(tag);
}

void Node::stopAllActions() {
    if (timeline_) timeline_->stop(std::nullopt);
}

bool Node::hasActions() const { return timeline_ && timeline_->isPlaying(std::nullopt); }

bool Node::hasAction(int tag) const { return timeline_ && timeline_->isPlaying(tag); }

void Node::schedule(std::string key, float interval, std::function<void(float)> callback) {
    timeline().schedule(std::move(key), interval, true, std::move(callback));
}

void Node::schedule(std::string key, float interval, std::function<void()> callback) {
    // The wrapper takes a float, so this calls the other overload and not itself.
    schedule(std::move(key), interval, [callback = std::move(callback)](float) { callback(); });
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback) {
    // False makes the entry fire once, where schedule passes true to repeat it.
    timeline().schedule(std::move(key), delay, false, [callback = std::move(callback)](float) { callback(); });
}

bool Node::isScheduled(std::string_view key) const { return timeline_ && timeline_->isScheduled(key); }

void Node::unschedule(std::string_view key) {
    if (timeline_) timeline_->unschedule(key);
}

void Node::unscheduleAll() {
    if (!timeline_) return;
    // The per-frame update is a flag apart from the keyed schedules, so it is switched off
    // separately.
    timeline_->updating = false;
    timeline_->unschedule(std::nullopt);
}

void Node::setUpdating(bool updating) { timeline().updating = updating; }

bool Node::isUpdating() const { return timeline_ && timeline_->updating; }

void Node::addListener(Listener* listener) {
    listener->node_ = this;
    listeners_.emplace_back(listener);
}

}  // namespace engine
