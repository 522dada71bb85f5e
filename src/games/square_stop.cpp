#include "games/square_stop.hpp"

#include "featureboard/board_buttons.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/walk.hpp"
#include "machine/machine.hpp"

namespace lodestone {

bool square_stop_launch_tick(Machine& m, int& count, TimerId launch, TimerId lamp) {
    FeatureBoard& b = m.feature;
    darken_the_buttons(b);
    if (count < launch_ticks) {
        ++count;
        return false;
    }
    // The press is offered by the lamp's first tick, once it shows a square.
    count = 0;
    b.stopfeature.set_visible(true);
    b.stopfeature.disable();
    m.loop.start(lamp);
    m.loop.stop(launch);
    return true;
}

void land_where_the_lamp_stands(Machine& m, TimerId lamp) {
    FeatureBoard& b = m.feature;
    b.stopfeature.disable();
    m.loop.stop(lamp);
    // As after a walk: a landing that starts a game, a launch or the exit keeps the
    // buttons away, and an add gives them back when it ends.
    if (m.walk->land()) m.walk->offer_buttons();
}

} // namespace lodestone
