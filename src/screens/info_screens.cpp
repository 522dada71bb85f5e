#include "screens/info_screens.hpp"

#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "screens/about.hpp"
#include "screens/highscores.hpp"
#include "screens/keyboard_guide.hpp"
#include "screens/name_entry.hpp"
#include "screens/reel_guide.hpp"
#include "screens/statistics.hpp"
#include "screens/win_guide.hpp"

namespace lodestone {

Screens::Screens(Machine& m)
    : highscores_(std::make_unique<HighScores>(m)),
      name_entry_(std::make_unique<NameEntry>(m, *highscores_)),
      statistics_(std::make_unique<Statistics>(m)), reel_guide_(std::make_unique<ReelGuide>(m)),
      win_guide_(std::make_unique<WinGuide>(m)),
      keyboard_guide_(std::make_unique<KeyboardGuide>(m)), about_(std::make_unique<About>(m)) {
    // The menus and a click on a reel open these windows; none of them waits for the
    // window to close.
    ScreenOpeners& open = m.screens;
    open.statistics = [this](Machine&) { statistics_->open(); };
    open.highscores = [this](Machine&) { highscores_->open(); };
    open.keyboard = [this](Machine&) { keyboard_guide_->open(); };
    open.reelguide = [this](Machine&) { reel_guide_->open(); };
    open.wintable = [this](Machine&) { win_guide_->open(); };
    open.about = [this](Machine&) { about_->open(); };
    // A shutdown with a bank good enough for the table hands it to the name entry.
    m.startup->open_name_entry = [](Machine& machine) {
        machine.screen_boards->name_entry().open();
    };
}

Screens::~Screens() = default;

} // namespace lodestone
