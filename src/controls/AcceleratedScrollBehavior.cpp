/*
 * Measures the speed of a drag from its last moves and, once the finger lifts, plays a glide that
 * slows evenly to a halt. The touch handlers fill a short queue of moves, initParameters() turns
 * it into a start speed and a duration, and the scheduled tick reports the distance covered since
 * the tick before. A new touch ends the glide and empties the queue.
 */
#include "controls/AcceleratedScrollBehavior.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/Geometry.h"
#include "foundation/util/Numbers.h"

namespace QmApp::Controls {

namespace Utilities = Common::Utilities;

namespace {

// The key names no instance, so a target should serve one behaviour only: stop() on one would end
// the glide of another.
constexpr char kTickKey[] = "AcceleratedScrollBehavior::onAcceleratedScrollTick";
constexpr std::size_t kMovesThatCount = 5;
constexpr std::int64_t kShortestFlingMillis = 5;
constexpr float kShortestFling = 1;
constexpr float kMillisPerSecond = 1000;
// In screen widths a second, and a second squared.
constexpr float kMaxSpeed = 8;
constexpr float kDeceleration = -3;

}  // namespace

AcceleratedScrollBehavior::AcceleratedScrollBehavior(engine::Node* target, std::function<void(float)> onScroll,
                                                     AcceleratedScrollDirection direction)
    : target_(target), direction_(direction), onScroll_(std::move(onScroll)) {
    const float screenWidth = Utilities::getVisibleSize().width;
    // A screen 1000 points wide gives a top speed of 8 points a millisecond, and a deceleration of
    // -0.003 points per millisecond squared.
    meta_.maxSpeed = kMaxSpeed * screenWidth / kMillisPerSecond;
    meta_.deceleration = kDeceleration * screenWidth / (kMillisPerSecond * kMillisPerSecond);
}

void AcceleratedScrollBehavior::onTouchesBegan(engine::Touches) {
    // Timing starts at touch down, so that the first move has an interval too.
    lastTouchTime_ = Utilities::getTicks();
    stop();
    meta_.moves.clear();
}

void AcceleratedScrollBehavior::onTouchesMoved(engine::Touches touches) {
    if (touches.empty()) return;
    const std::int64_t now = Utilities::getTicks();
    meta_.moves.push_back({touches.front().delta(), now - std::exchange(lastTouchTime_, now)});
    if (meta_.moves.size() > kMovesThatCount) meta_.moves.pop_front();
}

void AcceleratedScrollBehavior::onTouchesEnded(engine::Touches) {
    // A pointer that is held still sends no moves, so the last ones may be from long before it lifted.
    constexpr std::int64_t kHeldStillMillis = 150;
    if (Utilities::getTicks() - lastTouchTime_ <= kHeldStillMillis) initParameters();
}

void AcceleratedScrollBehavior::initParameters() {
    if (meta_.moves.empty() || !target_) return;
    stop();
    float distance = 0;
    std::int64_t millis = 0;
    for (const auto& move : meta_.moves) {
        distance += direction_ == AcceleratedScrollDirection::Horizontal ? move.delta.x : move.delta.y;
        millis += move.interval;
    }
    // Moves in opposite directions cancel out in the sum. This test also keeps the division below
    // from a zero time.
    if (millis < kShortestFlingMillis || std::abs(distance) < kShortestFling) return;

    meta_.sign = distance > 0 ? 1 : -1;
    meta_.position = meta_.elapsed = 0;
    meta_.startSpeed = std::min(meta_.maxSpeed, std::abs(distance) / static_cast<float>(millis));
    // The time at which the speed reaches zero. With the deceleration of -0.003, 100 points in 80
    // ms start at 1.25 points a millisecond and stop after about 417 ms, some 260 points on.
    meta_.stopTime = meta_.startSpeed / -meta_.deceleration;
    target_->schedule(kTickKey, 0, [this](float seconds) { onAcceleratedScrollTick(seconds); });
}

void AcceleratedScrollBehavior::onAcceleratedScrollTick(float seconds) {
    // Past the stop time the parabola would turn back, so the elapsed time is capped there. The
    // cap also makes the exact comparison below come true.
    meta_.elapsed = std::min(meta_.elapsed + seconds * kMillisPerSecond, meta_.stopTime);
    const float position = (meta_.deceleration / 2 * meta_.elapsed + meta_.startSpeed) * meta_.elapsed;
    const float step = position - std::exchange(meta_.position, position);
    // Unscheduling comes before the callback, so a glide that the callback starts is not
    // cancelled.
    if (meta_.elapsed == meta_.stopTime) stop();
    if (onScroll_) onScroll_(step * meta_.sign);
}

void AcceleratedScrollBehavior::stop() {
    // The schedule's lambda holds a bare `this`, so the destructor relies on this call to end it.
    if (target_) target_->unschedule(kTickKey);
}

}  // namespace QmApp::Controls
