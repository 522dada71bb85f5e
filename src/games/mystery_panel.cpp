#include "games/mystery_panel.hpp"

#include <array>

#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/extra_life.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/game_over.hpp"
#include "featureboard/thin_ice_flasher.hpp"
#include "featureboard/walk.hpp"
#include "games/pick_a_prize.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

using F = MysteryPanel::Fate;
// The eight fates: the picture on the panel and the LED line. EXTRA LIFE shows the eighth
// picture, TAKE PRIZE and BOOST the sixth and seventh.
// clang-format off
constexpr std::array<MysteryPanel::FateRow, MysteryPanel::fates> fate_rows{{
    {1, F::game_over,    "qpanel1", "       * GAME OVER *"},  // the feature lost
    {2, F::lose,         "qpanel2", "          * LOSE *"},     // the feature lost
    {3, F::carry_on,     "qpanel3", "        * CONTINUE *"},   // throw on
    {4, F::skill_decide, "qpanel4", "      * SKILL DECIDE *"}, // the thin-ice question
    {5, F::bankrupt,     "qpanel5", "        * BANKRUPT *"},   // the feature lost
    {6, F::extra_life,   "qpanel8", "       * EXTRA LIFE *"},  // only at a low payout, one life at a time
    {7, F::take_prize,   "qpanel6", "       * TAKE PRIZE *"},  // pick a prize
    {8, F::boost,        "qpanel7", "         * BOOST *"},     // a free throw
}};
// clang-format on

constexpr int take_prize = 7;
// EXTRA LIFE shows only below this payout percentage.
constexpr float extra_life_below = 85;
// The random panel draws again while it draws the fate it showed last; past this many
// draws it takes the next fate in order, so a tick always ends.
constexpr int max_redraws = 100;

} // namespace

const MysteryPanel::FateRow* MysteryPanel::fate_row(int number) {
    for (const FateRow& row : fate_rows)
        if (row.number == number) return &row;
    return nullptr;
}

MysteryPanel::MysteryPanel(Machine& m)
    : m_(m), b_(m.feature), start_shock_(b_.timer("start_shock")),
      shock_timer_(b_.timer("shock_timer")), shock_trueskill_(b_.timer("shock_trueskill")),
      start_thin_ice_(b_.timer("start_thin_ice")) {
    m_.loop.set_handler(start_shock_, [this] { opening_tick(); });
    m_.loop.set_handler(shock_timer_, [this] { random_tick(); });
    m_.loop.set_handler(shock_trueskill_, [this] { in_order_tick(); });
    m_.loop.set_handler(start_thin_ice_, [this] { thin_ice_launch_tick(); });
}

void MysteryPanel::start() {
    m_.state.current_feature = feature_name::electricshock;
    b_.displayline.set_caption("      *** MYSTERY ***");
    m_.play_sound("question.wav");
    b_.v.mysteryresult = 0;
    darken_the_buttons(b_);
    // The press is offered once a fate shows.
    b_.stopfeature.disable();
    m_.loop.start(start_shock_);
}

void MysteryPanel::opening_tick() {
    // The panel flashes five times, then runs.
    const int t = b_.v.mysteryresult;
    b_.v.mysteryresult = t + 1;
    if (t < opening_ticks) {
        b_.qpanel.show(t % 2 == 0 ? "qpanellight" : "qpaneldark");
        return;
    }
    if (m_.state.shock_mode == word::yes) {
        m_.loop.stop(shock_timer_);
        m_.loop.start(shock_trueskill_);
    } else {
        m_.loop.start(shock_timer_);
    }
    b_.v.mysteryresult = 1;
    b_.stopfeature.set_visible(true);
    m_.loop.stop(start_shock_);
}

bool MysteryPanel::extra_life_offered() const {
    return m_.state.payout_percent < extra_life_below && !m_.extra_life->held();
}

int MysteryPanel::show_fate(int n) {
    const FateRow* row = fate_row(n);
    if (row == nullptr) row = fate_row(1);
    if (row->fate == Fate::extra_life && !extra_life_offered()) row = fate_row(take_prize);
    b_.qpanel.show(row->image);
    b_.displayline.set_caption(row->led);
    return row->number;
}

void MysteryPanel::random_tick() {
    b_.qpanel.show("qpaneldark");
    const int n = m_.draw_unlike(fates, b_.v.prevpick, max_redraws);
    b_.v.mysteryresult = show_fate(n);
    b_.v.prevpick = b_.v.mysteryresult;
    m_.play_sound("ping.wav");
    b_.stopfeature.enable();
}

