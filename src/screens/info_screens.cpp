/*
 * Builds each information screen once, all sharing the one Machine, and owns them for its whole
 * life.
 */
#include "screens/info_screens.hpp"

#include "screens/about.hpp"
#include "screens/highscores.hpp"
#include "screens/keyboard_guide.hpp"
#include "screens/name_entry.hpp"
#include "screens/reel_guide.hpp"
#include "screens/statistics.hpp"
#include "screens/win_guide.hpp"

namespace lodestone {

// highscores_ must be declared before name_entry_, which is given a reference to it.
InfoScreens::InfoScreens(Machine& m)
    : highscores_(std::make_unique<HighScores>(m)),
      name_entry_(std::make_unique<NameEntry>(m, *highscores_)),
      statistics_(std::make_unique<Statistics>(m)), reel_guide_(std::make_unique<ReelGuide>(m)),
      win_guide_(std::make_unique<WinGuide>(m)),
      keyboard_guide_(std::make_unique<KeyboardGuide>(m)), about_(std::make_unique<About>(m)) {}

// Defined here, where every screen type is complete for unique_ptr.
InfoScreens::~InfoScreens() = default;

} // namespace lodestone
