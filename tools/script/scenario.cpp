/*
 * Runs scenario text one line at a time against a Machine built on a recording platform and a
 * seeded random source, all in virtual time. run_scenario makes one Runner; run_lines splits each
 * line into words, handles include lines and file blocks itself, and passes every other command to
 * Runner::run_line, which either drives the machine or checks a value through Runner::read and
 * holds. Any problem is thrown as a Failure or another std::exception, caught for that line as a
 * Stop, and the first Stop ends the run and becomes the Outcome. After each event the runner looks
 * for unanswered Yes/No boxes and for timers that ticked with no handler.
 */
#include "scenario.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/recording_platform.hpp"
#include "machine/machine.hpp"
#include "machine/menus.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone::script {
namespace {

// A failure of the running line: the message is what the driver prints under it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Strips spaces, tabs and carriage returns from both ends; an all-blank string becomes empty.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The key names scenarios may use, as virtual key codes.
int key_code(const std::string& raw) {
    // Tried in order: named keys, a single digit as its character code ('7' gives 55), a single
    // letter as its upper-case code ('b' gives 66), num0 to num9 as 96 to 105, and last any whole
    // number from 0 to 255 taken as the code itself.
    const std::string k = lower(raw);
    static const std::map<std::string, int> named{
        {"space", 32}, {"enter", 13}, {"escape", 27}, {"f1", 112}};
    if (auto it = named.find(k); it != named.end()) return it->second;
    if (k.size() == 1 && k[0] >= '0' && k[0] <= '9') return k[0];
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') return k[0] - 'a' + 65;
    if (k.size() == 4 && k.rfind("num", 0) == 0 && k[3] >= '0' && k[3] <= '9')
        return 96 + (k[3] - '0');
    // A plain number names the code directly, so "65" and "a" give the same key; 65.5 or 300 falls
    // through to the failure.
    if (auto n = parse_number(k); n && *n >= 0 && *n < 256 && *n == std::floor(*n))
        return static_cast<int>(*n);
    throw Failure("unknown key " + raw);
}

// Icon::none and any value the switch does not list both give "none".
const char* icon_name(Icon icon) {
    switch (icon) {
    case Icon::exclamation:
        return "exclamation";
    case Icon::question:
        return "question";
    case Icon::none:
        break;
    }
    return "none";
}

// Holds one machine and everything a scenario drives it with: the recording platform (sounds,
// dialogs, queued answers), the seeded random source, the open file block and the first unhandled
// timer tick; checks counts expect and until lines.
class Runner {
  public:
    Runner(std::string folder, const Watch& watch, std::function<void(const std::string&)> out)
        : folder_(std::move(folder)), watch_(watch), out_(std::move(out)) {
        // The machine is made in the body, after platform_ and random_ are built; because machine_
        // is declared after them, it is also destroyed before them.
        machine_ = std::make_unique<Machine>(platform_, random_, folder_);
        machine_->loop.set_handler_observer(watch_.on_handler);
        // Only the first unhandled tick is kept, and timers the file enabled itself are exempt;
        // the failure is raised later by check_ticks, not inside the loop.
        machine_->loop.set_unhandled_tick_observer([this](TimerId t) {
            if (unhandled_.empty() && !started_here_.count(t.index))
                unhandled_ = loop().board(t) + "." + loop().name(t);
        });
    }

    void run_line(const std::vector<Word>& w);
    // A running timer that ticks with nothing to run is a fault of the machine.
    void check_ticks() {
        // unhandled_ is never cleared, so once it is set every later check fails; the first
        // failure already ends the run.
        if (!unhandled_.empty())
            throw Failure("the timer " + unhandled_ + " ticked with no handler");
    }
    bool in_file() const { return !file_name_.empty(); }
    // Block lines are stored untrimmed and always end in CRLF, whatever line ends the scenario
    // used.
    void file_line(const std::string& raw) { file_content_ += raw + "\r\n"; }
    // Writes the collected block into the program folder and leaves block mode; run_lines calls it
    // on the block's end line.
    void finish_file() {
        write_file(file_name_, file_content_);
        file_name_.clear();
    }
    int checks = 0;

