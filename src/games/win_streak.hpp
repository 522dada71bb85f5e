// Win Streak: a feature spin that always wins, added to the streak's total and paid into
// the bank; the repeat chance then decides whether the streak spins again.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class WinStreak {
  public:
    explicit WinStreak(Machine& m);
    // The streak begins on the main board: its start timer waits, then the first spin.
    void start();
    // Another spin of the streak, after a won repeat chance.
    void spin_again();
    // The spin's reel `reel` comes to rest on the drawn result.
    void reel_stop(int reel);

  private:
    Machine& m_;
    TimerId start_;
};

} // namespace lodestone
