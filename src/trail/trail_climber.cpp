#include "trail/trail_climber.hpp"

#include <array>

#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "trail/bonus.hpp"
#include "trail/feature_start.hpp"
#include "trail/number_trail.hpp"

namespace lodestone {
namespace {

// What a miss at a stage keeps.
enum class Miss {
    nothing,     // nothing is won
    hold_chance, // the trail stands on the step below and may be held
    bonus,       // the trail stands on BONUS and the bonus starts again
};

// The stages of the climb: the lamps that blink (the first is tested by the blink, the
// last by the press) and what a miss leaves.
struct Stage {
    int first;
    int last;
    Miss miss;
    int kept; // the trail position a miss leaves
};
constexpr int last_stage = 5;
// clang-format off
const std::array<Stage, last_stage + 1> stages{{
    {0, 0, Miss::nothing,     0}, // 0: not a stage; read as stage 1
    {1, 2, Miss::nothing,     0}, // 1: lamps 1 and 2
    {3, 4, Miss::hold_chance, 2}, // 2: lamps 3 and 4
    {5, 6, Miss::bonus,       4}, // 3: lamps 5 and 6
    {7, 8, Miss::hold_chance, 6}, // 4: lamps 7 and 8
    {9, 9, Miss::hold_chance, 8}, // 5: FEATURE START alone
}};
// clang-format on

// The stage in play; a stage off the table is taken as the first.
const Stage& stage_of(int& climbstage) {
    if (climbstage < 1 || climbstage > last_stage) climbstage = 1;
    return stages[climbstage];
}

} // namespace

TrailClimber::TrailClimber(Machine& m) : m_(m), timer_(m.main.timer("trailclimb")) {
    m_.loop.set_handler(timer_, [this] { tick(); });
}

void TrailClimber::tick() {
    MainBoard& b = m_.main;
    const Stage& s = stage_of(b.v.climbstage);
    const bool lit = m_.number_trail->is_lit(s.first);
    if (!lit) m_.play_sound("trail.wav");
    // The stop button's picture follows the blinking lamps.
    if (lit)
        b.stopper.darken();
    else
        b.stopper.light();
    for (int step = s.first; step <= s.last; ++step) {
        if (lit)
            m_.number_trail->unlight(step);
        else
            m_.number_trail->light(step);
    }
}

void TrailClimber::finish() {
    m_.main.v.climbstage = 1;
    m_.loop.stop(timer_);
}

void TrailClimber::stop_press() {
    MainBoard& b = m_.main;
    MainBoardVars& v = b.v;
    const Stage& s = stage_of(v.climbstage);
    if (m_.number_trail->is_lit(s.last)) {
        if (v.climbstage < last_stage) {
            // Caught: the lamps stay lit and the next pair starts blinking.
            ++v.climbstage;
            return;
        }
        b.stopper.disable();
        finish();
        v.trailpos = 9;
        m_.feature_start->start_full_trail();
        return;
    }
    finish();
    if (s.miss == Miss::bonus) {
        // The stop button stays enabled; the bonus's selector takes its next press.
        v.trailpos = s.kept;
        m_.bonus->enter();
        return;
    }
    b.stopper.disable();
    if (s.miss == Miss::hold_chance) v.trailpos = s.kept;
    m_.show_money_line();
    m_.play->offer_start();
    if (s.miss == Miss::hold_chance) m_.number_trail->hold_chance();
}

} // namespace lodestone
