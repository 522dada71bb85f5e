// The cash ladder's value on a rung, as the player reads it off the board: the machine's own
// ladder table, with nothing for a ladder not yet on the board.
#pragma once

#include "featureboard/ladder_table.hpp"

namespace lodestone::rtp {

inline float cash_value(int rung) {
    return rung >= bottom_rung && rung <= top_rung ? lodestone::cash_value(rung) : 0.0f;
}

} // namespace lodestone::rtp
