/*
 * Thin wrappers through which the games and the exit reach the machine's exit sequence, feature
 * opening, ladders and jackpot chase.
 */
#include "featureboard/board_end.hpp"

#include "featureboard/exit_sequence.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/feature_opening.hpp"
#include "featureboard/jackpot_chase.hpp"
#include "featureboard/ladder_table.hpp"
#include "featureboard/ladders.hpp"
#include "machine/machine.hpp"

namespace lodestone {

void start_board_exit(Machine& m) {
    m.exit->start();
}

bool jackpot_if_top(Machine& m) {
    // This is an exact float comparison, so only a prize exactly equal to cash_value(top_rung)
    // calls the jackpot.
    if (m.state.win_amount != cash_value(top_rung)) return false;
    m.ladders->jackpot_repeater();
    return true;
}

void close_feature_board(Machine& m) {
    m.feature_opening->close();
}

// The timers stop before stop and collect are disabled, so no further tick of theirs runs after
// this returns true.
bool jackpot_has_the_board(Machine& m, std::initializer_list<TimerId> own_timers) {
    if (!m.jackpot_chase->running()) return false;
    for (const TimerId t : own_timers)
        m.loop.stop(t);
    m.feature.stopfeature.disable();
    m.feature.collect.disable();
    return true;
}

} // namespace lodestone
