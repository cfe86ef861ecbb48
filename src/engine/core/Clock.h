#pragma once

#include <cstdint>

namespace engine {

/// The one source of time. It follows the system's clocks until a test takes it in hand.
class Clock {
public:
    static Clock& get();

    /// Milliseconds since 1970.
    std::int64_t wallMillis() const;
    /// Seconds from an arbitrary start; never goes back.
    double steadySeconds() const;
    /// Waits until `steadySeconds` reaches this; a clock stepped by hand does not wait.
    void sleepUntil(double steadySeconds) const;

    /// From now on time moves only through `advance`.
    void stepByHand(std::int64_t startWallMillis);
    void advance(double seconds);

private:
    bool byHand_ = false;
    std::int64_t startWallMillis_ = 0;
    double steppedSeconds_ = 0;
};

}  // namespace engine
