/*
 * Counts how often random play reaches each row of a fixed table of features, games, squares,
 * prizes and launches, and adds, encodes, decodes and prints those counts. The table is built
 * once, the hand-written rows first and then rows derived from the machine's own prize, square,
 * fate and launch lists, stably sorted into the order of `groups`; a row's index there is its
 * index in every ReachCounts and in the encoded line. A Reach object resolves the timers the rows
 * watch and keeps two snapshots of the machine, `was_` and `now_`. Around each event the caller
 * runs before_event, on_entry for each entry, then after_event, which reads `now_`, counts every
 * row whose sign shows and whose condition holds, and swaps the snapshots. A launch puts the
 * counting in the short cut's wake until the machine next settles.
 */
#include "reach.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

#include "core/flag_words.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/walk.hpp"
#include "games/mystery_panel.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "trail/bonus.hpp"

namespace lodestone::soak {
namespace {

// The groups in the order the summary prints them.
constexpr std::array<const char*, 10> groups{{"bonus", "bonus prize", "nudges", "trail",
                                              "feature board", "square", "ladder", "game",
                                              "mystery fate", "launch short cut"}};

// The rows whose sign is their own. The bonus prizes, the squares and the mystery fates
// follow from the machine's own tables (below).
// clang-format off
const ReachRow own_rows[] = {
    // group            name                                   sign               timers                                    when                   read         value text
    {"bonus",          "entered (B O N U S)",                 Sign::starts,      {"main.start_bonus"}},
    {"nudges",         "end-of-play chance: a batch",         Sign::starts,      {"main.addnudges"},                       When::no_selector},
    {"nudges",         "end-of-play chance: pseudo selector", Sign::starts,      {"main.pseudo_nudges"}},
    {"nudges",         "end-of-play chance: skill selector",  Sign::starts,      {"main.skill_nudges"}},
    {"nudges",         "nudge steps taken",                   Sign::nudge_step},
    {"trail",          "TRAIL SKILL",                         Sign::starts,      {"main.trailskill"}},
    {"trail",          "SELECTOR",                            Sign::starts,      {"main.selector"}},
    {"trail",          "TRAIL CLIMBER",                       Sign::starts,      {"main.trailclimb"}},
    {"trail",          "STOPPER",                             Sign::starts,      {"main.trailstopper"}},
    {"trail",          "NUMBER RUNNER",                       Sign::starts,      {"main.numberrun"}},
    {"feature board",  "fanfare (a line win or a full trail)", Sign::starts,     {"main.feature_start"}},
    {"feature board",  "opened for the hi/lo gamble",         Sign::opens,       {},                                       When::hilo},
    {"feature board",  "opened for the board game",           Sign::opens,       {},                                       When::board_game},
    {"feature board",  "hi/lo guesses",                       Sign::starts,      {"feature.spin_dice"},                    When::hilo},
    {"feature board",  "board game entered",                  Sign::starts,      {"feature.exchange_effect"}},
    {"feature board",  "of which by the exchange",            Sign::starts,      {"feature.exchange_effect"},              When::board_was_open},
    {"feature board",  "throws",                              Sign::starts,      {"feature.spin_dice"},                    When::board_game},
    {"feature board",  "BOOST free throws",                   Sign::starts,      {"feature.start_boost"}},
    {"feature board",  "extra-life rescues",                  Sign::starts,      {"feature.savedbyextra"}},
    // The feature ladder's rungs: the game's launch starting (by its button or pick a prize).
    {"ladder",         "feature 1 Seven Spinner",             Sign::starts,      {"feature.start_sevenspinner"}},
    {"ladder",         "feature 2 Money Belt",                Sign::starts,      {"feature.moneybelttimer"},               When::feature_is,      Read::none,  0, feature_name::moneybelt},
    {"ladder",         "feature 3 Fast Cash",                 Sign::starts,      {"feature.start_fastcash"}},
    {"ladder",         "feature 4 Reel Skill",                Sign::starts,      {"feature.start_reelskill"}},
    {"ladder",         "feature 5 Pick a Win",                Sign::starts,      {"feature.start_pickawin"}},
    {"ladder",         "feature 6 Scary Spins",               Sign::starts,      {"feature.start_winspins"}},
    {"ladder",         "feature 7 Super Money",               Sign::starts,      {"feature.moneybelttimer"},               When::feature_is,      Read::none,  0, feature_name::supermoneybelt},
    {"ladder",         "feature 8 Win Streak",                Sign::starts,      {"feature.start_winstreak"}},
    {"ladder",         "feature 9 Lets Spin",                 Sign::starts,      {"feature.start_letsspin"}},
    // A ladder whose add reaches rung 10 pays the Jackpot at once: no button takes it.
    {"ladder",         "feature 10 Jackpot (reached)",        Sign::becomes,     {},                                       When::ladder_top,      Read::none,  2, feature_name::jackpot},
    {"ladder",         "cash ladder's Jackpot (reached)",     Sign::becomes,     {},                                       When::ladder_top,      Read::none,  0, feature_name::jackpot},
    {"ladder",         "shots ladder's Jackpot (reached)",    Sign::becomes,     {},                                       When::ladder_top,      Read::none,  1, feature_name::jackpot},
    {"ladder",         "cash ladder's value",                 Sign::cash_taken},
    {"ladder",         "shots ladder (the shots game)",       Sign::starts,      {"feature.start_shots"}},
    // The games as they begin, whoever started them.
    {"game",           "Lucky Sevens",                        Sign::starts,      {"main.start_luckysevens"},               When::fresh},
    {"game",           "Win Streak",                          Sign::starts,      {"main.start_winstreak"},                 When::fresh},
    {"game",           "Pick a Win",                          Sign::starts,      {"main.start_pickawin"},                  When::fresh},
    {"game",           "Scary Spins (three lives)",           Sign::starts,      {"main.start_winspins"},                  When::fresh_lives,     Read::none,  3},
    {"game",           "SPIN A WIN (one life)",               Sign::starts,      {"main.start_winspins"},                  When::fresh_lives,     Read::none,  1},
    {"game",           "roll 'em (LETS SPIN)",                Sign::starts,      {"main.rollem"}},
    {"game",           "reel skill",                          Sign::starts,      {"main.start_reelskill"}},
    {"game",           "repeat chance",                       Sign::starts,      {"main.start_repeatchance"}},
    {"game",           "repeat chance answered YES",          Sign::stops,       {"main.yes_no"},                          When::always,          Read::repeat_yes, 1},
    {"game",           "skill stop",                          Sign::starts,      {"feature.start_skillstop"}},
    {"game",           "random stop",                         Sign::starts,      {"feature.start_randomstop"}},
    {"game",           "pick a prize",                        Sign::starts,      {"feature.pickaladder"}},
    {"game",           "pick a prize stopped on FEATURES",    Sign::stops,       {"feature.pickaladder"},                  When::always,          Read::ladder_shown, 1},
    {"game",           "pick a prize stopped on CASH",        Sign::stops,       {"feature.pickaladder"},                  When::always,          Read::ladder_shown, 2},
    {"game",           "pick a prize stopped on SHOTS",       Sign::stops,       {"feature.pickaladder"},                  When::always,          Read::ladder_shown, 3},
    {"game",           "mystery panel",                       Sign::starts,      {"feature.start_shock"}},
    {"game",           "thin-ice question",                   Sign::starts,      {"feature.start_thin_ice"}},
    {"game",           "thin-ice answered YES",               Sign::stops,       {"feature.yesorno"},                      When::always,          Read::thin_ice_yes, 1},
    {"game",           "thin-ice answered NO",                Sign::stops,       {"feature.yesorno"},                      When::always,          Read::thin_ice_yes, 0},
    {"game",           "jackpot repeater",                    Sign::becomes,     {},                                       When::always,          Read::none,  0, feature_name::jackpot},
};
// clang-format on

// The launch short cut's kinds, in the order of LaunchKind.
// clang-format off
const std::array<const char*, 9> launch_names{{
    "roll 'em", "the reel skill", "Lucky Sevens", "a win streak", "Pick a Win",
    "SPIN A WIN (one life)", "Scary Spins (three lives)", "a full trail", "a jackpot"}};
// clang-format on

// The words of an LED text, without the stars and spaces around them.
std::string words_of(const char* led) {
    // Trims spaces and stars from both ends, so "  ** CASH **" gives "CASH"; text made only of
    // them, or empty, gives "".
    std::string_view s = led;
    const auto first = s.find_first_not_of(" *");
    if (first == std::string_view::npos) return "";
    const auto last = s.find_last_not_of(" *");
    // `last` is the index of the last kept character, hence the + 1 for the length.
    return std::string(s.substr(first, last - first + 1));
}

// A row that reads `read` as one of `timers` stops.
ReachRow stop_row(const char* group, std::string name, std::array<const char*, 3> timers, Read read,
                  int value) {
    // Fills the aggregate in field order; the fields after `value` keep their defaults.
    return {group, std::move(name), Sign::stops, timers, When::always, read, value};
}

// Appending a row here changes the row count and so the layout of every encoded counts line.
std::vector<ReachRow> make_rows() {
    // The hand-written rows come first, and the sort below keeps their order within each group.
    std::vector<ReachRow> rows(std::begin(own_rows), std::end(own_rows));
    // The bonus prize showing as the stop press ends the selector.
    for (int pick = 1; pick <= 11; ++pick)
        rows.push_back(stop_row("bonus prize", words_of(bonus_prize_text(pick)),
                                {"main.bonus_timer"}, Read::bonus_prize, pick));
    // The square a walk, the skill stop or the random stop lands on.
    for (const Walk::SquareRow& square : Walk::squares()) {
        // A square with text shows its trimmed words; a textless square is named by its landing,
        // with anything but the mystery panel called GAME OVER.
        std::string name = square.text                                      ? words_of(square.text)
                           : square.landing == Walk::Landing::mystery_panel ? "MYSTERY"
                                                                            : "GAME OVER";
        // Any of the three timers stopping counts the square, since a walk, the skill stop and the
        // random stop each end on one.
        rows.push_back(
            stop_row("square", std::to_string(square.square) + " " + name,
                     {"feature.movetimer", "feature.skillstoptimer", "feature.randomstop"},
                     Read::square, square.square));
    }
    // The fate on the mystery panel as the stop press takes it.
    for (int n = 1; n <= MysteryPanel::fates; ++n)
        rows.push_back(stop_row("mystery fate", words_of(MysteryPanel::fate_row(n)->led),
                                {"feature.shock_timer", "feature.shock_trueskill"}, Read::fate, n));
    // The soak's own launches, by kind.
    for (std::size_t k = 0; k < launch_names.size(); ++k) {
        // The kind's index goes in `value`, which is how launch() finds the row for a LaunchKind.
        rows.push_back({"launch short cut", launch_names[k], Sign::launch});
        rows.back().value = static_cast<int>(k);
    }
    // A row whose group is missing from `groups` throws at the first use of the table, so it
    // cannot sort to an arbitrary place unnoticed.
    const auto group_of = [](const ReachRow& row) {
        const auto at = std::find_if(groups.begin(), groups.end(), [&](const char* g) {
            return std::string_view(g) == row.group;
        });
        if (at == groups.end()) throw std::logic_error(std::string("no reach group ") + row.group);
        return at - groups.begin();
    };
    // Stable, so the rows of one group keep their built order: the bonus prizes stay in pick order
    // 1 to 11 and the squares in Walk::squares() order.
    std::stable_sort(rows.begin(), rows.end(), [&](const ReachRow& a, const ReachRow& b) {
        return group_of(a) < group_of(b);
    });
    return rows;
}

// Pick a prize's ladder on show: the one before the ladder its next tick shows.
int ladder_shown(int ladderpick) {
    // Pick ladder 1 shows ladder 3, 2 shows 1, 3 shows 2; a value of 0 or below also gives 3.
    return ladderpick <= 1 ? 3 : ladderpick - 1;
}

} // namespace

const std::vector<ReachRow>& reach_rows() {
    // Built on the first call, with C++ thread-safe static initialisation; a logic_error from
    // make_rows surfaces there.
    static const std::vector<ReachRow> rows = make_rows();
    return rows;
}

ReachCounts empty_counts() {
    // One zeroed count per row.
    return ReachCounts(reach_rows().size());
}

void add_counts(ReachCounts& to, const ReachCounts& from) {
    // `to` grows to fit `from`; if `from` is shorter, the rows past its end keep their sums.
    if (to.size() < from.size()) to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        to[i].all += from[i].all;
        to[i].launched += from[i].launched;
    }
}

