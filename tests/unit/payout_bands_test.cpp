#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/payout_bands.hpp"

namespace lodestone {
namespace {

// A table of the shape the machine's draws use: closed and open ends, bounds that are not
// whole numbers, gaps between rows and an open top.
constexpr PayoutBand spins[] = {
    {no_limit, below(70), 8},          // under 70
    {at_least(70.1f), at_most(80), 6}, // 70.1 to 80
    {above(80), at_most(82), 4},       // over 80 up to 82
    {at_least(82.1f), at_most(90), 3}, // 82.1 to 90
    {above(90.1f), no_limit, 2},       // over 90.1
};

TEST(PayoutBands, EachBoundLandsOnItsSide) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float p;
        std::optional<int> band;
    };
    const Case cases[] = {
        {-inf, 8},
        {-5, 8},
        {69.99f, 8},
        {70, std::nullopt},     // below(70) leaves 70 itself out
        {70.05f, std::nullopt}, // the gap up to 70.1
        {70.1f, 6},             // the float nearest 70.1 lies on the bound
        {80, 6},
        {std::nextafter(80.0f, 100.0f), 4},
        {82, 4},
        {82.05f, std::nullopt},
        {82.1f, 3},
        {90, 3},
        {90.1f, std::nullopt}, // above(90.1) leaves the bound out
        {std::nextafter(90.1f, 100.0f), 2},
        {1e9f, 2},
        {inf, 2},
        {nan, std::nullopt}, // a percentage that is not a number is in no band
    };
    check_bands(spins);
    for (const Case& c : cases)
        EXPECT_EQ(payout_band(spins, c.p), c.band) << "p = " << c.p;
}

TEST(PayoutBands, TheFirstRowThatHoldsWins) {
    constexpr PayoutBand overlapping[] = {
        {at_least(0), at_most(75), 5},
        {at_least(70), at_most(85), 2},
    };
    EXPECT_EQ(payout_band(overlapping, 72), 5);
    EXPECT_EQ(payout_band(overlapping, 80), 2);
    EXPECT_EQ(payout_band(std::span<const PayoutBand>{}, 50), std::nullopt);
}

TEST(PayoutBands, ARowThatHoldsNothingIsRefused) {
    constexpr PayoutBand one_point[] = {{at_least(75), at_most(75), 1}};
    EXPECT_NO_THROW(check_bands(one_point));
    EXPECT_EQ(payout_band(one_point, 75), 1);
    constexpr PayoutBand bad[][1] = {
        {{above(75), at_most(75), 1}},
        {{at_least(75), below(75), 1}},
        {{at_least(85), at_most(76), 1}},
    };
    for (const auto& table : bad)
        EXPECT_THROW(check_bands(table), std::logic_error);
}

} // namespace
} // namespace lodestone
