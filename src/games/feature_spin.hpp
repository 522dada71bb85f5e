// The feature spins' own reel animation: three stages, `spinreel1` turning all three reels,
// `spinreel2` reels 2 and 3, `spinreel3` reel 3, each ending with its reel brought to rest
// on the result of the game named by current_feature. Also the wait the games' start
// timers share.
#pragma once

#include <array>
#include <span>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
struct SpinResult;
struct PayoutBand;

class FeatureSpin {
  public:
    // A start timer's wait ends when startstep reaches this.
    static constexpr int wait_ticks = 8;

    explicit FeatureSpin(Machine& m);

    // A spin begins: the blur starts from its first step on all three reels.
    void start();
    // One tick of the start timer of a game that spins on a drawn result (Lucky Sevens, Win
    // Streak, the win spins): start goes away while the wait counts on; once it is over the
    // result is drawn from the game's bands by payout_percent, the holds clear (a held reel
    // would not turn), the spin begins and the stop button goes away.
    void drawn_start_tick(TimerId timer, std::span<const PayoutBand> bands);
    // One tick of a game's start timer: start is taken away, then the wait counts on
    // startstep. True when the wait is over: the timer is stopped and startstep is 1.
    bool wait_over(TimerId timer);
    // The result of a spin is drawn into `pick` from the game's bands by payout_percent.
    void draw(std::span<const PayoutBand> bands, int& pick);
    // Reel `reel` of a drawn spin comes to rest on its window of the game's result; reels 1
    // and 2 hand on to the next stage. The result once the third reel stands, else none.
    const SpinResult* rest(int reel, std::span<const SpinResult> results);
    // The same for a game that keeps its drawn result in `pick` of its own.
    const SpinResult* rest(int reel, std::span<const SpinResult> results, int pick);
    // Reel 1 or 2 has stopped: the next stage turns the reels after it.
    void next_stage(int reel);
    // Reel `reel` shows its window of the result and takes its line symbol. The stored
    // reel positions stay as the last ordinary play left them.
    void show(int reel, const SpinResult& result);

    void stage_tick(int stage); // spinreel1..3

  private:
    // The stage's reel has stopped: the game in play sets it.
    void reel_stopped(int reel);
    Machine& m_;
    std::array<TimerId, 4> spinreel_{}; // spinreel1..3 (index 0 unused)
};

} // namespace lodestone
