/*
 * Checks line_win against a table of three-symbol lines and what each should pay. The table covers
 * each three-of-a-kind, the six mixed red and blue seven orderings that pay 1.6, and losing lines.
 * The losing lines include a bar breaking a pair, a mixed seven pair with a bar, empty names and a
 * pound breaking a cherry pair.
 */
#include <gtest/gtest.h>

#include "mainboard/play_cycle.hpp"

namespace lodestone {
namespace {

TEST(WinTable, EveryLineAndWhatItPays) {
    struct Case {
        const char *a, *b, *c;
        float pays;
    };
    const Case cases[] = {
        {"bell", "bell", "bell", 15},         {"rseven", "rseven", "rseven", 12},
        {"bseven", "bseven", "bseven", 8},    {"bar", "bar", "bar", 5},
        {"melon", "melon", "melon", 3},       {"cherry", "cherry", "cherry", 2},
        {"pound", "pound", "pound", 1},       {"bseven", "rseven", "rseven", 1.6f},
        {"rseven", "bseven", "rseven", 1.6f}, {"rseven", "rseven", "bseven", 1.6f},
        {"bseven", "bseven", "rseven", 1.6f}, {"rseven", "bseven", "bseven", 1.6f},
        {"bseven", "rseven", "bseven", 1.6f}, {"bell", "bell", "bar", 0},
        {"bseven", "rseven", "bar", 0},       {"", "", "", 0},
        {"cherry", "cherry", "pound", 0},
    };
    // Streaming the three names after the check labels any failing row by its symbols.
    for (const Case& c : cases)
        EXPECT_EQ(line_win(c.a, c.b, c.c), c.pays) << c.a << " " << c.b << " " << c.c;
}

} // namespace
} // namespace lodestone
