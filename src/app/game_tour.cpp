#include "app/game_tour.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.hpp"
#include "core/registry.hpp"
#include "core/surface.hpp"
#include "desktop/board_view.hpp"
#include "desktop/board_window.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"

namespace lodestone::app {
namespace {

constexpr int poll_ms = 20;   // how often a waiting step looks again
constexpr int frame_ms = 250; // how often the boards are saved
constexpr int offer_ms = 400; // a player's pace in play-out

// The steps a game is played by, one line each:
//   set NAME VALUE      a value of the machine, as the scenarios name it
//   press BOARD.ELEM    a press of an element
//   draw R              the next random draw (0 <= R < 1), for a throw or a fate
//   wait MS             let the game run
//   until NAME VALUE MS wait until a value reads VALUE; more than MS is a failure
//   play-out MS         play on as a player would, pressing what is offered (the cash
//                       ladder, collect, the stop buttons, a nudge) until the feature board has
//                       closed and start is offered again; more than MS is a failure
//   use FIXTURE ARGS    the steps of a fixture below, in place, its $1, $2 ... replaced
//                       by the ARGS
using Steps = std::vector<const char*>;

// clang-format off
const std::map<std::string, Steps> fixtures{
    // Three held melons win 3.00; the fanfare opens the feature board, which then stands
    // on the board game with its ladders rather than on the gamble.
    {"win-opens-board", {
        "until main.start.enabled true 30000",
        "set credits 20",
        "set bank 0",
        "set payout_percent 80",
        "set main.held1 yes", "set main.held2 yes", "set main.held3 yes",
        "set reel_symbol(1) melon", "set reel_symbol(2) melon", "set reel_symbol(3) melon",
        "press main.start",
        "until feature.open true 8000",
        "set board_mode feature",
        "set feature.gambletimer.enabled false",
        "set feature.hitimer.enabled false",
        "set feature.win_timer.enabled false",
        "set feature.collect.visible false",
        "set feature.collect.enabled false",
        "set feature.hibutton.enabled false",
        "set feature.lobutton.enabled false",
        "set feature.stepcount 0",
    }},
    // A full trail opens the board game; its four buttons come after the sweep.
    {"full-trail", {
        "until main.start.enabled true 30000",
        "set credits 20",
        "set bank 0",
        "set payout_percent 80",
        "set win_amount 1",
        "set main.trailpos 9",
        "set main.feature_start.enabled true",
        "until feature.startbutton.enabled true 10000",
    }},
    // The feature ladder taken on rung $1, its launch run and the board closed or its
    // own game begun.
    {"ladder-rung", {
        "set feature.featurerung $1",
        "set feature.featurebutton.enabled true",
        "press feature.featurebutton",
    }},
    // A throw of 1 from square 10 onto the mystery panel of square 11, whose fate $1 (with
    // the picture $2) is taken as it shows: the panel's count reads as a fate only once
    // the stop is offered.
    {"mystery-fate", {
        "use full-trail",
        "set feature.currentsquare 10",
        "draw 0",
        "press feature.startbutton",
        "until current_feature electricshock 4000",
        "until feature.stopfeature.enabled true 8000",
        "until feature.mysteryresult $1 20000",
        "press feature.stopfeature",
        "until feature.qpanel.picture $2 500",
    }},
    // The bonus selector's prize $1, taken as it shows, and played out.
    {"bonus-prize", {
        "use bonus",
        "until main.bonuspick $1 20000",
        "press main.stopper",
        "play-out 60000",
    }},
    // A lamp run from 3 stops on BONUS and the selector starts.
    {"bonus", {
        "until main.start.enabled true 30000",
        "set credits 20",
        "set bank 0",
        "set payout_percent 80",
        "set main.trailpos 4",
        "set main.traillit 3",
        "set main.trailtarget 4",
        "set main.numbers2.enabled true",
        "until main.bonus_timer.enabled true 4000",
        "wait 1500",
    }},
};

struct Game {
    const char* name;
    Steps steps;
};
const std::vector<Game> games{
    // The feature ladder's games, by rung: the board's own games are stopped on it, the
    // others are played on the main board's reels. A game that can reach the Jackpot ends
    // in a play-out, for its repeat chance waits for the stop button.
    {"lucky-sevens", {"use win-opens-board", "use ladder-rung 1",
        "until feature.open false 15000", "until main.start.enabled true 30000"}},
    {"money-belt", {"use win-opens-board", "use ladder-rung 2",
        "until feature.stopfeature.enabled true 8000", "wait 3000",
        "press feature.stopfeature", "until feature.open false 30000", "play-out 40000"}},
    {"fast-cash", {"use win-opens-board", "use ladder-rung 3",
        "until feature.stopfeature.enabled true 8000", "wait 2500",
        "press feature.stopfeature", "until feature.open false 30000", "play-out 40000"}},
    {"reel-skill", {"use win-opens-board", "use ladder-rung 4",
        "until feature.open false 15000", "wait 2600", "press main.hold1", "wait 1500",
        "press main.hold3", "play-out 60000"}},
    {"pick-a-win", {"use win-opens-board", "use ladder-rung 5",
        "until feature.open false 15000", "until main.start.enabled true 40000"}},
    {"scary-spins", {"use win-opens-board", "use ladder-rung 6",
        "until feature.open false 15000", "until main.start.enabled true 40000"}},
    {"super-money-belt", {"use win-opens-board", "use ladder-rung 7",
        "until feature.stopfeature.enabled true 8000", "wait 3000",
        "press feature.stopfeature", "until feature.open false 30000", "play-out 40000"}},
    {"win-streak", {"use win-opens-board", "use ladder-rung 8",
        "until feature.open false 15000", "play-out 90000"}},
    {"lets-spin", {"use win-opens-board", "use ladder-rung 9",
        "until feature.open false 15000", "until main.rollem.enabled true 8000", "wait 2000",
        "press main.stopper", "play-out 60000"}},
    // The shots ladder: three shots, each offer taken on to the next shot.
    {"shots", {"use win-opens-board", "set feature.shotrung 3",
        "set feature.shotbutton.enabled true", "press feature.shotbutton",
        "play-out 40000"}},
    // The board game's squares: a throw of 1 onto each game's square.
    {"skill-stop", {"use full-trail", "set feature.currentsquare 18", "draw 0",
        "press feature.startbutton", "until current_feature skillstop 4000",
        "until feature.currentsquare 20 8000", "press feature.stopfeature",
        "play-out 30000"}},
    {"random-stop", {"use full-trail", "set feature.currentsquare 22", "draw 0",
        "press feature.startbutton", "until current_feature randomstop 4000",
        "until feature.currentsquare 12 20000", "press feature.stopfeature",
        "play-out 30000"}},
    // The mystery panel's eight fates. TAKE PRIZE is pick a prize, its ladder flasher
    // stopped by the play-out; BOOST's free throw is a 1, onto a cash square.
    {"mystery-game-over",    {"use mystery-fate 1 qpanel1", "play-out 30000"}},
    {"mystery-lose",         {"use mystery-fate 2 qpanel2", "play-out 30000"}},
    {"mystery-continue",     {"use mystery-fate 3 qpanel3", "play-out 30000"}},
    {"mystery-skill-decide", {"use mystery-fate 4 qpanel4", "play-out 30000"}},
    {"mystery-bankrupt",     {"use mystery-fate 5 qpanel5", "play-out 30000"}},
    {"mystery-extra-life",   {"use mystery-fate 6 qpanel8", "play-out 30000"}},
    {"mystery-take-prize",   {"use mystery-fate 7 qpanel6", "play-out 30000"}},
    {"mystery-boost",        {"use mystery-fate 8 qpanel7", "draw 0", "play-out 30000"}},
    // The bonus selector's prizes: the trail games and SPIN A WIN.
    {"bonus-trail-skill",    {"use bonus-prize 1"}},
    {"bonus-selector",       {"use bonus-prize 2"}},
    {"bonus-trail-climber",  {"use bonus-prize 3"}},
    {"bonus-spin-a-win",     {"use bonus-prize 9"}},
    {"bonus-stopper",        {"use bonus-prize 10"}},
    {"bonus-number-runner",  {"use bonus-prize 11"}},
};
// clang-format on

// The values a failure prints.
// clang-format off
const std::vector<const char*> state_shown{
    "credits", "bank", "win_amount", "payout_percent", "current_feature", "board_mode",
    "counters(0)", "feature.open", "main.start.enabled", "main.stopper.enabled",
    "feature.stopfeature.enabled", "feature.cashbutton.enabled", "main.wintobank.enabled",
    "main.yes_no.enabled", "main.repeatpressed", "main.repeatphase", "main.jackpotrepeats",
    "main.displayline.caption", "feature.displayline.caption"};
// clang-format on

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string word; in >> word;)
        w.push_back(word);
    return w;
}

