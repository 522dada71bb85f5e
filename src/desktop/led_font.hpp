// The LED line's character set: every character is a grid of 5 x 7 dots.
#pragma once

#include <array>
#include <cstdint>

namespace lodestone::desktop {

constexpr int glyph_columns = 5;
constexpr int glyph_rows = 7;

// One character: seven rows, top first; in each row bit 4 is the leftmost dot.
using Glyph = std::array<std::uint8_t, glyph_rows>;

// Whether the display has a shape of its own for the character.
bool has_led_glyph(char32_t c);
// The dots of a character; one the display has no shape for shows as '?'.
const Glyph& led_glyph(char32_t c);
inline bool dot_lit(const Glyph& glyph, int column, int row) {
    return (glyph[row] >> (glyph_columns - 1 - column)) & 1u;
}

} // namespace lodestone::desktop
