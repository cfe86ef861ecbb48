/*
 * Tells wall and steady time from the system or, after stepByHand, from one count of seconds that
 * advance moves, so that both stay in step.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

using namespace std::chrono;

Clock& Clock::get() {
    static Clock instance;
    return instance;
}

std::int64_t Clock::wallMillis() const {
    // Started at 5000, 0.25 stepped seconds give 5250.
    if (byHand_) return startWallMillis_ + std::llround(steppedSeconds_ * std::milli::den);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() const {
    return byHand_ ? steppedSeconds_ : duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::sleepUntil(double steadySeconds) const {
    if (byHand_) return;
    // Rounded up, so that the sleep does not end a fraction of a tick early.
    const auto due = ceil<steady_clock::duration>(duration<double>(steadySeconds));
    std::this_thread::sleep_until(steady_clock::time_point(due));
}

void Clock::stepByHand(std::int64_t startWallMillis) {
    byHand_ = true;
    startWallMillis_ = startWallMillis;
    steppedSeconds_ = 0;
}

void Clock::advance(double seconds) { steppedSeconds_ += seconds; }

}  // namespace engine
