// The feature board's four play buttons (start and the three ladders) as the games take
// them away and give them back, and whether the board is waiting for the player's throw.
#pragma once

namespace lodestone {

class Machine;
class FeatureBoard;

// Disables startbutton, featurebutton, cashbutton and shotbutton and shows their dark
// pictures.
void darken_the_buttons(FeatureBoard& b);
// Enables the same four; their pictures stay as they are.
void free_the_buttons(FeatureBoard& b);
// Whether a throw of the dice is what the board waits for: no game, launch, add, rescue,
// exit or jackpot chase has the board, so the four buttons may be offered.
bool board_waits_for_throw(Machine& m);

} // namespace lodestone
