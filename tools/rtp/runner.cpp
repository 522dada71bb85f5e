#include "runner.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <time.h>

#include "core/recording_platform.hpp"
#include "featureboard/feature_board.hpp"
#include "machine/accounts.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "outcomes.hpp"
#include "strategy.hpp"
#include "table.hpp"

namespace lodestone::rtp {
namespace {

// A well-mixed 64-bit value from another (splitmix64), so nearby seeds are unrelated runs.
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

long pence(float f) {
    return std::lround(static_cast<double>(f) * 100.0);
}

std::string pounds(double p) {
    char text[32];
    std::snprintf(text, sizeof text, "£%.2f", p);
    return text;
}

// A machine with no paid play for this long waits for something no strategy gives.
constexpr Millis stuck_ms = 2 * 3'600'000;
// Credit left, nothing running and no start offered for this long: the player gives up.
constexpr Millis rescue_ms = 30 * 60'000;
// Stakes of £5 no longer than this many plays are still counted; a longer one is recorded
// as still in play (the survival curve ends there).
constexpr long longest_stake = 1'000'000;

// A caption of a game or prize on the LED line: "     * TRAIL SKILL *".
const std::regex& prize_caption() {
    static const std::regex re(R"(^\s*\* ([A-Z][A-Z' ]*[A-Z]) \*\s*$)");
    return re;
}

// The folder a machine lives in for one seed, gone with it.
struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lodestone-rtp-XXXXXX");
        if (!mkdtemp(pattern.data())) throw RunFailure("could not make a program folder");
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

class Run {
  public:
    Run(const RunOptions& options, std::uint64_t seed, std::unique_ptr<Strategy> strategy)
        : options_(options), seed_(seed), random_(mix(seed)),
          machine_(platform_, random_, folder_.path), table_(machine_, mix(seed ^ 0x51A7E5ull)),
          strategy_(std::move(strategy)) {
        if (!strategy_) throw RunFailure("no strategy named " + options.strategy);
        result_.seed = seed;
    }

    SeedResult play();

  private:
    Machine& m() { return machine_; }
    void boot();
    void watch_timers();
    void on_entry(Entry e, bool after);
    void after_event();
    void note_presses();
    void count(const std::string& what, long n = 1) { result_.outcomes[what] += n; }
    bool settled();
    bool gone();
    void new_stake(bool gone = true);
    void end_stake(bool gone);
    std::string screen();
    [[noreturn]] void fail(const std::string& what);

    const RunOptions& options_;
    const std::uint64_t seed_;
    Folder folder_;
    RecordingPlatform platform_;
    SeededRandom random_;
    Machine machine_;
    Table table_;
    std::unique_ptr<Strategy> strategy_;
    SeedResult result_;

    // The money ledger: what the player holds (credits + bank + the unpaid win) before each
    // accounting event, and the totals counted here in pence.
    long held_before_ = 0;
    long win_before_ = 0;
    long credits_before_ = 0, bank_before_ = 0;
    long in_pence_ = 0, out_pence_ = 0;
    float in_before_ = 0, out_before_ = 0;
    bool play_won_ = true;
    Millis last_stake_at_ = 0;

    // What was seen last, to count edges.
    std::vector<std::pair<std::string, TimerId>> watched_;
    std::vector<bool> was_running_;
    bool feature_was_open_ = false;
    int cashrung_ = 0;
    int nudges_ = 0;
    std::string led_;
    Millis led_since_ = 0;
    std::size_t presses_seen_ = 0;