  private:
    Machine& m() { return *machine_; }
    EventLoop& loop() { return machine_->loop; }
    // n counts the command word too: "press Main.Go" is two words.
    void need(const std::vector<Word>& w, std::size_t n, const char* usage) {
        if (w.size() != n) throw Failure(std::string("usage: ") + usage);
    }
    Board& board(const std::string& name) {
        Board* b = m().registry.board(name);
        if (!b) throw Failure("unknown board " + name);
        return *b;
    }
    std::pair<Board*, Element*> element(const std::string& qualified) {
        // Split at the first dot: "Main.Panel.Go" is board Main and element "Panel.Go".
        const auto dot = qualified.find('.');
        if (dot == std::string::npos) throw Failure("BOARD.ELEMENT is needed, not " + qualified);
        Board& b = board(qualified.substr(0, dot));
        Element* e = b.find(qualified.substr(dot + 1));
        if (!e) throw Failure("unknown element " + qualified);
        return {&b, e};
    }
    void after_event() {
        // Runs after each event the file causes, so a message box with no queued answer or a tick
        // with no handler fails the line that caused it.
        if (!platform_.unanswered.empty())
            throw Failure("a Yes/No message box had no queued answer: " + platform_.unanswered);
        check_ticks();
    }
    Millis millis(const std::string& text) {
        const auto n = parse_number(text);
        // Rounds to the nearest millisecond: "2.5" gives 3 and "0.4" gives 0.
        if (!n || *n < 0) throw Failure("a time in milliseconds is needed, not " + text);
        return static_cast<Millis>(std::llround(*n));
    }
    void advance(Millis ms) {
        // Every event due by until runs and is checked like any other event; advance_to is then
        // called with until itself, so "advance 250" at 1000 aims the clock at 1250 whatever
        // events ran.
        const Millis until = loop().now() + ms;
        while (loop().step_until(until))
            after_event();
        loop().advance_to(until);
    }
    Value read(const std::string& name);
    bool holds(const Check& c);
    std::string describe(const Check& c);
    void boot();
    void note_started_here(const std::string& name);
    void dump(Board& b);
    void write_file(const std::string& name, const std::string& content);
    std::string read_file_line(const std::string& name, int line, bool count);

