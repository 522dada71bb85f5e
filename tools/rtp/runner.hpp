// One seed of the simulator: a fresh machine in its own folder, played by one strategy
// for a number of paid plays or a span of virtual time, everything counted from outside
// (the screen, the registry and the accounting observer) and the money checked.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_loop.hpp"
#include "statistics.hpp"

namespace lodestone::rtp {

// A run that cannot go on: a refused press, money that does not balance, a machine that
// waits for ever. The message says what and where.
struct RunFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The outcome counted when start never came back with credit left: the player chose
// Game → New to go on. A machine that does this has a fault.
inline constexpr const char* start_lost = "start never came back with credit left (Game → New)";

struct RunOptions {
    std::string strategy = "plain";
    long plays = 0;          // paid plays for this seed (0: play for the span instead)
    Millis span_ms = 0;      // virtual time for this seed (0: play for the plays instead)
    double gamble_to = 4.0;  // the gambler's rung
    double target = 10.0;    // a player who stops once the bank reaches this
    long series_every = 250; // payout_percent is sampled every this many plays
};

// One £5 played from a new game: how long it lasted, and the bank the player would have
// walked away with on stopping at the target (or with nothing left).
struct Stake {
    Life life;
    bool reached_target = false;
    double final_bank = 0; // the bank on reaching the target, else what was left at the end
};

struct SeedResult {
    std::uint64_t seed = 0;
    long plays = 0;  // paid plays counted
    long hits = 0;   // paid plays that won anything
    long events = 0; // timer ticks and presses
    long presses = 0;
    long new_games = 0;
    double money_in = 0;  // pounds staked in this run
    double money_out = 0; // pounds paid into the bank in this run
    Millis virtual_ms = 0;
    double real_seconds = 0;
    double cpu_seconds = 0; // the thread's own processor time: the speed on a busy machine
    std::map<std::string, long> outcomes;
    std::vector<float> payout; // payout_percent every series_every plays
    std::vector<Stake> stakes;
    double rtp() const { return money_in > 0 ? money_out / money_in : 0; }
};

class Strategy;

// Plays one seed with the strategy named in the options; throws RunFailure when the run
// cannot go on.
SeedResult run_seed(const RunOptions& options, std::uint64_t seed);
// The same with a strategy of the caller's own.
SeedResult run_seed(const RunOptions& options, std::uint64_t seed,
                    std::unique_ptr<Strategy> strategy);

} // namespace lodestone::rtp
