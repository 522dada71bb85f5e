// The win spins (the feature ladder's Scary Spins, three spins, and the bonus's SPIN A WIN,
// one): lives_left feature spins whose wins are summed and paid together.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class WinSpins {
  public:
    explicit WinSpins(Machine& m);
    // The win spins begin on the main board with `lives` spins: three for the feature
    // ladder's Scary Spins, one for the bonus's SPIN A WIN.
    void start(int lives);
    // The spin's reel `reel` comes to rest on the drawn result.
    void reel_stop(int reel);

  private:
    Machine& m_;
    TimerId start_;
};

} // namespace lodestone