    std::string folder_;
    // A reference: the Watch passed to run_scenario must outlive the runner.
    const Watch& watch_;
    std::function<void(const std::string&)> out_;
    RecordingPlatform platform_;
    SeededRandom random_{1};
    std::unique_ptr<Machine> machine_;
    // Loop time at boot; the name time reads relative to it.
    Millis boot_time_ = 0;
    bool booted_ = false;
    // A non-empty file_name_ means a file block is open; file_content_ collects its lines.
    std::string file_name_, file_content_;
    std::string unhandled_; // the first timer that ticked with no handler
    // Timers the file itself switched on with `set BOARD.TIMER.enabled`: it may run one whose
    // game the machine does not have yet to see what the rest of the board does meanwhile.
    std::set<int> started_here_;
};

// Only names with at least two dots that end in "enabled" count: "Main.Blink.enabled" gives board
// "main" and timer "blink", and "Main.A.B.enabled" gives timer "a.b". The timer is recorded
// whatever value was set; unknown boards or timers are ignored.
void Runner::note_started_here(const std::string& name) {
    const std::string l = lower(name);
    const auto first = l.find('.');
    const auto last = l.rfind('.');
    if (first == std::string::npos || first == last || l.substr(last + 1) != "enabled") return;
    if (Board* b = m().registry.board(l.substr(0, first)))
        if (const TimerId t = b->find_timer(l.substr(first + 1, last - first - 1)); t.valid())
            started_here_.insert(t.index);
}

// Replaces any earlier file of that name; binary mode writes the CRLF ends unchanged. The stream
// is tested after writing, so a file that never opened fails too.
void Runner::write_file(const std::string& name, const std::string& content) {
    std::ofstream f(folder_ + "/" + name, std::ios::binary | std::ios::trunc);
    f << content;
    if (!f) throw Failure("could not write " + name);
}

// With count, returns the number of lines as text ("0" when the file is missing); without it,
// returns line number line counted from 1, CR removed, or "" when the file is missing or too
// short. A last line with no newline still counts.
std::string Runner::read_file_line(const std::string& name, int line, bool count) {
    std::ifstream f(folder_ + "/" + name, std::ios::binary);
    if (!f) return count ? "0" : "";
    std::string text, l;
    int n = 0;
    while (std::getline(f, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        ++n;
        if (!count && n == line) return l;
    }
    return count ? std::to_string(n) : "";
}

// Allowed once per run. After launch it steps virtual time up to 60 s until the main board is
// shown, checking after each event; a splash that never gets there fails the line.
void Runner::boot() {
    if (booted_) throw Failure("boot twice");
    booted_ = true;
    boot_time_ = loop().now();
    m().launch();
    after_event();
    // The splash runs its course; boot returns once the main board is shown.
    const Millis limit = loop().now() + 60000;
    while (!m().main.surface.shown()) {
        if (!loop().step_until(limit)) throw Failure("the main board never showed");
        after_event();
    }
}

// Prints the board's variables, then each element's picture, enabled, visible and caption, then
// each timer's running state and interval, one line each through out_.
void Runner::dump(Board& b) {
    out_("[" + b.name() + "]");
    for (const std::string& var : m().registry.board_variables(b))
        out_("  " + b.name() + "." + var + " = " + read(b.name() + "." + var).str());
    for (const auto& e : b.elements()) {
        std::ostringstream line;
        line << "  " << b.name() << "." << e->name() << ": picture=" << e->picture()
             << " enabled=" << (e->enabled() ? "true" : "false")
             << " visible=" << (e->visible() ? "true" : "false") << " caption=\"" << e->caption()
             << "\"";
        out_(line.str());
    }
    for (const BoardTimer& t : b.timers())
        out_("  " + b.name() + "." + t.design->name +
             ": enabled=" + (loop().running(t.id) ? "true" : "false") +
             " interval=" + std::to_string(loop().interval(t.id)));
}

// Special names for what the platform recorded, menu state, program-folder files and clocks are
// matched first in lower case; any other name goes to the machine's registry. Arguments inside
// parentheses keep their written case.
Value Runner::read(const std::string& raw) {
    const std::string name = trim(raw);
    const std::string l = lower(name);
    // Records since the last mark.
    if (l.rfind("played(", 0) == 0 && l.back() == ')') {
        // "played(x.wav)" is 13 characters: substr(7, 5) drops "played(" and ")" and leaves
        // "x.wav".
        const std::string file = trim(name.substr(7, name.size() - 8));
        const auto it = platform_.played.find(file);
        return Value::of_number(it == platform_.played.end() ? 0 : it->second);
    }
    if (l == "music") return Value::of_text(platform_.music.empty() ? "" : platform_.music.back());
    if (l == "musiccount") return Value::of_number(static_cast<double>(platform_.music.size()));
    if (l == "dialogs") return Value::of_number(static_cast<double>(platform_.dialogs.size()));
    // Fields of the latest dialog; when no dialog has been shown, every field is "".
    if (l.rfind("dialog.", 0) == 0) {
        const DialogRecord d =
            platform_.dialogs.empty() ? DialogRecord{} : platform_.dialogs.back();
        const std::string field = l.substr(7);
        const bool none = platform_.dialogs.empty();
        if (field == "title") return Value::of_text(d.title);
        if (field == "text") return Value::of_text(d.text);
        if (field == "icon") return Value::of_text(none ? "" : icon_name(d.icon));
        if (field == "buttons")
            return Value::of_text(none ? "" : d.buttons == Buttons::ok ? "ok" : "yesno");
        throw Failure("unknown name " + name);
    }
    if (l == "url") return Value::of_text(platform_.urls.empty() ? "" : platform_.urls.back());
    if (l.rfind("checked(", 0) == 0 && l.back() == ')') {
        // The entry may be written with or without quotes: checked("File/Save") and
        // checked(File/Save) name the same entry.
        std::string path = trim(name.substr(8, name.size() - 9));
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"')
            path = path.substr(1, path.size() - 2);
        if (!m().menus->find(path)) throw Failure("unknown menu entry " + path);
        return Value::of_text(m().menus->checked(path) ? "yes" : "no");
    }
    if (l == "ended") return Value::of_text(m().ended() ? "yes" : "no");
    if ((l.rfind("file(", 0) == 0 || l.rfind("lines(", 0) == 0) && l.back() == ')') {
        // "lines(" is told from "file(" by its first letter; the substr drops the prefix and the
        // closing parenthesis.
        const bool count = l[0] == 'l';
        const std::string args = name.substr(count ? 6 : 5, name.size() - (count ? 7 : 6));
        if (count) return Value::of_number(std::stod(read_file_line(trim(args), 0, true)));
        const auto comma = args.rfind(',');
        if (comma == std::string::npos) throw Failure("file(NAME, N) is needed, not " + name);
        const auto n = parse_number(trim(args.substr(comma + 1)));
        if (!n) throw Failure("a line number is needed in " + name);
        return Value::of_text(
            read_file_line(trim(args.substr(0, comma)), static_cast<int>(*n), false));
    }
    // Virtual milliseconds since boot; before boot, boot_time_ is 0, so this is the loop's own
    // time.
    if (l == "time") return Value::of_number(static_cast<double>(loop().now() - boot_time_));
    if (l == "time-of-day") return Value::of_number(loop().time_of_day_seconds());
    const auto binding = m().registry.lookup(name);
    if (!binding) throw Failure("unknown name " + name);
    return binding->get();
}

// The comparison depends on both types: a colour read is compared exactly with a written number or
// colour; a number read is compared as 32-bit floats at seven digits; numeric text is compared as
// a number only for < <= > >=; everything else compares as text.
bool Runner::holds(const Check& c) {
    const Value got = read(c.name);
    const std::string& v = c.value;
    int order = 0; // got compared with the value: -1, 0, 1
    // The written value as a number (a colour spells one too), when it is one.
    double want = 0;
    bool is_number = false, is_colour = false;
    // A quoted value is never read as a number or a colour: == "5" compares text.
    if (!c.value_quoted) {
        if (const auto n = parse_number(v)) {
            want = *n;
            is_number = true;
        } else if (const auto col = parse_colour(v)) {
            want = static_cast<double>(*col);
            is_colour = true;
        }
    }
    // Both sides become 32-bit floats and are then read as the machine shows a float, to
    // seven significant digits: four 25p steps from 0.60 leave the float -0.39999998,
    // which is the -0.4 a player sees.
    const auto shown = [](float f) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(f));
        return std::strtod(text, nullptr);
    };
    const auto compare = [&](float a, float b) {
        const double x = shown(a), y = shown(b);
        return x < y ? -1 : x > y ? 1 : 0;
    };
    // Colours are whole numbers, so they compare exactly, with no float rounding.
    if (got.type == Value::Type::colour && (is_colour || is_number)) {
        order = got.number < want ? -1 : got.number > want ? 1 : 0;
    } else if (got.type == Value::Type::number && (is_number || is_colour)) {
        // Both sides as 32-bit floats, as the machine holds its numbers.
        order = compare(static_cast<float>(got.number), static_cast<float>(want));
    } else if (got.type == Value::Type::text && is_number && parse_number(got.text) &&
               c.op != "==" && c.op != "!=") {
        // For == and != a text read stays text, so "5.0" is not equal to 5; ordering reads it as a
        // number, so "10" > 9 holds even though "10" sorts before "9" as text.
        order = compare(static_cast<float>(parse_number(got.text).value_or(0)),
                        static_cast<float>(want));
    } else {
        // Plain text order, byte by byte: "abc" < "abd"; a number read against a quoted value is
        // compared through its str() text.
        const std::string text = got.str();
        order = text < v ? -1 : text > v ? 1 : 0;
    }
    if (c.op == "==") return order == 0;
    if (c.op == "!=") return order != 0;
    if (c.op == "<") return order < 0;
    if (c.op == "<=") return order <= 0;
    if (c.op == ">") return order > 0;
    // Only >= is left, since parse_check produces no other operator.
    return order >= 0;
}

