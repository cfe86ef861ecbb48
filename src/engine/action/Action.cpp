/*
 * Plays a tween: the first `advance` begins it, further ones apply its progress unless a later
 * action holds the property, and both the end and an early stop go through `interrupt`.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/action/Timeline.h"

namespace engine {

void Tween::rewind() {
    elapsed_ = 0;
    beganInFrame_.reset();
    overruled_ = false;
}

std::optional<double> Tween::advance(Playback& playback, double seconds) {
    Node& target = playback.target();
    if (!beganInFrame_) {
        beganInFrame_ = Timeline::frame();
        begin(target);
    }
    elapsed_ += seconds;
    const bool ends = elapsed_ + kTimeTolerance >= duration_;
    overruled_ = overruled_ || !playback.claim(property_, *beganInFrame_);
    if (!overruled_) apply(target, ends ? 1.f : static_cast<float>(elapsed_ / duration_));
    if (!ends) return std::nullopt;

    interrupt(target);
    // A tween of 0.4 seconds that has reached 0.5 gives back 0.1.
    return std::max(0.0, elapsed_ - std::max(0.0, duration_));
}

void Tween::interrupt(Node& target) {
    if (!beganInFrame_) return;
    beganInFrame_.reset();
    finish(target);
}

}  // namespace engine
