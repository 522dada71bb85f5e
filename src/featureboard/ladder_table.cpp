/*
 * Holds the three ladders' rung table and colours, and looks up a rung's box name, text and cash
 * value. Every rung lookup goes through rung_row, the one bounds check, so a rung outside 1..10
 * throws instead of reading past the table. cash_rung_for searches the other way, from an amount
 * to its rung.
 */
#include "featureboard/ladder_table.hpp"

#include <stdexcept>
#include <string>

namespace lodestone {

// clang-format off
const std::array<RungRow, top_rung> ladder_rungs{{
    // rung  cash box  text      value   shots box  text       feature box  text
    {1,  "m1",   "£1.00",  1.00f,  "s1",  "1 Shot",   "f1",  "Seven Spinner"},
    {2,  "m160", "£1.60",  1.60f,  "s2",  "2 Shots",  "f2",  "Money Belt"},
    {3,  "m2",   "£2.00",  2.00f,  "s3",  "3 Shots",  "f3",  "Fast Cash"},
    {4,  "m240", "£3.00",  3.00f,  "s4",  "4 Shots",  "f4",  "Reel Skill"},
    {5,  "m360", "£3.60",  3.60f,  "s5",  "5 Shots",  "f5",  "Pick a Win"},
    {6,  "m4",   "£4.00",  4.00f,  "s6",  "6 Shots",  "f6",  "Scary Spins"},
    {7,  "m5",   "£5.00",  5.00f,  "s7",  "7 Shots",  "f7",  "Super Money"},
    {8,  "m6",   "£6.00",  6.00f,  "s8",  "8 Shots",  "f8",  "Win Streak"},
    {9,  "m8",   "£8.00",  8.00f,  "s9",  "9 shots",  "f9",  "Lets Spin"},   // lower-case "shots"
    {10, "m10",  "Jackpot", 15.00f, "s10", "Jackpot", "f10", "Jackpot"},
}};

// ladder_look matches on the ladder field, so the order of these rows does not matter, but each
// Ladder needs a row.
const std::array<LadderLook, 3> looks{{
    // ladder             unlit back  unlit text   lit back  lit text
    {Ladder::cash,     0x0000C0,   window_text, 0x0000FF, 0x00FFFF}, // dark red, red, yellow
    {Ladder::shots,    0x800080,   window_text, 0xFF80FF, 0x00FFFF}, // purple, pink, yellow
    {Ladder::features, 0xFF0000,   window_text, 0xFF8080, 0x00FFFF}, // blue, light blue, yellow
}};
// clang-format on

const LadderLook& ladder_look(Ladder ladder) {
    for (const LadderLook& look : looks)
        if (look.ladder == ladder) return look;
    throw std::logic_error("no look for a ladder");
}

const RungRow& rung_row(int rung) {
    if (rung < bottom_rung || rung > top_rung)
        throw std::out_of_range("no ladder rung " + std::to_string(rung));
    // Rung 1 is at index 0, so rung 10 reads index 9.
    return ladder_rungs[static_cast<std::size_t>(rung - 1)];
}

const char* box_name(Ladder ladder, int rung) {
    const RungRow& row = rung_row(rung);
    switch (ladder) {
    case Ladder::cash:
        return row.cash_box;
    case Ladder::shots:
        return row.shots_box;
    case Ladder::features:
        return row.feature_box;
    }
    // Reached only for a Ladder value outside its three enumerators.
    return "";
}

const char* box_text(Ladder ladder, int rung) {
    const RungRow& row = rung_row(rung);
    switch (ladder) {
    case Ladder::cash:
        return row.cash_text;
    case Ladder::shots:
        return row.shots_text;
    case Ladder::features:
        return row.feature_text;
    }
    return "";
}

float cash_value(int rung) {
    return rung_row(rung).cash_value;
}

int cash_rung_for(float amount) {
    // Exact float comparison, with the Jackpot row skipped: 3.60f gives rung 5 and 8.00f gives
    // rung 9, while 15.0f or 3.50f gives 0.
    for (const RungRow& row : ladder_rungs)
        if (row.rung < top_rung && row.cash_value == amount) return row.rung;
    return 0;
}

} // namespace lodestone