std::string Runner::describe(const Check& c) {
    const Value got = read(c.name);
    // Text is shown in quotes so that an empty value or one with spaces can be seen.
    const std::string shown = got.type == Value::Type::text ? "\"" + got.text + "\"" : got.str();
    const std::string want = c.value_quoted ? "\"" + c.value + "\"" : c.value;
    return "expected " + c.name + " " + c.op + " " + want + ", got " + shown;
}

void Runner::run_line(const std::vector<Word>& w) {
    const std::string cmd = lower(w[0].text);
    // Rebuilds the line from word from onward and re-escapes the quoted words, so parse_check sees
    // the text that split_words read.
    auto rest_text = [&](std::size_t from) {
        std::string s;
        for (std::size_t i = from; i < w.size(); ++i) {
            if (i > from) s += ' ';
            if (!w[i].quoted) {
                s += w[i].text;
                continue;
            }
            // Written back as the file wrote it, escapes and all.
            s += '"';
            for (char c : w[i].text) {
                if (c == '"' || c == '\\') s += '\\';
                s += c;
            }
            s += '"';
        }
        return s;
    };
    if (cmd == "seed") {
        need(w, 2, "seed N");
        const auto n = parse_number(w[1].text);
        if (!n || *n < 0) throw Failure("bad seed " + w[1].text);
        // The cast drops any fraction: "seed 3.7" seeds with 3.
        random_.seed(static_cast<std::uint64_t>(*n));
    } else if (cmd == "draw") {
        if (w.size() < 2) throw Failure("usage: draw R ...");
        for (std::size_t i = 1; i < w.size(); ++i) {
            const auto r = parse_number(w[i].text);
            if (!r || *r < 0 || *r >= 1)
                throw Failure("a draw must lie in [0, 1), not " + w[i].text);
            // Values are queued on the random source in the order written.
            random_.queue(*r);
        }
    } else if (cmd == "answer") {
        if (w.size() < 2) throw Failure("usage: answer yes|no ...");
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::string a = lower(w[i].text);
            if (a != "yes" && a != "no") throw Failure("an answer is yes or no, not " + w[i].text);
            // Answers are kept in order for the Yes/No boxes still to come; after_event fails any
            // box that finds none.
            platform_.answers.push_back(a == "yes" ? Answer::yes : Answer::no);
        }
    } else if (cmd == "time-of-day") {
        need(w, 2, "time-of-day S");
        const auto s = parse_number(w[1].text);
        if (!s || *s < 0 || *s >= 86400) throw Failure("a time of day in [0, 86400) is needed");
        constexpr Millis day = 86400000;
        // Sets the start offset so the current virtual time reads as S. At now 5000 ms, S 10 gives
        // (10000 - 5000) mod day = 5000; at now 20000 the difference is -10000, and adding a day
        // before the second modulo gives 86390000, so the result is always in [0, day).
        loop().set_time_of_day_at_start(((std::llround(*s * 1000) - loop().now()) % day + day) %
                                        day);
    } else if (cmd == "file") {
        need(w, 2, "file NAME");
        // Opens a block; run_lines passes the following lines in unchanged until an "end" line.
        file_name_ = w[1].text;
        file_content_.clear();
    } else if (cmd == "end") {
        // run_lines takes the end of an open block itself, so reaching this line means no block
        // was open.
        throw Failure("end without file");
    } else if (cmd == "boot") {
        need(w, 1, "boot");
        boot();
    } else if (cmd == "press") {
        need(w, 2, "press BOARD.ELEMENT");
        auto [b, e] = element(w[1].text);
        m().press(*b, *e);
        after_event();
    } else if (cmd == "key") {
        need(w, 3, "key BOARD KEY");
        Board& b = board(w[1].text);
        m().key(b, key_code(w[2].text));
        after_event();
    } else if (cmd == "type") {
        need(w, 3, "type BOARD.ELEMENT \"text\"");
        auto [b, e] = element(w[1].text);
        m().type(*b, *e, w[2].text);
        after_event();
    } else if (cmd == "menu") {
        need(w, 2, "menu \"Menu/Entry\"");
        if (!m().choose_menu(w[1].text)) throw Failure("unknown menu entry " + w[1].text);
        after_event();
    } else if (cmd == "activate" || cmd == "deactivate" || cmd == "close") {
        need(w, 2, "activate|deactivate|close BOARD");
        Board& b = board(w[1].text);
        if (cmd == "activate")
            m().activate(b);
        else if (cmd == "deactivate")
            m().deactivate(b);
        else
            m().close_request(b);
        after_event();
    } else if (cmd == "advance") {
        need(w, 2, "advance MS");
        advance(millis(w[1].text));
    } else if (cmd == "until") {
        // until EXPR within MS
        if (w.size() < 5 || lower(w[w.size() - 2].text) != "within")
            throw Failure("usage: until EXPR within MS");
        std::string error;
        // The check is the rebuilt text before the last " within ", so a quoted value that holds "
        // within " stays whole.
        const auto check =
            parse_check(rest_text(1).substr(0, rest_text(1).rfind(" within ")), error);
        if (!check) throw Failure(error);
        // The deadline is counted from now, in virtual time.
        const Millis deadline = loop().now() + millis(w.back().text);
        ++checks;
        // The check is tried before any step, so one that already holds passes with no time
        // passing; each event goes through after_event before the next try.
        while (!holds(*check)) {
            if (!loop().step_until(deadline))
                throw Failure("still not " + check->name + " " + check->op + " " + check->value +
                              " after " + w.back().text + " ms (" + describe(*check) + ")");
            after_event();
        }
    } else if (cmd == "set") {
        // Exactly NAME VALUE; a value with spaces must be quoted.
        if (w.size() != 3) throw Failure("usage: set NAME VALUE");
        const auto binding = m().registry.lookup(w[1].text);
        if (!binding) throw Failure("unknown name " + w[1].text);
        if (!binding->set) throw Failure(w[1].text + " cannot be set");
        Input in;
        in.text = w[2].text;
        // An unquoted value also offers its number and colour readings; the binding decides what
        // it accepts and returns an error text when it refuses.
        if (!w[2].quoted) {
            in.number = parse_number(w[2].text);
            if (auto c = parse_colour(w[2].text)) in.colour = *c;
        }
        if (const std::string error = binding->set(in); !error.empty())
            throw Failure("bad value for " + w[1].text + ": " + error);
        // The timer counts as started by the file only after a successful set.
        note_started_here(w[1].text);
    } else if (cmd == "expect") {
        std::string error;
        const auto check = parse_check(rest_text(1), error);
        if (!check) throw Failure(error);
        // Counted before the test, so a failing check counts too.
        ++checks;
        if (!holds(*check)) throw Failure(describe(*check));
    } else if (cmd == "print") {
        need(w, 2, "print NAME");
        const Value v = read(w[1].text);
        out_(w[1].text + " = " + (v.type == Value::Type::text ? "\"" + v.text + "\"" : v.str()));
    } else if (cmd == "dump") {
        need(w, 2, "dump BOARD");
        dump(board(w[1].text));
    } else if (cmd == "debug-stall") {
        // Holds the thread inside one handler for MS of real time: how the driver's own
        // tests show that a handler which never returns is reported as a hang.
        need(w, 2, "debug-stall MS");
        const Millis ms = millis(w[1].text);
        // run_event makes the wait a single handler to the loop, so the handler observer records
        // its start and the parent process can time it.
        loop().run_event([ms] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
            while (std::chrono::steady_clock::now() < until) {}
        });
    } else if (cmd == "debug-unhandle") {
        // Takes a timer's handler away: how the driver's own tests show that a running timer
        // with nothing to run fails the file.
        need(w, 2, "debug-unhandle BOARD.TIMER");
        const auto dot = w[1].text.find('.');
        // Split at the first dot; a name with no dot gives an invalid id and fails below.
        const TimerId t =
            dot == std::string::npos
                ? TimerId{}
                : board(w[1].text.substr(0, dot)).find_timer(w[1].text.substr(dot + 1));
        if (!t.valid()) throw Failure("unknown timer " + w[1].text);
        // An empty handler leaves the timer running with nothing to run, which the unhandled-tick
        // observer then reports.
        loop().set_handler(t, {});
    } else if (cmd == "mark") {
        need(w, 1, "mark");
        // Starts a new span for the played(...) counts.
        platform_.mark();
    } else {
        throw Failure("unknown command " + w[0].text);
    }
}

} // namespace

