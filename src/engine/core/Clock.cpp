#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

using namespace std::chrono;

Clock& Clock::get() {
    static Clock instance;
    return instance;
}

std::int64_t Clock::wallMillis() const {
    if (byHand_) return startWallMillis_ + std::llround(steppedSeconds_ * std::milli::den);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::steadySeconds() const {
    return byHand_ ? steppedSeconds_ : duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::stepByHand(std::int64_t startWallMillis) {
    byHand_ = true;
    startWallMillis_ = startWallMillis;
    steppedSeconds_ = 0;
}

void Clock::advance(double seconds) { steppedSeconds_ += seconds; }

}  // namespace engine
