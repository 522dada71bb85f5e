// The sound of a lost game: one of five, drawn at random.
#pragma once

namespace lodestone {

class Machine;

void game_over_sound(Machine& m);

} // namespace lodestone
