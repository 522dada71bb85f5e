/*
 * Checks the LED font against the machine's own list of characters it may show. Every code point
 * below 0x3000 must be allowed by led_can_show exactly when the font has a glyph for it. Each of
 * the 96 characters must have a distinct shape at most five dots wide, and only space may be dark.
 * Anything else falls back to the question mark.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/led_characters.hpp"
#include "desktop/led_font.hpp"

using namespace lodestone::desktop;
using lodestone::led_characters;

// The machine lets onto the LED line (a typed name among them) exactly the characters the
// font draws, each with a shape of its own.
TEST(LedFont, EveryCharacterTheMachineShowsHasItsOwnShape) {
    for (char32_t c = 0; c < 0x3000; ++c)
        EXPECT_EQ(lodestone::led_can_show(c), has_led_glyph(c)) << static_cast<unsigned>(c);
    EXPECT_EQ(led_characters().size(), 96u);

    // Keyed by the glyph itself, so a second character with an identical shape makes emplace fail,
    // and it->second names the character that already had it.
    std::map<Glyph, char32_t> seen;
    for (char32_t c : led_characters()) {
        ASSERT_TRUE(has_led_glyph(c)) << "no shape for " << static_cast<unsigned>(c);
        const Glyph& glyph = led_glyph(c);
        // Each row keeps its five dots in the low five bits, so any set bit from 0x20 upward would
        // be a dot that the display never draws.
        for (std::uint8_t row : glyph)
            EXPECT_EQ(row & ~0x1Fu, 0u) << "dots beyond 5 columns";
        const auto [it, fresh] = seen.emplace(glyph, c);
        EXPECT_TRUE(fresh) << static_cast<unsigned>(c) << " looks like "
                           << static_cast<unsigned>(it->second);
    }
}

TEST(LedFont, SpaceIsDarkAndEveryOtherCharacterLightsSomething) {
    for (char32_t c : led_characters()) {
        int lit = 0;
        for (int row = 0; row < glyph_rows; ++row)
            for (int column = 0; column < glyph_columns; ++column)
                lit += dot_lit(led_glyph(c), column, row);
        if (c == U' ')
            EXPECT_EQ(lit, 0);
        else
            EXPECT_GT(lit, 0) << static_cast<unsigned>(c);
    }
}

TEST(LedFont, UnknownCharactersShowAsQuestionMark) {
    // The euro sign is outside the 96 characters, so it gets no shape of its own; a control
    // character such as tab takes the same fallback.
    EXPECT_FALSE(has_led_glyph(U'€'));
    EXPECT_EQ(led_glyph(U'€'), led_glyph(U'?'));
    EXPECT_EQ(led_glyph(U'\t'), led_glyph(U'?'));
}

TEST(LedFont, DotsReadLeftToRightTopToBottom) {
    // L: the left column down, then the bottom row across.
    const Glyph& l = led_glyph(U'L');
    for (int row = 0; row < glyph_rows; ++row)
        EXPECT_TRUE(dot_lit(l, 0, row));
    for (int column = 0; column < glyph_columns; ++column)
        EXPECT_TRUE(dot_lit(l, column, 6));
    // The top-right dot must be dark; otherwise a fully lit glyph would pass both loops above.
    EXPECT_FALSE(dot_lit(l, 4, 0));
}