// Pairs of "all launched" per row, space-separated with no trailing newline: two rows {3, 1} and
// {0, 0} give "3 1 0 0".
std::string encode_counts(const ReachCounts& counts) {
    std::string text;
    for (const ReachCount& c : counts) {
        if (!text.empty()) text += ' ';
        text += std::to_string(c.all) + ' ' + std::to_string(c.launched);
    }
    return text;
}

// Needs exactly two non-negative numbers per row: too few makes from_chars fail at the end of the
// text, and too many leave `p` short of `end`; either way it returns false.
bool decode_counts(std::string_view text, ReachCounts& counts) {
    ReachCounts read = empty_counts();
    const char* p = text.data();
    const char* end = p + text.size();
    for (ReachCount& c : read) {
        for (long* value : {&c.all, &c.launched}) {
            while (p < end && *p == ' ')
                ++p;
            // from_chars accepts a leading minus, so the check below rejects negative counts.
            const auto [next, error] = std::from_chars(p, end, *value);
            if (error != std::errc() || *value < 0) return false;
            p = next;
        }
    }
    // Tolerates the trailing spaces and newline a line read with getline keeps.
    while (p < end && (*p == ' ' || *p == '\n'))
        ++p;
    if (p != end) return false;
    // Only a full, valid parse replaces `counts`; on failure the caller's counts stay as they
    // were.
    counts = std::move(read);
    return true;
}

