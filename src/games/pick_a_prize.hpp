// Pick a prize (the mystery panel's TAKE PRIZE): the three ladders flash in turn with
// their names on the LED line; the player stops on one and takes that ladder's prize.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class PickAPrize {
  public:
    explicit PickAPrize(Machine& m);

    void start();
    // The stop press while current_feature is "pickaladder".
    void stop_press();

  private:
    void tick();

    Machine& m_;
    FeatureBoard& b_;
    TimerId pickaladder_;
};

} // namespace lodestone
