// The jackpot chase: the squares chase round the ring in six groups while the whole board
// flashes, and after 9.5 s the board pays the 15 and closes.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class JackpotChase {
  public:
    explicit JackpotChase(Machine& m);

    // Stops the button flasher and starts the chase. A chase already running goes on.
    void start();
    // Whether a chase runs: from the jackpot until the board closes.
    bool running() const;

    // The chase's length in ticks of `flashing_lights`.
    static constexpr int ticks = 95;

  private:
    void tick();
    void chase(int group);
    void flash_on();
    void flash_off();

    Machine& m_;
    FeatureBoard& b_;
    TimerId flashing_lights_;
    TimerId butflash_;
};

} // namespace lodestone
