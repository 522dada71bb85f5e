// The hi/lo gamble: the prompt, the Hi and Lo buttons in turn, the prize on offer, the
// guess, its outcome, collect, and the exchange into the board game.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class Gamble {
  public:
    explicit Gamble(Machine& m);

    // The opening starts the gamble on show.
    void start();
    // Whether the entry amount can be gambled: a cash rung's value (the jackpot's 15 is
    // no gamble either).
    bool gambled() const;

    void hi_press();
    void lo_press();
    // The steered throw has landed: the guess wins or loses.
    void result();
    void collect_press();
    // Exchange: the gamble's rung kept, the board game entered.
    void exchange_press();

  private:
    void guess(bool hi);
    void gambletimer_tick();
    void hitimer_tick();
    void win_timer_tick();
    void exchange_timer_tick();
    // The climb after a won guess has stopped on its rung: the next choice is offered.
    void resume();
    void offer_exchange();
    void stop_timers();

    Machine& m_;
    TimerId gambletimer_, hitimer_, win_timer_, exchange_timer_;
};

} // namespace lodestone