// Takes an optional sign, digits and at most one point, with at least one digit: "5", "-0.5", ".5"
// and "5." pass, while "", "-", "1e3", "1.2.3" and " 5" do not. strtod runs only after that, so it
// always reads the whole text.
std::optional<double> parse_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+') ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

// Takes "&H" or "&h" followed by one to eight hex digits in either case: "&HFF" is 255. With eight
// digits the first must be 0 to 7, which keeps the value below 0x80000000; eight digits can never
// overflow the unsigned.
std::optional<unsigned> parse_colour(const std::string& text) {
    if (text.size() < 3 || text.size() > 10 || text[0] != '&' || (text[1] != 'H' && text[1] != 'h'))
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
    }
    // '8', '9' and every hex letter sort above '7' in ASCII, so all of them are refused as the
    // first of eight digits.
    if (text.size() == 10 && text[2] > '7') return std::nullopt;
    return value;
}

// Splits on spaces, tabs and CRs. On any error the result is empty and error says why; callers
// test error, because a blank line also gives no words.
std::vector<Word> split_words(const std::string& line, std::string& error) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i];
                if (c == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    w.text += line[i + 1];
                    i += 2;
                } else if (c == '"') {
                    ++i;
                    closed = true;
                    // The word ends at its closing quote even with no space after it: "ab"cd gives
                    // the words ab and cd.
                    break;
                } else {
                    w.text += c;
                    ++i;
                }
            }
            if (!closed) {
                error = "a string has no closing quote";
                return {};
            }
        } else {
            // A bare word; parentheses keep spaces and quotes inside them (checked("A B")).
            int depth = 0;
            bool in_quote = false;
            while (i < line.size()) {
                const char c = line[i];
                if (in_quote) {
                    // Inside a quote within parentheses, an escape is copied together with its
                    // backslash, so whoever reads the argument does the unescaping.
                    if (c == '\\' && i + 1 < line.size()) {
                        w.text += c;
                        w.text += line[i + 1];
                        i += 2;
                        continue;
                    }
                    if (c == '"') in_quote = false;
                } else if (c == '"' && depth > 0) {
                    in_quote = true;
                } else if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    // A stray ) at depth 0 is kept as text, not treated as an error.
                    if (depth > 0) --depth;
                } else if ((c == ' ' || c == '\t' || c == '\r') && depth == 0) {
                    break;
                }
                w.text += c;
                ++i;
            }
            if (in_quote || depth > 0) {
                error = "unbalanced quotes or parentheses";
                return {};
            }
        }
        words.push_back(std::move(w));
    }
    return words;
}

