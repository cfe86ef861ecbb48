#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/input/Pointers.h"
#include "engine/ui/PressListener.h"

namespace engine::ui {
namespace {

// A fling has the finger's speed over this last stretch of time, so a finger that stops before it lifts flings nothing.
constexpr double kFlingWindowSeconds = 0.1;
constexpr float kMaxSpeed = 2000;
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25f;
// Rates of decay, per second: of the speed inside and beyond the ends, and of the distance beyond an end.
constexpr float kFriction = 3;
constexpr float kOvershootFriction = 30;
constexpr float kSpringBack = 11;
// Pulled past an end, the content follows the finger less and less, and stops at this share of the view.
constexpr float kMaxStretchShare = 0.4f;
constexpr float kStretchFollow = 0.6f;

/// Where content at `offset`, which rests between `lowest` and 0, gets to when a finger pulls it by `step`.
float stretched(float offset, float step, float lowest, float viewLength) {
    const float target = offset + step;
    const float beyond = target - std::clamp(target, lowest, 0.f);
    if (beyond * step <= 0) return target;
    const float pull = std::min(std::abs(beyond), std::abs(step));
    const float room = std::max(viewLength * kMaxStretchShare - (std::abs(beyond) - pull), 0.f);
    const float followed = room * (1 - std::exp(-pull * kStretchFollow / (viewLength * kMaxStretchShare)));
    return target - std::copysign(pull - followed, step);
}

void glideAlong(float& offset, float& speed, float lowest, bool bounces, float seconds) {
    offset += speed * seconds;
    const float rest = std::clamp(offset, lowest, 0.f);
    speed *= std::exp(-(offset == rest ? kFriction : kOvershootFriction) * seconds);
    if (std::abs(speed) < kRestSpeed) speed = 0;
    if (offset == rest) return;

    offset = rest + (offset - rest) * std::exp(-kSpringBack * seconds);
    if (!bounces || (speed == 0 && std::abs(offset - rest) < kRestDistance)) {
        offset = rest;
        speed = 0;
    }
}

}  // namespace

ScrollView::ScrollView(Size size) : Layout(size), content_(Layout::create(size)) {
    Layout::addChild(content_, 0);
    setClipsChildren(true);

    touches_ = listen<TouchListener>();
    touches_->swallows = true;
    touches_->onBegan = [this](const Touch& touch) {
        if (!isTouched(*this, touch.location)) return false;
        grab(touch.id);
        return true;
    };
    touches_->onMoved = [this](const Touch& touch) { drag(touch); };
    touches_->onEnded = [this](const Touch& touch) { letGo(touch.id, true); };
    touches_->onCancelled = [this](const Touch& touch) { letGo(touch.id, false); };
}

void ScrollView::setSwallowsTouches(bool swallows) { touches_->swallows = swallows; }

void ScrollView::onEnter() { setUpdating(true); }

void ScrollView::addChild(Node* child, int z) { content_->addChild(child, z); }

void ScrollView::setContentSize(Size size) {
    Layout::setContentSize(size);
    setInnerSize(innerSize());
}

void ScrollView::setInnerSize(Size size) {
    content_->setContentSize({std::max(size.width, width()), std::max(size.height, height())});
    setOffset({0, height() - content_->height()});
}

Vec2 ScrollView::restingOffset(Vec2 offset) const {
    const Vec2 lowest = lowestOffset();
    return {std::clamp(offset.x, lowest.x, 0.f), std::clamp(offset.y, lowest.y, 0.f)};
}

void ScrollView::setOffset(Vec2 offset) {
    velocity_ = {};
    content_->stopAllActions();
    moveContent(restingOffset(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    velocity_ = {};
    content_->stopAllActions();
    content_->run(act::tween(seconds, [this, from = this->offset(), to = restingOffset(offset)](Node&, float progress) {
        const float left = 1 - progress;
        moveContent(to + (from - to) * (left * left * left));
    }));
}

void ScrollView::grab(int finger) {
    std::erase(fingers_, finger);
    fingers_.push_back(finger);
    velocity_ = {};
    content_->stopAllActions();
    samples_ = {{Clock::get().steadySeconds(), {}}};
}

void ScrollView::drag(const Touch& touch) {
    if (fingers_.empty() || fingers_.back() != touch.id) return;
    Vec2 step = toLocal(touch.location) - toLocal(touch.previous);
    if (direction_ == ScrollDirection::Vertical) step.x = 0;
    if (direction_ == ScrollDirection::Horizontal) step.y = 0;
    if (step == Vec2{}) return;
    dragging_ = true;

    const double now = Clock::get().steadySeconds();
    samples_.push_back({now, samples_.back().travelled + step});
    while (samples_.size() > 2 && now - samples_.front().time > kFlingWindowSeconds) samples_.pop_front();

    if (!bounces_) return moveContent(restingOffset(offset() + step));
    const Vec2 lowest = lowestOffset();
    moveContent({stretched(offset().x, step.x, lowest.x, width()), stretched(offset().y, step.y, lowest.y, height())});
}

void ScrollView::letGo(int finger, bool flings) {
    const bool steered = !fingers_.empty() && fingers_.back() == finger;
    std::erase(fingers_, finger);
    if (!steered) return;
    velocity_ = flings && dragging_ ? flingVelocity() : Vec2{};
    dragging_ = false;
    samples_ = {{Clock::get().steadySeconds(), {}}};
}

Vec2 ScrollView::flingVelocity() const {
    const double now = Clock::get().steadySeconds();
    const double seconds = now - samples_.front().time;
    if (now - samples_.back().time > kFlingWindowSeconds || seconds <= 0) return {};
    const Vec2 velocity = (samples_.back().travelled - samples_.front().travelled) / static_cast<float>(seconds);
    return velocity.length() > kMaxSpeed ? velocity * (kMaxSpeed / velocity.length()) : velocity;
}

void ScrollView::update(float seconds) {
    // A finger may have lifted while the view was paused or out of the scene.
    while (!fingers_.empty() && !Pointers::get().isDown(fingers_.back())) letGo(fingers_.back(), false);
    if (!dragging_ && !content_->hasActions()) glide(seconds);
}

void ScrollView::glide(float seconds) {
    Vec2 next = offset();
    const Vec2 lowest = lowestOffset();
    glideAlong(next.x, velocity_.x, lowest.x, bounces_, seconds);
    glideAlong(next.y, velocity_.y, lowest.y, bounces_, seconds);
    moveContent(next);
}

Vec2 ScrollView::lowestOffset() const {
    return {std::min(width() - content_->width(), 0.f), std::min(height() - content_->height(), 0.f)};
}

void ScrollView::moveContent(Vec2 offset) {
    if (offset == content_->position()) return;
    content_->setPosition(offset);
    onContentMoved();
    if (onScroll_) onScroll_();
}

}  // namespace engine::ui