    // The £5 in play.
    Stake stake_;
};

void Run::boot() {
    m().launch();
    while (!m().main.surface.shown() && !m().ended()) {
        const Millis due = m().loop.next_due();
        if (due == never || due > 60'000) break;
        m().loop.step_until(due);
    }
    if (!m().main.surface.shown()) fail("the main board did not show within 60 s of the launch");
    for (const TimerOutcome& o : timer_outcomes)
        if (Board* b = m().registry.board(o.board))
            if (const TimerId t = b->find_timer(o.timer); t.valid())
                watched_.emplace_back(o.label, t);
    was_running_.assign(watched_.size(), false);
    m().accounts->set_observer([this](Entry e, bool after) { on_entry(e, after); });
    nudges_ = m().state.counters[0];
}

void Run::on_entry(Entry e, bool after) {
    const MachineState& s = m().state;
    const long credits = pence(m().main.v.credits), bank = pence(s.bank), win = pence(s.win_amount);
    const long held = credits + bank + win;
    if (!after) {
        held_before_ = held;
        win_before_ = win;
        credits_before_ = credits;
        bank_before_ = bank;
        in_before_ = s.money_in;
        out_before_ = s.money_out;
        return;
    }
    // What the event declares it does to the money in the player's hands.
    long declared = 0;
    switch (e) {
    case Entry::stake:
        declared = -25;
        in_pence_ += 25;
        play_won_ = false;
        last_stake_at_ = m().loop.now();
        break;
    case Entry::repeat_stake:
        declared = -25;
        if (s.money_in != in_before_ + 0.25f) fail("a repeat stake was not counted into money_in");
        in_pence_ += 25;
        count("repeat chance taken");
        break;
    case Entry::count_play:
        if (s.money_in != in_before_ + 0.25f) fail("a play was not counted into money_in");
        ++result_.plays;
        ++stake_.life.plays;
        if (options_.series_every > 0 && result_.plays % options_.series_every == 0)
            result_.payout.push_back(s.payout_percent);
        break;
    case Entry::pay_step:
        if (s.money_out != out_before_ + 0.20f) fail("a paying step did not count into money_out");
        out_pence_ += 20;
        break;
    case Entry::transfer_step:
    case Entry::reset_statistics:
        break;
    case Entry::new_game:
        declared = 500 - held_before_;
        break;
    case Entry::exit_high_score:
        declared = -credits_before_ - bank_before_;
        break;
    case Entry::award: {
        declared = win - win_before_;
        if (!play_won_ && win > 0) {
            play_won_ = true;
            ++result_.hits;
        }
        const std::string& feature = s.current_feature;
        if (m().feature.surface.open())
            count("feature board raises the win: " +
                  (feature.empty() ? std::string("the cash ladder") : feature));
        else if (feature.empty() && line_win(s.reel_symbol[1].c_str(), s.reel_symbol[2].c_str(),
                                             s.reel_symbol[3].c_str()) == s.win_amount)
            count("line win: " + s.reel_symbol[1] + " " + s.reel_symbol[2] + " " +
                  s.reel_symbol[3]);
        else
            count("award: " + (feature.empty() ? std::string("(no feature named)") : feature));
        if (s.win_amount == 15.0f) count("jackpot: £15.00");
        break;
    }
    default:
        // An event this tool does not know by name moves none of the player's money; one
        // that counts a spin into money_in with no stake (a RESPIN) is counted apart, as
        // the machine's money_in then runs ahead of what the player staked.
        if (s.money_in == in_before_ + 0.25f) count("spin counted into money_in without a stake");
        break;
    case Entry::play_reset:
    case Entry::gamble_lost:
        declared = -win_before_;
        if (e == Entry::gamble_lost) count("gamble: lost");
        break;
    }
    // To the penny: the money is 32-bit floats, and a bank of many pounds built from 20p
    // steps carries a fraction of a penny that can tip one value's rounding.
    if (std::labs(held - held_before_ - declared) > 1)
        fail("money does not balance: an accounting event changed credits + bank + win by " +
             pounds(static_cast<double>(held - held_before_) / 100) + ", not " +
             pounds(static_cast<double>(declared) / 100));
}

void Run::watch_timers() {
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        const bool now = m().loop.running(watched_[i].second);
        if (now && !was_running_[i]) count(watched_[i].first);
        was_running_[i] = now;
    }
}

void Run::note_presses() {
    for (; presses_seen_ < table_.presses.size(); ++presses_seen_) {
        const auto& [board, element] = table_.presses[presses_seen_];
        ++result_.presses;
        if (board != "feature") continue;
        if (element == "cashbutton")
            count("ladder taken: cash " + table_.rung_text(Ladder::cash, m().feature.v.cashrung));
        else if (element == "featurebutton")
            count("ladder taken: feature " +
                  table_.rung_text(Ladder::features, m().feature.v.featurerung));
        else if (element == "shotbutton")
            count("ladder taken: shots " + table_.rung_text(Ladder::shots, m().feature.v.shotrung));
    }
}

void Run::after_event() {
    ++result_.events;
    watch_timers();
    const bool open = m().feature.surface.open();
    if (open && !feature_was_open_) {
        count(m().state.board_mode == "feature" ? "feature board: the board game (full trail)"
                                                : "feature board: a win to gamble");
        cashrung_ = m().feature.v.cashrung;
    }
    if (open && m().state.board_mode == "hilo" && m().feature.v.cashrung > cashrung_)
        count("gamble: won", m().feature.v.cashrung - cashrung_);
    cashrung_ = m().feature.v.cashrung;
    if (!open && feature_was_open_)
        count("feature board closes with a prize of " + pounds(m().state.win_amount));
    feature_was_open_ = open;
    const int nudges = m().state.counters[0];
    if (nudges > nudges_) count("nudges: into hand", nudges - nudges_);
    nudges_ = nudges;
    // A prize or game caption that stays on the LED line for a second or more: the bonus
    // selector's quick run through the prizes shows each only for a moment.
    const std::string& caption = m().main.displayline.caption();
    if (caption != led_) {
        std::smatch match;
        if (m().loop.now() - led_since_ >= 1000 && led_.find('*') != std::string::npos &&
            std::regex_match(led_, match, prize_caption()))
            count("shown on the LED for a second or more: " + match[1].str());
        led_ = caption;
        led_since_ = m().loop.now();
    }
    if (!stake_.reached_target && m().state.bank >= static_cast<float>(options_.target)) {
        stake_.reached_target = true;
        stake_.final_bank = m().state.bank;
    }
    if ((result_.events & 0xFFF) == 0) platform_.mark();
    if (m().ended()) fail("the program ended");
}

bool Run::settled() {
    return m().play->between_plays() && !m().accounts->win_unpaid();
}

bool Run::gone() {
    const MainBoardVars& v = m().main.v;
    return v.credits < 0.25f && m().state.bank < 1.0f && !v.freespin && settled();
}

void Run::end_stake(bool gone) {
    stake_.life.gone = gone;
    if (gone && !stake_.reached_target) stake_.final_bank = m().state.bank;
    result_.stakes.push_back(stake_);
    stake_ = Stake{};
}

void Run::new_stake(bool gone) {
    end_stake(gone);
    platform_.answers.assign(1, Answer::yes);
    m().choose_menu("Game/New");
    ++result_.events;
    platform_.answers.clear();
    if (m().main.v.credits != 5.0f || m().state.bank != 0.0f)
        fail("Game → New did not give £5.00 of credit and an empty bank");
    ++result_.new_games;
}

std::string Run::screen() {
    std::string out = "  on offer:";
    for (const auto& [b, e] : table_.on_offer())
        out += " " + b->name() + "." + e->name();
    out += "\n  timers running:";
    for (std::size_t i = 0; i < m().loop.timer_count(); ++i) {
        const TimerId t = m().loop.timer_at(i);
        if (m().loop.running(t)) out += " " + m().loop.board(t) + "." + m().loop.name(t);
    }
    char money[160];
    std::snprintf(money, sizeof money, "\n  credits %.2f, bank %.2f, win %.2f, LED \"",
                  static_cast<double>(m().main.v.credits), static_cast<double>(m().state.bank),
                  static_cast<double>(m().state.win_amount));
    return out + money + m().main.displayline.caption() + "\"";
}

void Run::fail(const std::string& what) {
    char where[96];
    std::snprintf(where, sizeof where, "seed %llu, play %ld, virtual time %.1f s: ",
                  static_cast<unsigned long long>(seed_), result_.plays,
                  static_cast<double>(m().loop.now()) / 1000);
    throw RunFailure((strategy_ ? strategy_->name() : options_.strategy) + ", " + where + what +
                     "\n" + screen());
}

SeedResult Run::play() {
    const auto began = std::chrono::steady_clock::now();
    timespec cpu_began{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu_began);
    boot();
    EventLoop& loop = m().loop;
    last_stake_at_ = loop.now();
    const Millis start = loop.now();
    const auto reached = [&] {
        if (options_.plays > 0) return result_.plays >= options_.plays;
        return loop.now() - start >= options_.span_ms;
    };
    while (!(reached() && settled())) {
        if (gone()) {
            new_stake();
            continue;
        }
        if (stake_.life.plays >= longest_stake) {
            end_stake(false);
        }
        // Credit left and start not offered for half an hour with nothing running: a player
        // would give up on it and begin a new game. It is counted, and the report warns.
        if (loop.now() - last_stake_at_ > rescue_ms && !m().main.start.enabled() &&
            m().main.v.credits >= 0.25f && settled() && m().state.counters[0] == 0) {
            count(start_lost);
            last_stake_at_ = loop.now();
            new_stake(false); // not gone: the stake ends in play
            continue;
        }
        if (loop.now() - last_stake_at_ > stuck_ms)
            fail("no paid play for two hours of virtual time: the machine waits for something "
                 "this strategy never does");
        if (platform_.answers.empty()) platform_.answers.push_back(strategy_->answer());
        table_.begin_turn();
        try {
            strategy_->act(table_);
        } catch (const RefusedPress& refused) {
            fail(refused.what());
        }
        if (table_.pressed()) {
            note_presses();
            after_event();
            continue;
        }
        const Millis wake = table_.wake();
        const Millis due = loop.next_due();
        if (due == never && wake == never)
            fail("nothing ticks and the strategy presses nothing: the machine would wait for ever");
        if (due <= wake) {
            loop.step_until(due);
            after_event();
        } else {
            loop.advance_to(std::max(wake, loop.now() + 1));
        }
    }
    end_stake(false);
    // Every stake and every paying step was checked against the machine's totals as it
    // happened; the figures are the pence counted here (the totals are 32-bit floats).
    result_.money_in = static_cast<double>(in_pence_) / 100;
    result_.money_out = static_cast<double>(out_pence_) / 100;
    result_.virtual_ms = loop.now();
    result_.real_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    timespec cpu_now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu_now);
    result_.cpu_seconds = static_cast<double>(cpu_now.tv_sec - cpu_began.tv_sec) +
                          static_cast<double>(cpu_now.tv_nsec - cpu_began.tv_nsec) / 1e9;
    return result_;
}

} // namespace

SeedResult run_seed(const RunOptions& options, std::uint64_t seed) {
    return run_seed(options, seed,
                    make_strategy(options.strategy, options.gamble_to, mix(seed + 7)));
}

SeedResult run_seed(const RunOptions& options, std::uint64_t seed,
                    std::unique_ptr<Strategy> strategy) {
    Run run(options, seed, std::move(strategy));
    return run.play();
}

} // namespace lodestone::rtp
