/*
 * Small helpers that switch the feature board's buttons on or off as a set; only
 * disable_and_darken changes the pictures, so the others leave whatever picture was last shown.
 */
#include "featureboard/board_buttons.hpp"

#include "featureboard/feature_board.hpp"

namespace lodestone {

void disable_and_darken(std::initializer_list<Element*> buttons) {
    for (Element* button : buttons) {
        button->disable();
        button->darken();
    }
}

void darken_the_buttons(FeatureBoard& b) {
    disable_and_darken({&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton});
}

void free_the_buttons(FeatureBoard& b) {
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
        button->enable();
}

void take_the_buttons(FeatureBoard& b) {
    // collect and exchangebutton are taken away here, but free_the_buttons does not give them
    // back.
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton,
                            &b.collect, &b.exchangebutton})
        button->disable();
}

} // namespace lodestone
