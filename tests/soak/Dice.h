#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <random>

namespace soak {

/// Chance that is the same for a seed, and apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// From 0 to one below `count`.
    int below(size_t count) { return static_cast<int>(generator_() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    float between(float low, float high) { return low + (high - low) * generator_() / generator_.max(); }
    template <class T>
    T anyOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

private:
    std::mt19937 generator_;
};

/// A number that scripts/soak gives in the environment.
inline int numberFrom(const char* variable, int otherwise) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : otherwise;
}

}  // namespace soak
