// The fanfare that hands a line win or a full trail over to the feature board.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class FeatureStart {
  public:
    explicit FeatureStart(Machine& m);
    // Starts the fanfare, with win_amount set by whoever started it.
    void start();
    // A full trail: the feature win of 1.00 is awarded and the fanfare starts.
    void start_full_trail();
    // Whether the fanfare is under way (its timer runs).
    bool running() const;
    void tick();
    // The fanfare's last step: the feature board takes the win, in the mode decided.
    void hand_over();
    // A new game ends a fanfare under way: no board opens for the old win.
    void abandon();

  private:
    // The board flash by featurephase: all lamps and signs lit (1) or dark (3).
    void board_flash(int phase);
    // The button lights chasing from button to button.
    void button_chase(int step);
    Machine& m_;
    TimerId timer_; // feature_start
};

} // namespace lodestone
