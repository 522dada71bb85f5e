// Payout bands: many draws of the machine pick their size (or their outcome) by the band in
// which `payout_percent` lies. A band table is a list of rows, each a range of the
// percentage and the value that range gives, tested in order: the first row that holds the
// percentage wins. Tables leave deliberate gaps, and a percentage in a gap (or one that is
// not a number) finds no band, which the caller must handle.
//
//     constexpr PayoutBand pick_sizes[] = {
//         {at_least(0), at_most(70), 8}, // 0..70: eight picks
//         {above(90), no_limit, 3},      // over 90: three picks
//     };
//     payout_band(pick_sizes, 80.5f) == std::nullopt
//
// Bounds are 32-bit floats, as the percentage is: a bound written 70.1 is the float
// nearest 70.1, and a percentage of 70.1f lies on it.
#pragma once

#include <optional>
#include <span>

namespace lodestone {

// One end of a band: none (open), or a value the percentage may or may not equal.
struct BandLimit {
    bool present = false;
    float value = 0;
    bool inclusive = false;
};

constexpr BandLimit no_limit{};
constexpr BandLimit at_least(float v) {
    return {true, v, true};
} // p >= v
constexpr BandLimit above(float v) {
    return {true, v, false};
} // p > v
constexpr BandLimit at_most(float v) {
    return {true, v, true};
} // p <= v
constexpr BandLimit below(float v) {
    return {true, v, false};
} // p < v

struct PayoutBand {
    BandLimit low;  // at_least, above or no_limit
    BandLimit high; // at_most, below or no_limit
    int value;

    constexpr bool holds(float p) const {
        if (p != p) return false; // not a number: in no band
        if (low.present && (low.inclusive ? p < low.value : p <= low.value)) return false;
        if (high.present && (high.inclusive ? p > high.value : p >= high.value)) return false;
        return true;
    }
    // True when no percentage at all lies in the band (a slip in a table).
    constexpr bool empty() const {
        if (!low.present || !high.present) return false;
        if (low.value < high.value) return false;
        return !(low.value == high.value && low.inclusive && high.inclusive);
    }
};

// The value of the first band that holds p; nothing when p lies in no band.
std::optional<int> payout_band(std::span<const PayoutBand> bands, float p);

// Throws std::logic_error naming the first row that can never hold a percentage.
void check_bands(std::span<const PayoutBand> bands);

} // namespace lodestone
