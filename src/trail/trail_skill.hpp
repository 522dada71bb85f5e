// TRAIL SKILL: a single lamp runs up the trail to FEATURE START and round again from 1;
// the stop button keeps the step it is on, and the trail's lamp run climbs to it.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class TrailSkill {
  public:
    explicit TrailSkill(Machine& m);
    // One step of the running lamp (trailskill).
    void tick();
    // The stop button keeps the lamp's step.
    void stop_press();
    // Cancel while the lamp runs slows it down by 30 ms, up to a second a step.
    void cancel_press();
    bool running() const;

  private:
    Machine& m_;
    TimerId timer_; // trailskill
};

} // namespace lodestone
