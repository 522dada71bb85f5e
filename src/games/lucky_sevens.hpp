// Lucky Sevens (the feature ladder's Seven Spinner): one feature spin onto three sevens
// drawn by the payout percentage, paid into the bank.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class LuckySevens {
  public:
    explicit LuckySevens(Machine& m);
    // The game begins on the main board: its start timer waits, then the spin.
    void start();
    // The spin's reel `reel` comes to rest on the drawn result.
    void reel_stop(int reel);

  private:
    Machine& m_;
    TimerId start_;
};

} // namespace lodestone
