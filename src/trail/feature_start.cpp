#include "trail/feature_start.hpp"

#include <array>
#include <string>

#include "core/money.hpp"
#include "featureboard/feature_opening.hpp"
#include "machine/accounts.hpp"
#include "machine/cash.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "trail/nudges.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr float jackpot = 15.0f;       // the win that the fanfare calls a jackpot
constexpr int win_text_step = 2;       // the win is announced here ...
constexpr int starting_text_step = 15; // ... the feature board here ...
constexpr int hand_over_step = 28;     // ... and the board opens here
constexpr int last_phase = 4;

// The button chase, by the fanfare's step modulo 4: the buttons lit, and the stop button
// lit or dark. Only pictures change; no button is enabled or disabled.
struct ChaseRow {
    bool start_and_cancel; // start and cancel lit
    bool hold1, hold2, hold3;
    bool stop_lit; // the stop button lit, else dark
};
// clang-format off
const std::array<ChaseRow, 4> chase{{
    {false, true,  false, false, true},  // 0: hold 1 and stop lit
    {true,  false, false, false, false}, // 1: start and cancel lit, stop dark
    {false, true,  false, false, true},  // 2: hold 1 and stop lit
    {false, false, true,  true,  false}, // 3: holds 2 and 3 lit, stop dark
}};
// clang-format on

} // namespace

FeatureStart::FeatureStart(Machine& m) : m_(m), timer_(m.main.timer("feature_start")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

void FeatureStart::start() {
    m_.loop.start(timer_);
}

void FeatureStart::start_full_trail() {
    m_.accounts->award(cash::feature_win);
    start();
}

bool FeatureStart::running() const {
    return m_.loop.running(timer_);
}

void FeatureStart::tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const MachineState& s = m_.state;

    // Everything dark and out of play while the win is handed over.
    b.start.disable();
    b.start.darken();
    m_.nudges->end_for_feature();
    b.nudgenow.darken();
    b.picture1.show("nudge0");
    b.cancelbutton.darken();
    v.pairholds = 0;
    v.freespin = false;
    m_.holds->clear();

    const int step = v.startstep;
    if (step == win_text_step) {
        m_.play_sound("back.wav");
        if (v.trailpos != feature_step) m_.led("    YOU HAVE WON " + format_fixed(s.win_amount));
        if (s.win_amount == cash::feature_win && v.trailpos == feature_step)
            m_.led("        FULL TRAIL");
        if (s.win_amount == jackpot) m_.led("      J A C K P O T");
    } else if (step == starting_text_step) {
        m_.led("    STARTING LODESTONE");
        if (s.win_amount == jackpot) m_.led("     R E P E A T E R");
    } else if (step >= hand_over_step) {
        // A counter left above the last step by another user of startstep ends here too.
        m_.state.board_mode = s.win_amount == cash::feature_win && v.trailpos >= feature_step
                                  ? board_mode::feature
                                  : board_mode::hilo;
        v.startstep = 0;
        v.featurephase = 0;
        m_.loop.stop(timer_);
        hand_over();
        return;
    }

    board_flash(v.featurephase);
    if (step >= 1) button_chase(step);
    v.startstep = step + 1;
    v.featurephase = v.featurephase >= last_phase ? 1 : v.featurephase + 1;
}

void FeatureStart::board_flash(int phase) {
    MainBoard& b = m_.main;
    if (phase == 1) {
        m_.number_trail->light_all();
        b.trailheld.set_visible(false);
        b.toplogo.show("title2");
        b.picture1.show("nudge12345");
        b.nudgenow.light();
    } else if (phase == 3) {
        m_.number_trail->unlight_all();
        b.trailheld.set_visible(true);
        b.toplogo.show("title");
        b.picture1.show("nudge0");
        b.nudgenow.darken();
    }
}

void FeatureStart::button_chase(int step) {
    MainBoard& b = m_.main;
    const ChaseRow& row = chase[step % 4];
    if (row.start_and_cancel) {
        b.start.light();
        b.cancelbutton.light();
    }
    if (row.hold1) b.holdbutton[1]->light();
    if (row.hold2) b.holdbutton[2]->light();
    if (row.hold3) b.holdbutton[3]->light();
    if (row.stop_lit)
        b.stopper.light();
    else
        b.stopper.darken();
}

void FeatureStart::abandon() {
    m_.loop.stop(timer_);
    m_.main.v.startstep = 0;
    m_.main.v.featurephase = 0;
}

void FeatureStart::hand_over() {
    // The flash may have left the logo on its other picture: the main board's own comes back.
    MainBoard& b = m_.main;
    b.toplogo.show("title2");
    // The feature board opens on the win: the gamble, or the board game after a full trail.
    m_.feature_opening->open();
}

} // namespace lodestone
