// Skill stop (square 19): a lamp sweeps to and fro over squares 13 to 24 and 1 along a
// fixed path; the player stops it and the square under it takes effect.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class SkillStop {
  public:
    explicit SkillStop(Machine& m);

    // The square's effect: SKILL STOP on the LED line, then the launch.
    void start();
    // The stop press while current_feature is "skillstop".
    void stop_press();

    // The square the lamp lights at a step 1..24 of its path.
    static int square_at(int step);
    static constexpr int path_steps = 24;

  private:
    void lamp_tick();

    Machine& m_;
    FeatureBoard& b_;
    TimerId start_skillstop_, skillstoptimer_;
};

} // namespace lodestone
