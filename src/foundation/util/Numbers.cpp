/*
 * Reads the clock, lists ranges, searches vectors through one shared template, and limits or wraps
 * values.
 */
#include "foundation/util/Numbers.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace QmApp::Common::Utilities {
namespace {

template <class Item>
int indexOf(const std::vector<Item>& items, const Item& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::int64_t getTicks() { return engine::Clock::get().wallMillis(); }

std::vector<int> getNumbersInRange(int first, int last) {
    std::vector<int> numbers;
    // The counter is 64 bits wide so that it can pass `last` when that is the largest int; an int
    // would overflow and the loop could not end properly.
    for (std::int64_t number = first; number <= last; ++number) numbers.push_back(static_cast<int>(number));
    return numbers;
}

int getVectorIndexOfItem(const std::vector<int>& items, int item) { return indexOf(items, item); }

int getVectorIndexOfStringItem(const std::vector<std::string>& items, const std::string& item) {
    return indexOf(items, item);
}

int saturate(int value, int low, int high) { return std::max(std::min(value, high), low); }

float saturateF(float value, float low, float high) { return std::max(std::min(value, high), low); }

// The excess is not carried over: in a range of 0 to 10, both 10.5 and 17 give 0, and -1 gives 10.
// The bounds themselves are returned unchanged.
float overflowF(float value, float low, float high) {
    if (value > high) return low;
    return value < low ? high : value;
}

}  // namespace QmApp::Common::Utilities
