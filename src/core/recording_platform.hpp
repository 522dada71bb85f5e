// A platform that records what the machine asks of it, for tests and headless runs.
// Yes/No questions are answered from a queue; OK-only boxes are recorded and dismissed.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/platform.hpp"

namespace lodestone {

struct DialogRecord {
    std::string title, text;
    Icon icon = Icon::none;
    Buttons buttons = Buttons::ok;
};

class RecordingPlatform : public Platform {
  public:
    void play_sound(const std::string& file) override { ++played[file]; }
    void music_command(const std::string& command) override { music.push_back(command); }
    Answer message_box(const std::string& title, const std::string& text, Icon icon,
                       Buttons buttons) override;
    void open_url(const std::string& url) override { urls.push_back(url); }
    void window_changed(Board&, WindowEvent) override {}
    void program_ended() override { ended = true; }
    bool start_system_info() override { return system_info_available; }

    // Forgets what was recorded so far (not the queued answers).
    void mark();

    std::map<std::string, int> played;
    std::vector<std::string> music;
    std::vector<DialogRecord> dialogs;
    std::vector<std::string> urls;
    std::deque<Answer> answers;
    bool ended = false;
    bool system_info_available = false;
    // Set when a Yes/No box came with no queued answer (it is answered No).
    std::string unanswered;
};

} // namespace lodestone
