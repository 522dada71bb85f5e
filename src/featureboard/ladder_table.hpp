// The feature board's three ladders: every rung's box, text and cash value, and how each
// ladder lights its boxes.
#pragma once

#include <array>

#include "core/surface.hpp"

namespace lodestone {

enum class Ladder { cash, shots, features };

inline constexpr int bottom_rung = 1;
inline constexpr int top_rung = 10; // the Jackpot rung

struct RungRow {
    int rung;
    const char* cash_box;
    const char* cash_text;
    float cash_value; // pounds
    const char* shots_box;
    const char* shots_text;
    const char* feature_box;
    const char* feature_text;
};

// Rung 1 (the bottom) first.
extern const std::array<RungRow, top_rung> ladder_rungs;

// A ladder's lit and unlit colours.
struct LadderLook {
    Ladder ladder;
    Colour unlit_back, unlit_text, lit_back, lit_text;
};
const LadderLook& ladder_look(Ladder ladder);

// The row of a rung 1..10; throws on any other.
const RungRow& rung_row(int rung);
const char* box_name(Ladder ladder, int rung);
const char* box_text(Ladder ladder, int rung);
float cash_value(int rung);
// The cash rung 1..9 whose value is exactly this amount (as a 32-bit float), or 0: the
// Jackpot's 15 is no amount the ladder shows.
int cash_rung_for(float amount);

} // namespace lodestone
