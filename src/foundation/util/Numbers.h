#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Time, ranges and searches.
namespace QmApp::Common::Utilities {

/// Wall-clock milliseconds since 1970, from the engine's clock.
std::int64_t getTicks();

/// first, first + 1, ..., last; empty when last < first.
std::vector<int> getNumbersInRange(int first, int last);

/// The index of the first equal item, or -1.
int getVectorIndexOfItem(const std::vector<int>& items, int item);
int getVectorIndexOfStringItem(const std::vector<std::string>& items, const std::string& item);

/// Clamps the value; `low` wins when the bounds cross.
int saturate(int value, int low, int high);
float saturateF(float value, float low, float high);
/// Wraps round: `low` above the range, `high` below it.
float overflowF(float value, float low, float high);

}  // namespace QmApp::Common::Utilities
