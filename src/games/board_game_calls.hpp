// TEMPORARY: the board game's walk is being built beside these games. These two calls stand
// for `m.walk->land()` and the free throw's launch `start_boost` until it is merged.
#pragma once

namespace lodestone {

class Machine;

// The square `currentsquare` takes effect, as when the walk reaches it.
void land_on_current_square(Machine& m);
// The free throw: the boost launch, then a throw from where the player stands.
void start_free_throw(Machine& m);

} // namespace lodestone

namespace lodestone {
// The stop presses of these games on stopfeature, by current_feature.
void take_stop_presses(Machine& m);
} // namespace lodestone