// The operator is the first =, !, < or > outside quotes and parentheses, so checked("a<b") == yes
// splits at the ==. "Main.score >= 10" gives name Main.score, op >= and value 10.
std::optional<Check> parse_check(const std::string& text, std::string& error) {
    int depth = 0;
    bool in_quote = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_quote) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_quote = false;
            continue;
        }
        if (c == '"')
            in_quote = true;
        else if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && (c == '=' || c == '!' || c == '<' || c == '>')) {
            std::string op(1, c);
            if (i + 1 < text.size() && text[i + 1] == '=') op += '=';
            // A single = or ! is no operator, and the search stops there: a=b fails instead of
            // matching a later operator.
            if (op == "=" || op == "!") break;
            Check check;
            check.name = trim(text.substr(0, i));
            std::string value = trim(text.substr(i + op.size()));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                std::string err;
                // A quoted value is split again to undo its escapes; "a" "b" starts and ends with
                // a quote but gives two words, so it fails.
                const auto words = split_words(value, err);
                if (words.size() != 1 || !err.empty()) {
                    error = "bad value " + value;
                    return std::nullopt;
                }
                check.value = words[0].text;
                check.value_quoted = true;
            } else {
                // An unquoted value must be a single word.
                if (value.empty() || value.find_first_of(" \t") != std::string::npos) {
                    error = "one value is needed after " + op;
                    return std::nullopt;
                }
                check.value = value;
            }
            check.op = op;
            // An operator with nothing before it, as in "== 5", is refused.
            if (check.name.empty()) break;
            return check;
        }
    }
    error = "a check NAME OP VALUE is needed (OP one of == != < <= > >=)";
    return std::nullopt;
}

