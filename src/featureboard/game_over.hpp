// The game-over sound: one of five, drawn afresh each time.
#pragma once

namespace lodestone {

class Machine;

// Plays one of the five game-over sounds, drawn 1 to 5.
void game_over_sound(Machine& m);

} // namespace lodestone
