// Holds and cancel: the hold offer, the hold buttons, the pair count and the three
// offers that end in a free spin (LET 'EM SPIN, DONT HOLD ANY, I LIKE IT).
#pragma once

namespace lodestone {

class Machine;

class Holds {
  public:
    explicit Holds(Machine& m);

    void offer();            // after a play, when there is credit
    void clear();            // no offer, no reel held, hold buttons dark
    void hold_press(int reel);
    void cancel_press();

  private:
    Machine& m_;
};

} // namespace lodestone
