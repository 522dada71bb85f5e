// Everything the machine asks of the world outside it goes through this one interface:
// sounds, the music device, message boxes, the browser, windows, the end of the program.
// The desktop layer implements it with real windows and audio; tests use the recording
// fake in recording_platform.hpp.
#pragma once

#include <string>

namespace lodestone {

class Board;

enum class Icon { none, exclamation, question };
enum class Buttons { ok, yesno };
enum class Answer { ok, yes, no };

enum class WindowEvent { opened, shown, hidden, closed };

class Platform {
  public:
    virtual ~Platform() = default;
    // Plays a wave file of the sounds folder ("win.wav"), cutting off the one playing.
    virtual void play_sound(const std::string& file) = 0;
    // One command string for the music device ("play mid1 from 0").
    virtual void music_command(const std::string& command) = 0;
    // A modal message box; returns the button pressed.
    virtual Answer message_box(const std::string& title, const std::string& text, Icon icon,
                               Buttons buttons) = 0;
    virtual void open_url(const std::string& url) = 0;
    // A board's window was opened (loaded), shown, hidden or closed.
    virtual void window_changed(Board& board, WindowEvent event) = 0;
    // The program has ended: the front end quits once the current event returns.
    virtual void program_ended() = 0;
    // Starts the system's own information viewer; false when there is none.
    virtual bool start_system_info() = 0;
};

} // namespace lodestone
