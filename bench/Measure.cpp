#include "Measure.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

thread_local long allocations = 0;

}  // namespace

// Every allocation in the process, the libraries' included, passes through these on its way to the C library.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) { return ++allocations, __libc_malloc(size); }
void* calloc(size_t count, size_t size) { return ++allocations, __libc_calloc(count, size); }
void* realloc(void* block, size_t size) { return ++allocations, __libc_realloc(block, size); }
}

namespace bench {
namespace {

constexpr int kRounds = 11;

class Stopwatch : public benchmark::BenchmarkReporter {
public:
    double timeOf(const Work& work, int iterations) {
        work.prepare();
        benchmark::RegisterBenchmark("work", [&](benchmark::State& state) {
            for (auto _ : state) work.timed();
        })->Iterations(iterations);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::ClearRegisteredBenchmarks();
        return seconds_;
    }

private:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { seconds_ = runs.front().real_accumulated_time; }

    double seconds_ = 0;
};

}  // namespace

void report(const std::string& name, double measured, double limit) {
    std::printf("%s %.3f %g\n", name.c_str(), measured, limit);
    EXPECT_LE(measured, limit) << name;
}

double ratioOf(const Work& work, const Work& floor, int iterations) {
    Stopwatch stopwatch;
    // A round of each is run and thrown away first: the first round of a process can run far slower than the rest (a
    // heap that has yet to grow, cold caches), and it weighed on whichever of the two went first.
    stopwatch.timeOf(work, iterations);
    stopwatch.timeOf(floor, iterations);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double seconds = stopwatch.timeOf(work, iterations);
        ratios.push_back(seconds / stopwatch.timeOf(floor, iterations));
    }
    return medianOf(std::move(ratios));
}

double medianOf(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

long allocationCount() { return allocations; }

}  // namespace bench
