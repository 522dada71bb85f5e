// The feature board's four play buttons (start and the three ladders) as the board and its
// games take them away and give them back.
#pragma once

#include <initializer_list>

namespace lodestone {

class Element;
class FeatureBoard;

// Disables each button and shows its dark picture, one button after the other.
void disable_and_darken(std::initializer_list<Element*> buttons);

// Disables startbutton, featurebutton, cashbutton and shotbutton and shows their dark
// pictures.
void darken_the_buttons(FeatureBoard& b);
// Enables the same four; their pictures stay as they are.
void free_the_buttons(FeatureBoard& b);
// Disables the same four, collect and the exchange, for a game that offers only its own
// buttons; their pictures stay as they are.
void take_the_buttons(FeatureBoard& b);

} // namespace lodestone