// Prints every row with its count, and flags rows never reached and rows reached only in the short
// cut's wake.
void print_counts(std::FILE* out, const ReachCounts& counts) {
    const auto& rows = reach_rows();
    std::fprintf(out, "reach: what the play reached (in brackets: how many of them came in the "
                      "wake of the launch short cut)\n");
    long never = 0, only_launched = 0;
    // Stops at the shorter of the table and the counts, so a short counts vector prints only its
    // own rows.
    for (std::size_t i = 0; i < rows.size() && i < counts.size(); ++i) {
        const ReachRow& row = rows[i];
        const ReachCount& c = counts[i];
        std::fprintf(out, "reach: %s: %s: %ld", row.group, row.name.c_str(), c.all);
        // Launch rows are counted only with the wake already set, so their bracket and wake mark
        // would always equal the total; they skip both.
        if (c.launched > 0 && row.sign != Sign::launch) std::fprintf(out, " (%ld)", c.launched);
        if (c.all == 0) {
            ++never;
            std::fprintf(out, "   <-- NEVER REACHED");
        } else if (c.all == c.launched && row.sign != Sign::launch) {
            ++only_launched;
            std::fprintf(out, "   <-- only in the launch short cut's wake");
        }
        std::fprintf(out, "\n");
    }
    std::fprintf(out,
                 "reach: %zu rows, %ld never reached, %ld reached only in the launch short "
                 "cut's wake\n",
                 rows.size(), never, only_launched);
}

