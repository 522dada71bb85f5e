/*
 * Records every message box; OK-only boxes answer OK, others take the next queued answer, or No,
 * keeping only the first unanswered box's title and text. mark clears recordings, not queued
 * answers.
 */
#include "core/recording_platform.hpp"

namespace lodestone {

Answer RecordingPlatform::message_box(const std::string& title, const std::string& text, Icon icon,
                                      Buttons buttons) {
    dialogs.push_back({title, text, icon, buttons});
    if (buttons == Buttons::ok) return Answer::ok;
    if (answers.empty()) {
        if (unanswered.empty()) unanswered = title + ": " + text;
        return Answer::no;
    }
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

void RecordingPlatform::mark() {
    played.clear();
    music.clear();
    dialogs.clear();
    urls.clear();
}

} // namespace lodestone
