#include "trail/bonus.hpp"

#include <algorithm>
#include <array>

#include "core/money.hpp"
#include "core/payout_bands.hpp"
#include "games/win_spins.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "trail/feature_start.hpp"
#include "trail/nudges.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

const char* const bonus_text = "     *  B O N U S  *";
constexpr int flash_end_step = 9; // the flash's last step starts the selector
constexpr int prizes = 11;
// The selector's redraws are bounded: a source that kept repeating the last prize gives
// way to the next prize in turn.
constexpr int most_redraws = 63;
constexpr int trailskill_start_ms = 40;
constexpr int full_boost = 5; // the boost that reaches FEATURE START

// The eleven prizes, by bonuspick: the LED text shown, and what the stop button gives.
struct Prize {
    const char* text;
    void (Bonus::*give)();
};
// clang-format off
const std::array<Prize, prizes + 1> prize_table{{
    {"",                        nullptr},                // 0: no prize
    {"     * TRAIL SKILL *",    &Bonus::trail_skill},    // 1: a lamp runs up; the press stops it
    {"       * SELECTOR *",     &Bonus::selector},       // 2: the position redrawn every 0.5 s
    {"    * TRAIL CLIMBER *",   &Bonus::trail_climber},  // 3: climb two lamps at a time
    {"        * RESPIN *",      &Bonus::respin},         // 4: all three reels spin again
    {"        * BOOST *",       &Bonus::boost},          // 5: 1..5 lamps above BONUS
    {"     * SUPER BOOST *",    &Bonus::super_boost},    // 6: lamps 5..FEATURE START
    {"        * NUDGES *",      &Bonus::nudges},         // 7: 0..5 nudges
    {"      * ADD AGAIN *",     &Bonus::add_again},      // 8: the reels' trail steps again
    {"      * SPIN A WIN *",    &Bonus::spin_a_win},     // 9: one win spin
    {"       * STOPPER *",      &Bonus::stopper},        // 10: a lamp jumps among 5..9
    {"    * NUMBER RUNNER *",   &Bonus::number_runner},  // 11: the reels step three times
}};

// BOOST's size after its first draw of 1..5, by payout percentage; outside both bands the
// first draw stands.
constexpr int boost_to_feature = 1; // always reaches FEATURE START
constexpr int boost_redraw = 2;     // drawn again from 1..4: never reaches it
constexpr PayoutBand boost_bands[] = {
    {at_least(1), at_most(75), boost_to_feature}, // 1..75
    {at_least(90.1f), at_most(1000), boost_redraw}, // 90.1..1000
};

// NUDGES' count by payout percentage; outside every band none.
constexpr int drawn_count = -1; // drawn from 1..5
constexpr PayoutBand nudge_bands[] = {
    {at_least(1), at_most(69.9f), 5},            // 1..69.9: five
    {at_least(70), at_most(84.9f), drawn_count}, // 70..84.9: 1..5 drawn
    {at_least(85), at_most(1000), 1},            // 85..1000: one
};
// clang-format on

} // namespace

const char* bonus_prize_text(int pick) {
    if (pick < 1 || pick > prizes) return "";
    return prize_table[pick].text;
}

Bonus::Bonus(Machine& m)
    : m_(m), start_bonus_(m.main.timer("start_bonus")), bonus_timer_(m.main.timer("bonus_timer")),
      bonusnumbers_(m.main.timer("bonusnumbers")), trailskill_(m.main.timer("trailskill")),
      selector_(m.main.timer("selector")), trailclimb_(m.main.timer("trailclimb")),
      trailstopper_(m.main.timer("trailstopper")), numberrun_(m.main.timer("numberrun")),
      numbers2_(m.main.timer("numbers2")), trail_flash_(m.main.timer("trail_flash")) {
    check_bands(boost_bands);
    check_bands(nudge_bands);
    m_.loop.set_handler(start_bonus_, [this] { flash_tick(); });
    m_.loop.set_handler(bonus_timer_, [this] { selector_tick(); });
    m_.loop.set_handler(bonusnumbers_, [this] { numbers_tick(); });
}

void Bonus::enter() {
    MainBoard& b = m_.main;
    if (m_.loop.running(numberrun_)) return; // the runner ends the play
    if (m_.state.win_amount != 0) {
        // The win's payment ends the play. Should nothing be running to end it, the play
        // ends here as on a plain step.
        if (m_.play->between_plays()) {
            m_.number_trail->hold_chance();
            m_.play->end_of_play();
        }
        return;
    }
    b.start.disable();
    m_.play_sound("bonus.wav");
    m_.number_trail->stop_flash();
    b.trailheld.set_visible(false);
    // A nudge's run that reached BONUS ends the nudge phase: the bonus begins.
    m_.nudges->end_phase();
    m_.loop.start(start_bonus_);
    m_.loop.set_interval(trailskill_, trailskill_start_ms);
}

