// The money belts: ten rows of 27 cash values that scroll along the feature board's LED
// line. Belts 1 to 5 are the Money Belt's, belts 6 to 10 the Super Money belt's.
#pragma once

#include <array>
#include <string>

namespace lodestone {

inline constexpr int belt_values = 27;
inline constexpr int belt_count = 10;
inline constexpr int belts_per_prize = 5;

struct BeltRow {
    int belt;
    bool super; // a Super Money belt
    std::array<float, belt_values> values;
};
extern const std::array<BeltRow, belt_count> belts;

// The belt of a prize: draw 1..5 of the Money Belt or of the Super Money belt.
const BeltRow& belt_for(bool super, int draw);

// The belt as the LED line scrolls it: nine spaces, then each value as d.dd, five spaces
// between values (247 characters).
std::string belt_text(const BeltRow& row);

// The three values a stopped belt pays, read from the line as it stands once aligned (two
// spaces, then the first digit of a value): the first value and the two after it. A value
// missing at the belt's end reads 0.
struct BeltReading {
    float value1 = 0, value2 = 0, value3 = 0;
};
BeltReading read_belt(const std::string& shown);

} // namespace lodestone
