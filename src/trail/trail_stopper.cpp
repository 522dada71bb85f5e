#include "trail/trail_stopper.hpp"

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr int jump_steps = 5; // 5, 6, 7, 8 and FEATURE START

} // namespace

TrailStopper::TrailStopper(Machine& m) : m_(m), timer_(m.main.timer("trailstopper")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

void TrailStopper::tick() {
    MainBoardVars& v = m_.main.v;
    if (v.trailtarget > bonus_step && v.trailtarget <= feature_step)
        m_.number_trail->unlight(v.trailtarget);
    m_.play_sound("pick.wav");
    // Only the target moves: the trail itself stays on BONUS.
    v.trailtarget = bonus_step + m_.draw(jump_steps);
    m_.number_trail->light(v.trailtarget);
}

void TrailStopper::stop_press() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    m_.loop.stop(timer_);
    b.stopper.darken();
    b.stopper.disable();
    // The run climbs from the lamps already lit to the kept one and decides what follows;
    // its end gives start back, so a quick start press cannot cut it short.
    if (v.trailtarget != bonus_step && v.trailtarget < feature_step) m_.show_money_line();
    m_.number_trail->start_run(v.trailtarget);
}

} // namespace lodestone
