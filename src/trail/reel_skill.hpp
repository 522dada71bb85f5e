// The reel skill: after a wait, reel 1 spins until hold 1 stops it, reel 3 steps until
// hold 3 stops it, and when the two match reel 2 steps on until the line pays.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class ReelSkill {
  public:
    explicit ReelSkill(Machine& m);
    // Whether a press on hold `reel` stops a reel of the reel skill now.
    bool takes_press(int reel) const;
    // A press on hold 1 while reel 1 spins, or on hold 3 while reel 3 steps.
    void press(int reel);

    void start_tick(); // start_reelskill
    void spin_tick();  // reelskill: reel 1
    void match_tick(); // reelskill2: reel 3
    void nudge_tick(); // reelskill3: reel 2

  private:
    // Reel `reel` shows the stop at its position, with that stop's line symbol.
    void show_position(int reel);
    // One stop down, from 1 round to 16.
    void step_down(int reel);
    Machine& m_;
    TimerId start_reelskill_, reelskill_, reelskill2_, reelskill3_;
};

} // namespace lodestone
