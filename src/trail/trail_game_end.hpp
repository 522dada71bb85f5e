// How a trail game ends when it keeps a plain step: the play is over, with start offered
// when there is credit to play, and attract mode armed when no money is left anywhere.
#pragma once

namespace lodestone {

class Machine;

// The money display comes back and the machine is ready for the next play.
void end_trail_game_on_plain_step(Machine& m);

} // namespace lodestone
