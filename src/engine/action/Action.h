#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;
class Playback;

/// One piece of an action while it plays. The functions of Actions.h make them; `Tween` is the base for new kinds.
class Step {
public:
    virtual ~Step() = default;
    virtual std::unique_ptr<Step> clone() const = 0;
    /// The step that undoes this one. Only relative changes have one; the others give themselves.
    virtual std::unique_ptr<Step> reversed() const { return clone(); }
    virtual double duration() const = 0;
    /// Makes the step ready to play from its start.
    virtual void rewind() = 0;
    /// Plays on. Once the step has ended, gives the time that it did not use.
    virtual std::optional<double> advance(Playback& playback, double seconds) = 0;
    /// Called when the action is stopped before its end.
    virtual void interrupt(Node& /*target*/) {}
};

/// What a tween changes. Of two actions on one property, the one started later wins.
enum class Property { Position, Scale, Rotation, Opacity, Tint, Other };

/// A change spread over a time.
class Tween : public Step {
public:
    double duration() const final { return duration_; }
    void rewind() final;
    std::optional<double> advance(Playback& playback, double seconds) final;
    void interrupt(Node& target) final;

protected:
    Tween(double seconds, Property property) : duration_(seconds), property_(property) {}

    virtual void begin(Node& /*target*/) {}
    /// `progress` runs from 0 to exactly 1.
    virtual void apply(Node& target, float progress) = 0;
    /// Called at the end, and when stopped early.
    virtual void finish(Node& /*target*/) {}

private:
    double duration_;
    Property property_;
    double elapsed_ = 0;
    std::optional<unsigned> beganInFrame_;
    bool overruled_ = false;
};

/// A description of change over time, for `Node::run`. It is a value: copies play independently.
class Action {
public:
    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_ = std::move(other.step_);
        return *this;
    }

    Action reversed() const { return Action{step_->reversed()}; }
    double duration() const { return step_->duration(); }
    Step& step() { return *step_; }

private:
    std::unique_ptr<Step> step_;
};

}  // namespace engine
