// Nudges: the chance after a play, nudges in hand and the nudge step of a reel.
#pragma once

namespace lodestone {

class Machine;

class Nudges {
  public:
    explicit Nudges(Machine& m) : m_(m) {}
    // The end-of-play nudge chance; none is offered until the nudge rules arrive.
    void end_of_play_chance() {}

  private:
    [[maybe_unused]] Machine& m_;
};

} // namespace lodestone
