/*
 * Looks a percentage up in a band table, where the first matching row wins, and checks a table for
 * rows whose limits admit no percentage, reporting those rows numbered from 1.
 */
#include "core/payout_bands.hpp"

#include <stdexcept>
#include <string>

namespace lodestone {

std::optional<int> payout_band(std::span<const PayoutBand> bands, float p) {
    for (const PayoutBand& band : bands)
        if (band.holds(p)) return band.value;
    return std::nullopt;
}

void check_bands(std::span<const PayoutBand> bands) {
    for (std::size_t i = 0; i < bands.size(); ++i)
        if (bands[i].empty())
            throw std::logic_error("payout band row " + std::to_string(i + 1) +
                                   " holds no percentage");
}

} // namespace lodestone
