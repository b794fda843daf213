#include "finder/gear_finder.h"
#include "support/finder_searches.h"
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

namespace dentelo {
namespace {

using testing::ReferenceSearch;
using testing::WidestSearch;

// The reference search: the complete ranked list, which must take at most 50 ms on one core.
void BM_ReferenceSearch(benchmark::State& state) {
    const FinderConstraints constraints = ReferenceSearch();
    for (auto _ : state) {
        FinderResult result = FindGearing(constraints);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ReferenceSearch)->Unit(benchmark::kMillisecond);

// The widest search the window allows, three rings and thirteen cogs with no step limit: how
// long a user may wait, and so how often the search must look at the cancel request.
void BM_WidestSearch(benchmark::State& state) {
    const FinderConstraints constraints = WidestSearch();
    for (auto _ : state) {
        FinderResult result = FindGearing(constraints);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WidestSearch)->Unit(benchmark::kMillisecond);

// The largest pause between two looks at the cancel request, on the widest ranges there are
// and no limit that cuts the search short: a cancel waits at most this long.
void BM_LongestPollOnAllTeeth(benchmark::State& state) {
    FinderConstraints constraints = ReferenceSearch();
    constraints.ringCount = 3;
    constraints.cogCount = 13;
    constraints.ringTeeth = {1, 99};
    constraints.cogTeeth = {1, 99};
    constraints.lowMax = *ReadExactDecimal("9999");
    constraints.highMin = *ReadExactDecimal("0");
    constraints.maxStepPercent.reset();
    for (auto _ : state) {
        auto last = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration longest{};
        FindGearing(constraints, [&](double) {
            const auto now = std::chrono::steady_clock::now();
            longest = std::max(longest, now - last);
            last = now;
            return true;
        });
        state.counters["longest_poll_ms"] =
            std::chrono::duration<double, std::milli>(longest).count();
    }
}
BENCHMARK(BM_LongestPollOnAllTeeth)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace dentelo
BENCHMARK_MAIN();
