// Nudges: the chance after a play, nudges in hand and the nudge step of a reel.
#pragma once

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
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
    // A batch of nudges: counted onto the column, then the nudge phase takes it over.
    void add(int count) {
        m_.state.counters[0] = count;
        m_.loop.start(m_.main.timer("addnudges"));
    }

  private:
    Machine& m_;
};

} // namespace lodestone
