// The way out of the feature board: the prize topped up to a whole pound, the prize (or
// LOSER) blinking on the LED line, then the payment started and the board closed.
#pragma once

#include <string>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

// The top-up that makes a prize whole pounds: the pence up to the next pound (0 for a
// prize already in whole pounds).
long top_up_pence(float prize);

// The LED text of a prize won: YOU HAVE WON and the amount.
std::string won_text(float amount);

class ExitSequence {
  public:
    explicit ExitSequence(Machine& m);
    void start(); // exittimer
    bool running() const;

  private:
    void exit_tick();
    void bonus_tick();

    Machine& m_;
    TimerId exittimer_, bonus_win_;
};

} // namespace lodestone
