// How fast the machine runs in virtual time: one paid play, and an hour of an idle board.
#include <benchmark/benchmark.h>

#include <filesystem>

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

} // namespace
} // namespace lodestone

BENCHMARK_MAIN();
