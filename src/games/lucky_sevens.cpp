/*
 * Lucky Sevens sets current_feature so FeatureSpin routes reel stops back here. Its start timer
 * then runs the shared wait and draw, and the drawn value is awarded once the third reel rests.
 */
#include "games/lucky_sevens.hpp"

#include "games/feature_spin.hpp"
#include "games/spin_results.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

LuckySevens::LuckySevens(Machine& m) : m_(m), start_(m.main.timer("start_luckysevens")) {
    m_.loop.set_handler(start_,
                        [this] { m_.feature_spin->drawn_start_tick(start_, lucky_sevens_bands); });
}

void LuckySevens::start() {
    m_.state.current_feature = feature_name::luckysevens;
    m_.loop.start(start_);
}

void LuckySevens::reel_stop(int reel) {
    const SpinResult* result = m_.feature_spin->rest(reel, lucky_sevens_results);
    // Reels 1 and 2 give nullptr, because the next stage has already started.
    if (!result) return;
    m_.accounts->award(result->value);
    m_.play->pay_win();
}

} // namespace lodestone