void MysteryPanel::in_order_tick() {
    int& result = b_.v.mysteryresult;
    result = (result >= 1 && result < fates) ? result + 1 : 1;
    b_.qpanel.show("qpaneldark");
    // TAKE PRIZE standing in for EXTRA LIFE moves the order on, so BOOST comes next.
    result = show_fate(result);
    m_.play_sound("ping.wav");
    b_.stopfeature.enable();
}

void MysteryPanel::stop_press() {
    // Only a fate on show can be taken.
    const bool running = m_.loop.running(shock_timer_) || m_.loop.running(shock_trueskill_);
    const FateRow* row = fate_row(b_.v.mysteryresult);
    if (!running || !b_.stopfeature.enabled() || row == nullptr) return;
    m_.state.current_feature = feature_name::none;
    m_.loop.stop(shock_timer_);
    m_.loop.stop(shock_trueskill_);
    switch (row->fate) {
    case Fate::game_over:
        rescue_or_lose(true);
        break;
    case Fate::lose:
    case Fate::bankrupt:
        rescue_or_lose(false);
        break;
    case Fate::carry_on:
        b_.stopfeature.disable();
        b_.displayline.set_caption("    *** PRESS START ***");
        free_the_buttons(b_);
        break;
    case Fate::skill_decide:
        m_.play_sound("thinice.wav");
        m_.state.current_feature = feature_name::thin_ice;
        b_.displayline.set_caption("        * CONTINUE *");
        b_.stopfeature.disable();
        // A fresh question: no answer shows until the flasher's first tick.
        b_.v.launchcount = 0;
        b_.v.thinice_answer.clear();
        m_.loop.start(start_thin_ice_);
        break;
    case Fate::extra_life:
        m_.play_sound("ext_life.wav");
        m_.loop.pause_one_second();
        b_.el.set_visible(true);
        b_.stopfeature.disable();
        free_the_buttons(b_);
        break;
    case Fate::take_prize:
        darken_the_buttons(b_);
        b_.displayline.set_caption("      * PICK A PRIZE *");
        m_.state.current_feature = feature_name::pickaladder;
        b_.stopfeature.disable();
        m_.loop.pause_one_second();
        m_.pick_a_prize->start();
        break;
    case Fate::boost:
        m_.play_sound("boost.wav");
        b_.stopfeature.disable();
        m_.walk->start_boost();
        break;
    }
}

void MysteryPanel::rescue_or_lose(bool game_over) {
    b_.stopfeature.disable();
    // The rescue gives the buttons back at its end.
    if (rescued_by_extra_life(m_, game_over)) return;
    lose_the_feature(nullptr);
}

void MysteryPanel::lose_the_feature(const char* led) {
    darken_the_buttons(b_);
    game_over_sound(m_);
    if (led != nullptr) b_.displayline.set_caption(led);
    lose_the_board(m_);
}

void MysteryPanel::thin_ice_launch_tick() {
    int& count = b_.v.launchcount;
    if (count < launch_ticks) {
        ++count;
        return;
    }
    // The question starts on the 11th tick from 0; the press is offered once it shows an
    // answer, and the count goes back to 0 for the next launch.
    if (!m_.loop.running(b_.timer("yesorno"))) m_.thin_ice_flasher->start();
    count = launch_ticks + 1;
    if (b_.v.thinice_answer.empty()) return;
    count = 0;
    b_.stopfeature.enable();
    m_.loop.stop(start_thin_ice_);
}

void MysteryPanel::thin_ice_press() {
    const bool asked = m_.loop.running(b_.timer("yesorno")) && !m_.loop.running(start_thin_ice_);
    if (!asked || !b_.stopfeature.enabled() || b_.v.thinice_answer.empty()) return;
    m_.thin_ice_flasher->stop();
    b_.stopfeature.disable();
    m_.loop.pause_one_second();
    if (b_.v.thinice_answer == word::yes) {
        m_.state.current_feature = feature_name::nothing;
        m_.play_sound("excelent.wav");
        b_.displayline.set_caption("         GOOD SHOT");
        free_the_buttons(b_);
        return;
    }
    if (rescued_by_extra_life(m_, true)) return;
    lose_the_feature("       * GAME OVER *");
}

} // namespace lodestone
