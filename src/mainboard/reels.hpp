// The three reels: spinning, where they stop, the stops they refuse, the forced stops of
// a free spin, the one-stop step back of a nudge and the restore at start-up.
#pragma once

#include <array>
#include <string>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

// The blur picture of spin timer `stage` (1..3) at spinstep `step` (1..8) on reel `reel`
// (1..3); nullptr where that timer leaves the reel alone.
const char* blur_picture(int stage, int step, int reel);

class Reels {
  public:
    explicit Reels(Machine& m);

    // Starts the spin of reels 1, 2, 3 in turn, skipping held reels.
    void spin() { spin_one(1); }
    // Starts one reel's spin timer directly (free spins; the next reel of a spin).
    void spin_one(int reel);
    // A spin tick of reelspin1..3.
    void spin_tick(int timer);
    // The normal stop of a reel: a uniform draw, under the refusal rules.
    void normal_stop(int reel);
    // The forced stop of a free spin on the reel's target symbol.
    void forced_stop(int reel);
    // The nudge step: the symbol above the line moves onto it.
    void step_back(int reel);
    // Shows the reels on their stored stops (start-up).
    void restore();
    // Shows stop p on the reel, with its symbol and trail steps.
    void show_stop(int reel, int p);

    // Every reel still on a blur picture comes to rest on its stored stop, shown with its
    // symbol (the end of any spin; also a game on the reels cut short).
    void come_to_rest();

    bool held(int reel) const;
    // The spin timer of reel 1..3 (reelspin1..3).
    TimerId spin_timer(int reel) const { return reelspin_[reel]; }

  private:
    void draw_stop(int reel);
    void finish_spin(int reel);
    // The last reel has stopped: the play, or the free spin, reads the line.
    void all_stopped();
    void free_spin_stopped();
    Machine& m_;
    std::array<TimerId, 4> reelspin_{}; // reelspin1..3 (index 0 unused)
};

} // namespace lodestone
