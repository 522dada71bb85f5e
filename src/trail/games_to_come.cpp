/*
 * Gives each listed timer that lacks a handler one that, at its first tick, stops that timer,
 * zeroes counters[0] and the current feature, disables and darkens the stop button, and ends the
 * play.
 */
#include "trail/games_to_come.hpp"

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

void stand_in_for_games_to_come(Machine& m) {
    for (const char* name :
         {"trailskill", "selector", "trailclimb", "trailstopper", "numberrun", "addnudges"}) {
        const TimerId t = m.main.timer(name);
        // A timer that already has a handler keeps it.
        if (m.loop.has_handler(t)) continue;
        m.loop.set_handler(t, [&m, t] {
            m.loop.stop(t);
            m.state.counters[0] = 0;
            m.state.current_feature = "";
            m.main.stopper.disable();
            m.main.stopper.darken();
            m.play->end_of_play();
        });
    }
}

} // namespace lodestone
