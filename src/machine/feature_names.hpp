// The names the machine gives its features (`current_feature`) and its board modes
// (`board_mode`). Code names them through these constants, so a misspelt name is a
// compile error.
#pragma once

namespace lodestone {

namespace feature_name {
inline constexpr const char* none = "";
inline constexpr const char* cashladder = "cashladder";
inline constexpr const char* winstreak = "winstreak";
inline constexpr const char* superrepeater = "superrepeater";
inline constexpr const char* jackpot = "jackpot";
// The feature board's games.
inline constexpr const char* electricshock = "electricshock";
inline constexpr const char* shots = "shots";
inline constexpr const char* skillstop = "skillstop";
inline constexpr const char* randomstop = "randomstop";
inline constexpr const char* pickaladder = "pickaladder";
inline constexpr const char* thin_ice = "continue"; // the thin-ice YES/NO question
inline constexpr const char* nothing = "nothing";   // back to throwing the dice
// The feature ladder's games played on the feature board.
inline constexpr const char* moneybelt = "moneybelt";
inline constexpr const char* supermoneybelt = "supermoneybelt";
inline constexpr const char* fastcash = "fastcash";
// The feature spins played on the main board's reels.
inline constexpr const char* luckysevens = "luckysevens";
inline constexpr const char* pickawin = "pickawin";
inline constexpr const char* winspins = "winspins";
} // namespace feature_name

namespace board_mode {
inline constexpr const char* hilo = "hilo";
inline constexpr const char* feature = "feature";
} // namespace board_mode

} // namespace lodestone
