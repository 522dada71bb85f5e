/*
 * Walks the tour table one stop at a time, once the main board has shown. step queues the stop's
 * action through the driver, and after settle_ms grab saves that board's window from the map that
 * on_shown fills. grab then calls step again, so each stop waits for the previous picture. The run
 * ends with exit 0 after the last stop, or exit 1 on an unshown window or a failed save.
 */
#include "app/window_tour.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/board_view.hpp"
#include "desktop/board_window.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/loop_driver.hpp"
#include "featureboard/feature_board.hpp"
#include "featureboard/ladders.hpp"
#include "machine/machine.hpp"

namespace lodestone::app {
namespace {

constexpr int settle_ms = 700; // each window runs a moment before its picture

// The windows, in the order they are opened, with the menu entry that opens them. The
// name entry comes last: the Exit that opens it starts the shutdown.
struct Stop {
    const char* menu;
    const char* board;
};
// Stops with an empty menu open nothing through a menu: "main" is already showing and "feature" is
// opened by step itself.
const std::vector<Stop> tour{
    {"", "main"},
    {"Game/Statistics", "statistics"},
    {"Game/View Highscores", "Highscore"},
    {"Help/Keyboard", "keyboard"},
    {"Help/Reel guide", "reelguide"},
    {"Help/Reel Wins", "wintable"},
    {"Help/About", "About"},
    {"", "feature"}, // opened directly, as the gamble at 3.00 shows it
    {"Game/Exit", "Entername"},
};

struct Tour {
    desktop::DesktopPlatform& platform;
    Machine& machine;
    desktop::LoopDriver& driver;
    QString folder;
    // Filled by on_shown for every board shown; a closed window leaves a null pointer, which grab
    // treats as never shown.
    std::map<std::string, QPointer<desktop::BoardWindow>> shown;
    // Index into tour of the stop to take next; equal to its size means the tour is done.
    std::size_t next = 0;

    void step() {
        if (next == tour.size()) {
            QCoreApplication::exit(0);
            return;
        }
        const Stop stop = tour[next++];
        // Set before Game/Exit is queued, so the shutdown that Exit starts finds this bank.
        if (std::string(stop.board) == "Entername") machine.state.bank = 12.40f; // a winner
        if (std::string(stop.board) == "feature") driver.input([this] { show_feature_board(); });
        if (*stop.menu) {
            const std::string menu = stop.menu;
            driver.input([this, menu] { machine.choose_menu(menu); });
        }
        // The delay runs from queuing the action, not from the window showing; a window still
        // unshown by then fails the tour.
        QTimer::singleShot(settle_ms, qApp, [this, stop] { grab(stop.board); });
    }

    void show_feature_board() {
        machine.show_window(machine.feature.surface);
        // Cash is lit at step 4 and the other two ladders at step 1.
        for (Ladder ladder : {Ladder::cash, Ladder::shots, Ladder::features})
            machine.ladders->light(ladder, ladder == Ladder::cash ? 4 : 1);
        machine.feature.displayline.set_caption("           HIGHER");
    }

    void grab(const std::string& board) {
        const auto it = shown.find(board);
        if (it == shown.end() || !it->second) {
            std::cerr << "lodestone: the window " << board << " never showed\n";
            QCoreApplication::exit(1);
            return;
        }
        const QString path = folder + "/" + QString::fromStdString(board) + ".png";
        if (!it->second->view().grab().save(path, "PNG")) {
            std::cerr << "lodestone: cannot write " << path.toStdString() << "\n";
            QCoreApplication::exit(1);
            return;
        }
        step();
    }
};

} // namespace

void take_window_tour(desktop::DesktopPlatform& platform, Machine& machine,
                      desktop::LoopDriver& driver, const QString& folder) {
    QDir().mkpath(folder);
    // The hook holds this pointer and so keeps the tour alive after this function returns; the
    // timers in step capture the raw this.
    auto state = std::make_shared<Tour>(Tour{platform, machine, driver, folder, {}, 0});
    platform.on_shown = [state, started = false](Board& board,
                                                 desktop::BoardWindow& window) mutable {
        state->shown[board.name()] = &window;
        // Only the first main showing starts the tour; later showings just refresh the map.
        if (board.name() == "main" && !started) {
            started = true;
            QTimer::singleShot(settle_ms, qApp, [state] { state->step(); });
        }
    };
}

} // namespace lodestone::app
