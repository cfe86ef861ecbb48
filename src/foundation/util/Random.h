#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

/// The game's one source of chance. Draw from nothing else, so that a fixed seed replays a whole run.
namespace QmApp::Common::Utilities {

/// Starts a new sequence, unless the seed has been fixed.
void seedRandom(std::uint32_t seed);
/// Starts a new sequence and makes later `seedRandom` calls do nothing.
void fixRandomSeed(std::uint32_t seed);

/// The next value of the `lrand48` sequence, in [0, 2^31).
long nextRandom();
/// A value in [0, 1).
float jsrandom();
/// A value in [from, to); `from` when the range is empty.
int getRandomNumberWithinRange(int from, int to);
/// One of "A" to "Z".
char getRandomAlphabet();

/// Appends distinct values from [from, to) until `values` holds `count`. Does nothing when the range is too small.
void getNRandomNumbers(std::vector<int>& values, std::size_t count, int from, int to);
/// `count` distinct values from [from, to); none when the range is too small.
std::vector<int> getNRandomNumbersV1(int count, int from, int to);
/// A value from [from, to) that is not in `used`; -1 when none is free or `to` is below the number of used values.
int getUniqueRandomNumberWithInRange(const std::vector<int>& used, int from, int to);

/// Puts the items of a vector or an array in random order.
template <class Items>
void shuffle(Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::iter_swap(std::begin(items) + (count - 1), std::begin(items) + getRandomNumberWithinRange(0, count));
    }
}

}  // namespace QmApp::Common::Utilities

namespace QmApp::Common {

/// A random value between the two bounds.
float fgRangeRand(float low, float high);

}  // namespace QmApp::Common
