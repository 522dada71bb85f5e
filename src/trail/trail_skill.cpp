#include "trail/trail_skill.hpp"

#include <algorithm>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr int cancel_slows_ms = 30;
// A player hammering cancel slows the lamp to one step a second, no further.
constexpr int slowest_ms = 1000;

} // namespace

TrailSkill::TrailSkill(Machine& m) : m_(m), timer_(m.main.trailskill) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

bool TrailSkill::running() const {
    return m_.loop.running(timer_);
}

void TrailSkill::tick() {
    MainBoardVars& v = m_.main.v;
    m_.play_sound("trail.wav");
    // After FEATURE START the lamp starts again from 1. A target left off the trail starts
    // it from 1 too, so the lamp is always on show.
    const int last = v.trailtarget;
    v.trailtarget = last >= feature_step || last < 0 ? 1 : last + 1;
    v.trailpos = v.trailtarget;
    m_.number_trail->unlight(v.trailtarget == 1 ? feature_step : v.trailtarget - 1);
    m_.number_trail->light(v.trailtarget);
}

void TrailSkill::stop_press() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    b.stopper.disable();
    m_.loop.stop(timer_);
    m_.number_trail->unlight_all();
    // On BONUS the run relights that lamp alone and the bonus starts again. Elsewhere it
    // lights the trail from 1 up to the kept step; the run's end decides what follows and
    // gives start back, so a quick start press cannot cut the run short.
    if (v.trailtarget != bonus_step) v.traillit = 0;
    if (v.trailtarget != bonus_step && v.trailtarget < feature_step) m_.show_money_line();
    m_.number_trail->start_run(v.trailtarget);
}

void TrailSkill::cancel_press() {
    const int slower = m_.loop.interval(timer_) + cancel_slows_ms;
    m_.loop.set_interval(timer_, std::min(slower, slowest_ms));
}

} // namespace lodestone
