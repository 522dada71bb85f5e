#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/random.hpp"
#include "mainboard/strip.hpp"

namespace lodestone {
namespace {

TEST(Random, DrawMapsEdgesOfTheUnitInterval) {
    SeededRandom source;
    const double values[] = {0.0, 0.0624999, 0.0625, 0.5, 0.9999999};
    const int expected[] = {1, 1, 2, 9, 16};
    for (double v : values)
        source.queue(v);
    for (int e : expected)
        EXPECT_EQ(draw_1_to(source, 16), e);
}

TEST(Random, QueuedValuesComeFirstThenTheSeededGenerator) {
    SeededRandom a(7), b(7);
    a.queue(0.5);
    EXPECT_EQ(a.next(), 0.5);
    EXPECT_EQ(a.next(), b.next());
}

TEST(Random, SameSeedSameRun) {
    SeededRandom a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(draw_1_to(a, 6), draw_1_to(b, 6));
}

// The stops an ordinary spin lands on are uniform over the sixteen: chi-square with 15
// degrees of freedom stays below its 0.1% point (37.70) for a fixed seed.
TEST(Random, ReelStopsAreUniform) {
    SeededRandom source(2026);
    constexpr int draws = 160000;
    std::array<int, 17> count{};
    for (int i = 0; i < draws; ++i)
        ++count[draw_1_to(source, 16)];
    double chi = 0;
    const double expected = draws / 16.0;
    for (int p = 1; p <= 16; ++p)
        chi += std::pow(count[p] - expected, 2) / expected;
    EXPECT_LT(chi, 37.70);
    EXPECT_EQ(count[0], 0);
}

TEST(Random, DrawUnlikeRedrawsTheLastAtMostSoOftenThenTakesTheNext) {
    SeededRandom source;
    // 0.5 draws 3 of 5: equal to the last, drawn again; 0.0 draws 1.
    source.queue(0.5);
    source.queue(0.0);
    EXPECT_EQ(draw_unlike(source, 5, 3, 2), 1);
    EXPECT_EQ(source.queued(), 0u);
    // A source that keeps repeating the last: the first draw and two redraws, then the
    // number after it.
    for (int i = 0; i < 4; ++i)
        source.queue(0.5);
    EXPECT_EQ(draw_unlike(source, 5, 3, 2), 4);
    EXPECT_EQ(source.queued(), 1u);
    source.next();
    // The last number wraps round to 1.
    source.queue(0.9);
    EXPECT_EQ(draw_unlike(source, 5, 5, 0), 1);
    EXPECT_EQ(source.queued(), 0u);
    // A draw unlike the last is taken at once.
    source.queue(0.0);
    source.queue(0.0);
    EXPECT_EQ(draw_unlike(source, 5, 3, 2), 1);
    EXPECT_EQ(source.queued(), 1u);
}

TEST(Strip, HoldsTheSymbolsOfTheMachine) {
    std::array<int, 8> n{};
    const char* names[] = {"pound", "cherry", "bar", "bseven", "rseven", "melon", "bell"};
    for (int p = 1; p <= 16; ++p)
        for (int s = 0; s < 7; ++s)
            if (std::string(strip[p].symbol) == names[s]) ++n[s];
    EXPECT_EQ(n, (std::array<int, 8>{4, 3, 2, 2, 2, 2, 1, 0}));
    // Each window shows the line symbols of the stops before and after it.
    const auto initial = [](const std::string& s) {
        return s == "cherry"                 ? 'c'
               : s == "melon"                ? 'm'
               : s == "pound"                ? 'p'
               : (s == "bell" || s == "bar") ? 'b'
                                             : 's';
    };
    for (int p = 1; p <= 16; ++p) {
        const std::string w = strip[p].window;
        EXPECT_EQ(w[0], initial(strip[p == 1 ? 16 : p - 1].symbol)) << p;
        EXPECT_EQ(w[1], initial(strip[p].symbol)) << p;
        EXPECT_EQ(w[2], initial(strip[p == 16 ? 1 : p + 1].symbol)) << p;
    }
    EXPECT_TRUE(same_kind("bseven", "rseven"));
    EXPECT_FALSE(same_kind("bell", "bar"));
}

} // namespace
} // namespace lodestone
