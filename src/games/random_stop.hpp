// Random stop (square 23): a lamp jumps to a random square on every tick; the player stops
// it and the square under it takes effect.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class RandomStop {
  public:
    explicit RandomStop(Machine& m);

    // The square's effect: RANDOM STOP on the LED line, then the launch.
    void start();
    // The stop press while current_feature is "randomstop".
    void stop_press();

  private:
    void launch_tick();
    void lamp_tick();

    Machine& m_;
    FeatureBoard& b_;
    TimerId start_randomstop_, randomstop_;
};

} // namespace lodestone
