// Roll 'em: the three reels roll down the strip together until the stop button takes the
// line showing, which pays its roll 'em value.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class RollEm {
  public:
    explicit RollEm(Machine& m);
    void tick();
    // The stop button: the value showing goes into the bank and the reels stand.
    void stop_press();

  private:
    Machine& m_;
    TimerId rollem_;
};

} // namespace lodestone
