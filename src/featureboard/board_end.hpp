// The two ways the board's lights and awards end the board: the exit sequence that pays
// the prize, and the closing itself.
#pragma once

namespace lodestone {

class Machine;

// Starts the exit sequence `exittimer`, which shows and pays `win_amount` and closes the
// board.
void start_board_exit(Machine& m);

// Closes the feature board. The prize, if any, is already on its way through the main
// board's `wintobank`; with none the main board's start comes back.
void close_feature_board(Machine& m);

} // namespace lodestone
