// The feature board's four play buttons (start and the three ladders) as the board and its
// games take them away and give them back.
#pragma once

namespace lodestone {

class FeatureBoard;

// Disables startbutton, featurebutton, cashbutton and shotbutton and shows their dark
// pictures.
void darken_the_buttons(FeatureBoard& b);
// Enables the same four; their pictures stay as they are.
void free_the_buttons(FeatureBoard& b);

} // namespace lodestone
