// The cash ladder's values by rung, as the player reads them off the board.
#pragma once

#include <array>

namespace lodestone::rtp {

// Rungs 1..10 (index 0 unused): £1.00 up to the £15.00 jackpot.
inline constexpr std::array<float, 11> cash_values{0,     1.00f, 1.60f, 2.00f, 3.00f, 3.60f,
                                                   4.00f, 5.00f, 6.00f, 8.00f, 15.00f};

inline float cash_value(int rung) {
    return rung >= 1 && rung <= 10 ? cash_values[static_cast<std::size_t>(rung)] : 0.0f;
}

} // namespace lodestone::rtp