// A game's steps with its fixtures written out (a fixture may use another).
void expand(const Steps& steps, const std::vector<std::string>& args,
            std::vector<std::string>& out) {
    for (const char* step : steps) {
        auto w = words(step);
        for (std::string& word : w) {
            // $1, $2 ...: the fixture's arguments.
            if (word.size() == 2 && word[0] == '$' && word[1] >= '1' && word[1] <= '9') {
                const std::size_t i = static_cast<std::size_t>(word[1] - '1');
                word = i < args.size() ? args[i] : "";
            }
        }
        if (w.size() >= 2 && w[0] == "use") {
            expand(fixtures.at(w[1]), std::vector<std::string>(w.begin() + 2, w.end()), out);
            continue;
        }
        std::string line;
        for (const std::string& word : w)
            line += (line.empty() ? "" : " ") + word;
        out.push_back(line);
    }
}

struct Tour {
    Machine& machine;
    desktop::LoopDriver& driver;
    SeededRandom& random;
    QString folder;
    std::vector<const Game*> chosen;
    std::map<std::string, QPointer<desktop::BoardWindow>> shown;

    std::size_t game = 0;
    std::vector<std::string> steps;
    std::size_t step = 0;
    qint64 step_began = 0;
    qint64 last_offer = 0;
    int frame = 0;
    QTimer poll, film;
    bool failed = false;

