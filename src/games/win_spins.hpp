// The win spins (the feature ladder's Scary Spins, three spins, and the bonus's SPIN A WIN,
// one): lives_left feature spins whose wins are summed and paid together.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class WinSpins {
  public:
    explicit WinSpins(Machine& m);
    // The bonus's SPIN A WIN: one win spin on the main board.
    void start_from_bonus();
    // The spin's reel `reel` comes to rest on the drawn result.
    void reel_stop(int reel);

  private:
    Machine& m_;
    TimerId start_;
};

} // namespace lodestone
