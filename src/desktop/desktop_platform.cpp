#include "desktop/desktop_platform.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <array>

#include "desktop/audio.hpp"
#include "desktop/board_window.hpp"
#include "desktop/loop_driver.hpp"
#include "desktop/message_box.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone::desktop {
namespace {

// System information viewers, the first one installed is started: a viewer of the
// machine's hardware and system first, the desktops' system monitors after.
constexpr std::array<const char*, 5> system_info_viewers{
    "hardinfo2",            // system information and benchmarks
    "hardinfo",             // the same, older name
    "gnome-system-monitor", // GNOME
    "plasma-systemmonitor", // KDE Plasma
    "xfce4-taskmanager",    // Xfce
};

QMessageBox::Icon message_icon(Icon icon) {
    switch (icon) {
    case Icon::exclamation:
        return QMessageBox::Warning;
    case Icon::question:
        return QMessageBox::Question;
    case Icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

const char* const no_browser_title = "Lodestone Fruit Machine";
const std::string no_browser_text =
    "No web browser could be started. To read this page, open this address in your browser:\n\n";

} // namespace

DesktopPlatform::DesktopPlatform(const ImageLibrary& images, Audio& audio)
    : open_browser([](const QUrl& url) { return QDesktopServices::openUrl(url); }), images_(images),
      audio_(audio) {}

DesktopPlatform::~DesktopPlatform() {
    close_windows();
}

void DesktopPlatform::close_windows() {
    for (auto& [board, window] : windows_)
        delete window.data();
    windows_.clear();
}

void DesktopPlatform::attach(Machine& machine, LoopDriver& driver) {
    machine_ = &machine;
    driver_ = &driver;
}

void DesktopPlatform::play_sound(const std::string& file) {
    audio_.play_wave(file);
}

void DesktopPlatform::music_command(const std::string& command) {
    audio_.music_command(command);
}

BoardWindow* DesktopPlatform::window_of(const Board& board) const {
    const auto it = windows_.find(&board);
    return it == windows_.end() ? nullptr : it->second.data();
}

BoardWindow* DesktopPlatform::active_board_window() const {
    for (const auto& [board, window] : windows_)
        if (window && window->isActiveWindow()) return window;
    return machine_ ? window_of(machine_->main.surface) : nullptr;
}

Answer DesktopPlatform::message_box(const std::string& title, const std::string& text, Icon icon,
                                    Buttons buttons) {
    // The board shows what the handler did so far while the question waits.
    repaint(true);
    QMessageBox box(message_icon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    buttons == Buttons::yesno ? QMessageBox::Yes | QMessageBox::No
                                              : QMessageBox::Ok,
                    active_board_window());
    box.setWindowModality(Qt::ApplicationModal);
    // The player may copy what a box says (an address to open by hand).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    make_room_for_title(box);
    const int pressed = box.exec();
    if (buttons == Buttons::ok) return Answer::ok;
    return pressed == QMessageBox::Yes ? Answer::yes : Answer::no;
}

void DesktopPlatform::open_url(const std::string& url) {
    // Without a browser the player is given the address to open by hand.
    if (!open_browser(QUrl(QString::fromStdString(url))))
        message_box(no_browser_title, no_browser_text + url, Icon::exclamation, Buttons::ok);
}

void DesktopPlatform::window_changed(Board& board, WindowEvent event) {
    BoardWindow* window = window_of(board);
    switch (event) {
    case WindowEvent::opened:
    case WindowEvent::shown:
        if (!window) {
            window = new BoardWindow(*machine_, board, images_, *driver_, active_board_window());
            windows_[&board] = window;
            // The windows outside the task bar belong to the main board: they stay above it.
            const WindowDesign& design = board.window();
            if (!design.in_taskbar && !design.frameless)
                window->set_owner(window_of(machine_->main.surface));
        }
        if (event == WindowEvent::shown) {
            window->refresh(false);
            window->show_board();
            if (on_shown) on_shown(board, *window);
        }
        break;
    case WindowEvent::hidden:
        if (window) window->hide();
        break;
    case WindowEvent::closed:
        if (window) {
            window->hide();
            // The event that closed it may have come from the window itself.
            window->deleteLater();
        }
        windows_.erase(&board);
        break;
    }
}

void DesktopPlatform::program_ended() {
    // Exits once the current event returns, whatever the windows say.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool DesktopPlatform::start_system_info() {
    for (const char* viewer : system_info_viewers) {
        const QString program = QStandardPaths::findExecutable(QString::fromUtf8(viewer));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
    }
    return false;
}

void DesktopPlatform::repaint(bool now) {
    for (auto& [board, window] : windows_)
        if (window) window->refresh(now);
}

} // namespace lodestone::desktop
