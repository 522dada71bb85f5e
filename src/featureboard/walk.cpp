#include "featureboard/walk.hpp"

#include "featureboard/board_buttons.hpp"
#include "featureboard/dice.hpp"
#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_keys.hpp"
#include "featureboard/game_over.hpp"
#include "featureboard/ladders.hpp"
#include "games/mystery_panel.hpp"
#include "games/random_stop.hpp"
#include "games/skill_stop.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

using L = Walk::Landing;
// Every square of the loop, from START in the bottom-right corner: the LED text set on
// landing (nullptr: the line keeps what it shows) and what the square does.
// clang-format off
constexpr std::array<Walk::SquareRow, square_count> square_rows{{
    {1,  "      * PRESS START *",    L::message},        // START
    {2,  "        * MULTIADD *",     L::multiadd},       // a rung on each ladder
    {3,  "      * ADDING CASH *",    L::cash,     3},
    {4,  "      * ADDING SHOTS *",   L::shots,    1},
    {5,  "     * ADDING FEATURES *", L::features, 2},
    {6,  nullptr,                    L::mystery_panel},  // the panel sets its own text
    {7,  "      * ADDING CASH *",    L::cash,     2},
    {8,  "       * EXTRA LIFE *",    L::extra_life},
    {9,  "      * ADDING SHOTS *",   L::shots,    2},
    {10, "    * ADDING FEATURES *",  L::features, 2},
    {11, nullptr,                    L::mystery_panel},
    {12, "      * ADDING CASH *",    L::cash,     1},
    {13, "         * BOOST *",       L::boost},          // throw again
    {14, "    * ADDING FEATURES *",  L::features, 1},
    {15, nullptr,                    L::game_over},      // keeps MOVING on the line
    {16, "        * MULTIADD *",     L::multiadd},
    {17, "      * ADDING SHOTS *",   L::shots,    1},
    {18, "    * ADDING FEATURES *",  L::features, 1},
    {19, "       * SKILL STOP *",    L::skill_stop},
    {20, "      * ADDING CASH *",    L::cash,     1},
    {21, nullptr,                    L::mystery_panel},
    {22, "      * ADDING SHOTS *",   L::shots,    2},
    {23, "    *** RANDOM STOP ***",  L::random_stop},
    {24, "     *** GAME OVER ***",   L::game_over, 0, true},
}};
// clang-format on

constexpr int sweep_last_step = square_count; // the sweep's step that offers the buttons

} // namespace

const std::array<Walk::SquareRow, square_count>& Walk::squares() {
    return square_rows;
}

Walk::Walk(Machine& m)
    : m_(m), b_(m.feature), exchange_effect_(b_.timer("exchange_effect")),
      movetimer_(b_.timer("movetimer")), start_boost_(b_.timer("start_boost")) {
    m_.loop.set_handler(exchange_effect_, [this] { exchange_effect_tick(); });
    m_.loop.set_handler(movetimer_, [this] { move_tick(); });
    m_.loop.set_handler(start_boost_, [this] { boost_tick(); });
    m_.feature_keys->on_press(b_.startbutton, [this] { start_press(); });
}

void Walk::enter_feature() {
    // Each entry sweeps the whole board, even where a jackpot cut the last sweep short.
    b_.v.darkenstep = 0;
    m_.loop.start(exchange_effect_);
    if (m_.state.sound == word::on) m_.platform.music_command("play mid1 from 0");
    b_.hilight.set_visible(false);
    b_.lolight.set_visible(false);
    m_.loop.stop(b_.timer("win_timer"));
    m_.loop.stop(b_.timer("hitimer"));
    m_.state.board_mode = board_mode::feature;
    b_.startbutton.set_visible(true);
    b_.displayline.set_caption("    * ENTERING FEATURE *");
    disable_and_darken({&b_.lobutton, &b_.hibutton});
    b_.exchangebutton.set_visible(false);
    b_.collect.set_visible(false);
    b_.v.currentsquare = 1;
    m_.ladders->buttons_owed = false;
}

