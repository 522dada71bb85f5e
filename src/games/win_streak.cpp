/*
 * Runs Win Streak on the main board. start and spin_again each start the start timer, whose ticks
 * go to the feature spin with win_streak_bands. Each spin that comes to rest on a result awards
 * its value, adds it to winstreak_total and pays it, so every spin of a streak pays on its own.
 */
#include "games/win_streak.hpp"

#include "games/feature_spin.hpp"
#include "games/spin_results.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

WinStreak::WinStreak(Machine& m) : m_(m), start_(m.main.timer("start_winstreak")) {
    m_.loop.set_handler(start_,
                        [this] { m_.feature_spin->drawn_start_tick(start_, win_streak_bands); });
}

void WinStreak::start() {
    m_.loop.start(start_);
    m_.state.current_feature = feature_name::winstreak;
}

// The start button is taken away before the next spin's timer runs.
void WinStreak::spin_again() {
    m_.main.start.disable();
    m_.loop.start(start_);
}

void WinStreak::reel_stop(int reel) {
    const SpinResult* result = m_.feature_spin->rest(reel, win_streak_results);
    if (!result) return;
    m_.accounts->award(result->value);
    // The repeat chance at the end of the payment reads the streak's total.
    m_.state.winstreak_total += result->value;
    m_.play->pay_win();
}

} // namespace lodestone
