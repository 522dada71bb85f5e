#include "games/win_streak.hpp"

#include "games/feature_spin.hpp"
#include "games/spin_results.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

WinStreak::WinStreak(Machine& m) : m_(m), start_(m.main.timer("start_winstreak")) {
    m_.loop.set_handler(start_, [this] { start_tick(); });
}

void WinStreak::spin_again() {
    m_.main.start.disable();
    m_.loop.start(start_);
}

void WinStreak::start_tick() {
    if (!m_.feature_spin->wait_over(start_)) return;
    draw();
    m_.main.stopper.disable();
}

void WinStreak::draw() {
    m_.feature_spin->spin_drawn(win_streak_bands);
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
