/*
 * Checks the money texts: fixed two-decimal amounts, currency amounts with the two-byte sign
 * placed after any minus, the 25-character money line, the win line's centred middle amount, and a
 * length count that treats the sign as one character. Each case is traced by its amount or by
 * literal padding.
 */
#include <gtest/gtest.h>

#include "core/money.hpp"

namespace lodestone {
namespace {

// Each case pairs one float with both of its expected texts; a negative currency amount puts the
// minus before the sign.
TEST(Formats, FixedAndCurrency) {
    struct Case {
        float amount;
        const char* fixed;
        const char* currency;
    };
    const Case cases[] = {
        {0.0f, "0.00",
         "\xC2\xA3"
         "0.00"},
        {5.0f, "5.00",
         "\xC2\xA3"
         "5.00"},
        {12.4f, "12.40",
         "\xC2\xA3"
         "12.40"},
        {-0.6f, "-0.60",
         "-\xC2\xA3"
         "0.60"},
        {1.6f, "1.60",
         "\xC2\xA3"
         "1.60"},
        {-1e-7f, "0.00",
         "\xC2\xA3"
         "0.00"}, // float dust never shows as -0.00
        {1234.5f, "1234.50",
         "\xC2\xA3"
         "1234.50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_fixed(c.amount), c.fixed) << c.amount;
        EXPECT_EQ(format_currency(c.amount), c.currency) << c.amount;
    }
}

TEST(Lines, MoneyLine) {
    // " 0.00" is 5 characters, the gap 16 and "5.00" 4, so 5 + 16 + 4 = 25.
    EXPECT_EQ(money_line(0, 5), " 0.00" + std::string(16, ' ') + "5.00");
    EXPECT_EQ(money_line(12.4f, 1), " 12.40" + std::string(15, ' ') + "1.00");
    EXPECT_EQ(money_line(-0.6f, 6), " -0.60" + std::string(15, ' ') + "6.00");
    // Too long for 25 characters: no gap at all, and longer than 25.
    const std::string wide = money_line(-123456792.0f, 1234567936.0f);
    // Each side here takes 13 characters plus the leading space, 27 in all, so the two run
    // together.
    EXPECT_EQ(wide, " -123456792.001234567936.00");
    EXPECT_EQ(money_line(0, 5).size(), 25u);
}

TEST(Lines, WinLineRoundsTheLeftGapHalfToEven) {
    // 26 - (4 + 4 + 1 + 4 + 1) = 12 -> 6 spaces each side.
    EXPECT_EQ(win_line(1.2f, 0.8f, 4.75f),
              " 1.20" + std::string(6, ' ') + "0.80" + std::string(6, ' ') + "4.75");
    // 11 / 2 = 5.5 -> 6, so the right gap is 5.
    EXPECT_EQ(win_line(12.0f, 1.4f, 4.75f),
              " 12.00" + std::string(6, ' ') + "1.40" + std::string(5, ' ') + "4.75");
    // 13 / 2 = 6.5 -> 6 (halves go to the even neighbour).
    EXPECT_EQ(win_line(0.0f, 0.8f, 4.75f).substr(5, 7), std::string(6, ' ') + "0");
    // Halves go to the even neighbour, so -0.5 gives 0 and not -1.
    EXPECT_EQ(round_half_even(5.5), 6);
    EXPECT_EQ(round_half_even(6.5), 6);
    EXPECT_EQ(round_half_even(-0.5), 0);
}

// The ten characters after the sign plus the sign counted once give 11.
TEST(Lines, PoundSignCountsAsOneCharacter) {
    EXPECT_EQ(text_length("\xC2\xA3"
                          "15 JACKPOT"),
              11);
}

} // namespace
} // namespace lodestone
