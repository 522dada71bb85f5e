/*
 * Holds the ten belts' values and converts between a belt row and the LED line that scrolls it.
 * belt_for picks a row by prize and draw, and belt_text lays that row out as one long line.
 * read_belt then parses three values back from whatever slice of that line is showing. Writing and
 * reading share the same width constants, so a value written four characters wide is read back
 * four characters wide.
 */
#include "games/belts.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/money.hpp"

namespace lodestone {

// clang-format off
const std::array<BeltRow, belt_count> belts{{
    // Money Belt (sums 18.30, 22.00, 19.60, 16.30, 23.30)
    {1,  false, {0.60f, 0.40f, 0.80f, 0.20f, 1.00f, 0.60f, 0.40f, 0.90f, 0.60f, 1.10f, 0.30f, 0.20f, 1.10f, 0.50f, 0.80f, 0.20f, 2.70f, 0.60f, 0.20f, 0.20f, 0.20f, 0.40f, 2.00f, 0.20f, 0.80f, 0.30f, 1.00f}},
    {2,  false, {0.20f, 0.80f, 1.00f, 1.00f, 0.60f, 1.00f, 0.40f, 0.20f, 0.40f, 1.30f, 0.30f, 0.40f, 1.20f, 0.30f, 0.80f, 1.00f, 1.60f, 0.40f, 0.80f, 0.20f, 0.40f, 0.40f, 2.00f, 2.20f, 0.80f, 0.30f, 2.00f}},
    {3,  false, {1.00f, 0.60f, 0.20f, 2.20f, 0.20f, 0.40f, 0.60f, 1.10f, 0.80f, 0.80f, 0.30f, 0.20f, 1.10f, 0.50f, 0.80f, 0.20f, 1.50f, 0.20f, 1.20f, 1.20f, 0.40f, 0.60f, 2.20f, 0.20f, 0.20f, 0.10f, 0.80f}},
    {4,  false, {0.40f, 0.60f, 1.20f, 1.20f, 0.80f, 0.20f, 0.60f, 1.20f, 0.80f, 0.80f, 0.30f, 0.20f, 1.00f, 0.60f, 0.60f, 0.20f, 0.40f, 0.20f, 0.80f, 0.40f, 0.80f, 0.20f, 1.00f, 0.20f, 0.40f, 0.20f, 1.00f}},
    {5,  false, {0.80f, 0.20f, 1.60f, 0.20f, 0.80f, 1.20f, 0.60f, 0.90f, 0.20f, 3.00f, 0.40f, 0.40f, 1.20f, 0.20f, 0.80f, 0.40f, 0.60f, 0.80f, 0.80f, 0.40f, 0.80f, 0.20f, 0.40f, 0.20f, 3.00f, 0.20f, 3.00f}},
    // Super Money (sums 43.30, 46.10, 48.90, 46.70, 48.80)
    {6,  true,  {2.40f, 1.00f, 1.80f, 0.60f, 1.00f, 0.60f, 2.40f, 0.90f, 2.60f, 1.10f, 1.00f, 2.20f, 3.20f, 1.50f, 0.60f, 1.20f, 3.70f, 0.60f, 1.20f, 1.20f, 0.80f, 1.40f, 2.00f, 0.20f, 4.80f, 1.30f, 2.00f}},
    {7,  true,  {1.00f, 1.40f, 2.00f, 1.80f, 1.00f, 1.60f, 1.40f, 0.80f, 2.40f, 1.10f, 0.30f, 4.20f, 1.10f, 1.50f, 0.80f, 2.20f, 3.70f, 0.60f, 1.60f, 1.20f, 0.60f, 1.20f, 2.00f, 0.20f, 8.00f, 1.40f, 1.00f}},
    {8,  true,  {2.00f, 1.20f, 2.20f, 0.40f, 2.00f, 2.60f, 2.20f, 0.70f, 2.00f, 1.40f, 1.60f, 2.00f, 1.20f, 3.00f, 0.60f, 3.20f, 3.70f, 1.60f, 1.20f, 1.20f, 0.80f, 4.00f, 1.60f, 0.20f, 4.80f, 1.30f, 0.20f}},
    {9,  true,  {2.20f, 1.60f, 1.40f, 2.00f, 1.10f, 1.60f, 1.40f, 0.60f, 2.20f, 1.10f, 0.30f, 4.20f, 4.00f, 1.50f, 0.80f, 4.20f, 3.70f, 0.60f, 1.80f, 1.20f, 0.80f, 1.40f, 2.00f, 0.20f, 2.80f, 1.20f, 0.80f}},
    {10, true,  {1.50f, 1.80f, 1.80f, 2.20f, 1.00f, 2.60f, 1.20f, 0.50f, 1.60f, 1.20f, 2.00f, 3.20f, 1.60f, 2.00f, 0.60f, 5.40f, 1.20f, 2.60f, 1.20f, 1.20f, 0.60f, 1.40f, 2.40f, 0.20f, 4.60f, 2.20f, 1.00f}},
}};
// clang-format on

namespace {

// These three fix the layout: 9 + 27×4 + 26×5 = 247 characters per belt, given four characters per
// value.
constexpr int lead_spaces = 9;
constexpr int value_gap = 5;
constexpr std::size_t value_width = 4; // d.dd
// A 26-character window holds an aligned line's two spaces and three values with their gaps
// (2+4+5+4+5+4 = 24).
constexpr std::size_t reading_width = 26;

// Returns the empty string for empty or all-space text, so any later values read from it come out
// 0.
std::string strip_leading_spaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The value at the front of a text, 0 when it holds none.
float value_at_front(const std::string& text) {
    // strtof stops at the first character it cannot parse and gives 0 when nothing parses, so a
    // short or blank text reads 0.
    return std::strtof(text.substr(0, value_width).c_str(), nullptr);
}

} // namespace

const BeltRow& belt_for(bool super, int draw) {
    // Draws outside 1..5 throw std::out_of_range rather than index past the prize's five rows.
    if (draw < 1 || draw > belts_per_prize) throw std::out_of_range("belt draw");
    // Super Money rows follow the five Money Belt rows: a super draw of 2 gives index 5+2-1 = 6,
    // which is belt 7.
    return belts[static_cast<std::size_t>((super ? belts_per_prize : 0) + draw - 1)];
}

std::string belt_text(const BeltRow& row) {
    std::string text(lead_spaces, ' ');
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        // The gap goes before every value but the first, so nothing trails the last value.
        if (i > 0) text += std::string(value_gap, ' ');
        text += format_fixed(row.values[i]);
    }
    return text;
}

BeltReading read_belt(const std::string& shown) {
    // Each value in turn: the first four characters of what is left, leading spaces
    // stripped, from at most 26 characters of the line.
    BeltReading r;
    std::string rest = strip_leading_spaces(shown.substr(0, reading_width));
    for (float* value : {&r.value1, &r.value2, &r.value3}) {
        *value = value_at_front(rest);
        // Skips the four characters just read; a remainder of four or fewer leaves nothing, so
        // later values read 0.
        rest = rest.size() > value_width ? rest.substr(value_width) : std::string();
        // Cutting to 26 and stripping again brings the next value's first digit to the front, e.g.
        // "     0.40 ..." becomes "0.40 ...".
        rest = strip_leading_spaces(rest.substr(0, reading_width));
    }
    return r;
}

} // namespace lodestone
