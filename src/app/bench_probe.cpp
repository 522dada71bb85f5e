/*
 * start_bench_probe wraps the platform's on_shown hook, calling whatever handler was there first.
 * On the first showing of the board named "main", it installs a PaintCounter on that window.
 * PaintCounter counts every UpdateRequest the window gets. At the first request it posts a
 * zero-delay shot, so the "painted" line prints after that paint is done, and then starts the
 * one-second timer that prints the running count. In attract mode it also sends an input through
 * the driver that empties the money and starts the startattract timer.
 */
#include "app/bench_probe.hpp"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <ctime>
#include <iostream>

#include "desktop/board_window.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone::app {
namespace {

// Counts the repaints of one window: each is one update request to it.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject* parent) : QObject(parent) {
        every_second_.setInterval(1000);
        connect(&every_second_, &QTimer::timeout, this,
                [this] { std::cout << "paints " << paints_ << std::endl; });
    }

  protected:
    // The filter consumes nothing: every event, counted or not, goes on to the base class, so the
    // window paints as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) {
            if (paints_++ == 0) {
                // Reported once the paint it asks for has been done.
                QTimer::singleShot(0, this, [this] {
                    std::cout << "painted " << QDateTime::currentMSecsSinceEpoch() << " "
                              << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << std::endl;
                    every_second_.start();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    long paints_ = 0;
    QTimer every_second_;
};

} // namespace

void start_bench_probe(desktop::DesktopPlatform& platform, Machine& machine,
                       desktop::LoopDriver& driver, const QString& mode) {
    const bool attract = mode == "attract";
    // before holds the handler that was installed earlier, so hooks added before the probe still
    // run. counted lives in the mutable lambda and is shared by all calls.
    platform.on_shown = [&machine, &driver, attract, counted = false, before = platform.on_shown](
                            Board& board, desktop::BoardWindow& window) mutable {
        if (before) before(board, window);
        // Other boards are ignored. After the first main showing, counted stops a second counter
        // being installed.
        if (counted || board.name() != "main") return;
        counted = true;
        // Parented to the window, the counter is deleted along with it.
        window.installEventFilter(new PaintCounter(&window));
        if (!attract) return;
        // After the handler that showed the board has ended.
        QTimer::singleShot(0, &window, [&machine, &driver] {
            driver.input([&machine] {
                machine.main.v.credits = 0;
                machine.state.bank = 0;
                machine.state.win_amount = 0;
                machine.show_money_line();
                machine.loop.start(machine.main.timer("startattract"));
            });
        });
    };
}

} // namespace lodestone::app
