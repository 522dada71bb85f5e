// The number trail: the nine lamps a losing spin climbs towards BONUS and FEATURE START,
// the lamp run, where a run ends, the hold chance with its flash, and the sweep that puts
// the lamps out at the start of a play.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class NumberTrail {
  public:
    explicit NumberTrail(Machine& m);

    // A paid play with the trail not held: the sweep puts the lamps out while the reels spin.
    void start_lamps();
    // The sweep still running (fast reels stop before it ends) puts out the lamps it has
    // left at once, so what comes next may take its shared step counter.
    void finish_sweep();
    // The per-play reset of an unheld trail.
    void reset();
    // A losing spin (or ADD AGAIN, or a number runner's step) adds the reels' trail steps.
    void advance();
    // Sets the run's target and starts the lamp run towards it.
    void start_run(int target);
    // Where a run ends on a plain step: the trail may be held over to the next play.
    void hold_chance();
    // The held-trail flash stops where it stands: lamps 1..trailpos lit. It can no longer
    // show the sign again.
    void stop_flash();

    // The lamps, by trail step 1..9. A lamp's back colour is its only state.
    void light_all();
    void unlight_all();
    void light(int step);
    void unlight(int step);
    bool is_lit(int step) const;
    // Lamps 1..step, for a step in 1..9; a step off the trail changes no lamp.
    void light_up_to(int step);
    void unlight_up_to(int step);

    // Timer ticks.
    void run_tick();   // numbers2
    void flash_tick(); // trail_flash
    void sweep_tick(); // init_trail_timer

  private:
    // The run has reached its target: the bonus, the feature, or the end of the play.
    void end_run();
    Machine& m_;
    TimerId numbers2_, trail_flash_, init_trail_timer_, numberrun_;
};

} // namespace lodestone
