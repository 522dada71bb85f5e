#include "featureboard/board_buttons.hpp"

#include "featureboard/feature_board.hpp"

namespace lodestone {

void darken_the_buttons(FeatureBoard& b) {
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton}) {
        button->disable();
        button->darken();
    }
}

void free_the_buttons(FeatureBoard& b) {
    for (Element* button : {&b.startbutton, &b.featurebutton, &b.cashbutton, &b.shotbutton})
        button->enable();
}

} // namespace lodestone
