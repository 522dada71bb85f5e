// The machine-wide values: money, statistics, options, reels, high scores and the names of
// the feature in play. They belong to no board and live for the whole run.
#pragma once

#include <array>
#include <string>

#include "core/fields.hpp"

namespace lodestone {

// Where a machine-wide value is saved.
namespace field {
inline constexpr FieldTags game_file = first_free << 0;   // game.dat, in the order listed
inline constexpr FieldTags hscore_file = first_free << 1; // hscore.dat, in the order listed
} // namespace field

struct MachineState {
    // Money, in pounds as 32-bit floats. `credits` belongs to the main board.
    float bank = 0;
    float win_amount = 0;
    float last_win = 0;
    float money_in = 0;
    float money_out = 0;
    float payout_percent = 0;
    float hopper = 0;  // stake pot; stakes stop flowing into it at 125
    float cashbox = 0; // stakes that arrive while the hopper is full
    float drift = 0;
    float streak = 0;
    float pot_c = 0;
    float saved_value9 = 0;
    float final_score = 0;

    // Options.
    int reel_speed = 0;        // 1 fast, 2 slow, 3 random
    std::string sound;         // "on" or "off"
    std::string flashing_logo; // "yes" or "no"
    int led_colour = 0;        // 1..6

    std::string current_feature;
    int closing = 0;
    std::string version_text;
    std::string music_path;

    // Reels, index 1..3 (0 unused).
    std::array<int, 4> reel_position{};
    std::array<std::string, 4> reel_symbol{};

    // counters(0) is the number of nudges in hand.
    std::array<int, 10> counters{};
    std::string board_mode;
    float winstreak_total = 0;
    std::string pick_mode;      // "yes" once the player has taken Pick a Win's win on show
    int picks_left = 0;         // spins left in Pick a Win
    int random_pick = 0;        // the drawn outcome of Pick a Win's current spin
    int lives_left = 0;         // spins left in the win spins
    std::string shock_mode;     // "yes": the feature board's lucky opening
    std::string cash_direction; // "up" or "down"
    float bonus_total = 0;      // the top-up of the prize at the exit; 0 between exits
    float exit_counter = 0;     // the pence counter of the top-up

    // The high-score table, index 1..10 (0 unused), best first.
    std::array<int, 11> hiscore_value{};
    std::array<std::string, 11> hiscore_name{};

    // Every value by its name, once. The saved files take theirs in the order listed here.
    template <class F> void for_each(F&& f) {
        using namespace field;
        f("bank", bank, money | ledger);
        f("win_amount", win_amount, money | ledger);
        f("money_in", money_in, money | ledger | game_file);
        f("money_out", money_out, money | ledger | game_file);
        f("last_win", last_win, money | game_file);
        f("hopper", hopper, money | ledger | game_file);
        f("cashbox", cashbox, money | ledger | game_file);
        f("drift", drift, money | ledger | game_file);
        f("streak", streak, money | ledger | game_file);
        f("pot_c", pot_c, money | ledger | game_file);
        f("saved_value9", saved_value9, money | ledger | game_file);
        for (int i = 1; i <= 3; ++i)
            f(indexed("reel_position", i), reel_position[i], game_file);
        f("reel_speed", reel_speed, game_file);
        f("sound", sound, game_file);
        f("flashing_logo", flashing_logo, game_file);
        f("led_colour", led_colour, game_file);
        f("payout_percent", payout_percent, money);
        f("final_score", final_score, money | ledger);
        f("winstreak_total", winstreak_total, money);
        f("pick_mode", pick_mode);
        f("picks_left", picks_left);
        f("random_pick", random_pick);
        f("lives_left", lives_left);
        f("current_feature", current_feature);
        f("closing", closing);
        f("version_text", version_text);
        f("music_path", music_path);
        f("board_mode", board_mode);
        f("shock_mode", shock_mode);
        f("cash_direction", cash_direction);
        f("bonus_total", bonus_total, money);
        f("exit_counter", exit_counter);
        for (int i = 1; i <= 3; ++i)
            f(indexed("reel_symbol", i), reel_symbol[i]);
        for (int i = 0; i < static_cast<int>(counters.size()); ++i)
            f(indexed("counters", i), counters[i]);
        for (int i = 1; i <= 10; ++i)
            f(indexed("hiscore_value", i), hiscore_value[i], hscore_file);
        for (int i = 1; i <= 10; ++i)
            f(indexed("hiscore_name", i), hiscore_name[i], hscore_file);
    }
};

} // namespace lodestone
