// Pick a Win: up to five feature spins, each replacing the win on show; the stop button
// takes the win on show, and the fifth spin's win is paid without a choice.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class PickAWin {
  public:
    explicit PickAWin(Machine& m);
    // The game begins on the main board with five picks: its start timer waits, then the
    // first spin.
    void start();
    // Whether a stop press takes the win now: the game is in play and has begun a spin.
    bool takes_press() const;
    // The stop button: the win on show is taken at the end of this spin or wait.
    void stop_press();
    void start_tick(); // start_pickawin
    // The spin's reel `reel` comes to rest on the drawn result.
    void reel_stop(int reel);

  private:
    void spin();
    // The game ends on the win on show, paid into the bank; the payment's end gives start
    // back.
    void end();
    Machine& m_;
    TimerId start_;
};

} // namespace lodestone
