// The information screens: high scores and name entry, statistics, the guides and the
// about box. Each is a board of its own, opened from the main board without blocking it:
// whoever opens one calls its open().
#pragma once

#include <memory>

namespace lodestone {

class Machine;
class HighScores;
class NameEntry;
class Statistics;
class ReelGuide;
class WinGuide;
class KeyboardGuide;
class About;

class InfoScreens {
  public:
    explicit InfoScreens(Machine& m);
    ~InfoScreens();
    InfoScreens(const InfoScreens&) = delete;
    InfoScreens& operator=(const InfoScreens&) = delete;

    HighScores& highscores() { return *highscores_; }
    NameEntry& name_entry() { return *name_entry_; }
    Statistics& statistics() { return *statistics_; }
    ReelGuide& reel_guide() { return *reel_guide_; }
    WinGuide& win_guide() { return *win_guide_; }
    KeyboardGuide& keyboard_guide() { return *keyboard_guide_; }
    About& about() { return *about_; }

  private:
    std::unique_ptr<HighScores> highscores_;
    std::unique_ptr<NameEntry> name_entry_;
    std::unique_ptr<Statistics> statistics_;
    std::unique_ptr<ReelGuide> reel_guide_;
    std::unique_ptr<WinGuide> win_guide_;
    std::unique_ptr<KeyboardGuide> keyboard_guide_;
    std::unique_ptr<About> about_;
};

} // namespace lodestone