    Tour(Machine& m, desktop::LoopDriver& d, SeededRandom& r, QString f, std::vector<const Game*> c)
        : machine(m), driver(d), random(r), folder(std::move(f)), chosen(std::move(c)) {}

    void begin() {
        QObject::connect(&poll, &QTimer::timeout, [this] { run(); });
        QObject::connect(&film, &QTimer::timeout, [this] { save_frame(); });
        start_game();
        poll.start(poll_ms);
        film.start(frame_ms);
    }

    void start_game() {
        steps.clear();
        expand(chosen[game]->steps, {}, steps);
        step = 0;
        step_began = driver.now();
        frame = 0;
        std::cout << "game tour: " << chosen[game]->name << std::endl;
    }

    void fail(const std::string& why) {
        std::cerr << "game tour: " << chosen[game]->name << ": " << steps[step] << ": " << why
                  << "\n";
        // Where the machine stood, for the one reading the failure.
        for (const char* name : state_shown) {
            if (const auto b = machine.registry.lookup(name))
                std::cerr << "  " << name << " = " << b->get().str() << "\n";
        }
        failed = true;
        finish();
    }

    void finish() {
        poll.stop();
        film.stop();
        QCoreApplication::exit(failed ? 1 : 0);
    }

    std::optional<Binding> binding(const std::string& name) {
        auto b = machine.registry.lookup(name);
        if (!b) fail("no such name " + name);
        return b;
    }

    bool reads(const std::string& name, const std::string& value) {
        const auto b = binding(name);
        return b && lower(b->get().str()) == lower(value);
    }

    // Runs the steps that are due; returns when one has to wait.
    void run() {
        while (!failed && step < steps.size()) {
            if (!run_step(words(steps[step]))) return;
            ++step;
            step_began = driver.now();
        }
        if (failed) return;
        save_frame();
        if (++game == chosen.size()) {
            finish();
            return;
        }
        start_game();
    }

    bool waited_too_long(const std::string& ms) {
        if (driver.now() - step_began <= std::stoll(ms)) return false;
        fail("not reached in " + ms + " ms");
        return true;
    }

