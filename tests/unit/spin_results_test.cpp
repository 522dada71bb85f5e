// The feature spins' result tables and weighting bands: every percentage draws a pick the
// game's table holds, gaps between bands join the band below, and every result is a
// winning line the reel strip can show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "core/random.hpp"
#include "games/spin_results.hpp"
#include "mainboard/strip.hpp"

namespace lodestone {
namespace {

struct Game {
    const char* name;
    std::span<const PayoutBand> bands;
    std::span<const SpinResult> results;
};

const Game games[] = {
    {"lucky sevens", lucky_sevens_bands, lucky_sevens_results},
    {"win streak", win_streak_bands, win_streak_results},
    {"pick a win", pick_a_win_bands, win_streak_results},
    {"win spins", win_spins_bands, win_spins_results},
};

constexpr float nan_p = std::numeric_limits<float>::quiet_NaN();
constexpr float inf_p = std::numeric_limits<float>::infinity();

TEST(SpinResults, BandsAtTheirEdgesAndInTheirGaps) {
    struct Case {
        std::span<const PayoutBand> bands;
        float p;
        int picks;
    };
    const Case cases[] = {
        {lucky_sevens_bands, 75, 3},     {lucky_sevens_bands, 75.5f, 3}, // gap: joins 0..75
        {lucky_sevens_bands, 76, 2},     {lucky_sevens_bands, 85, 2},
        {lucky_sevens_bands, 85.01f, 1}, {lucky_sevens_bands, -3, 3}, // below all: lowest
        {lucky_sevens_bands, nan_p, 3},  {lucky_sevens_bands, inf_p, 1},
        {win_streak_bands, -1e9f, 7},    {win_streak_bands, nan_p, 7},
        {pick_a_win_bands, 70, 8},       {pick_a_win_bands, 70.5f, 8}, // gap
        {pick_a_win_bands, 71, 7},       {pick_a_win_bands, 75.5f, 7}, // gap
        {pick_a_win_bands, 76, 6},       {pick_a_win_bands, 80.5f, 6}, // gap
        {pick_a_win_bands, 81, 4},       {pick_a_win_bands, 90, 4},
        {pick_a_win_bands, 90.01f, 3},   {pick_a_win_bands, -0.5f, 8},
        {win_spins_bands, 69.99f, 8},    {win_spins_bands, 70, 8}, // gap up to 70.1
        {win_spins_bands, 70.05f, 8},    {win_spins_bands, 70.1f, 6},
        {win_spins_bands, 80, 6},        {win_spins_bands, 80.01f, 4},
        {win_spins_bands, 82, 4},        {win_spins_bands, 82.05f, 4}, // gap
        {win_spins_bands, 82.1f, 3},     {win_spins_bands, 90, 3},
        {win_spins_bands, 90.1f, 3},     {win_spins_bands, 90.2f, 2}, // gap up to 90.1
        {win_spins_bands, -1e9f, 8},     {win_spins_bands, 1e9f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(picks_at(c.bands, c.p), c.picks);
    }
}

TEST(SpinResults, EveryPercentageDrawsAResultOfTheTable) {
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        EXPECT_NO_THROW(check_bands(g.bands));
        const auto check = [&](float p) {
            const int picks = picks_at(g.bands, p);
            ASSERT_GE(picks, 1) << p;
            ASSERT_LE(picks, static_cast<int>(g.results.size())) << p;
            for (int pick = 1; pick <= picks; ++pick)
                ASSERT_EQ(result_of(g.results, pick).pick, pick) << p;
        };
        for (int i = -5000; i <= 20000; ++i)
            check(static_cast<float>(i) / 100.0f);
        for (float p : {nan_p, inf_p, -inf_p, 1e30f, -1e30f, 70.1f, 82.1f, 90.1f})
            check(p);
    }
}

TEST(SpinResults, EveryResultIsAWinningLineOfTheStrip) {
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        for (const SpinResult& r : g.results) {
            SCOPED_TRACE(r.pick);
            EXPECT_GT(r.value, 0.0f);
            for (int reel = 1; reel <= 3; ++reel) {
                // The window is one of the strip's stops, with this symbol on the line.
                bool found = false;
                for (int p = 1; p <= 16; ++p)
                    if (std::string(strip[p].window) == r.reel[reel].window) {
                        found = true;
                        EXPECT_EQ(std::string(strip[p].symbol), r.reel[reel].symbol);
                    }
                EXPECT_TRUE(found) << r.reel[reel].window;
                EXPECT_TRUE(same_kind(r.reel[reel].symbol, r.reel[1].symbol));
            }
        }
    }
    // The win spins are summed in whole pounds.
    for (const SpinResult& r : win_spins_results)
        EXPECT_EQ(r.value, std::floor(r.value));
}

TEST(SpinResults, ASinglePickTakesNoDraw) {
    SeededRandom random;
    random.queue(0.99);
    EXPECT_EQ(draw_pick(random, lucky_sevens_bands, 90), 1);
    EXPECT_EQ(random.queued(), 1u);
    EXPECT_EQ(draw_pick(random, lucky_sevens_bands, 75), 3);
    EXPECT_EQ(random.queued(), 0u);
    // A pick the table does not hold shows its least generous result.
    EXPECT_EQ(result_of(lucky_sevens_results, 9).value, 1.60f);
}

} // namespace
} // namespace lodestone