namespace {

// Includes deeper than this are a runaway (a file that includes itself under another name).
constexpr int max_include_depth = 16;

// Where a run of lines failed: the line, its text and what went wrong.
struct Stop {
    int line = 0;
    std::string text, message;
};

// A missing path passes the first test and fails at the open with "cannot read"; a path that
// exists but is not a regular file fails first.
std::string read_whole(const std::filesystem::path& path) {
    // A device or a pipe could be read for ever: only plain files are scenario lines.
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw Failure(path.string() + " is not a plain file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("cannot read " + path.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Runs the lines of one file on the runner. `path` is the file's own path (empty for text
// that comes from no file); `open` holds the files being run, outermost first. Only the
// outermost file reports its lines to the watch.
std::optional<Stop> run_lines(Runner& runner, const std::string& content,
                              const std::filesystem::path& path,
                              std::vector<std::filesystem::path>& open, const Watch& watch) {
    // Each line's number is counted within this content, so a Stop names a line of this file, not
    // of the outer one.
    std::istringstream lines(content);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string t = trim(raw);
        // Included lines do not move the watched line, so a crash or hang inside an include is
        // reported at the outer include line.
        if (open.size() == 1 && watch.on_line) watch.on_line(number);
        try {
            // A block takes every line, comments and blanks included, until a line that trims to
            // "end" in any case. The block state lives in the runner, so a block left open in an
            // include goes on into the lines after the include.
            if (runner.in_file()) {
                if (lower(t) == "end")
                    runner.finish_file();
                else
                    runner.file_line(raw);
                continue;
            }
            if (t.empty() || t[0] == '#') continue;
            std::string error;
            const auto words = split_words(t, error);
            if (!error.empty()) throw Failure(error);
            if (lower(words[0].text) == "include") {
                if (words.size() != 2) throw Failure("usage: include FILE");
                // A relative include name is resolved against the including file's folder; with an
                // empty path, against the current directory.
                const std::filesystem::path inner =
                    (path.parent_path() / words[1].text).lexically_normal();
                std::error_code ec;
                // The canonical path is the cycle key, so two spellings of one file match; if
                // canonicalising fails, the normalised path is used instead, both for the test and
                // in open.
                const std::filesystem::path key = std::filesystem::weakly_canonical(inner, ec);
                for (const auto& p : open)
                    if (p == (ec ? inner : key))
                        throw Failure("include cycle: " + inner.string() + " is already running");
                // open also holds the outer file, so at most 16 includes can nest below it.
                if (static_cast<int>(open.size()) > max_include_depth)
                    throw Failure("includes nest deeper than " + std::to_string(max_include_depth));
                const std::string text = read_whole(inner);
                open.push_back(ec ? inner : key);
                const auto stop = run_lines(runner, text, inner, open, watch);
                open.pop_back();
                // An inner failure becomes a failure of the include line and carries the inner
                // file, line and text, so nested includes build a chain of locations.
                if (stop)
                    throw Failure(inner.string() + ":" + std::to_string(stop->line) + ": " +
                                  stop->text + ": " + stop->message);
                continue;
            }
            runner.run_line(words);
            // Checked again after every command, including set or print, which do not go through
            // after_event.
            runner.check_ticks();
        } catch (const std::exception& e) {
            // Any std::exception stops here, not only Failure: std::stod in read can throw too.
            return Stop{number, t, e.what()};
        }
    }
    return std::nullopt;
}

} // namespace

// Each run gets a fresh runner, and with it a fresh machine, platform record and random source, so
// scenarios share no state.
Outcome run_scenario(const std::string& content, const std::string& folder, const Watch& watch,
                     std::function<void(const std::string&)> out, const std::string& path) {
    Outcome outcome;
    Runner runner(folder, watch, out);
    std::vector<std::filesystem::path> open;
    std::error_code ec;
    // The outer file is keyed the same way as includes, so a file that includes itself is caught
    // as a cycle.
    const std::filesystem::path self =
        path.empty() ? std::filesystem::path() : std::filesystem::weakly_canonical(path, ec);
    open.push_back(ec ? std::filesystem::path(path) : self);
    const auto stop = run_lines(runner, content, path, open, watch);
    // Copied before the verdict, so a failed run still reports how many checks it reached.
    outcome.checks = runner.checks;
    if (stop) {
        outcome.line = stop->line;
        outcome.line_text = stop->text;
        outcome.message = stop->message;
        return outcome;
    }
    if (runner.in_file()) {
        // The number of the last line: "a\nfile x\nb" has two newlines and no final one, giving 2
        // + 1 = 3, and "a\nfile x\nb\n" gives 3 + 0 = 3.
        outcome.line = static_cast<int>(std::count(content.begin(), content.end(), '\n')) +
                       (content.empty() || content.back() == '\n' ? 0 : 1);
        outcome.line_text = "";
        outcome.message = "a file block has no end";
        return outcome;
    }
    outcome.passed = true;
    return outcome;
}

} // namespace lodestone::script
