#include "trail/reel_skill.hpp"

#include <array>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/strip.hpp"
#include "trail/feature_start.hpp"

namespace lodestone {
namespace {

constexpr int wait_ticks = 8; // the wait ends when startstep reaches this
constexpr int blur_steps = 4;
const std::array<const char*, blur_steps + 1> blur{
    {nullptr, "effect1", "effect2", "effect3", "effect4"}};

// A position from anywhere wrapped onto the strip's 1..16.
int on_strip(int p) {
    return ((p - 1) % 16 + 16) % 16 + 1;
}

} // namespace

ReelSkill::ReelSkill(Machine& m)
    : m_(m), start_reelskill_(m.main.timer("start_reelskill")), reelskill_(m.main.reelskill),
      reelskill2_(m.main.reelskill2), reelskill3_(m.main.timer("reelskill3")) {
    m_.loop.set_handler(start_reelskill_, [this] { start_tick(); });
    m_.loop.set_handler(reelskill_, [this] { spin_tick(); });
    m_.loop.set_handler(reelskill2_, [this] { match_tick(); });
    m_.loop.set_handler(reelskill3_, [this] { nudge_tick(); });
}

bool ReelSkill::takes_press(int reel) const {
    return (reel == 1 && m_.loop.running(reelskill_)) ||
           (reel == 3 && m_.loop.running(reelskill2_));
}

void ReelSkill::show_position(int reel) {
    int& p = m_.state.reel_position[reel];
    p = on_strip(p);
    m_.main.reel[reel]->show(strip[p].window);
    m_.state.reel_symbol[reel] = strip[p].symbol;
}

void ReelSkill::step_down(int reel) {
    int& p = m_.state.reel_position[reel];
    p = on_strip(p - 1);
    show_position(reel);
}

void ReelSkill::start_tick() {
    MainBoard& b = m_.main;
    b.start.disable();
    // A counter another timer left past the end ends the wait too.
    if (b.v.startstep >= wait_ticks) {
        m_.play_sound("fastcash.wav");
        b.v.startstep = 1;
        // The presses come through the hold routines, which take a standing DONT HOLD ANY
        // or bad hold first: neither may stand now, or reel 1 could never be stopped.
        b.v.noholdoffer = false;
        b.v.badhold = false;
        m_.loop.stop(start_reelskill_);
        m_.loop.start(reelskill_);
        b.stopper.disable();
        return;
    }
    ++b.v.startstep;
}

void ReelSkill::spin_tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    b.start.disable();
    b.stopper.disable();
    m_.led("      * STOP REEL 1 *");
    if (!v.held[1] && v.spinstep >= 1 && v.spinstep <= blur_steps)
        b.reel[1]->show(blur[v.spinstep]);
    int& p = m_.state.reel_position[1];
    p = on_strip(p - 1);
    v.spinstep = v.spinstep >= blur_steps || v.spinstep < 1 ? 1 : v.spinstep + 1;
}

void ReelSkill::press(int reel) {
    MainBoard& b = m_.main;
    if (reel == 1 && m_.loop.running(reelskill_)) {
        b.holdbutton[1]->darken();
        show_position(1);
        m_.loop.stop(reelskill_);
        m_.loop.start(reelskill2_);
    } else if (reel == 3 && m_.loop.running(reelskill2_)) {
        m_.loop.stop(reelskill2_);
        b.holdbutton[3]->darken();
        if (m_.state.reel_symbol[3] != m_.state.reel_symbol[1]) {
            b.start.enable(); // no match: the reel skill ends without a win
            return;
        }
        m_.loop.start(reelskill3_);
    }
}

void ReelSkill::match_tick() {
    m_.play_sound("dong.wav");
    m_.led("     * MATCH REEL 1 *");
    step_down(3);
}

void ReelSkill::nudge_tick() {
    m_.led("    * NUDGING REEL 2 *");
    step_down(2);
    m_.play_sound("dong.wav");
    if (m_.state.reel_symbol[2] != m_.state.reel_symbol[3]) return;
    m_.loop.stop(reelskill3_);
    m_.play->evaluate();
    // Three alike always pay and the fanfare takes the win; should the line not pay after
    // all, start comes back rather than leaving the machine with nothing to press.
    if (!m_.feature_start->running()) m_.main.start.enable();
}

} // namespace lodestone
