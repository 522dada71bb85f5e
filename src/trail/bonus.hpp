// The bonus: a lamp run that stops on BONUS flashes "B O N U S", then the selector runs
// through the eleven prizes on the LED line until the stop button gives the one showing.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

class Bonus {
  public:
    explicit Bonus(Machine& m);

    // The bonus entry: ignored while the number runner runs or a win is pending.
    void enter();
    // The stop button while the selector runs: the prize showing is given.
    void stop_press();
    // Whether the selector is running (the stop button's first case).
    bool selecting() const;

    // Timer ticks.
    void flash_tick();    // start_bonus
    void selector_tick(); // bonus_timer
    void numbers_tick();  // bonusnumbers

    // The prizes, by bonuspick.
    void trail_skill();
    void selector();
    void trail_climber();
    void respin();
    void boost();
    void super_boost();
    void nudges();
    void add_again();
    void spin_a_win();
    void stopper();
    void number_runner();

  private:
    // The one-second pause, pausesecs long.
    void pause();
    Machine& m_;
    TimerId start_bonus_, bonus_timer_, bonusnumbers_;
    TimerId trailskill_, selector_, trailclimb_, trailstopper_, numberrun_;
    TimerId numbers2_, trail_flash_;
};

// The LED text of prize 1..11; an empty text for any other number.
const char* bonus_prize_text(int pick);

} // namespace lodestone
