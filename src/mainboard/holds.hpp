// Holds and cancel: the hold offer, the hold buttons, the pair count and the three
// offers that end in a free spin (LET 'EM SPIN, DONT HOLD ANY, I LIKE IT).
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class Holds {
  public:
    explicit Holds(Machine& m);

    void offer(); // after a play, when there is credit
    void clear(); // no offer, no reel held, hold buttons dark
    void hold_press(int reel);
    void cancel_press();
    // Start takes a free spin up: the offer's text gives way to I LIKE IT.
    void take_free_spin();

  private:
    void bad_hold();
    void pair_check();
    void hidden_sequence(int reel);
    int showing(const char* symbol) const; // how many reels show exactly this symbol

    Machine& m_;
    TimerId dontholdany_, letemspin_, ilikeit_;
};

} // namespace lodestone
