// TEMPORARY, until the games that take over from the bonus land (the trail games, the win
// spins, the nudge phase): each of their timers that has no handler of its own when the
// machine is built ends the play at its first tick, so a bonus prize never leaves the
// machine waiting for a game that is not there. Remove this file once they have landed.
#pragma once

namespace lodestone {

class Machine;

// Puts the stand-in handlers on the timers that have none; called once the machine's
// subjects are all built.
void stand_in_for_games_to_come(Machine& m);

} // namespace lodestone
