// The machine-wide values: money, statistics, options, reels, high scores and the names of
// the feature in play. They belong to no board and live for the whole run.
#pragma once

#include <array>
#include <string>

namespace lodestone {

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
    int reel_speed = 0; // 1 fast, 2 slow, 3 random
    std::string sound;  // "on" or "off"
    std::string flashing_logo; // "yes" or "no"
    int led_colour = 0; // 1..6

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

    // The high-score table, index 1..10 (0 unused), best first.
    std::array<int, 11> hiscore_value{};
    std::array<std::string, 11> hiscore_name{};
};

} // namespace lodestone
