// The two ways the board's lights and awards end the board: the exit sequence that pays
// the prize, and the closing itself.
#pragma once

#include <initializer_list>

#include "core/event_loop.hpp"

namespace lodestone {

class Machine;

// Starts the exit sequence `exittimer`, which shows and pays `win_amount` and closes the
// board.
void start_board_exit(Machine& m);

// A game's prize is in win_amount: the top rung's 15.00 calls the jackpot (true), and the
// game ends there; any other prize is the game's to show and pay (false).
bool jackpot_if_top(Machine& m);

// Closes the feature board. The prize, if any, is already on its way through the main
// board's `wintobank`; with none the main board's start comes back.
void close_feature_board(Machine& m);

// Whether the jackpot has the board: once an add, the climb or a game has called it, its
// chase alone acts until the board closes. A game or the exit whose timer ticks then ends
// where it stands: `own_timers` stop and neither stop nor collect is offered, so no later
// step changes the 15.00 the chase pays or pays a prize of its own.
bool jackpot_has_the_board(Machine& m, std::initializer_list<TimerId> own_timers);

} // namespace lodestone
