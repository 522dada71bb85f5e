#include "featureboard/board_end.hpp"

#include "featureboard/feature_board.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {

void start_board_exit(Machine& m) {
    if (const TimerId exit = m.feature.surface.find_timer("exittimer"); exit.valid()) {
        m.loop.start(exit);
        return;
    }
    // No exit sequence on the board yet: pay and close at once.
    if (m.state.win_amount > 0) m.loop.start(m.main.wintobank);
    close_feature_board(m);
}

void close_feature_board(Machine& m) {
    m.loop.stop(m.feature.timer("flashing_lights"));
    if (m.state.win_amount == 0) m.main.start.enable();
    m.close_window(m.feature.surface);
}

} // namespace lodestone
