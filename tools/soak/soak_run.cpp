#include "soak_run.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "core/recording_platform.hpp"
#include "games/lucky_sevens.hpp"
#include "games/pick_a_win.hpp"
#include "games/win_spins.hpp"
#include "games/win_streak.hpp"
#include "machine/accounts.hpp"
#include "machine/feature_names.hpp"
#include "machine/machine.hpp"
#include "machine/menus.hpp"
#include "machine/state_files.hpp"
#include "mainboard/attract.hpp"
#include "mainboard/main_board.hpp"
#include "mainboard/play_cycle.hpp"
#include "mainboard/reels.hpp"
#include "trail/feature_start.hpp"
#include "trail/number_trail.hpp"
#include "trail/trail_steps.hpp"

namespace lodestone::soak {
namespace {

// What the random player does next, and how often.
enum class Act {
    play,          // start, or the space key
    press_offered, // an enabled, shown element that takes presses
    press_any,     // any element of any open window, enabled or not, shown or not
    key,           // a key press to an open window
    menu,          // a menu entry (other than Exit)
    activate,      // a window becomes the active window
    deactivate,    // a window loses the focus
    close_window,  // a close request to a window other than the main board
    type,          // a name typed into a text box
    exit,          // Game → Exit or a close request to the main board: the program ends
    kill,          // the program is killed: nothing is saved, the next start follows
    probe,         // a liveness probe: only what is offered is pressed
    rush,          // the coin slot, then START, in the thick of a play
    launch,        // between plays, what the feature board will hand back to the main board
};
struct ActWeight {
    Act act;
    double weight;
};
// clang-format off
const std::array<ActWeight, 14> acts{{
    {Act::play,          20},
    {Act::press_offered, 30},
    {Act::press_any,     10},
    {Act::key,           14},
    {Act::menu,           6},
    {Act::activate,       4},
    {Act::deactivate,     4},
    {Act::close_window,   3},
    {Act::type,           4},
    {Act::exit,           0.3},  // a few program starts an hour
    {Act::kill,           0.05},
    {Act::probe,          0.5},  // a probe every few minutes of play
    {Act::rush,           4},
    {Act::launch,         1},
}};

// How long the player waits before the next action.
struct Gap {
    double weight;
    Millis low, high;
};
const std::array<Gap, 4> gaps{{
    {78,   0,       400},       // presses in quick succession
    {20.6, 400,     4'000},     // a moment's thought
    {1.3,  10'000,  120'000},   // a pause: the attract timer and the slow timers run
    {0.1,  120'000, 1'200'000}, // gone to the bar: attract mode runs for a long while
}};

// The keys the player hits: both boards' key maps first, then a few that do nothing.
const std::array<int, 20> keys{{
    32,                     // space: start, then the stop button (either board)
    49, 50, 51, 97, 98, 99, // 1, 2, 3 and the numeric pad's: holds
    67, 192, 223,           // C and the keys left of 1: cancel (main), cash or collect (feature)
    48, 96,                 // 0 and numeric pad 0: transfer
    112,                    // F1: online help
    69, 70, 72, 76, 83,     // E, F, H, L, S: the feature board's exchange, feature, hi, lo, shots
    13, 27,                 // enter, escape
}};
// clang-format on

// What "only what is offered" may press, by element name, on any open window.
const std::array<const char*, 6> offered{{
    "start",       // the main board's start
    "stopper",     // the main board's stop button
    "transfer",    // bank to credits
    "collect",     // the feature board's collect
    "startbutton", // the feature board's start
    "stopfeature", // the feature board's stop
}};

// The reel skill's stops: the hold button that stops a reel while its timer runs.
struct SkillStop {
    const char* timer;
    const char* button;
};
const std::array<SkillStop, 2> skill_stops{{
    {"reelskill", "hold1"},  // reel 1
    {"reelskill2", "hold3"}, // reel 3
}};

// Attract mode runs while any of these main-board timers runs.
const std::array<const char*, 3> attract_timers{{"scrolltimer", "flashtimer", "attracthold"}};

// Characters a player may type into a name, a quote and a comma included.
constexpr std::string_view name_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789 .,'\"-!?*\\";

// A well-mixed 64-bit value from another (splitmix64).
std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::string number(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
    return text;
}

// One program start: the fakes, the machine and its checks.
struct Session {
    explicit Session(std::uint64_t machine_seed) : random(machine_seed) {}
    RecordingPlatform platform;
    SeededRandom random;
    std::unique_ptr<Machine> machine;
    std::unique_ptr<Checks> checks;
    std::unique_ptr<Reach> reach;
};

// The stored values of the machine by name, in file order, as text: those of game.dat
// (`hscore` false) or of hscore.dat.
std::vector<std::pair<std::string, std::string>> stored_fields(const MachineState& s, bool hscore) {
    std::vector<std::pair<std::string, std::string>> fields;
    if (hscore) {
        for (int i = 1; i <= 10; ++i)
            fields.emplace_back("hiscore_value(" + std::to_string(i) + ")",
                                std::to_string(s.hiscore_value[i]));
        for (int i = 1; i <= 10; ++i)
            fields.emplace_back("hiscore_name(" + std::to_string(i) + ")",
                                "\"" + s.hiscore_name[i] + "\"");
        return fields;
    }
    const std::pair<const char*, float> totals[] = {
        {"money_in", s.money_in}, {"money_out", s.money_out}, {"last_win", s.last_win},
        {"hopper", s.hopper},     {"cashbox", s.cashbox},     {"drift", s.drift},
        {"streak", s.streak},     {"pot_c", s.pot_c},         {"saved_value9", s.saved_value9}};
    for (const auto& [name, value] : totals)
        fields.emplace_back(name, number(value));
    for (int r = 1; r <= 3; ++r)
        fields.emplace_back("reel_position(" + std::to_string(r) + ")",
                            std::to_string(s.reel_position[r]));
    fields.emplace_back("reel_speed", std::to_string(s.reel_speed));
    fields.emplace_back("sound", "\"" + s.sound + "\"");
    fields.emplace_back("flashing_logo", "\"" + s.flashing_logo + "\"");
    fields.emplace_back("led_colour", std::to_string(s.led_colour));
    return fields;
}

// What the machine held when it last wrote a saved file: what the next start must read.
struct Saved {
    std::string content; // the file as it was then
    std::optional<MachineState> state;
};

class SoakRun {
  public:
    SoakRun(const Options& options, std::uint64_t seed, Flight& flight, Watchdog& watchdog);
    ~SoakRun();
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    SeedFigures run();

  private:
    Machine& m() { return *session_->machine; }
    EventLoop& loop() { return session_->machine->loop; }
    Millis seed_time() { return elapsed_ + loop().now(); }

    // Player randomness.
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(player_); }
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(player_);
    }
    Millis between(Millis low, Millis high) {
        return std::uniform_int_distribution<Millis>(low, high)(player_);
    }
    Act next_act();
    Millis next_gap();
    std::string random_name();

    // Starts and ends of the program.
    void boot();
    void next_start(bool killed);
    void note_saves();
    void check_saved_state();

    // Events, each recorded and checked.
    template <class F> void input(const std::string& what, F&& dispatch);
    void begin_event(Millis at);
    void end_event();
    void wait(Millis ms);

    void act(Act a);
    std::vector<Board*> open_boards();
    void press(Board& b, Element& e, const char* why = "");
    void choose(const std::string& path);
    void liveness_probe();
    void rush();
    void launch();
    bool reel_spinning();
    bool attract_running();
    bool playable();
    void plant_fault();
    // Between plays, with no win pending: a planted fault is then the only thing wrong.
    bool quiet_for_planting();

    std::string state_text();
    void absorb_figures();

    const Options& options_;
    const std::uint64_t seed_;
    Flight& flight_;
    Watchdog& watchdog_;
    std::mt19937_64 player_;
    std::filesystem::path folder_;
    std::unique_ptr<Session> session_;
    Millis elapsed_ = 0;         // virtual time of the earlier starts of this seed
    std::array<Saved, 2> saved_; // game.dat, hscore.dat
    bool planted_ = false;
    bool starting_ = false; // the splash runs
    SeedFigures figures_;
    std::string text_; // reused for event descriptions
};

SoakRun::SoakRun(const Options& options, std::uint64_t seed, Flight& flight, Watchdog& watchdog)
    : options_(options), seed_(seed), flight_(flight), watchdog_(watchdog), player_(mix(seed)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lodestone-soak-XXXXXX");
    if (!mkdtemp(pattern.data())) throw Fault{"setup", "could not make a program folder"};
    folder_ = pattern;
    flight_.set_folder(folder_);
}

SoakRun::~SoakRun() {
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Act SoakRun::next_act() {
    double total = 0;
    for (const ActWeight& a : acts)
        total += a.weight;
    double r = uniform() * total;
    for (const ActWeight& a : acts) {
        if (r < a.weight) return a.act;
        r -= a.weight;
    }
    return Act::play;
}

Millis SoakRun::next_gap() {
    double total = 0;
    for (const Gap& g : gaps)
        total += g.weight;
    double r = uniform() * total;
    for (const Gap& g : gaps) {
        if (r < g.weight) return between(g.low, g.high);
        r -= g.weight;
    }
    return 0;
}

std::string SoakRun::random_name() {
    // Mostly a name that fits the box; now and then none at all, or far too long.
    const double r = uniform();
    const std::size_t length = r < 0.1 ? 0 : r < 0.95 ? 1 + pick(15) : 16 + pick(200);
    std::string name;
    for (std::size_t i = 0; i < length; ++i) {
        if (uniform() < 0.03)
            name += "\xC2\xA3"; // £
        else
            name += name_letters[pick(name_letters.size())];
    }
    return name;
}

void SoakRun::begin_event(Millis at) {
    Session& s = *session_;
    if (s.platform.answers.empty())
        s.platform.answers.push_back(uniform() < 0.5 ? Answer::yes : Answer::no);
    if (s.checks) s.checks->before_event(at);
    if (s.reach) s.reach->before_event();
    ++figures_.events;
}

void SoakRun::end_event() {
    Session& s = *session_;
    s.platform.unanswered.clear();
    // The records of sounds and boxes are not needed: keep them from growing all run.
    if ((figures_.events & 0xFFF) == 0) s.platform.mark();
    // The files are written only from the shutdown on.
    if (s.machine->state.closing != 0) note_saves();
    if (s.checks) s.checks->after_event();
    if (s.reach) s.reach->after_event();
}

template <class F> void SoakRun::input(const std::string& what, F&& dispatch) {
    flight_.set_time(seed_time());
    flight_.record(what);
    begin_event(loop().now());
    dispatch();
    end_event();
}

void SoakRun::wait(Millis ms) {
    const Millis until = loop().now() + ms;
    while (!m().ended()) {
        const TimerId t = loop().next_timer();
        if (!t.valid()) break;
        const Millis due = loop().next_due();
        if (due > until) break;
        flight_.set_time(elapsed_ + due);
        if (!starting_) {
            text_ = "tick ";
            text_ += loop().board(t);
            text_ += '.';
            text_ += loop().name(t);
            flight_.record(text_);
        }
        begin_event(due);
        loop().step_until(until);
        end_event();
    }
    if (!m().ended()) loop().advance_to(until);
}

void SoakRun::boot() {
    const long start = figures_.starts + 1;
    session_ = std::make_unique<Session>(mix(seed_ ^ mix(static_cast<std::uint64_t>(start))));
    Session& s = *session_;
    s.machine = std::make_unique<Machine>(s.platform, s.random, folder_);
    // Any time of day; one start in ten falls just before midnight, where the one-second
    // pause must still end.
    constexpr Millis day = 86'400'000;
    loop().set_time_of_day_at_start(uniform() < 0.1 ? day - 1 - between(0, 5'000)
                                                    : between(0, day - 1));
    loop().set_handler_observer([this](bool entering) { watchdog_.observe(entering); });
    flight_.set_start(static_cast<int>(start));
    figures_.starts = start;

    // The machine's remarks on stderr at start-up (a missing file starting from the
    // defaults) are expected; a replay shows them.
    std::fflush(stderr);
    const int kept_stderr = options_.replay ? -1 : dup(2);
    if (kept_stderr >= 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 2);
        ::close(null);
    }
    // The splash's ticks are the same every start: the recorder keeps the start-up as one
    // event.
    input("launch: the splash, then the main board", [&] { m().launch(); });
    starting_ = true;
    const Millis limit = loop().now() + 60'000;
    while (!m().main.surface.shown() && !m().ended() && loop().next_due() <= limit)
        wait(loop().next_due() - loop().now());
    starting_ = false;
    if (kept_stderr >= 0) {
        std::fflush(stderr);
        dup2(kept_stderr, 2);
        ::close(kept_stderr);
    }
    if (!m().main.surface.shown())
        throw Fault{"start-up", "the main board did not show within 60 s of the launch"};

    s.checks = std::make_unique<Checks>(m(), options_.limits);
    s.checks->baseline();
    s.reach = std::make_unique<Reach>(m(), figures_.reach);
    m().accounts->set_observer([this](Entry e, bool after) {
        if (session_->checks) session_->checks->on_entry(e, after);
        if (session_->reach) session_->reach->on_entry(e, after);
    });
    check_saved_state();
}

void SoakRun::note_saves() {
    const char* const files[] = {"game.dat", "hscore.dat"};
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        std::string content = read_whole(folder_ / files[i]).value_or("");
        if (content == saved_[i].content) continue;
        saved_[i].content = std::move(content);
        saved_[i].state = m().state;
    }
}

void SoakRun::check_saved_state() {
    const char* const files[] = {"game.dat", "hscore.dat"};
    for (std::size_t i = 0; i < saved_.size(); ++i) {
        if (!saved_[i].state) continue;
        const auto want = stored_fields(*saved_[i].state, i == 1);
        const auto got = stored_fields(m().state, i == 1);
        for (std::size_t f = 0; f < want.size(); ++f)
            if (want[f].second != got[f].second)
                throw Fault{"saved-state", std::string(files[i]) + " was written with " +
                                               want[f].first + " = " + want[f].second +
                                               ", the next start read " + got[f].second};
    }
}

void SoakRun::absorb_figures() {
    if (!session_ || !session_->checks) return;
    const Checks& c = *session_->checks;
    figures_.plays += c.stakes();
    figures_.pay_steps += c.pay_steps();
    figures_.transfers += c.transfers();
    figures_.max_enabled_timers = std::max(figures_.max_enabled_timers, c.max_enabled_timers());
}

void SoakRun::next_start(bool killed) {
    absorb_figures();
    elapsed_ += loop().now();
    flight_.set_time(elapsed_);
    flight_.record(killed ? "the program is killed; it starts again"
                          : "the program has ended; it starts again");
    watchdog_.reset();
    session_.reset();
    boot();
}

std::vector<Board*> SoakRun::open_boards() {
    std::vector<Board*> open;
    for (Board* b : m().registry.boards())
        if (b->open()) open.push_back(b);
    return open;
}

void SoakRun::press(Board& b, Element& e, const char* why) {
    input(std::string("press ") + b.name() + "." + e.name() + why, [&] { m().press(b, e); });
}

void SoakRun::choose(const std::string& path) {
    input("menu \"" + path + "\"", [&] { m().choose_menu(path); });
}

void SoakRun::act(Act a) {
    std::vector<Board*> boards = open_boards();
    if (boards.empty()) return;
    Board& any_board = *boards[pick(boards.size())];
    MainBoard& main = m().main;
    switch (a) {
    case Act::play:
        if (uniform() < 0.5)
            press(main.surface, main.start);
        else
            input("key main space", [&] { m().key(main.surface, 32); });
        break;
    case Act::press_offered: {
        std::vector<std::pair<Board*, Element*>> live;
        for (Board* b : boards)
            for (const auto& e : b->elements())
                if (e->enabled() && e->visible() &&
                    (e->kind() == ElementKind::picture || e->kind() == ElementKind::button ||
                     e->kind() == ElementKind::reel || e->kind() == ElementKind::pushbutton))
                    live.emplace_back(b, e.get());
        if (live.empty()) return;
        const auto [b, e] = live[pick(live.size())];
        press(*b, *e);
        break;
    }
    case Act::press_any: {
        auto& elements = any_board.elements();
        if (elements.empty()) return;
        press(any_board, *elements[pick(elements.size())]);
        break;
    }
    case Act::key: {
        Board& b = main.surface.open() && uniform() < 0.7 ? main.surface : any_board;
        const int code = uniform() < 0.8 ? keys[pick(keys.size())] : static_cast<int>(pick(256));
        input("key " + b.name() + " " + std::to_string(code), [&] { m().key(b, code); });
        break;
    }
    case Act::menu: {
        std::vector<std::string> paths;
        for (const MenuEntry& e : menu_table())
            if (!e.caption.empty() && !(e.menu == "Game" && e.caption == "Exit"))
                paths.push_back(e.menu + "/" + e.caption);
        choose(paths[pick(paths.size())]);
        break;
    }
    case Act::activate:
        input("activate " + any_board.name(), [&] { m().activate(any_board); });
        break;
    case Act::deactivate:
        input("deactivate " + any_board.name(), [&] { m().deactivate(any_board); });
        break;
    case Act::close_window:
        if (&any_board == &main.surface) return;
        input("close " + any_board.name(), [&] { m().close_request(any_board); });
        break;
    case Act::type: {
        std::vector<std::pair<Board*, Element*>> boxes;
        for (Board* b : boards)
            for (const auto& e : b->elements())
                if (e->kind() == ElementKind::textbox && e->enabled() && e->visible())
                    boxes.emplace_back(b, e.get());
        if (boxes.empty()) return;
        Board* board = nullptr;
        Element* box = nullptr;
        std::tie(board, box) = boxes[pick(boxes.size())];
        const std::string name = random_name();
        input("type " + board->name() + "." + box->name() + " \"" + name + "\"",
              [&] { m().type(*board, *box, name); });
        break;
    }
    case Act::exit:
        if (uniform() < 0.5)
            choose("Game/Exit");
        else
            input("close main", [&] { m().close_request(main.surface); });
        break;
    case Act::kill:
        next_start(true);
        break;
    case Act::probe:
        liveness_probe();
        break;
    case Act::rush:
        rush();
        break;
    case Act::launch:
        launch();
        break;
    }
}

void SoakRun::launch() {
    // A short cut to the rare games: random presses reach the feature board's games only
    // now and then, so between plays, with no win left to pay, the player starts roll 'em,
    // the reel skill or a feature spin game with nothing won, or a jackpot is paid and its
    // repeat chance follows, or a full trail's pound opens the board game, just as the
    // feature board or the trail would hand them over.
    MainBoard& main = m().main;
    // Counted as reached by the short cut, and so is what follows it until the next play.
    const auto launched = [&](LaunchKind kind) {
        if (session_->reach) session_->reach->launch(kind);
    };
    // Only where a play could start: the feature board opens from a play, and never once
    // Exit has begun (the name entry has taken the hold buttons the reel skill needs).
    if (!main.surface.open() || !main.start.enabled() || !m().play->between_plays() ||
        m().accounts->win_unpaid() || m().state.closing != 0)
        return;
    switch (pick(9)) {
    case 0:
        input("launch: roll 'em", [&] {
            launched(LaunchKind::roll_em);
            main.start.disable();
            main.stopper.enable();
            loop().start(main.timer("rollem"));
        });
        break;
    case 1:
        input("launch: the reel skill", [&] {
            launched(LaunchKind::reel_skill);
            main.start.disable();
            main.v.startstep = 0;
            loop().start(main.timer("start_reelskill"));
        });
        break;
    case 2:
        input("launch: lucky sevens", [&] {
            launched(LaunchKind::lucky_sevens);
            main.start.disable();
            m().lucky_sevens->start();
        });
        break;
    case 3:
        input("launch: a win streak", [&] {
            launched(LaunchKind::win_streak);
            main.start.disable();
            m().win_streak->start();
        });
        break;
    case 4:
        input("launch: pick a win", [&] {
            launched(LaunchKind::pick_a_win);
            main.start.disable();
            m().pick_a_win->start();
        });
        break;
    case 5:
        input("launch: the win spins", [&] {
            main.start.disable();
            const int lives = pick(2) == 0 ? 1 : 3; // SPIN A WIN or Scary Spins
            launched(lives == 1 ? LaunchKind::spin_a_win : LaunchKind::scary_spins);
            m().win_spins->start(lives);
        });
        break;
    case 6:
    case 7:
        // A full trail's pound: the fanfare opens the board game.
        input("launch: a full trail", [&] {
            launched(LaunchKind::full_trail);
            main.start.disable();
            main.v.trailpos = feature_step;
            m().feature_start->start_full_trail();
        });
        break;
    default:
        input("launch: a jackpot", [&] {
            launched(LaunchKind::jackpot);
            main.start.disable();
            m().state.current_feature = feature_name::jackpot;
            m().accounts->award(15.0f);
            m().play->pay_win();
        });
        break;
    }
}

bool SoakRun::reel_spinning() {
    for (int r = 1; r <= 3; ++r)
        if (loop().running(m().reels->spin_timer(r))) return true;
    return false;
}

void SoakRun::rush() {
    // The coin slot and START while the reels spin, while a win is paid, and in the 100 ms
    // after a reel stops, where a start press must never stake again or drop the win.
    MainBoard& main = m().main;
    if (main.start.enabled()) press(main.surface, main.start, " (rush)");
    if (m().ended()) return;
    if (reel_spinning() && uniform() < 0.5) {
        // Until the reel that spins now has stopped (each spin is a few ticks), then a
        // moment more.
        for (int guard = 0; guard < 100 && reel_spinning() && !m().ended(); ++guard) {
            int spinning = 0;
            for (int r = 1; r <= 3; ++r)
                if (loop().running(m().reels->spin_timer(r))) spinning = r;
            while (!m().ended() && loop().running(m().reels->spin_timer(spinning)))
                wait(std::max<Millis>(0, loop().next_due() - loop().now()));
            if (uniform() < 0.4) break;
        }
        wait(between(0, 100));
    } else {
        wait(between(0, 4'000));
    }
    if (m().ended()) return;
    switch (pick(4)) {
    case 0:
        press(main.surface, main.transfer, " (rush)");
        break;
    case 1:
        input("key main 48 (rush)", [&] { m().key(main.surface, 48); });
        break;
    case 2:
        input("key main 96 (rush)", [&] { m().key(main.surface, 96); });
        break;
    default:
        choose("Game/Insert Coin");
        break;
    }
    if (m().ended()) return;
    wait(between(0, 150));
    if (m().ended()) return;
    if (uniform() < 0.5)
        press(main.surface, main.start, " (rush)");
    else
        input("key main space (rush)", [&] { m().key(main.surface, 32); });
}

bool SoakRun::attract_running() {
    for (const char* name : attract_timers)
        if (loop().running(m().main.surface.timer(name))) return true;
    return false;
}

bool SoakRun::playable() {
    const MainBoard& b = m().main;
    return b.surface.open() && b.start.enabled() && b.start.visible() && b.v.credits > 0.10f;
}

void SoakRun::liveness_probe() {
    ++figures_.probes;
    const Millis began = seed_time();
    const Millis deadline = began + options_.liveness_ms;
    // Game → New is the last resort: first the buttons on offer get their chance.
    Millis new_game_at = began + options_.liveness_ms / 3;
    flight_.record("liveness probe: only what is offered from here");
    for (std::size_t round = 0;; ++round) {
        if (m().ended() || attract_running()) return;
        if (playable()) {
            const long stakes = session_->checks->stakes();
            press(m().main.surface, m().main.start, " (liveness)");
            if (m().ended() || session_->checks->stakes() > stakes ||
                loop().running(m().main.start_spin_in))
                return;
            throw Fault{"liveness", "start was enabled with credits of " +
                                        number(m().main.v.credits) +
                                        " but a press on it started no play"};
        }
        if (seed_time() >= deadline)
            throw Fault{"liveness", "for " + std::to_string(options_.liveness_ms / 1000) +
                                        " s of virtual time, pressing only what is offered, no "
                                        "play could start and attract mode did not run"};
        // One press of what is offered, taking turns.
        std::vector<std::pair<Board*, Element*>> on_offer;
        for (Board* b : open_boards())
            for (const char* name : offered)
                if (Element* e = b->find(name); e && e->enabled() && e->visible()) {
                    if (e == &m().main.transfer && m().state.bank <= 0.10f) continue;
                    if (e == &m().main.start) continue; // without credit it does nothing
                    on_offer.emplace_back(b, e);
                }
        // During the reel skill a hold button is the stop button.
        for (const SkillStop& stop : skill_stops)
            if (loop().running(m().main.timer(stop.timer)))
                on_offer.emplace_back(&m().main.surface, &m().main.element(stop.button));
        // With nudges in hand the hold buttons are nudge buttons.
        if (m().state.counters[0] > 0 && m().main.holdbutton[1]->enabled())
            on_offer.emplace_back(&m().main.surface, m().main.holdbutton[1]);
        if (seed_time() >= new_game_at) {
            session_->platform.answers.assign(1, Answer::yes);
            choose("Game/New");
            new_game_at = seed_time() + 60'000;
        } else if (!on_offer.empty()) {
            const auto [b, e] = on_offer[round % on_offer.size()];
            press(*b, *e, " (liveness)");
        }
        if (!m().ended()) wait(between(100, 1500));
    }
}

bool SoakRun::quiet_for_planting() {
    return m().main.surface.open() && m().play->between_plays() && m().state.win_amount == 0;
}

void SoakRun::plant_fault() {
    planted_ = true;
    const std::string& f = options_.debug_fault;
    MainBoard& main = m().main;
    if (f == "stall") {
        input("debug: a handler that never returns", [&] {
            loop().run_event([] {
                volatile bool forever = true;
                while (forever) {}
            });
        });
    } else if (f == "nan") {
        input("debug: the bank turns into nonsense", [&] { m().state.bank = std::nanf(""); });
    } else if (f == "money-leak") {
        input("debug: 5p appears in the credits", [&] { main.v.credits += 0.05f; });
    } else if (f == "stuck") {
        // Out of attract mode first: attract mode running counts as alive.
        input("debug: the main board stops answering", [&] {
            m().attract->end();
            m().set_input(main.surface, nullptr);
        });
        liveness_probe();
    } else if (f == "timer-leak") {
        input("debug: every main-board timer starts", [&] {
            for (const BoardTimer& t : main.surface.timers())
                loop().start(t.id);
        });
    } else if (f == "no-handler") {
        input("debug: the button flash loses its handler",
              [&] { loop().set_handler(main.timer("butflash"), {}); });
    } else if (f == "endless-run") {
        input("debug: the lamp run aims far past the top", [&] {
            main.v.traillit = 0;
            main.v.trailtarget = 30000;
            loop().start(main.timer("numbers2"));
            // No start press may begin a play that would aim the run anew.
            m().set_input(main.surface, nullptr);
        });
    } else if (f == "held-dark") {
        input("debug: the trail held at 5 with its lamps out", [&] {
            m().attract->end();
            loop().stop(main.timer("trail_flash"));
            main.v.trailpos = 5;
            m().number_trail->unlight_all();
            main.trailheld.set_visible(true);
        });
    } else if (f == "use-after-free") {
        input("debug: a read of freed memory", [&] {
            int* volatile gone = new int(1);
            delete gone;
            volatile int read = *gone;
            (void)read;
        });
    } else if (f == "overflow") {
        input("debug: a sum that overflows", [&] {
            volatile int big = std::numeric_limits<int>::max();
            volatile int sum = big + 1;
            (void)sum;
        });
    } else if (f == "win-drop") {
        input("debug: a win is awarded and the next play's reset drops it", [&] {
            m().accounts->award(2.0f);
            m().accounts->reset_win();
        });
    } else if (f == "double-stake") {
        // Into a play of its own first: with a win still pending the stake would be caught
        // as an unpaid win instead.
        liveness_probe();
        input("debug: a second stake before the first play is counted", [&] {
            m().accounts->take_stake();
            m().accounts->take_stake();
        });
    } else if (f == "pay-leak") {
        // The next 20p step of a win also puts 5p into the credits, inside the event.
        input("debug: a win of 1.00 whose steps leak 5p into the credits", [&] {
            m().accounts->set_observer([this](Entry e, bool after) {
                if (e == Entry::pay_step && after) m().main.v.credits += 0.05f;
                if (session_->checks) session_->checks->on_entry(e, after);
            });
            m().accounts->award(1.0f);
            m().play->pay_win();
        });
        wait(600); // the announcement, then the first step
    } else if (f == "bad-picture") {
        input("debug: the logo shows a picture nobody drew", [&] { main.toplogo.show("nosuch"); });
    } else {
        throw Fault{"setup", "unknown debug fault " + f};
    }
}

std::string SoakRun::state_text() {
    if (!session_ || !session_->machine) return "";
    std::string out = "   ";
    for (const char* name : {"credits", "bank", "win_amount", "money_in", "money_out",
                             "payout_percent", "current_feature", "board_mode", "counters(0)"})
        if (const auto v = m().registry.lookup(name))
            out += std::string(" ") + name + "=" + v->get().str();
    out += "\n    windows open:";
    for (Board* b : open_boards())
        out += " " + b->name();
    out += "\n    enabled and shown:";
    for (Board* b : open_boards())
        for (const auto& e : b->elements())
            if (e->enabled() && e->visible() && e->kind() != ElementKind::image &&
                e->kind() != ElementKind::label && e->kind() != ElementKind::led &&
                e->kind() != ElementKind::filled_rect && e->kind() != ElementKind::outline_rect)
                out += " " + b->name() + "." + e->name();
    out += "\n    timers running:";
    for (std::size_t i = 0; i < loop().timer_count(); ++i) {
        const TimerId t = loop().timer_at(i);
        if (loop().running(t)) out += " " + loop().board(t) + "." + loop().name(t);
    }
    out += "\n    LED line: \"" + m().main.displayline.caption() + "\"";
    out += m().ended() ? "\n    the program has ended\n" : "\n";
    return out;
}

SeedFigures SoakRun::run() {
    // A planted fault goes in five minutes into the seed, after some ordinary play, as soon
    // as the machine stands between plays with no win pending (so that what it plants is
    // the first thing wrong), or at the latest five minutes later.
    constexpr Millis plant_at = 300'000;
    constexpr Millis plant_wait = 300'000;
    constexpr Millis plant_poll = 100;
    try {
        boot();
        while (seed_time() < options_.span_ms) {
            if (m().ended()) {
                next_start(false);
                continue;
            }
            if (!options_.debug_fault.empty() && !planted_ && seed_time() >= plant_at &&
                (quiet_for_planting() || seed_time() >= plant_at + plant_wait)) {
                plant_fault();
                continue;
            }
            act(next_act());
            if (m().ended()) continue;
            Millis gap = std::min(next_gap(), options_.span_ms - seed_time());
            if (!options_.debug_fault.empty() && !planted_)
                gap = std::min(gap, std::max<Millis>(plant_poll, plant_at - seed_time()));
            wait(gap);
        }
        // However the span ended, the machine must still find its way back.
        if (!m().ended()) liveness_probe();
    } catch (const Fault& fault) {
        flight_.report(fault.check, fault.detail, state_text());
        figures_.passed = false;
    }
    absorb_figures();
    if (session_) figures_.virtual_ms = elapsed_ + session_->machine->loop.now();
    return figures_;
}

} // namespace

std::string replay_command(const Options& options, std::uint64_t seed) {
    std::string command = "lodestone-soak --seed " + std::to_string(seed);
    if (options.span_ms % 3'600'000 == 0)
        command += " --hours " + std::to_string(options.span_ms / 3'600'000);
    else
        command += " --minutes " + number(static_cast<float>(options.span_ms) / 60'000.0f);
    if (!options.debug_fault.empty()) command += " --debug-fault " + options.debug_fault;
    return command + " --replay";
}

SeedFigures run_seed(const Options& options, std::uint64_t seed, Flight& flight,
                     Watchdog& watchdog) {
    flight.begin_seed(seed, replay_command(options, seed));
    flight.set_trace(options.replay);
    SoakRun run(options, seed, flight, watchdog);
    return run.run();
}

} // namespace lodestone::soak