    // One step; false while it still waits.
    bool run_step(const std::vector<std::string>& w) {
        const std::string& cmd = w.at(0);
        if (cmd == "set") {
            const auto b = binding(w.at(1));
            if (!b || !b->set) {
                fail("cannot be set");
                return true;
            }
            Input in;
            in.text = w.at(2);
            try {
                in.number = std::stod(w.at(2));
            } catch (const std::exception&) {}
            std::string error;
            driver.input([&] { error = b->set(in); });
            if (!error.empty()) fail(error);
            return true;
        }
        if (cmd == "press") {
            press(w.at(1));
            return true;
        }
        if (cmd == "draw") {
            random.queue(std::stod(w.at(1)));
            return true;
        }
        if (cmd == "wait") return driver.now() - step_began >= std::stoll(w.at(1));
        if (cmd == "until") return reads(w.at(1), w.at(2)) || waited_too_long(w.at(3));
        if (cmd == "play-out") return play_out() || waited_too_long(w.at(1));
        fail("unknown step");
        return true;
    }

    void press(const std::string& qualified) {
        const auto dot = qualified.find('.');
        Board* board = machine.registry.board(qualified.substr(0, dot));
        Element* element = board ? board->find(qualified.substr(dot + 1)) : nullptr;
        if (element == nullptr) {
            fail("no such element");
            return;
        }
        driver.input([&] { machine.press(*board, *element); });
    }

    // A player's next press: the cash ladder or the gamble's collect when the board offers
    // them, else a stop button, else a nudge while nudges are in hand. True once the play
    // is over.
    bool play_out() {
        if (reads("feature.open", "false") && reads("main.start.enabled", "true")) return true;
        if (driver.now() - last_offer < offer_ms) return false;
        last_offer = driver.now();
        for (const char* offer : {"feature.cashbutton", "feature.collect", "feature.stopfeature",
                                  "main.stopper", "main.hold1"}) {
            const std::string name = offer;
            if (name == "main.hold1" && reads("counters(0)", "0")) continue;
            if (name.rfind("feature.", 0) == 0 && reads("feature.open", "false")) continue;
            if (reads(name + ".enabled", "true") && reads(name + ".visible", "true")) {
                press(name);
                break;
            }
        }
        return false;
    }

    // The main board, and the feature board beside it while that is open.
    void save_frame() {
        std::vector<QImage> parts;
        for (const char* board : {"main", "feature"}) {
            const auto it = shown.find(board);
            if (it != shown.end() && it->second && it->second->isVisible())
                parts.push_back(it->second->view().grab().toImage());
        }
        if (parts.empty()) return;
        int width = 0, height = 0;
        for (const QImage& part : parts) {
            width += part.width();
            height = std::max(height, part.height());
        }
        QImage frame_image(width, height, QImage::Format_RGB32);
        frame_image.fill(Qt::black);
        QPainter painter(&frame_image);
        int x = 0;
        for (const QImage& part : parts) {
            painter.drawImage(x, 0, part);
            x += part.width();
        }
        painter.end();
        const QString path = QString("%1/%2-%3.png")
                                 .arg(folder, QString::fromUtf8(chosen[game]->name))
                                 .arg(frame++, 3, 10, QChar('0'));
        if (!frame_image.save(path, "PNG")) {
            std::cerr << "game tour: cannot write " << path.toStdString() << "\n";
            failed = true;
            finish();
        }
    }
};

} // namespace

void take_game_tour(desktop::DesktopPlatform& platform, Machine& machine,
                    desktop::LoopDriver& driver, SeededRandom& random, const QString& folder,
                    const QString& only) {
    QDir().mkpath(folder);
    std::vector<const Game*> chosen;
    for (const Game& g : games)
        if (only.isEmpty() || QString::fromUtf8(g.name).contains(only)) chosen.push_back(&g);
    if (chosen.empty()) {
        std::cerr << "game tour: no game is named like " << only.toStdString() << "\n";
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(2); });
        return;
    }
    auto tour = std::make_shared<Tour>(machine, driver, random, folder, std::move(chosen));
    platform.on_shown = [tour, started = false](Board& board,
                                                desktop::BoardWindow& window) mutable {
        tour->shown[board.name()] = &window;
        if (board.name() == "main" && !started) {
            started = true;
            // The main board settles a moment before the first game.
            QTimer::singleShot(700, qApp, [tour] { tour->begin(); });
        }
    };
}

} // namespace lodestone::app
