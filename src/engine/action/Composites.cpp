/*
 * Combines actions into larger ones: in a row, side by side, repeated, or on an eased clock. A
 * step's advance takes a frame's seconds and returns nothing while it goes on, or the seconds it
 * did not need once it has ended; a composite hands that remainder on to its next part or turn.
 * Progress lives in the steps themselves, so rewind has to come before the first advance, which
 * Playback's constructor sees to. A callback inside a part may stop the whole action, so the loops
 * ask the playback before they go on.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/Timeline.h"

namespace engine::act {
namespace {

/// A step made of other actions.
template <class Self>
class Composite : public Step {
public:
    explicit Composite(std::vector<Action> parts) : parts_(std::move(parts)) {}

    std::unique_ptr<Step> clone() const override { return copy(); }
    // A then B becomes B reversed, then A reversed. The work is done on a copy, so this step keeps
    // its own order.
    std::unique_ptr<Step> reversed() const override {
        auto result = copy();
        std::ranges::reverse(result->parts_);
        for (Action& part : result->parts_) part = part.reversed();
        return result;
    }
    void rewind() override {
        for (Action& part : parts_) part.step().rewind();
    }
    void interrupt(Node& target) override {
        for (Action& part : parts_) part.step().interrupt(target);
    }

protected:
    std::vector<Action> parts_;

private:
    // Self has to be the deriving class: the cast gives its copy constructor the whole object, so
    // a repeat's count or an easing's rate comes along.
    std::unique_ptr<Self> copy() const { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

class Sequence : public Composite<Sequence> {
public:
    using Composite::Composite;

    double duration() const override {
        double total = 0;
        for (const Action& part : parts_) total += part.duration();
        return total;
    }
    void rewind() override {
        Composite::rewind();
        current_ = 0;
    }
    // Spends the seconds part after part. With parts of 0.3 and 0.5 s, a first frame of 0.4 s ends
    // the first and gives 0.1 s to the second, so no time is lost at the joint. An empty sequence
    // gives all the seconds back.
    std::optional<double> advance(Playback& playback, double seconds) override {
        for (; current_ < parts_.size(); ++current_) {
            const auto left = parts_[current_].step().advance(playback, seconds);
            if (!left || playback.isStopped()) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

private:
    size_t current_ = 0;
};

class Together : public Composite<Together> {
public:
    using Composite::Composite;

    double duration() const override {
        double longest = 0;
        for (const Action& part : parts_) longest = std::max(longest, part.duration());
        return longest;
    }
    void rewind() override {
        Composite::rewind();
        // The flags get their size here and not in the constructor, so advance may index them only
        // after a rewind.
        ended_.assign(parts_.size(), false);
    }
    std::optional<double> advance(Playback& playback, double seconds) override {
        double leastLeft = seconds;
        for (size_t i = 0; i < parts_.size(); ++i) {
            if (ended_[i]) continue;
            const auto left = parts_[i].step().advance(playback, seconds);
            if (playback.isStopped()) return std::nullopt;
            ended_[i] = left.has_value();
            // The part that ends last leaves the least: parts of 1 and 2 s given 3 s leave 2 and
            // 1, so 1 s is passed on. Parts that ended in an earlier frame were skipped above and
            // do not count.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::find(ended_.begin(), ended_.end(), false) != ended_.end()) return std::nullopt;
        return leastLeft;
    }

private:
    std::vector<bool> ended_;
};

class Repeat : public Composite<Repeat> {
public:
    /// No count means for ever.
    Repeat(Action action, std::optional<int> times) : Composite({std::move(action)}), times_(times) {}

    double duration() const override {
        return times_ ? *times_ * parts_[0].duration() : std::numeric_limits<double>::infinity();
    }
    void rewind() override {
        Composite::rewind();
        turns_ = 0;
    }
    std::optional<double> advance(Playback& playback, double seconds) override {
        Step& turn = parts_[0].step();
        // With a count of zero or less the action never runs and the seconds come back untouched.
        while (!times_ || turns_ < *times_) {
            const auto left = turn.advance(playback, seconds);
            if (!left || playback.isStopped()) return std::nullopt;
            turn.rewind();
            // An endless repeat of something that takes no time gets one turn a frame.
            if (!times_ && *left >= seconds) return std::nullopt;
            // An endless repeat is not counted, so the int cannot overflow.
            if (times_) ++turns_;
            seconds = *left;
        }
        return seconds;
    }

private:
    std::optional<int> times_;
    int turns_ = 0;
};

/// Plays its action on a clock that is slow at both ends.
class EaseInOut : public Composite<EaseInOut> {
public:
    EaseInOut(Action action, float rate) : Composite({std::move(action)}), rate_(rate) {}

    double duration() const override { return parts_[0].duration(); }
    void rewind() override {
        Composite::rewind();
        elapsed_ = played_ = 0;
        innerEnded_ = false;
    }
    std::optional<double> advance(Playback& playback, double seconds) override {
        const double total = duration();
        // An endless action has no end to ease towards, so it runs at plain speed.
        if (!std::isfinite(total)) return parts_[0].step().advance(playback, seconds);
        elapsed_ += seconds;
        const bool ends = elapsed_ + kTimeTolerance >= total;
        // A total of zero already counts as ended, which keeps the division away from zero.
        const double target = ends ? total : total * eased(elapsed_ / total);
        // The inner action gets the time its eased clock has moved, not the frame's seconds. With
        // a total of 2 s, a rate of 2 and 0.5 s elapsed, the target is 2 * 0.125 = 0.25 s. Once
        // ended, it is not advanced again.
        innerEnded_ = innerEnded_ || parts_[0].step().advance(playback, target - played_);
        played_ = target;
        if (!ends) return std::nullopt;
        // The tolerance may end the action a hair early, where the difference is below zero.
        return std::max(0.0, elapsed_ - total);
    }

private:
    // The halves mirror each other and meet at 0.5: a rate of 2 turns 0.25 into 0.125 and 0.75
    // into 0.875, and a rate of 1 changes nothing. The symmetry lets a reversed action retrace the
    // same timing.
    double eased(double t) const { return t < 0.5 ? std::pow(2 * t, rate_) / 2 : 1 - std::pow(2 - 2 * t, rate_) / 2; }

    double rate_;
    double elapsed_ = 0;
    double played_ = 0;
    bool innerEnded_ = false;
};

}  // namespace

Action sequence(std::vector<Action> actions) { return Action{std::make_unique<Sequence>(std::move(actions))}; }

Action together(std::vector<Action> actions) { return Action{std::make_unique<Together>(std::move(actions))}; }

Action repeat(Action action, int times) { return Action{std::make_unique<Repeat>(std::move(action), times)}; }

Action forever(Action action) { return Action{std::make_unique<Repeat>(std::move(action), std::nullopt)}; }

Action easeInOut(Action action, float rate) { return Action{std::make_unique<EaseInOut>(std::move(action), rate)}; }

}  // namespace engine::act
