// The sound of a lost game: one of five, drawn at random; the extra life that rescues a
// lost game, and the loss of the board when none is held.
#pragma once

namespace lodestone {

class Machine;

void game_over_sound(Machine& m);

// A held extra life rescues a lost game: the rescue starts (a loss that ends the feature in
// play first sets current_feature to nothing) and gives the buttons back at its end. False
// when no extra life is held.
bool rescued_by_extra_life(Machine& m, bool clears_feature);

// The board is lost: the stake goes and the board's exit starts.
void lose_the_board(Machine& m);

} // namespace lodestone
