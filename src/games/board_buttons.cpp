#include "games/board_buttons.hpp"

#include <array>

#include "featureboard/feature_board.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// The timers that own the board while they run: while any of them runs, a press on start
// or a ladder would act in the middle of something else. A shots add does not hold the
// buttons back.
// clang-format off
constexpr std::array<const char*, 21> busy_timers{{
    "spin_dice",        // the dice spins
    "movetimer",        // the lamp walks
    "start_boost",      // a free throw is coming
    "cashadd",          // the cash ladder's falling light
    "featureadd",       // the feature ladder's falling light
    "start_skillstop",  // skill stop's launch
    "skillstoptimer",   // skill stop's lamp
    "start_randomstop", // random stop's launch
    "randomstop",       // random stop's lamp
    "pickaladder",      // pick a prize
    "start_shock",      // the mystery panel's opening
    "shock_timer",      // the mystery panel at random
    "shock_trueskill",  // the mystery panel in order
    "start_thin_ice",   // the thin-ice launch
    "yesorno",          // the thin-ice question
    "savedbyextra",     // the extra-life rescue
    "exittimer",        // the prize is paid and the board closes
    "bonus_win",        // the prize is topped up
    "flashing_lights",  // the jackpot chase
    "start_reelskill",  // a feature ladder launch
    "start_letsspin",   // a feature ladder launch
}};
// clang-format on

} // namespace

void darken_the_buttons(FeatureBoard& b) {
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton}) {
        button->disable();
        button->darken();
    }
}

void free_the_buttons(FeatureBoard& b) {
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
        button->enable();
}

bool board_waits_for_throw(Machine& m) {
    const Board& board = m.feature.surface;
    if (!board.open()) return false;
    // The mystery panel waits for its press.
    if (m.state.current_feature == feature_name::electricshock) return false;
    for (const char* name : busy_timers)
        if (const TimerId t = board.find_timer(name); t.valid() && m.loop.running(t)) return false;
    return true;
}

} // namespace lodestone
