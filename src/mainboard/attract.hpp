// Attract mode: when a play ends with no credits, no bank and no win, the LED line
// scrolls the machine's message, the logo and the nudge lamp flash and the trail lamps and
// buttons chase. The button flasher, which runs during play, lives here too.
#pragma once

#include <array>

#include "mainboard/button_flash.hpp"

namespace lodestone {

class Machine;
class Element;

class Attract {
  public:
    explicit Attract(Machine& m);

    // A play ended with no money left: attract mode begins after a delay.
    void arm();
    // Arms attract mode when nothing is left anywhere: no credits, no bank and no win, a
    // float residue of 20p steps counting as nothing.
    void arm_if_no_money();
    // A new game: attract mode ends and the button flasher comes back.
    void end();

    // Timer ticks.
    void startattract_tick();
    void scroll_tick();
    void flash_tick();
    void chase_tick();

    // One step of the chase, its names resolved against the board.
    struct Chase {
        int lamp;           // the trail lamp lit (1..9), or one of the markers below
        const char* nudges; // the nudge count picture on picture1; "" leaves it
        Element* button;    // the button of the button chase
        bool light;         // lit (true) or darkened
    };
    static constexpr int chase_last_step = 24;

  private:
    Machine& m_;
    ButtonFlash flasher_;
    TimerId startattract_, scrolltimer_, flashtimer_, attracthold_;
    std::array<Chase, chase_last_step + 1> chase_{};
};

} // namespace lodestone
