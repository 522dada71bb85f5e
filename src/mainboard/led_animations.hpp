// The three LED animations of the free-spin offers: DONT HOLD ANY, LET 'EM SPIN and the
// I LIKE IT of the free spin itself. Each is a table of numbered steps; one tick of the
// animation's timer shows the step that `ledstep` names and moves `ledstep` on. The three
// timers share `ledstep`.
#pragma once

#include <string>
#include <vector>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

// What one step does to the LED line.
struct LedStep {
    enum class Does { nothing, text, money_line };
    Does does = Does::nothing;
    std::string text;    // the LED text of a text step, exactly as shown
    int interval_ms = 0; // above 0: the timer's interval becomes this from the next tick
};

struct LedAnimation {
    int start_interval_ms;      // the timer's interval at the start, set back at the end
    int end_ledstep;            // `ledstep` after the last step
    std::vector<LedStep> steps; // steps[1..last]; steps[0] is not a step
    int last_step() const { return static_cast<int>(steps.size()) - 1; }
};

const LedAnimation& dont_hold_any_animation(); // `dontholdany`
const LedAnimation& letemspin_animation();     // `letemspin`
const LedAnimation& ilikeit_animation();       // `ilikeit`

// One tick of an animation's timer: shows step `ledstep` (a value outside the table shows
// nothing) and adds 1; the last step also sets the interval back, stops the timer and
// leaves `ledstep` at the animation's end value.
void led_animation_tick(Machine& m, TimerId timer, const LedAnimation& animation);

} // namespace lodestone