// Resolves each row's up to three timer names to indices into the watched list, with -1 for an
// empty slot. Then it resolves the spin stages, selectors and pick ladder, and takes the baseline
// snapshot.
Reach::Reach(Machine& m, ReachCounts& counts) : m_(m), counts_(counts) {
    if (counts_.size() != reach_rows().size()) counts_.resize(reach_rows().size());
    for (const ReachRow& row : reach_rows()) {
        std::array<int, 3> at{-1, -1, -1};
        for (std::size_t k = 0; k < row.timers.size(); ++k)
            if (row.timers[k]) at[k] = static_cast<int>(watch(row.timers[k]));
        row_timers_.push_back(at);
    }
    for (const char* t : {"main.spinreel1", "main.spinreel2", "main.spinreel3", "main.yes_no"})
        spin_stages_.push_back(watch(t));
    for (const char* t : {"main.pseudo_nudges", "main.skill_nudges", "main.bonus_timer"})
        selectors_.push_back(watch(t));
    pickaladder_ = watch("feature.pickaladder");
    // The baseline that the first after_event compares against.
    read(was_);
}

// Splits "board.timer" at its first dot, looks the board up in the registry and the timer on that
// board, and throws if either is missing.
std::size_t Reach::watch(const char* board_timer) {
    const std::string_view full = board_timer;
    const auto dot = full.find('.');
    const Board* board = m_.registry.board(std::string(full.substr(0, dot)));
    const TimerId id = board ? board->find_timer(std::string(full.substr(dot + 1))) : TimerId{};
    // A timer the machine no longer has would leave its row at 0 for good.
    if (!id.valid()) throw std::logic_error(std::string("reach: no timer ") + board_timer);
    const auto at = std::find(watched_.begin(), watched_.end(), id);
    // An already watched timer keeps its first index.
    if (at != watched_.end()) return static_cast<std::size_t>(at - watched_.begin());
    watched_.push_back(id);
    // `boards_` runs parallel to `watched_`, so read() can ask whether each timer's board is open.
    boards_.push_back(board);
    return watched_.size() - 1;
}

