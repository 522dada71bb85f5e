/*
 * Arms a give-up timer, then hooks the platform's on_shown so that the first showing of the board
 * named "main" schedules one grab of its view. The grab is saved as a PNG and the application
 * quits with 0, 1 or 2. Later showings are ignored through the hook's captured flag.
 */
#include "app/screenshot.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <iostream>

#include "desktop/board_view.hpp"
#include "desktop/board_window.hpp"
#include "desktop/desktop_platform.hpp"

namespace lodestone::app {
namespace {

constexpr int settle_ms = 1000;   // the board runs a moment before the picture
constexpr int give_up_ms = 30000; // no main board by then: something is wrong

} // namespace

void take_screenshot_when_shown(desktop::DesktopPlatform& platform, const QString& path) {
    // This timer is never cancelled; it only acts if nothing has exited the application within 30
    // seconds.
    QTimer::singleShot(give_up_ms, qApp, [] {
        std::cerr << "lodestone: the main board never showed\n";
        QCoreApplication::exit(2);
    });
    platform.on_shown = [path, taken = false](Board& board, desktop::BoardWindow& window) mutable {
        if (taken || board.name() != "main") return;
        taken = true;
        // The pointer turns null if the window is destroyed during the settle delay, which the
        // check below catches.
        QPointer<desktop::BoardWindow> shown(&window);
        QTimer::singleShot(settle_ms, qApp, [shown, path] {
            if (!shown) {
                QCoreApplication::exit(2);
                return;
            }
            // The picture's folder is made first, so a missing directory does not fail the save.
            QDir().mkpath(QFileInfo(path).absolutePath());
            const QPixmap picture = shown->view().grab();
            if (!picture.save(path, "PNG")) {
                std::cerr << "lodestone: cannot write " << path.toStdString() << "\n";
                QCoreApplication::exit(1);
                return;
            }
            QCoreApplication::exit(0);
        });
    };
}

} // namespace lodestone::app
