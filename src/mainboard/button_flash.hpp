// The button flasher `butflash`: while a player has money in the machine it blinks the
// buttons that can be pressed. A six-step cycle, one step a tick.
#pragma once

namespace lodestone {

class Machine;

class ButtonFlash {
  public:
    explicit ButtonFlash(Machine& m);
    void tick();

  private:
    void start_button(int f);
    void hold_buttons(int f);
    bool pairs(int reel) const; // not held, and its symbol is that of another reel

    Machine& m_;
};

} // namespace lodestone