// Fills one snapshot: for each watched timer, whether it runs and whether its board is open, then
// the values that the rows' reads and conditions compare.
void Reach::read(Seen& s) const {
    const MachineState& state = m_.state;
    const MainBoard& main = m_.main;
    const FeatureBoard& feature = m_.feature;
    s.running.resize(watched_.size());
    s.open.resize(watched_.size());
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        s.running[i] = m_.loop.running(watched_[i]);
        s.open[i] = boards_[i]->open();
    }
    s.bonus_prize = main.v.bonuspick;
    s.square = feature.v.currentsquare;
    s.fate = feature.v.mysteryresult;
    s.ladder_shown = ladder_shown(feature.v.ladderpick);
    s.in_hand = state.counters[0];
    s.reels = state.reel_position;
    s.lives = state.lives_left;
    s.thin_ice_yes = feature.v.thinice_answer == word::yes;
    s.repeat_yes = main.v.repeatanswer == word::yes;
    s.feature_open = feature.surface.open();
    s.hilo = state.board_mode == board_mode::hilo;
    s.board_game = state.board_mode == board_mode::feature;
    // Cash counts as offered only while the feature surface is open and the button is both enabled
    // and visible.
    s.cash_offered = s.feature_open && feature.cashbutton.enabled() && feature.cashbutton.visible();
    // Cash, shots, feature: this order is what a ladder_top row's `value` (0, 1, 2) indexes.
    s.rungs = {feature.v.cashrung, feature.v.shotrung, feature.v.featurerung};
    s.feature = state.current_feature;
}

// Clears the per-event flags, so they reflect only entries seen during the coming event.
void Reach::before_event() {
    new_game_ = false;
    awarded_ = false;
}

// Acts only on the call made after the entry ran.
void Reach::on_entry(Entry entry, bool after) {
    if (!after) return;
    if (entry == Entry::new_game) new_game_ = true;
    if (entry == Entry::award) awarded_ = true;
}

// The wake is set before counting, so the launch row's own count also lands in `launched`.
void Reach::launch(LaunchKind kind) {
    in_wake_ = true;
    const auto& rows = reach_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sign == Sign::launch && rows[i].value == static_cast<int>(kind)) count(i);
}

// Counts into `launched` as well whenever the play is still in a launch's wake.
void Reach::count(std::size_t row) {
    ++counts_[row].all;
    if (in_wake_) ++counts_[row].launched;
}

bool Reach::any_ran(const std::vector<std::size_t>& timers) const {
    return std::any_of(timers.begin(), timers.end(),
                       [&](std::size_t t) { return was_.running[t]; });
}

