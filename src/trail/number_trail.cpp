#include "trail/number_trail.hpp"

#include <array>

#include "core/money.hpp"
#include "machine/cash.hpp"
#include "machine/machine.hpp"
#include "mainboard/holds.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "trail/bonus.hpp"
#include "trail/feature_start.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr Colour lit_back = 0xFF80FF;
constexpr Colour lit_text = 0x00FFFF;
constexpr Colour unlit_back = 0x800080;
constexpr Colour unlit_text = 0x000000;

constexpr int top_lit_step = 20; // a run up to here still lights FEATURE START
constexpr int flash_ticks = 10;  // the held-trail flash's dark-and-light ticks

// The hold chance, by where the trail stands: a draw h of 1..8 holds the trail when it lies
// in the row's range. A trail outside every row is never held, and nothing is changed.
struct HoldRow {
    int from, to;           // trailpos
    int held_from, held_to; // the draws that hold it
};
// clang-format off
constexpr std::array<HoldRow, 3> hold_table{{
    {1, 4, 1, 4}, // 1..4: 4 in 8
    {5, 6, 4, 5}, // 5..6: 2 in 8
    {7, 9, 3, 3}, // 7..9: 1 in 8
}};
// The sweep at the start of a play, by tickcount: the lamp each tick puts out, from the top.
constexpr std::array<int, 10> sweep_table{{
    0, // 0: an idle tick
    9, // 1: FEATURE START
    8, // 2
    7, // 3
    6, // 4
    5, // 5
    4, // 6: BONUS
    3, // 7
    2, // 8
    1, // 9: the last; the sweep ends
}};
// clang-format on
constexpr int last_sweep_tick = 9;

} // namespace

NumberTrail::NumberTrail(Machine& m)
    : m_(m), numbers2_(m.main.timer("numbers2")), trail_flash_(m.main.timer("trail_flash")),
      init_trail_timer_(m.main.timer("init_trail_timer")), numberrun_(m.main.timer("numberrun")) {
    m_.loop.set_handler(numbers2_, [this] { run_tick(); });
    m_.loop.set_handler(trail_flash_, [this] { flash_tick(); });
    m_.loop.set_handler(init_trail_timer_, [this] { sweep_tick(); });
}

void NumberTrail::light(int step) {
    if (step < 1 || step > feature_step) return;
    m_.main.trail[step]->set_backcolor(lit_back);
    m_.main.trail[step]->set_forecolor(lit_text);
}

void NumberTrail::unlight(int step) {
    if (step < 1 || step > feature_step) return;
    m_.main.trail[step]->set_backcolor(unlit_back);
    m_.main.trail[step]->set_forecolor(unlit_text);
}

bool NumberTrail::is_lit(int step) const {
    if (step < 1 || step > feature_step) return false;
    return m_.main.trail[step]->backcolor() == lit_back;
}

void NumberTrail::light_all() {
    light_up_to(feature_step);
}

void NumberTrail::unlight_all() {
    unlight_up_to(feature_step);
}

void NumberTrail::light_up_to(int step) {
    if (step < 1 || step > feature_step) return;
    for (int i = 1; i <= step; ++i)
        light(i);
}

void NumberTrail::unlight_up_to(int step) {
    if (step < 1 || step > feature_step) return;
    for (int i = 1; i <= step; ++i)
        unlight(i);
}

void NumberTrail::start_lamps() {
    m_.loop.start(init_trail_timer_);
}

void NumberTrail::reset() {
    MainBoardVars& v = m_.main.v;
    v.traillit = 0;
    v.trailpos = 0;
    v.trailtarget = 0;
}

void NumberTrail::advance() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const auto& steps = v.trailsteps;
    v.trailpos += steps[1] + steps[2] + steps[3];
    if (v.freespin) {
        // A free spin is standing: the lamps stay, and with the sign hidden the next play
        // clears the trail.
        m_.holds->hold_press(3);
        b.trailheld.set_visible(false);
        // Start takes the free spin up; nothing else would offer it.
        if (m_.play->between_plays()) b.start.enable();
        return;
    }
    if (steps[1] < 1 && steps[2] < 1 && steps[3] < 1) {
        v.trailtarget = v.trailpos;
        m_.play->end_of_play();
        return;
    }
    start_run(v.trailpos);
}

