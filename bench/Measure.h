#pragma once

#include <functional>
#include <string>
#include <vector>

/// Each test of this program measures a figure against a floor from the same run, and fails when it misses its limit.
namespace bench {

/// Prints "NAME MEASURED LIMIT".
void report(const std::string& name, double measured, double limit);

struct Work {
    std::function<void()> timed;
    /// Runs, untimed, before each round.
    std::function<void()> prepare = [] {};
};

/// How long `work` takes for each unit of time that `floor` does. The two take turns, `iterations` at a time, so that
/// whatever else the machine is doing weighs on both; the result is the median of the rounds, after one of each that
/// is not counted.
double ratioOf(const Work& work, const Work& floor, int iterations);

double medianOf(std::vector<double> values);

/// The heap allocations that this thread has made.
long allocationCount();

}  // namespace bench
