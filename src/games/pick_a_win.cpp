#include "games/pick_a_win.hpp"

#include <string>

#include "core/flag_words.hpp"
#include "games/feature_spin.hpp"
#include "games/spin_results.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {
namespace {

constexpr int picks_per_game = 5;

} // namespace

PickAWin::PickAWin(Machine& m) : m_(m), start_(m.main.timer("start_pickawin")) {
    m_.loop.set_handler(start_, [this] { start_tick(); });
}

void PickAWin::start() {
    m_.state.current_feature = feature_name::pickawin;
    m_.state.pick_mode = word::no;
    m_.state.picks_left = 5;
    m_.loop.start(start_);
}

bool PickAWin::takes_press() const {
    // Before the first spin there is no win on show to take.
    return m_.state.current_feature == feature_name::pickawin &&
           m_.state.picks_left < picks_per_game;
}

void PickAWin::stop_press() {
    m_.play_sound("lucky2.wav");
    m_.state.pick_mode = word::yes;
}

void PickAWin::start_tick() {
    const MachineState& s = m_.state;
    const int step = m_.main.v.startstep;
    // Between spins, a press or the last pick ends the game on the win on show, up to and
    // including the wait's last step (the end takes start away first, as the wait does).
    if (step >= 1 && step <= FeatureSpin::wait_ticks &&
        (s.pick_mode == word::yes || s.picks_left <= 0)) {
        end();
        return;
    }
    // The wait's last step spins again.
    if (!m_.feature_spin->wait_over(start_)) return;
    spin();
    m_.main.stopper.enable();
}

void PickAWin::spin() {
    MachineState& s = m_.state;
    m_.main.start.disable();
    m_.holds->clear(); // a held reel would not turn
    m_.led("   YOU HAVE " + std::to_string(s.picks_left) + " PICKS LEFT");
    m_.feature_spin->draw(pick_a_win_bands, s.random_pick);
    --s.picks_left;
    m_.feature_spin->start();
}

void PickAWin::reel_stop(int reel) {
    MachineState& s = m_.state;
    const SpinResult* result = m_.feature_spin->rest(reel, win_streak_results, s.random_pick);
    if (!result) return;
    m_.accounts->award(result->value);
    if (s.pick_mode != word::yes && s.picks_left > 0) {
        m_.main.start.disable();
        m_.loop.start(start_); // startstep is 1: a wait for a press, then the next spin
        return;
    }
    end();
}

void PickAWin::end() {
    m_.main.start.disable();
    m_.main.stopper.disable();
    m_.loop.stop(start_);
    m_.main.v.startstep = 1;
    m_.state.pick_mode = word::no;
    m_.play->pay_win();
}

} // namespace lodestone
