// The outcomes the simulator counts, each seen from outside the machine: a game's timer
// starting, a caption on the LED line, the feature board opening, an award and what it
// was for, a gamble won or lost, nudges coming into hand, a ladder taken.
#pragma once

#include <array>

namespace lodestone::rtp {

// A game or offer that shows itself by a timer of its board starting.
struct TimerOutcome {
    const char* label;
    const char* board;
    const char* timer;
};

// clang-format off
inline constexpr std::array<TimerOutcome, 26> timer_outcomes{{
    {"trail: BONUS",                         "main",    "start_bonus"},
    {"nudges: a batch counted in",           "main",    "addnudges"},
    {"nudges: the skill selector",           "main",    "skill_nudges"},
    {"nudges: the pseudo selector",          "main",    "pseudo_nudges"},
    {"trail game: trail skill",              "main",    "trailskill"},
    {"trail game: selector",                 "main",    "selector"},
    {"trail game: trail stopper",            "main",    "trailstopper"},
    {"trail game: number runner",            "main",    "numberrun"},
    {"trail game: trail climber",            "main",    "trailclimb"},
    {"free spin: I LIKE IT",                 "main",    "ilikeit"},
    {"repeat chance offered",                "main",    "start_repeatchance"},
    {"main-board game: roll 'em",            "main",    "rollem"},
    {"main-board game: reel skill",          "main",    "start_reelskill"},
    {"main-board game: lucky sevens",        "main",    "start_luckysevens"},
    {"main-board game: win spins",           "main",    "start_winspins"},
    {"main-board game: win streak",          "main",    "start_winstreak"},
    {"main-board game: pick a win",          "main",    "start_pickawin"},
    {"board game: BOOST",                    "feature", "start_boost"},
    {"board game: an extra life saves",      "feature", "savedbyextra"},
    {"board game: thin ice",                 "feature", "yesorno"},
    {"board game: the jackpot chase",        "feature", "flashing_lights"},
    {"board game: lets spin launched",       "feature", "start_letsspin"},
    {"board game: reel skill launched",      "feature", "start_reelskill"},
    {"feature board: exchange offered",      "feature", "exchange_timer"},
    {"feature board: bonus top-up",          "feature", "bonus_win"},
    {"feature board: the exit sequence",     "feature", "exittimer"},
}};
// clang-format on

} // namespace lodestone::rtp
