// STOPPER: a lamp jumps among the five steps above BONUS; the stop button keeps it, and the
// trail's lamp run climbs from BONUS to the kept step.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class TrailStopper {
  public:
    explicit TrailStopper(Machine& m);
    // One jump of the lamp (trailstopper).
    void tick();
    // The stop button keeps the lamp's step.
    void stop_press();

  private:
    Machine& m_;
    TimerId timer_; // trailstopper
};

} // namespace lodestone
