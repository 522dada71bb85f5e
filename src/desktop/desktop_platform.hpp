// The machine's services on the desktop: sounds and the tune through the audio device,
// message boxes, the browser, a window for every board, the end of the program and the
// system information viewer. The small windows of the machine stay above the main board.
#pragma once

#include <QPointer>
#include <QUrl>
#include <functional>
#include <map>

#include "core/platform.hpp"
#include "machine/machine.hpp"

namespace lodestone::desktop {

class Audio;
class BoardWindow;
class ImageLibrary;
class LoopDriver;

class DesktopPlatform : public Platform {
  public:
    DesktopPlatform(const ImageLibrary& images, Audio& audio);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    // The machine and its driver exist only after the platform: joined here.
    void attach(Machine& machine, LoopDriver& driver);

    void play_sound(const std::string& file) override;
    void music_command(const std::string& command) override;
    Answer message_box(const std::string& title, const std::string& text, Icon icon,
                       Buttons buttons) override;
    void open_url(const std::string& url) override;
    void window_changed(Board& board, WindowEvent event) override;
    void program_ended() override;
    bool start_system_info() override;

    // Takes every board's window down (before the machine they show goes).
    void close_windows();
    // Brings every open window up to its board; now = paint before returning.
    void repaint(bool now);
    BoardWindow* window_of(const Board& board) const;

    // Told each time a board's window has been shown.
    std::function<void(Board&, BoardWindow&)> on_shown;
    // Starts the system's browser on an address; false when none could be started.
    std::function<bool(const QUrl&)> open_browser;

  private:
    BoardWindow* active_board_window() const;

    const ImageLibrary& images_;
    Audio& audio_;
    Machine* machine_ = nullptr;
    LoopDriver* driver_ = nullptr;
    std::map<const Board*, QPointer<BoardWindow>> windows_;
};

} // namespace lodestone::desktop
