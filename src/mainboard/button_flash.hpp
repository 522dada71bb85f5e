// The button flasher `butflash`: while a player has money in the machine it blinks the
// buttons that can be pressed. A six-step cycle, one step a tick.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class ButtonFlash {
  public:
    explicit ButtonFlash(Machine& m);
    void tick();
    TimerId timer() const { return butflash_; }

  private:
    void start_button(int f);
    void hold_buttons(int f);
    bool pairs(int reel) const; // not held, and its symbol is that of another reel

    Machine& m_;
    TimerId butflash_;
};

} // namespace lodestone
