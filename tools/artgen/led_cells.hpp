// Where the money line's figures stand on the main board's LED line, so that the LED frame
// picture prints BANK, WIN and CREDIT over them. The LED line shows 28 character cells
// and the money line fills the first 25: the bank from the second cell on, the credits
// ending in the 25th, and a win in between, centred on the line.
#pragma once

namespace lodestone::art::led {

constexpr int cells = 28;         // across the LED line
constexpr double left = 15;       // the LED line's left edge in the frame picture
constexpr double width = 442;     // the LED line's width
constexpr int bank_first = 1;     // the bank's first cell (counted from 0)
constexpr double win_centre = 13; // the middle of the win, in cell widths from the left
constexpr int credits_end = 25;   // the credits end at this cell's left edge

// The left edge of a cell in the frame picture.
constexpr double cell_edge(double cell) {
    return left + cell * width / cells;
}

} // namespace lodestone::art::led
