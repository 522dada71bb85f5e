// The feature board's three ladders: lighting their boxes, adding rungs with the falling
// light, and the cash climb after a won gamble.
#pragma once

#include <functional>

#include "core/event_loop.hpp"
#include "featureboard/ladder_table.hpp"

namespace lodestone {

class Machine;
class FeatureBoard;

// Steps of the ladders that belong to the gamble and to the board game. Each stays empty
// (does nothing) until the work that owns it sets it.
struct LadderHandOffs {
    // The gamble: stops its win_timer (the climb starts).
    std::function<void()> stop_win_timer;
    // The gamble: stops its gambletimer (the climb reached the jackpot).
    std::function<void()> stop_gambletimer;
    // The gamble: starts win_timer and gambletimer again (the climb stopped on its rung).
    std::function<void()> resume_gamble;
    // The gamble and the exchange: stop exchange_timer, gambletimer, win_timer and hitimer
    // (the jackpot).
    std::function<void()> stop_gamble_timers;
    // The board game: stops butflash and starts the jackpot chase flashing_lights, which
    // pays the 15 and closes the board.
    std::function<void()> start_jackpot_chase;
};

class Ladders {
  public:
    explicit Ladders(Machine& m);

    LadderHandOffs hand_offs;

    // Display operations.
    void cash_off(); // also hides losegamble
    void shots_off();
    void features_off();
    void cash_all_on();
    void ladders_all_on();
    void cash_stack();      // lights the cash rungs 1..cashrung
    void shots_stack();     // only the shots rungs 1..shotrung lit
    void feature_rung_on(); // lights the feature rung 1..9 it stands on
    void cash_for_win();    // the rung of win_amount lit and taken, when there is one
    void grey_cash_rung(int rung);
    void squares_on();
    void squares_off();
    void light(Ladder ladder, int rung);
    void unlight(Ladder ladder, int rung);

    // Adding n (1..3) rungs to a ladder with its falling light.
    void add_cash(int n);
    void add_shots(int n);
    void add_features(int n);

    // After a won gamble that raised cashrung: the light climbs to the Jackpot and falls
    // back onto the new rung, whose value becomes the win.
    void climb_cash();

    // Every ladder dark, every button of the board taken away, 15 to pay.
    void jackpot_repeater();

    // Whether any ladder's add is still running.
    bool adding() const;
    // The board game waits for the adds under way: the last one to finish gives the four
    // buttons back, the shots add included.
    bool buttons_owed = false;

    // One ladder's row of the add table.
    struct AddRow;

  private:
    void add(const AddRow& row, int n);
    void add_tick(const AddRow& row);
    TimerId add_timer(const AddRow& row) const;
    void climb_tick();
    void call(const std::function<void()>& step) {
        if (step) step();
    }

    Machine& m_;
    FeatureBoard& b_;
    TimerId cashwin_effect_;
};

} // namespace lodestone
