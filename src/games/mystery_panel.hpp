// The mystery panel (squares 6, 11 and 21): the panel flickers through eight fates while
// the LED line names each one; the player stops it and gets the fate on show. At random
// every 80 ms, or in order every 500 ms on the lucky board. SKILL DECIDE leads to the
// thin-ice YES/NO question.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

class MysteryPanel {
  public:
    explicit MysteryPanel(Machine& m);

    // Opens the panel: MYSTERY, the buttons taken away, the opening flashes.
    void start();
    // The stop press while current_feature is "electricshock": the fate on show.
    void stop_press();
    // The stop press while current_feature is "continue": the thin-ice answer on show.
    void thin_ice_press();

    // The fates, 1..8.
    enum class Fate {
        game_over,
        lose,
        carry_on,
        skill_decide,
        bankrupt,
        extra_life,
        take_prize,
        boost
    };
    struct FateRow {
        int number;
        Fate fate;
        const char* image;
        const char* led;
    };
    static const FateRow* fate_row(int number);

    static constexpr int fates = 8;
    static constexpr int opening_ticks = 10; // the opening's flashes before the panel runs
    static constexpr int launch_ticks = 10;  // the thin-ice launch's ticks before the question

  private:
    void opening_tick();
    void random_tick();
    void in_order_tick();
    void thin_ice_launch_tick();
    // Shows fate n on the panel and the LED line; EXTRA LIFE not on offer shows TAKE PRIZE
    // in its place. Returns the fate on show.
    int show_fate(int n);
    bool extra_life_offered() const;
    void lose_the_feature(const char* led);
    void rescue_or_lose(bool game_over);

    Machine& m_;
    FeatureBoard& b_;
    TimerId start_shock_, shock_timer_, shock_trueskill_, start_thin_ice_;
};

} // namespace lodestone
