// How fast the machine runs in virtual time: one paid play, an hour of an idle board, an
// hour of attract mode, and the event loop's own cost with a hundred timers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

struct Booted {
    RecordingPlatform platform;
    SeededRandom random{1};
    Machine machine;
    explicit Booted(const std::filesystem::path& folder) : machine(platform, random, folder) {
        machine.launch();
        machine.loop.advance_to(1000);
    }
};

std::filesystem::path bench_folder() {
    const auto folder = std::filesystem::temp_directory_path() / "lodestone-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

void PaidPlay(benchmark::State& state) {
    Booted b(bench_folder());
    for (auto _ : state) {
        b.machine.main.v.credits = 5;
        b.machine.press(b.machine.main.surface, b.machine.main.start);
        b.machine.loop.advance_to(b.machine.loop.now() + 3000);
    }
}
BENCHMARK(PaidPlay);

void IdleHour(benchmark::State& state) {
    Booted b(bench_folder());
    for (auto _ : state)
        b.machine.loop.advance_to(b.machine.loop.now() + 3600 * 1000);
}
BENCHMARK(IdleHour)->Unit(benchmark::kMillisecond);

void AttractHour(benchmark::State& state) {
    Booted b(bench_folder());
    b.machine.loop.run_event([&] {
        b.machine.main.v.credits = 0;
        b.machine.state.bank = 0;
        b.machine.state.win_amount = 0;
        b.machine.loop.start(b.machine.main.timer("startattract"));
    });
    b.machine.loop.advance_to(b.machine.loop.now() + 11000); // attract mode has begun
    for (auto _ : state)
        b.machine.loop.advance_to(b.machine.loop.now() + 3600 * 1000);
    state.counters["x_real_time"] = benchmark::Counter(
        3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AttractHour)->Unit(benchmark::kMillisecond);

// An hour of the bare event loop holding N timers, a few of them running at 10 to 70 ms
// as in attract mode: what finding the next tick costs as the machine grows.
void LoopHour(benchmark::State& state) {
    EventLoop loop;
    long ticks = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const TimerId id =
            loop.add_timer("b", "t" + std::to_string(i), 10 + 20 * (i % 4), [&ticks] { ++ticks; });
        if (i % (count / 4) == 0) loop.start(id);
    }
    for (auto _ : state)
        loop.advance_to(loop.now() + 3600 * 1000);
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(LoopHour)->Arg(24)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lodestone

BENCHMARK_MAIN();
