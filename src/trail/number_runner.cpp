#include "trail/number_runner.hpp"

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone {
namespace {

constexpr int steps = 3;

} // namespace

NumberRunner::NumberRunner(Machine& m) : m_(m), timer_(m.main.timer("numberrun")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

bool NumberRunner::running() const {
    return m_.loop.running(timer_);
}

void NumberRunner::step_reels() {
    for (int reel = 1; reel <= 3; ++reel)
        m_.reels->step_back(reel);
}

void NumberRunner::tick() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    if (v.trailpos >= feature_step || v.trailtarget >= feature_step) {
        // A step has carried the trail to FEATURE START: the feature has the play now, and
        // start stays with it.
        finish();
        return;
    }
    if (v.runcount >= steps) {
        finish();
        // The last step's run has ended the way any run ends, without offers: the play
        // ends here.
        m_.play->offer_start();
        return;
    }
    // The end of a step's run may have given start back: not yet.
    b.start.disable();
    step_reels();
    if (v.trailsteps[1] >= 1 || v.trailsteps[2] >= 1 || v.trailsteps[3] >= 1)
        m_.number_trail->advance();
    ++v.runcount;
}

void NumberRunner::finish() {
    MainBoardVars& v = m_.main.v;
    v.runcount = 0;
    v.traillit = 0;
    m_.loop.stop(timer_);
    m_.show_money_line();
}

} // namespace lodestone
