#include "mainboard/button_flash.hpp"

#include <array>
#include <utility>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {
namespace {

constexpr int last_step = 6;
constexpr int lit_step = 1;  // start, cancel and stop light here ...
constexpr int dark_step = 4; // ... and go dark here

// What each step does to the hold buttons while holds are offered. A pairing reel's button
// blinks every tick, another free reel's button is lit three ticks and dark three, and a
// held reel's button stays lit.
enum class Which { none, all, pairing, not_held };
struct HoldFlash {
    Which which;
    bool light;
};
const std::array<HoldFlash, last_step + 1> hold_flash{{
    {Which::none, false},     // 0: the first tick after start-up only advances
    {Which::all, true},       // 1: light all three
    {Which::pairing, false},  // 2: darken the pairing reels
    {Which::pairing, true},   // 3: light the pairing reels
    {Which::not_held, false}, // 4: darken every reel not held
    {Which::pairing, true},   // 5: light the pairing reels
    {Which::pairing, false},  // 6: darken the pairing reels
}};

} // namespace

ButtonFlash::ButtonFlash(Machine& m) : m_(m), butflash_(m.main.timer("butflash")) {
    m_.loop.set_handler(butflash_, [this] { tick(); });
}

bool ButtonFlash::pairs(int reel) const {
    if (m_.main.v.held[reel]) return false;
    const auto& sym = m_.state.reel_symbol;
    for (int other = 1; other <= 3; ++other)
        if (other != reel && sym[other] == sym[reel]) return true;
    return false;
}

void ButtonFlash::start_button(int f) {
    MainBoard& b = m_.main;
    if (m_.state.counters[0] != 0 || m_.loop.running(b.wintobank) || b.stopper.enabled())
        b.start.darken();
    else if (f == lit_step && b.start.enabled())
        b.start.light();
    else if (f == dark_step)
        b.start.darken();
}

void ButtonFlash::hold_buttons(int f) {
    if (f < 0 || f > last_step) return;
    const HoldFlash& row = hold_flash[f];
    for (int reel = 1; reel <= 3; ++reel) {
        const bool chosen = row.which == Which::all ||
                            (row.which == Which::pairing && pairs(reel)) ||
                            (row.which == Which::not_held && !m_.main.v.held[reel]);
        if (!chosen) continue;
        Element& button = *m_.main.holdbutton[reel];
        if (row.light)
            button.light();
        else
            button.darken();
    }
}

void ButtonFlash::tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const int f = v.flashstep;
    start_button(f);
    // With nudges in hand the nudge phase draws the hold buttons.
    if (v.holdsoffered && m_.state.counters[0] == 0) hold_buttons(f);
    if (v.holdsoffered && (v.held[1] || v.held[2] || v.held[3])) {
        if (f == lit_step) b.cancelbutton.light();
        if (f == dark_step) b.cancelbutton.darken();
    }
    if (!b.stopper.enabled())
        b.stopper.darken();
    else if (f == lit_step)
        b.stopper.light();
    else if (f == dark_step)
        b.stopper.darken();
    // During the reel skill hold 1 (or hold 3) is the stop button and blinks as one.
    for (const auto& [timer, button] :
         {std::pair{b.reelskill, b.holdbutton[1]}, std::pair{b.reelskill2, b.holdbutton[3]}}) {
        if (!m_.loop.running(timer)) continue;
        if (f == lit_step) button->show("stoppiclight");
        if (f == dark_step) button->show("stoppicdark");
    }
    v.flashstep = f >= last_step ? 1 : f + 1;
}

} // namespace lodestone
