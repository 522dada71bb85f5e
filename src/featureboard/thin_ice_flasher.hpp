// The thin-ice YES/NO flasher: the LED line offers CONTINUE with YES and with NO in turn,
// and `thinice_answer` holds the answer on show for the thin-ice stop to read.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class ThinIceFlasher {
  public:
    explicit ThinIceFlasher(Machine& m);

    void start(); // by the thin-ice launch
    void stop();  // by the thin-ice stop

    // The interval the flasher sets on each tick: slow on the lucky board.
    static constexpr int lucky_ms = 500;
    static constexpr int plain_ms = 100;

  private:
    void tick();

    Machine& m_;
    FeatureBoard& b_;
    TimerId yesorno_;
};

} // namespace lodestone
