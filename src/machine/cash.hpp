// The machine's sums of money, in pounds as 32-bit floats. The rules name them from here
// so each sum is written once.
#pragma once

namespace lodestone::cash {

inline constexpr float stake = 0.25f;          // one paid play; one step of a transfer
inline constexpr float paying_step = 0.20f;    // one step of paying a win into the bank
inline constexpr float play_threshold = 0.10f; // credits above this buy a play, a bank above
                                               // this a transfer
// A bank this far below a stake still holds one: the float residue of 20p steps.
inline constexpr float residue = 0.005f;
inline constexpr float win_paid = 0.15f;    // a win at or below this is paid out
inline constexpr float feature_win = 1.00f; // a line win of this or more starts the feature
inline constexpr float new_game_credit = 5.00f;
inline constexpr float hopper_full = 125.0f;    // stakes go to the cashbox from here on
inline constexpr float high_score_bank = 1.00f; // the least bank the high-score table takes

// The stake's share for the pots, added in two halves for drift and streak.
inline constexpr float drift_half = 0.04f;
inline constexpr float streak_half = 0.16f;
inline constexpr float pot_c_share = 0.05f;

} // namespace lodestone::cash
