// TRAIL CLIMBER: the trail is climbed a pair of lamps at a time; the stop button catches
// the blinking pair while it is lit, and a miss keeps what was climbed before it.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class TrailClimber {
  public:
    explicit TrailClimber(Machine& m);
    // One blink of the stage's lamps (trailclimb).
    void tick();
    // The stop button tries to catch the stage's lamps.
    void stop_press();

  private:
    // The climb is over: the next climb starts from the first stage.
    void finish();
    Machine& m_;
    TimerId timer_; // trailclimb
};

} // namespace lodestone
