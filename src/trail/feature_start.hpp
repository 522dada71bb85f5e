// The passage from a line win or a full trail to the feature board.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class FeatureStart {
  public:
    explicit FeatureStart(Machine& m);
    // A line win of 1 or more starts the feature. Until the fanfare and the feature board
    // take it over, the win is paid straight into the bank.
    void start();
    // Whether the passage is under way (its timer runs).
    bool running() const;
    void tick();
    // A press on hold 1 while `reelskill` runs, or on hold 3 while `reelskill2` runs, stops
    // that reel of the reel skill. Nothing to stop until the reel skill exists.
    void reel_skill_stop(int /*reel*/) {}

  private:
    Machine& m_;
    TimerId timer_; // feature_start
};

} // namespace lodestone
