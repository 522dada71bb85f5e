// What skill stop and random stop share: the launch that takes the board's buttons away
// before the lamp runs, and the stop that makes the square under the lamp take effect.
#pragma once

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

// The launch's ticks before the lamp starts: from 0 the lamp starts on the 11th tick.
inline constexpr int launch_ticks = 10;

// One tick of a launch: start and the three ladders taken away; on the last tick the count
// goes back to 0, the lamp starts and the launch stops. True on that last tick.
bool square_stop_launch_tick(Machine& m, int& count, TimerId launch, TimerId lamp);

// The player's stop once the lamp has shown a square: the lamp stops, stopfeature goes,
// the square `currentsquare` takes effect as a walk's landing, and the four buttons come
// back only when that landing leaves the board waiting for a throw.
void land_where_the_lamp_stands(Machine& m, TimerId lamp);

} // namespace lodestone
