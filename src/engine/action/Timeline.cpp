/*
 * Runs the actions and schedules of one node, frame by frame. An entry is ended by raising its
 * flag; dropEnded erases it later, and never while advance is looping, so callbacks may end or add
 * entries without shifting those still to be visited. The frame counter is shared by all timelines
 * and stamps new entries, which advance skips until the counter has moved on.
 */
#include "engine/action/Timeline.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

unsigned currentFrame = 0;

/// Destroys each entry only after it has left the list, since what its callback held may call back into the timeline.
template <class Entries, class HasEnded>
void eraseEnded(Entries& entries, HasEnded hasEnded) {
    // Searches from the start after each erase, because destroying `last` at the end of the body
    // may change the list and leave older iterators invalid.
    for (auto found = std::ranges::find_if(entries, hasEnded); found != entries.end();
         found = std::ranges::find_if(entries, hasEnded)) {
        const auto last = std::move(*found);
        entries.erase(found);
    }
}

}  // namespace

Playback::Playback(Timeline& timeline, Action action, int tag, unsigned order)
    : timeline_(timeline), action_(std::move(action)), tag_(tag), order_(order), addedInFrame_(currentFrame) {
    // Clears the progress of any earlier run and lets steps size their state, as Together does,
    // before the first advance.
    action_.step().rewind();
}

Node& Playback::target() const { return timeline_.node_; }

bool Playback::claim(Property property, unsigned sinceFrame) {
    // Other is the size of the claims array, so it has no slot there.
    if (property == Property::Other) return true;
    auto& last = timeline_.claims_[static_cast<size_t>(property)];
    // Example: after a claim of order 5 in frame 12, order 3 is refused if it asks since frame 10
    // and granted if it asks since frame 13.
    if (last.order > order_ && last.frame >= sinceFrame) return false;
    last = {order_, currentFrame};
    return true;
}

void Timeline::beginFrame() { ++currentFrame; }

unsigned Timeline::frame() { return currentFrame; }

void Timeline::run(Action action, int tag) {
    // Orders count from 1, below which the 0 of an unclaimed property can never win.
    actions_.push_back(std::make_unique<Playback>(*this, std::move(action), tag, ++lastOrder_));
}

void Timeline::stop(std::optional<int> tag) {
    for (const auto& playback : actions_) {
        if (playback->ended_ || (tag && playback->tag_ != *tag)) continue;
        playback->ended_ = true;
        playback->action_.step().interrupt(node_);
    }
    dropEnded();
}

bool Timeline::isPlaying(std::optional<int> tag) const {
    return std::ranges::any_of(actions_,
                               [&](const auto& each) { return !each->ended_ && (!tag || each->tag_ == *tag); });
}

void Timeline::schedule(std::string key, double interval, bool repeats, std::function<void(float)> callback) {
    // Keeps one live entry per key at most. The old one ends even when the new callback is empty.
    unschedule(key);
    if (!callback) return;
    schedules_.push_back(
        std::make_unique<Schedule>(Schedule{std::move(key), interval, repeats, std::move(callback), currentFrame}));
}

void Timeline::unschedule(std::optional<std::string_view> key) {
    for (const auto& entry : schedules_) {
        if (!key || entry->key == *key) entry->ended_ = true;
    }
    dropEnded();
}

bool Timeline::isScheduled(std::string_view key) const {
    return std::ranges::any_of(schedules_, [&](const auto& entry) { return !entry->ended_ && entry->key == key; });
}

void Timeline::advance(double seconds) {
    advancing_ = true;
    // Goes by index, since a callback that adds an entry may move the vector's storage; the
    // Playback stays put behind its pointer. isLive is asked again each time because a callback
    // may pause the node or take it out of the scene.
    for (size_t i = 0; i < actions_.size() && isLive(); ++i) {
        Playback& playback = *actions_[i];
        if (playback.ended_ || playback.addedInFrame_ == currentFrame) continue;
        if (playback.action_.step().advance(playback, seconds)) playback.ended_ = true;
    }
    if (updating && isLive()) node_.update(static_cast<float>(seconds));
    for (size_t i = 0; i < schedules_.size() && isLive(); ++i) {
        Schedule& entry = *schedules_[i];
        if (!entry.ended_ && entry.addedInFrame != currentFrame) advance(entry, seconds);
    }
    advancing_ = false;
    dropEnded();
}

bool Timeline::isLive() const { return node_.isRunning() && !node_.isPaused(); }

void Timeline::advance(Schedule& entry, double seconds) {
    if (entry.interval <= 0) {
        // Set before the callback, so that an unschedule from inside it is not overwritten.
        entry.ended_ = !entry.repeats;
        entry.callback(static_cast<float>(seconds));
        return;
    }
    entry.elapsed += seconds;
    // Catches up in whole intervals and carries the rest: an interval of 0.1 s and a frame of 0.25
    // s give two calls and leave 0.05 s for the next frame.
    while (!entry.ended_ && isLive() && entry.elapsed + kTimeTolerance >= entry.interval) {
        entry.elapsed -= entry.interval;
        entry.ended_ = !entry.repeats;
        entry.callback(static_cast<float>(entry.interval));
    }
}

void Timeline::dropEnded() {
    if (advancing_) return;
    const auto hasEnded = [](const auto& entry) { return entry->ended_; };
    eraseEnded(actions_, hasEnded);
    eraseEnded(schedules_, hasEnded);
}

}  // namespace engine
