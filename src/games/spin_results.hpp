// What the feature spins on the main board's reels can show and pay: each game's results,
// chosen by a drawn pick, and the weighting bands that set how many picks can be drawn at
// the machine's payout percentage.
#pragma once

#include <array>
#include <span>

#include "core/payout_bands.hpp"

namespace lodestone {

class RandomSource;

// One reel of a result: the window it shows and the symbol on the win line.
struct ReelFace {
    const char* window;
    const char* symbol;
};

// A result: its pick, the three reels and what it pays.
struct SpinResult {
    int pick;
    std::array<ReelFace, 4> reel; // reels 1..3 (index 0 unused)
    float value;
};

// Lucky Sevens: picks 1..3.
extern const std::array<SpinResult, 3> lucky_sevens_results;
// Win Streak and Pick a Win: picks 1..8 (Win Streak draws only 1..7).
extern const std::array<SpinResult, 8> win_streak_results;
// The win spins: picks 1..8, each value a whole number of pounds.
extern const std::array<SpinResult, 8> win_spins_results;

// How many picks can be drawn, by the payout percentage.
extern const std::array<PayoutBand, 3> lucky_sevens_bands;
extern const std::array<PayoutBand, 1> win_streak_bands;
extern const std::array<PayoutBand, 5> pick_a_win_bands;
extern const std::array<PayoutBand, 5> win_spins_bands;

// The number of picks at percentage p. A percentage between two bands takes the nearest
// band below it; one below every band (or not a number) takes the lowest band.
int picks_at(std::span<const PayoutBand> bands, float p);

// A pick from 1 to picks_at(bands, p), equally likely; a single pick needs no draw.
int draw_pick(RandomSource& random, std::span<const PayoutBand> bands, float p);

// The result of a pick; a pick outside the table shows the table's first (least generous)
// result.
const SpinResult& result_of(std::span<const SpinResult> table, int pick);

} // namespace lodestone
