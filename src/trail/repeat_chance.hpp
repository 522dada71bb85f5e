// The repeat chance after a jackpot or a win-streak win: REPEAT CHANCE flashes, then YES
// and NO take turns until the stop button, and the machine's rules decide on which of the
// two the press lands.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class RepeatChance {
  public:
    explicit RepeatChance(Machine& m);
    // The end of paying a win into the bank, with current_feature naming what was paid:
    // after a jackpot or a win-streak win the repeat chance starts.
    void offer();
    // Whether a stop press is taken now: YES or NO has been shown.
    bool answer_shown() const;
    // The stop button during the YES/NO flash.
    void stop_press();

    void flash_tick();  // start_repeatchance
    void yes_no_tick(); // yes_no

  private:
    // The press is carried out with the answer showing.
    void result(bool yes);
    // The chance ends with NO: start comes back.
    void end_with_no();
    // A YES on a win streak plays another win-streak spin.
    void start_win_streak();
    Machine& m_;
    TimerId yes_no_;
};

} // namespace lodestone
