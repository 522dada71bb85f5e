// TEMPORARY: see board_game_calls.hpp.
#include "games/board_game_calls.hpp"

#include "featureboard/feature_board.hpp"
#include "machine/machine.hpp"

namespace lodestone {

void land_on_current_square(Machine& /*m*/) {}

void start_free_throw(Machine& m) {
    // A board without a timer of that name gives an invalid id, and then nothing starts.
    if (const TimerId t = m.feature.surface.find_timer("start_boost"); t.valid()) m.loop.start(t);
}

} // namespace lodestone

#include "featureboard/feature_keys.hpp"
#include "games/mystery_panel.hpp"
#include "games/pick_a_prize.hpp"
#include "games/random_stop.hpp"
#include "games/skill_stop.hpp"
#include "machine/feature_names.hpp"

namespace lodestone {

void take_stop_presses(Machine& m) {
    // The handler keeps a reference to m, so the Machine must outlive this registration.
    m.feature_keys->on_press(m.feature.stopfeature, [&m] {
        m.play_sound("select.wav");
        // A copy, and separate ifs compared against it: a stop_press that changes current_feature
        // cannot set off a second game's branch in the same press.
        const std::string feature = m.state.current_feature;
        if (feature == feature_name::pickaladder) m.pick_a_prize->stop_press();
        if (feature == feature_name::randomstop) m.random_stop->stop_press();
        if (feature == feature_name::skillstop) m.skill_stop->stop_press();
        if (feature == feature_name::electricshock) m.mystery_panel->stop_press();
        if (feature == feature_name::thin_ice) m.mystery_panel->thin_ice_press();
    });
}

} // namespace lodestone