// Decides from the two snapshots whether a row's sign appeared in this event.
bool Reach::sign_shows(std::size_t i, bool timers_moved) const {
    const ReachRow& row = reach_rows()[i];
    const std::array<int, 3>& timers = row_timers_[i];
    switch (row.sign) {
    // Any of the row's timers going from stopped to running.
    case Sign::starts:
        if (!timers_moved) return false;
        for (const int t : timers)
            if (t >= 0 && !was_.running[t] && now_.running[t]) return true;
        return false;
    // A timer that ran and stopped while its board stayed open; a stop caused by the board closing
    // does not count. The value is read from `was_`, as it stood when the stop came.
    case Sign::stops: {
        if (!timers_moved) return false;
        bool stopped = false;
        for (const int t : timers)
            stopped = stopped || (t >= 0 && was_.running[t] && !now_.running[t] && now_.open[t]);
        if (!stopped) return false;
        switch (row.read) {
        case Read::bonus_prize:
            // The bonus prize row for pick 4 counts when the bonus timer stops with `bonuspick` at
            // 4.
            return was_.bonus_prize == row.value;
        case Read::square:
            return was_.square == row.value;
        case Read::fate:
            return was_.fate == row.value;
        case Read::ladder_shown:
            return was_.ladder_shown == row.value;
        case Read::thin_ice_yes:
            return was_.thin_ice_yes == (row.value != 0);
        case Read::repeat_yes:
            return was_.repeat_yes == (row.value != 0);
        case Read::none:
            return true;
        }
        return false;
    }
    // The feature surface going from closed to open.
    case Sign::opens:
        return !was_.feature_open && now_.feature_open;
    // The current feature changing to the row's text; staying on it does not count again.
    case Sign::becomes:
        return now_.feature == row.text && was_.feature != row.text;
    // Exactly one nudge leaves the hand, the reels move, and no selector ran before the event.
    case Sign::nudge_step:
        // (The fanfare drops the nudges left in hand: no reel moves then.)
        return now_.in_hand == was_.in_hand - 1 && now_.reels != was_.reels && !any_ran(selectors_);
    // Only in an event that paid an award: either the cash button was offered and no longer is, or
    // the pick ladder stopped while showing ladder 2, the CASH ladder.
    case Sign::cash_taken: {
        if (!awarded_) return false;
        const bool by_button = was_.cash_offered && !now_.cash_offered;
        const bool by_pick =
            was_.running[pickaladder_] && !now_.running[pickaladder_] && was_.ladder_shown == 2;
        return by_button || by_pick;
    }
    case Sign::launch:
        // Launch rows are counted by launch(), never here.
        return false; // counted by launch()
    }
    return false;
}

// Checks a row's extra condition, mostly on the state after the event.
bool Reach::holds(const ReachRow& row) const {
    switch (row.when) {
    case When::always:
        return true;
    case When::feature_is:
        return now_.feature == row.text;
    case When::fresh:
        // Fresh means no spin stage timer was running before the event, so a game started mid-spin
        // is not counted as one beginning.
        return !any_ran(spin_stages_);
    case When::fresh_lives:
        return !any_ran(spin_stages_) && now_.lives == row.value;
    case When::no_selector:
        return !any_ran(selectors_);
    case When::hilo:
        return now_.hilo;
    case When::board_game:
        return now_.board_game;
    case When::board_was_open:
        return was_.feature_open;
    case When::ladder_top:
        // `value` picks the ladder; with value 1 the shots rung must equal `top_rung`.
        return now_.rungs[static_cast<std::size_t>(row.value)] == top_rung;
    }
    return false;
}

// Settled means the main surface is open, the feature board closed, no win is pending and the play
// cycle stands between plays.
bool Reach::settled() const {
    return m_.main.surface.open() && !now_.feature_open && m_.state.win_amount == 0 &&
           m_.play->between_plays();
}

void Reach::after_event() {
    read(now_);
    // Element-wise comparison of every watched timer's running state.
    const bool timers_moved = now_.running != was_.running;
    // A new game or the program's end stops whatever ran: nothing of it was reached.
    const bool moved = timers_moved || now_.feature != was_.feature ||
                       now_.in_hand != was_.in_hand || now_.feature_open != was_.feature_open ||
                       awarded_;
    // Nothing is counted in an event that started a new game or ended the program, since it stops
    // whatever ran.
    if (moved && !new_game_ && !m_.ended()) {
        const auto& rows = reach_rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (sign_shows(i, timers_moved) && holds(rows[i])) count(i);
    }
    // The wake lasts until the first settled state after a launch.
    if (in_wake_ && settled()) in_wake_ = false;
    // After the swap, `now_` holds the older snapshot, which the next read() overwrites in full.
    std::swap(was_, now_);
}

} // namespace lodestone::soak
