/*
 * Draws random numbers from one 48-bit state that all the functions here share, so each draw
 * shifts what the next caller gets. nextRandom advances the state, and the ranges, letters,
 * fractions and distinct sets are built on it. Ranges include `from` and leave out `to`.
 */
#include "foundation/util/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "foundation/util/Numbers.h"

namespace QmApp::Common {
namespace {

constexpr unsigned short kLowSeedWord = 0x330E;
// nrand48 returns 0 to 2^31 - 1, so dividing by 2^31 gives a fraction below 1.
constexpr double kRandomRange = 2147483648.0;

// The state is our own, so that no library's use of lrand48 disturbs the sequence.
std::array<unsigned short, 3> state{kLowSeedWord, 0, 0};
bool seedIsFixed = false;

// Widened before subtracting, because the difference of two ints can overflow an int.
std::int64_t widthOf(int from, int to) { return std::int64_t{to} - from; }

// Draws again on a duplicate, so the range must hold enough unused values or the loop never ends;
// callers check this first. Values already in the vector count towards `count`.
void appendDistinct(std::vector<int>& values, std::size_t count, int from, int to) {
    while (values.size() < count) {
        const int value = Utilities::getRandomNumberWithinRange(from, to);
        if (Utilities::getVectorIndexOfItem(values, value) < 0) values.push_back(value);
    }
}

}  // namespace

void Utilities::seedRandom(std::uint32_t seed) {
    // Once fixRandomSeed has run, ordinary seeding has no effect and the sequence stays
    // repeatable.
    if (seedIsFixed) return;
    state = {kLowSeedWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void Utilities::fixRandomSeed(std::uint32_t seed) {
    // Lifted for a moment so that seedRandom accepts the new seed, even when one was fixed before.
    seedIsFixed = false;
    seedRandom(seed);
    seedIsFixed = true;
}

long Utilities::nextRandom() { return nrand48(state.data()); }

float Utilities::jsrandom() {
    // The largest draws would round up to 1 as floats.
    return std::min(static_cast<float>(static_cast<double>(nextRandom()) / kRandomRange), std::nextafter(1.0f, 0.0f));
}

int Utilities::getRandomNumberWithinRange(int from, int to) {
    // From 3 to 6 gives 3, 4 or 5. An empty or reversed range gives `from` without using up a
    // draw.
    return to > from ? static_cast<int>(from + nextRandom() % widthOf(from, to)) : from;
}

char Utilities::getRandomAlphabet() { return static_cast<char>(getRandomNumberWithinRange('A', 'Z' + 1)); }

void Utilities::getNRandomNumbers(std::vector<int>& values, std::size_t count, int from, int to) {
    const auto range = static_cast<std::size_t>(std::max<std::int64_t>(widthOf(from, to), 0));
    if (range < count) {
        engine::logInfo("QmLog:Utilities::WARNING:getNRandomNumbers: count is less than the provided range!");
        engine::logInfo("QmLog:Requested random count: %lu, Range: %lu", count, range);
        return;
    }
    appendDistinct(values, count, from, to);
}

std::vector<int> Utilities::getNRandomNumbersV1(int count, int from, int to) {
    std::vector<int> values;
    if (widthOf(from, to) < count) {
        engine::logInfo("QmLog:Utilities::WARNING:getNRandomNumbersV1: count is less than the provided range!");
        engine::logInfo("QmLog:Requested random count: %d, Range: %d", count, static_cast<int>(widthOf(from, to)));
    } else if (count > 0) {
        appendDistinct(values, static_cast<std::size_t>(count), from, to);
    }
    return values;
}

int Utilities::getUniqueRandomNumberWithInRange(const std::vector<int>& used, int from, int to) {
    // Only distinct values inside the range count as taken: with 0, 0 and 7 used in the range 0 to
    // 3, one is taken and 1 or 2 can still come.
    std::set<int> taken;
    for (int value : used) {
        if (value >= from && value < to) taken.insert(value);
    }
    // A full range has to be caught here, since the loop below would then never find a free value.
    if (to < std::ssize(used) || std::ssize(taken) >= widthOf(from, to)) return -1;

    int value = getRandomNumberWithinRange(from, to);
    while (taken.contains(value)) value = getRandomNumberWithinRange(from, to);
    return value;
}

// A draw of 0.25 between 2 and 4 gives 2.5.
float fgRangeRand(float low, float high) { return low + Utilities::jsrandom() * (high - low); }

}  // namespace QmApp::Common
