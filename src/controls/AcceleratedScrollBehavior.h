#pragma once

#include <cstdint>
#include <deque>

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

namespace QmApp::Controls {

enum class AcceleratedScrollDirection { Horizontal, Vertical };

/// The latest moves of a drag, and the glide that follows it. Lengths are in points, times in milliseconds.
struct AcceleratedScrollMeta {
    struct Move {
        engine::Vec2 delta;
        std::int64_t interval;
    };

    std::deque<Move> moves;
    float maxSpeed = 0;
    float deceleration = 0;
    float sign = 1;
    float startSpeed = 0;
    float stopTime = 0;
    float elapsed = 0;
    float position = 0;
};

/// Keeps a dragged surface gliding after the finger lifts. The owner holds it as a member, forwards the touches of its
/// `AllTouchesListener`, moves its content by the drag itself, and adds each step of the glide to its position.
class AcceleratedScrollBehavior {
public:
    /// The glide is a schedule of `target`. `onScroll` gets one signed step a frame.
    AcceleratedScrollBehavior(engine::Node* target, std::function<void(float step)> onScroll,
                              AcceleratedScrollDirection direction);
    AcceleratedScrollBehavior(const AcceleratedScrollBehavior&) = delete;
    AcceleratedScrollBehavior& operator=(const AcceleratedScrollBehavior&) = delete;
    virtual ~AcceleratedScrollBehavior() { stop(); }

    /// Stops a glide.
    virtual void onTouchesBegan(engine::Touches touches);
    virtual void onTouchesMoved(engine::Touches touches);
    virtual void onTouchesEnded(engine::Touches touches);

    /// Starts a glide at the speed of the last five moves, if they amount to anything.
    void initParameters();
    void onAcceleratedScrollTick(float seconds);
    void stop();

private:
    engine::Weak<engine::Node> target_;
    std::int64_t lastTouchTime_ = 0;
    AcceleratedScrollDirection direction_;
    AcceleratedScrollMeta meta_;
    std::function<void(float)> onScroll_;
};

}  // namespace QmApp::Controls
