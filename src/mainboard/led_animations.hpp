// The three LED animations of the free-spin offers: DONT HOLD ANY, LET 'EM SPIN and the
// I LIKE IT of the free spin itself. Each is a table of numbered steps; one tick of the
// animation's timer shows the step that `ledstep` names and moves `ledstep` on. The three
// timers share `ledstep`.
#pragma once

#include "core/led_steps.hpp"

namespace lodestone {

class Machine;

const LedAnimation& dont_hold_any_animation(); // `dontholdany`
const LedAnimation& letemspin_animation();     // `letemspin`
const LedAnimation& ilikeit_animation();       // `ilikeit`

// One tick of an animation's timer on the main board's LED line, counted by `ledstep`.
void led_animation_tick(Machine& m, TimerId timer, const LedAnimation& animation);

} // namespace lodestone
