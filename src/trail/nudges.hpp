// Nudges: the chance after a play, nudges in hand and the nudge step of a reel.
#pragma once

#include "machine/machine.hpp"
#include "mainboard/reels.hpp"

namespace lodestone {

class Nudges {
  public:
    explicit Nudges(Machine& m) : m_(m) {}
    // The end-of-play nudge chance; none is offered until the nudge rules arrive.
    void end_of_play_chance() {}
    // A hold press with nudges in hand nudges its reel, held or not. For now the reel only
    // steps back one stop; the nudge rules take this over with the count, the sound and
    // the line.
    void nudge_step(int reel) { m_.reels->step_back(reel); }

  private:
    Machine& m_;
};

} // namespace lodestone