void NumberTrail::start_run(int target) {
    m_.main.v.trailtarget = target;
    m_.loop.start(numbers2_);
}

void NumberTrail::run_tick() {
    MainBoardVars& v = m_.main.v;
    // While nudges are in hand the run is silent.
    if (m_.state.counters[0] == 0) m_.play_sound("trail.wav");
    // A run whose target lies below the lamps already lit ends at once, as though it had
    // climbed to its target: it cannot climb down to it.
    if (v.traillit > v.trailtarget) v.traillit = v.trailtarget;
    if (v.traillit != v.trailtarget) ++v.traillit;
    if (v.traillit >= feature_step && v.traillit <= top_lit_step)
        light(feature_step);
    else
        light(v.traillit);
    if (v.traillit == v.trailtarget) {
        m_.loop.stop(numbers2_);
        end_run();
    }
}

void NumberTrail::end_run() {
    MainBoardVars& v = m_.main.v;
    if (v.trailtarget == bonus_step) {
        m_.bonus->enter();
        m_.state.counters[0] = 0;
        return;
    }
    if (v.trailtarget >= feature_step) {
        // A full trail: FEATURE START with 1.00, trailpos kept for the fanfare to read.
        v.traillit = 0;
        stop_flash();
        m_.main.start.disable();
        m_.feature_start->start_full_trail();
        return;
    }
    // A plain step. With nudges still in hand the nudge phase goes on.
    if (m_.state.counters[0] >= 1) return;
    hold_chance();
    m_.play->end_of_play();
}

void NumberTrail::hold_chance() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (m_.loop.running(numberrun_)) return;
    const int h = m_.draw(8);
    if (!is_nothing(m_.state.win_amount) || v.credits <= cash::stake || m_.state.counters[0] != 0) {
        v.traillit = 0;
        b.trailheld.set_visible(false);
        return;
    }
    for (const HoldRow& row : hold_table) {
        if (v.trailpos < row.from || v.trailpos > row.to) continue;
        if (h >= row.held_from && h <= row.held_to) {
            b.trailheld.set_visible(true);
            m_.play_sound("trailhld.wav");
            m_.loop.start(trail_flash_);
        } else {
            v.traillit = 0;
            b.trailheld.set_visible(false);
        }
        return;
    }
}

void NumberTrail::flash_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (v.flashcount < flash_ticks) {
        if (is_lit(1)) {
            unlight_up_to(v.trailpos);
        } else {
            b.trailheld.set_visible(true);
            light_up_to(v.trailpos);
        }
        ++v.flashcount;
        return;
    }
    light_up_to(v.trailpos);
    m_.loop.stop(trail_flash_);
    v.flashcount = 0;
    b.trailheld.set_visible(true);
}

void NumberTrail::stop_flash() {
    if (!m_.loop.running(trail_flash_)) return;
    m_.loop.stop(trail_flash_);
    m_.main.v.flashcount = 0;
    light_up_to(m_.main.v.trailpos);
}

void NumberTrail::finish_sweep() {
    // At most an idle tick and the nine lamps, even from a count left out of range.
    for (int i = 0; i <= last_sweep_tick + 1 && m_.loop.running(init_trail_timer_); ++i)
        sweep_tick();
}

void NumberTrail::sweep_tick() {
    MainBoardVars& v = m_.main.v;
    // A count left outside the sweep by another user of tickcount starts it from the top
    // rather than counting on for ever.
    if (v.tickcount < 0 || v.tickcount > last_sweep_tick) v.tickcount = 1;
    unlight(sweep_table[v.tickcount]);
    if (v.tickcount == last_sweep_tick) {
        m_.loop.stop(init_trail_timer_);
        v.tickcount = 1;
        return;
    }
    ++v.tickcount;
}

} // namespace lodestone