void Bonus::flash_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    v.bonuspick = 1;
    const int step = v.bonusstep;
    if (step >= flash_end_step) {
        // A step left past the end by a stray value ends the flash too.
        m_.holds->clear();
        b.stopper.enable();
        m_.loop.start(bonus_timer_);
        m_.loop.stop(start_bonus_);
        v.bonusstep = 0;
        return;
    }
    if (step == 1 || step == 3 || step == 5 || step == 7)
        m_.led("");
    else if (step == 2 || step == 4 || step == 6 || step == 8)
        m_.led(bonus_text);
    v.bonusstep = step + 1;
}

void Bonus::selector_tick() {
    MainBoardVars& v = m_.main.v;
    const int pick = m_.draw_unlike(prizes, v.lastbonuspick, most_redraws);
    v.bonuspick = pick;
    m_.play_sound("pick.wav");
    m_.led(bonus_prize_text(pick));
    v.lastbonuspick = pick;
}

bool Bonus::selecting() const {
    return m_.loop.running(bonus_timer_);
}

void Bonus::stop_press() {
    MainBoard& b = m_.main;
    m_.loop.stop(bonus_timer_);
    b.stopper.disable();
    b.stopper.darken();
    const int pick = b.v.bonuspick;
    if (pick < 1 || pick > prizes) {
        // No prize shows: the play ends as on a plain step.
        m_.play->end_of_play();
        return;
    }
    m_.led(prize_table[pick].text);
    (this->*prize_table[pick].give)();
}

void Bonus::pause() {
    for (int i = 0; i < m_.main.v.pausesecs; ++i)
        m_.loop.pause_one_second();
}

void Bonus::trail_skill() {
    MainBoard& b = m_.main;
    b.v.trailpos = 0;
    m_.number_trail->unlight_all();
    m_.loop.stop(trail_flash_);
    m_.loop.stop(numbers2_);
    m_.loop.start(trailskill_);
    b.stopper.enable();
}

void Bonus::selector() {
    MainBoard& b = m_.main;
    b.v.trailpos = 0;
    m_.number_trail->unlight_all();
    m_.loop.start(selector_);
    b.stopper.enable();
}

void Bonus::trail_climber() {
    MainBoard& b = m_.main;
    b.v.trailpos = 0;
    m_.loop.stop(numbers2_);
    m_.loop.stop(trail_flash_);
    m_.number_trail->unlight_all();
    m_.loop.start(trailclimb_);
    b.stopper.enable();
}

void Bonus::respin() {
    MainBoardVars& v = m_.main.v;
    v.trailsteps = {};
    // Spun and stopped as a play, without a stake: its stop is counted and read like one.
    // As at a play's start, no free spin stands over it.
    v.freespin = false;
    v.respin = true;
    m_.reels->spin();
}

void Bonus::boost() {
    MainBoardVars& v = m_.main.v;
    pause();
    v.boostsize = m_.draw(5);
    const auto band = payout_band(boost_bands, m_.state.payout_percent);
    if (band == boost_to_feature)
        v.boostsize = full_boost;
    else if (band == boost_redraw)
        v.boostsize = m_.draw(4);
    v.trailpos += v.boostsize;
    m_.loop.start(bonusnumbers_);
}

void Bonus::super_boost() {
    MainBoardVars& v = m_.main.v;
    pause();
    v.boostsize = full_boost;
    v.trailpos = feature_step;
    m_.loop.start(bonusnumbers_);
}

void Bonus::numbers_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (!m_.number_trail->is_lit(feature_step)) m_.play_sound("trail.wav");
    const int last = std::min(bonus_step + v.boostsize, feature_step);
    int step = bonus_step + 1;
    while (step <= last && m_.number_trail->is_lit(step))
        ++step;
    if (step < last) {
        m_.number_trail->light(step);
        return;
    }
    // The last lamp, or every lamp already lit: the boost ends.
    m_.number_trail->light(last);
    m_.loop.stop(bonusnumbers_);
    if (last == feature_step) {
        m_.feature_start->start_full_trail();
        return;
    }
    m_.show_money_line();
    m_.play->offer_start();
}

void Bonus::nudges() {
    m_.state.counters[0] = 0;
    pause();
    int count = 0;
    if (const auto band = payout_band(nudge_bands, m_.state.payout_percent))
        count = *band == drawn_count ? m_.draw(5) : *band;
    m_.nudges->add(count);
}

void Bonus::add_again() {
    pause();
    m_.number_trail->advance();
    m_.main.stopper.disable();
    // Start is left to the end of the lamp run the advance started.
}

void Bonus::spin_a_win() {
    m_.state.counters[0] = 0;
    m_.win_spins->start(1);
    m_.main.stopper.disable();
}

void Bonus::stopper() {
    m_.loop.start(trailstopper_);
    m_.main.stopper.enable();
}

void Bonus::number_runner() {
    MainBoard& b = m_.main;
    m_.state.counters[0] = 0;
    m_.loop.stop(trail_flash_);
    m_.loop.stop(numbers2_);
    m_.loop.start(numberrun_);
    b.stopper.disable();
    b.stopper.darken();
}

} // namespace lodestone
