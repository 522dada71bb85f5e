// How many paid plays a second the return-to-player simulator gets through: one seed of
// the plain player, and of the random one, on one thread.
#include <benchmark/benchmark.h>

#include "runner.hpp"

namespace lodestone::rtp {
namespace {

void SimulatedPlays(benchmark::State& state, const char* strategy) {
    RunOptions options;
    options.strategy = strategy;
    options.plays = state.range(0);
    long plays = 0;
    std::uint64_t seed = 1;
    for (auto _ : state)
        plays += run_seed(options, seed++).plays;
    state.counters["plays_per_s"] =
        benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(SimulatedPlays, plain, "plain")->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SimulatedPlays, holder, "holder")->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lodestone::rtp
