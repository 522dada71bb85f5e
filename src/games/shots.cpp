#include "games/shots.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/money.hpp"
#include "featureboard/board_buttons.hpp"
#include "featureboard/board_end.hpp"
#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"

namespace lodestone {
namespace {

// shotstate: before the first shot, an offer on show, the rungs flashing again.
constexpr const char* no_shot = "";
constexpr const char* offer_on_show = "stop";
constexpr const char* flashing_again = "start";

// The introduction by stepcount.
enum class IntroStep { fanfare, ready_lit, blank_dark, begin };
struct IntroRow {
    int step;
    IntroStep action;
};
// clang-format off
constexpr std::array<IntroRow, 18> introduction_steps{{
    {9,  IntroStep::fanfare},    // bonuswin.wav
    {10, IntroStep::ready_lit},  // GET READY, every cash rung lit
    {11, IntroStep::blank_dark}, // nothing shown, every cash rung dark
    {12, IntroStep::ready_lit},
    {13, IntroStep::blank_dark},
    {14, IntroStep::ready_lit},
    {15, IntroStep::blank_dark},
    {16, IntroStep::ready_lit},
    {17, IntroStep::blank_dark},
    {18, IntroStep::ready_lit},
    {19, IntroStep::blank_dark},
    {20, IntroStep::ready_lit},
    {21, IntroStep::blank_dark},
    {22, IntroStep::ready_lit},
    {23, IntroStep::blank_dark},
    {24, IntroStep::ready_lit},
    {25, IntroStep::blank_dark},
    {26, IntroStep::begin},      // the shots held shown, the first shot offered
}};
// clang-format on

// The most shots a game can hold: ten on the shots ladder is the jackpot.
constexpr int most_shots = top_rung - 1;

} // namespace

Shots::Shots(Machine& m)
    : m_(m), b_(m.feature), start_shots_(b_.timer("start_shots")),
      shots_timer_(b_.timer("shots_timer")) {
    m_.loop.set_handler(start_shots_, [this] { introduction_tick(); });
    m_.loop.set_handler(shots_timer_, [this] { flash_tick(); });
}

void Shots::start() {
    FeatureBoardVars& v = b_.v;
    // A fresh game: no offer standing from an earlier one, the flash from its first phase.
    v.shotstate = no_shot;
    v.shotsphase = 1;
    v.shotrung = std::clamp(v.shotrung, 1, most_shots);
    b_.stopfeature.disable();
    take_the_buttons(b_);
    m_.loop.start(start_shots_);
}

void Shots::introduction_tick() {
    // A ladder's add can still reach the Jackpot after the shots were taken: the jackpot
    // then has the board, and no shot is fired.
    if (jackpot_has_the_board(m_, {start_shots_, shots_timer_})) return;
    FeatureBoardVars& v = b_.v;
    // The count goes on from where the board's last use left it; past the last step the
    // game begins at once.
    const int step = std::min(v.stepcount, introduction_steps.back().step);
    for (const IntroRow& row : introduction_steps) {
        if (row.step != step) continue;
        switch (row.action) {
        case IntroStep::fanfare:
            m_.play_sound("bonuswin.wav");
            break;
        case IntroStep::ready_lit:
            b_.displayline.set_caption("         GET READY");
            m_.ladders->cash_all_on();
            break;
        case IntroStep::blank_dark:
            b_.displayline.set_caption("");
            m_.ladders->cash_off();
            break;
        case IntroStep::begin:
            v.stepcount = 1;
            b_.displayline.set_caption("      YOU HAVE " + std::to_string(v.shotrung) + " SHOTS");
            b_.stopfeature.enable();
            m_.loop.stop(start_shots_);
            m_.loop.start(shots_timer_);
            v.shotsstart = v.shotrung;
            if (m_.state.sound == word::on) {
                m_.platform.music_command("stop mid1");
                m_.play_sound("fastcash.wav");
            }
            return;
        }
    }
    ++v.stepcount;
}

void Shots::flash_tick() {
    if (jackpot_has_the_board(m_, {start_shots_, shots_timer_})) return;
    FeatureBoardVars& v = b_.v;
    // Phase 1 lights the odd rungs, phase 2 the even ones; a refused rung is left alone.
    if (v.shotsphase == 1 || v.shotsphase == 2) {
        for (int rung = bottom_rung; rung <= top_rung; ++rung) {
            if (!b_.box(Ladder::cash, rung).enabled()) continue;
            const bool odd = rung % 2 == 1;
            if (odd == (v.shotsphase == 1))
                m_.ladders->light(Ladder::cash, rung);
            else
                m_.ladders->unlight(Ladder::cash, rung);
        }
    }
    v.shotsphase = v.shotsphase == 1 ? 2 : 1;
}

void Shots::stop_press() {
    FeatureBoardVars& v = b_.v;
    if (m_.loop.running(start_shots_) || v.shotrung <= 0) return;
    if (v.shotstate == offer_on_show)
        rearm();
    else
        fire();
    if (v.shotrung != 0) {
        b_.stopfeature.enable();
        return;
    }
    // The last shot: its offer is the prize, and nothing more is offered.
    b_.stopfeature.disable();
    b_.collect.disable();
    if (jackpot_if_top(m_)) return;
    v.shotstate = no_shot;
    b_.displayline.set_caption(won_text(m_.state.win_amount));
    start_board_exit(m_);
}

void Shots::fire() {
    FeatureBoardVars& v = b_.v;
    v.shotstate = offer_on_show;
    m_.loop.stop(shots_timer_);
    b_.collect.enable();
    --v.shotrung;
    m_.ladders->shots_stack();
    m_.ladders->cash_off();
    const int rung = hit(std::clamp(v.shotsstart + 1, bottom_rung + 1, top_rung));
    v.mysteryresult = rung;
    m_.ladders->light(Ladder::cash, rung);
    m_.accounts->award(cash_value(rung));
    b_.displayline.set_caption("         TAKE " + format_fixed(m_.state.win_amount) + " ?");
}

int Shots::hit(int reach) {
    const auto in_play = [&](int rung) { return b_.box(Ladder::cash, rung).enabled(); };
    for (int i = 0; i < most_draws; ++i)
        if (const int rung = m_.draw(reach); in_play(rung)) return rung;
    // Refusals leave at least two rungs in reach, so the draws find one; should they not,
    // the lowest rung still in play is hit.
    for (int rung = bottom_rung; rung <= reach; ++rung)
        if (in_play(rung)) return rung;
    return bottom_rung;
}

void Shots::rearm() {
    FeatureBoardVars& v = b_.v;
    v.shotstate = flashing_again;
    m_.ladders->cash_off();
    m_.loop.start(shots_timer_);
    m_.play_sound("fastcash.wav");
    b_.displayline.set_caption("   YOU HAVE " + std::to_string(v.shotrung) + " SHOTS LEFT!");
    b_.collect.disable();
    m_.ladders->grey_cash_rung(v.mysteryresult);
}

} // namespace lodestone
