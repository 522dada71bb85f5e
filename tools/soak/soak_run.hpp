// One seed of a soak: a fresh machine in its own program folder, fed random player input
// at random moments for a span of virtual time, every event checked. When the program
// ends (Game → Exit, a close request, or a kill) the next start runs in the same folder,
// so what one run saved is what the next one reads.
#pragma once

#include <cstdint>
#include <string>

#include "checks.hpp"
#include "flight.hpp"
#include "reach.hpp"
#include "watchdog.hpp"

namespace lodestone::soak {

struct Options {
    std::uint64_t first_seed = 1;
    int seeds = 20;
    Millis span_ms = 3'600'000; // virtual time per seed
    bool replay = false;        // print every event as it runs
    int watchdog_ms = 2000;     // real time a handler may take
    int jobs = 1;               // processes running seeds side by side
    // From any state, pressing only what is offered brings back a playable machine or
    // attract mode within this much virtual time.
    Millis liveness_ms = 600'000;
    // A planted fault that a check must catch (the soak's own tests).
    std::string debug_fault;
    Limits limits;
};

// The figures of one seed.
struct SeedFigures {
    bool passed = true;
    long events = 0;
    Millis virtual_ms = 0;
    long starts = 0;
    long plays = 0;
    long pay_steps = 0;
    long transfers = 0;
    long probes = 0;
    std::size_t max_enabled_timers = 0;
    ReachCounts reach = empty_counts(); // what the play reached, by row
};

// The command line that runs this seed again, event for event.
std::string replay_command(const Options& options, std::uint64_t seed);

// Runs one seed; a fault is reported through the flight recorder and ends the seed.
SeedFigures run_seed(const Options& options, std::uint64_t seed, Flight& flight,
                     Watchdog& watchdog);

} // namespace lodestone::soak
