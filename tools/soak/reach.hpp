// What random play reached: how often each bonus prize, nudge, trail game, feature-board
// square, ladder prize, game and mystery fate came up in a soak. Read from outside the
// machine, like the checks: after each event the state and the timers are compared with
// what they were after the event before, and each row of the table counts its own sign
// (a game's timer going from stopped to running, the value on show as a selector's timer
// stops, ...). Nothing here changes what the machine does.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_loop.hpp"
#include "machine/accounts.hpp"

namespace lodestone {
class Board;
class Machine;
} // namespace lodestone

namespace lodestone::soak {

// What a row looks for between the state after one event and after the next.
enum class Sign {
    starts,     // one of its timers goes from stopped to running
    stops,      // one of its timers goes from running to stopped, its board still open, and
                // what `read` showed before the event is `value`
    opens,      // the feature board opens
    becomes,    // current_feature becomes `text`
    nudge_step, // the nudges in hand fall by one as a reel steps, no selector running
    cash_taken, // the cash ladder's value awarded: its button taken, or pick a prize on CASH
    launch,     // the soak's own launch short cut of kind `value` (counted by the soak)
};

// A further condition on the sign.
enum class When {
    always,
    feature_is,     // current_feature is `text` after the event
    fresh,          // no feature spin stage nor repeat chance ran before: a game begins
                    // (not its next spin or life)
    fresh_lives,    // fresh, with `value` lives after the event
    no_selector,    // no nudge selector and no bonus selector ran before the event
    hilo,           // board_mode is "hilo" after the event
    board_game,     // board_mode is "feature" after the event
    board_was_open, // the feature board was open before the event
    ladder_top,     // ladder `value` (0 cash, 1 shots, 2 features) stands on its top rung
                    // after the event
};

// What a `stops` row reads, as it was before the event.
enum class Read { none, bonus_prize, square, fate, ladder_shown, thin_ice_yes, repeat_yes };

struct ReachRow {
    const char* group;
    std::string name;
    Sign sign;
    std::array<const char*, 3> timers{}; // "board.timer", unused ones nullptr
    When when = When::always;
    Read read = Read::none;
    int value = 0;
    const char* text = nullptr;
};

// Every row, in the order the summary prints them.
const std::vector<ReachRow>& reach_rows();

// The launch short cut's kinds, in the order of their rows.
enum class LaunchKind {
    roll_em,
    reel_skill,
    lucky_sevens,
    win_streak,
    pick_a_win,
    spin_a_win,
    scary_spins,
    full_trail,
    jackpot
};

// A row's count: every time it came up, and how many of those came in the wake of the
// launch short cut (from a launch until the machine next stands between plays).
struct ReachCount {
    long all = 0;
    long launched = 0;
    friend bool operator==(const ReachCount&, const ReachCount&) = default;
};
using ReachCounts = std::vector<ReachCount>; // by row

ReachCounts empty_counts();
void add_counts(ReachCounts& to, const ReachCounts& from);
// As one line of numbers, and back (false on anything else).
std::string encode_counts(const ReachCounts& counts);
bool decode_counts(std::string_view text, ReachCounts& counts);
// The summary: one line per row with its count, a mark on the rows that stayed at 0 and on
// those reached only in the launch short cut's wake, then a line of totals.
void print_counts(std::FILE* out, const ReachCounts& counts);

class Reach {
  public:
    // Counts into `counts`, which outlives this machine (a seed's program starts add up).
    Reach(Machine& m, ReachCounts& counts);

    // An event begins.
    void before_event();
    // An event has ended: every row whose sign shows is counted once.
    void after_event();
    // The accounting observer (Accounts::set_observer), after the checks.
    void on_entry(Entry entry, bool after);
    // The soak's launch short cut is about to start a game: counted, and what follows until
    // the machine stands between plays again is counted as in its wake.
    void launch(LaunchKind kind);

  private:
    // What the rows compare, as it stands after an event.
    struct Seen {
        std::vector<char> running; // by watched timer
        std::vector<char> open;    // the board of each watched timer
        int bonus_prize = 0, square = 0, fate = 0, ladder_shown = 0, in_hand = 0, lives = 0;
        std::array<int, 4> reels{}; // reel_position (1..3)
        bool thin_ice_yes = false, repeat_yes = false;
        bool feature_open = false, hilo = false, board_game = false;
        bool cash_offered = false;  // the cash ladder's button can be pressed
        std::array<int, 3> rungs{}; // cash, shots and feature ladders
        std::string feature;        // current_feature
    };

    std::size_t watch(const char* board_timer);
    void read(Seen& s) const;
    bool sign_shows(std::size_t row, bool timers_moved) const;
    bool holds(const ReachRow& row) const;
    bool any_ran(const std::vector<std::size_t>& timers) const;
    void count(std::size_t row);
    bool settled() const;

    Machine& m_;
    ReachCounts& counts_;
    std::vector<TimerId> watched_;
    std::vector<const Board*> boards_;           // by watched timer
    std::vector<std::array<int, 3>> row_timers_; // by row: watched indices, -1 unused
    std::vector<std::size_t> spin_stages_;       // a feature spin or the repeat chance
    std::vector<std::size_t> selectors_;         // the nudge and bonus selectors
    std::size_t pickaladder_ = 0;
    Seen was_, now_;
    bool new_game_ = false; // in this event: a new game ends whatever ran
    bool awarded_ = false;  // in this event: a win was awarded
    bool in_wake_ = false;  // of a launch
};

} // namespace lodestone::soak
