// NUMBER RUNNER: the three reels step down one stop together three times, 1.2 s apart,
// and each step's trail steps are added to the trail.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class NumberRunner {
  public:
    explicit NumberRunner(Machine& m);
    // One step of the runner (numberrun).
    void tick();
    bool running() const;

  private:
    // Every reel steps one stop down, showing its new stop.
    void step_reels();
    // The runner is over.
    void finish();
    Machine& m_;
    TimerId timer_; // numberrun
};

} // namespace lodestone
