// Attract mode: when a play ends with no credits, no bank and no win, the LED line
// scrolls the machine's message, the logo and the nudge lamp flash and the trail lamps and
// buttons chase. The button flasher, which runs during play, lives here too.
#pragma once

#include "mainboard/button_flash.hpp"

namespace lodestone {

class Machine;

class Attract {
  public:
    explicit Attract(Machine& m);

    // Timer ticks.
    void startattract_tick();
    void scroll_tick();
    void flash_tick();
    void chase_tick();

  private:
    Machine& m_;
    ButtonFlash flasher_;
};

} // namespace lodestone