void Walk::exchange_effect_tick() {
    int& step = b_.v.darkenstep;
    if (step >= 1 && step < sweep_last_step) {
        // Square 24 first, down to square 2: only START stays lit.
        b_.square[square_count + 1 - step]->darken();
        ++step;
    } else if (step >= sweep_last_step) {
        b_.displayline.set_caption("     *** LODESTONE ***");
        m_.loop.stop(exchange_effect_);
        step = 0;
        offer_buttons();
    } else {
        // 0 (or less) only counts: the sweep's first tick is idle.
        ++step;
    }
}

void Walk::start_press() {
    if (!b_.startbutton.enabled()) return;
    darken_the_buttons(b_);
    b_.qpanel.show("qpaneldark");
    start_roll();
}

void Walk::start_roll() {
    b_.displayline.set_caption("      *** SPINNING ***");
    b_.v.walkpos = b_.v.currentsquare;
    m_.dice->roll_dice();
}

void Walk::start_walk() {
    m_.loop.start(movetimer_);
}

void Walk::move_tick() {
    FeatureBoardVars& v = b_.v;
    m_.play_sound("move.wav");
    // A lamp or a target off the loop (set from outside) is brought back onto it, so the
    // walk always ends.
    if (v.walkpos < 1 || v.walkpos > square_count) v.walkpos = 1;
    if (v.currentsquare < 1 || v.currentsquare > square_count) v.currentsquare = v.walkpos;
    b_.square[v.walkpos == 1 ? square_count : v.walkpos - 1]->darken();
    b_.square[v.walkpos]->light();
    if (v.walkpos == v.currentsquare) {
        m_.loop.stop(movetimer_);
        if (land()) offer_buttons();
        return;
    }
    v.walkpos = v.walkpos >= square_count ? 1 : v.walkpos + 1;
}

bool Walk::land() {
    const int square = b_.v.currentsquare;
    // A square off the loop does nothing: the player throws on.
    if (square < 1 || square > square_count) return true;
    const SquareRow& row = square_rows[static_cast<std::size_t>(square - 1)];
    if (row.text) b_.displayline.set_caption(row.text);
    Ladders& ladders = *m_.ladders;
    switch (row.landing) {
    case L::message:
        return true;
    case L::multiadd:
        ladders.add_features(1);
        ladders.add_cash(1);
        ladders.add_shots(1);
        return true;
    case L::cash:
        ladders.add_cash(row.count);
        return true;
    case L::shots:
        ladders.add_shots(row.count);
        return true;
    case L::features:
        ladders.add_features(row.count);
        return true;
    case L::extra_life:
        b_.el.set_visible(true);
        m_.play_sound("ext_life.wav");
        return true;
    case L::boost:
        m_.play_sound("boost.wav");
        b_.stopfeature.disable();
        b_.startbutton.disable();
        start_boost();
        return false;
    case L::game_over:
        game_over(row);
        return false;
    // The squares that start a game: its launch holds the buttons until the game offers
    // what comes next.
    case L::skill_stop:
        m_.skill_stop->start();
        return false;
    case L::random_stop:
        m_.random_stop->start();
        return false;
    case L::mystery_panel:
        m_.mystery_panel->start();
        return false;
    }
    return true;
}

void Walk::game_over(const SquareRow& row) {
    b_.startbutton.disable();
    if (rescued_by_extra_life(m_, row.clears_feature)) return;
    game_over_sound(m_);
    lose_the_board(m_);
}

void Walk::offer_buttons() {
    // The mystery panel's shock keeps them until its fate is told.
    if (m_.state.current_feature == feature_name::electricshock) return;
    // A ladder still adding gives them back when the last add is done.
    if (m_.ladders->adding()) {
        m_.ladders->buttons_owed = true;
        return;
    }
    free_the_buttons(b_);
}

void Walk::start_boost() {
    // Counted from 0 every time, so a launch a new game cut short does not shorten the next.
    b_.v.launchcount = 0;
    m_.loop.start(start_boost_);
}

void Walk::boost_tick() {
    b_.startbutton.disable();
    disable_and_darken({&b_.featurebutton, &b_.cashbutton, &b_.shotbutton});
    int& count = b_.v.launchcount;
    // A count past the last (set from outside) throws at once, so the launch always ends.
    if (count >= boost_last_count) {
        count = 0;
        m_.loop.stop(start_boost_);
        start_roll();
        return;
    }
    ++count;
}

} // namespace lodestone
