/*
 * Plays the win spins on the main board's reels. start records the lives and starts the start
 * timer, whose ticks go to the feature spin with win_spins_bands. Each spin that comes to rest on
 * a result adds its value to winspinsum and shows the sum. A spin with lives left starts the timer
 * again, and the last one pays the sum.
 */
#include "games/win_spins.hpp"

#include "core/money.hpp"
#include "games/feature_spin.hpp"
#include "games/spin_results.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

WinSpins::WinSpins(Machine& m) : m_(m), start_(m.main.timer("start_winspins")) {
    m_.loop.set_handler(start_,
                        [this] { m_.feature_spin->drawn_start_tick(start_, win_spins_bands); });
}

void WinSpins::start(int lives) {
    m_.state.lives_left = lives;
    m_.state.current_feature = feature_name::winspins;
    m_.loop.start(start_);
}

void WinSpins::reel_stop(int reel) {
    MainBoard& b = m_.main;
    MachineState& s = m_.state;
    const SpinResult* result = m_.feature_spin->rest(reel, win_spins_results);
    if (!result) return;
    m_.accounts->award(result->value);
    // The sum is an int, and every win_spins_results value is a whole number from 1 to 15, so the
    // cast drops nothing.
    b.v.winspinsum += static_cast<int>(result->value);
    m_.led(format_fixed(static_cast<float>(b.v.winspinsum)));
    const int lives = s.lives_left;
    --s.lives_left;
    // The last life (or a count already run out) pays the sum.
    if (lives <= 1) {
        b.stopper.disable();
        // award replaces win_amount rather than adding to it, so this whole sum overwrites the
        // last spin's own award before pay_win.
        m_.accounts->award(static_cast<float>(b.v.winspinsum));
        b.v.winspinsum = 0;
        m_.play->pay_win();
    } else {
        b.start.disable();
        m_.loop.start(start_);
    }
    m_.accounts->recompute_payout_guarded();
}

} // namespace lodestone
