#include "trail/number_trail.hpp"

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"

namespace lodestone {

namespace {
constexpr Colour lit_back = 0xFF80FF;
constexpr Colour lit_text = 0x00FFFF;
constexpr Colour unlit_back = 0x800080;
constexpr Colour unlit_text = 0x000000;
} // namespace

void NumberTrail::start_lamps() {
    // The lamps' opening run comes with the trail's rules; nothing runs until then.
}

void NumberTrail::reset() {
    MainBoardVars& v = m_.main.v;
    v.traillit = 0;
    v.trailpos = 0;
    v.trailtarget = 0;
}

void NumberTrail::advance() {
    // Until the trail climbs, a losing spin ends the play at once.
    m_.play->end_of_play();
}

void NumberTrail::light_all() {
    for (int i = 1; i <= 9; ++i) {
        m_.main.trail[i]->set_backcolor(lit_back);
        m_.main.trail[i]->set_forecolor(lit_text);
    }
}

void NumberTrail::unlight_all() {
    for (int i = 1; i <= 9; ++i) {
        m_.main.trail[i]->set_backcolor(unlit_back);
        m_.main.trail[i]->set_forecolor(unlit_text);
    }
}

// TEMPORARY until the trail's own branch lands.
void NumberTrail::light(int step) {
    if (step < 1 || step > 9) return;
    m_.main.trail[step]->set_backcolor(lit_back);
    m_.main.trail[step]->set_forecolor(lit_text);
}

void NumberTrail::unlight(int step) {
    if (step < 1 || step > 9) return;
    m_.main.trail[step]->set_backcolor(unlit_back);
    m_.main.trail[step]->set_forecolor(unlit_text);
}

bool NumberTrail::is_lit(int step) const {
    return step >= 1 && step <= 9 && m_.main.trail[step]->backcolor() == lit_back;
}

void NumberTrail::start_run(int target) {
    m_.main.v.trailtarget = target;
    m_.loop.start(m_.main.timer("numbers2"));
}

} // namespace lodestone
