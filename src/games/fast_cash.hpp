// Fast cash: a lamp runs up and down the cash ladder at random, very fast; the stop pays
// the highest lit rung through the exit, or the jackpot when the lamp stands on it.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

// What fast cash values each cash rung 1..10 at (not always the rung's caption).
float fast_cash_value(int rung);

class FastCash {
  public:
    explicit FastCash(Machine& m);

    // The launch's last step: the ladder dark, the lamp at rung 1, the stop offered.
    void begin();
    // The stop press while the lamp runs.
    void stop_press();
    bool running() const;

  private:
    void tick();

    Machine& m_;
    FeatureBoard& b_;
    TimerId fastcash_;
};

} // namespace lodestone
