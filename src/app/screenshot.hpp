// For the smoke program only: --screenshot PATH.png makes the game save a picture of the main
// board's client area (below the menu bar) about a second after the board first shows,
// and quit without the shutdown (nothing is saved). The game exits with 1 when the
// picture cannot be written and 2 when the main board never shows.
#pragma once

#include <QString>

namespace lodestone::desktop {
class DesktopPlatform;
}

namespace lodestone::app {

void take_screenshot_when_shown(desktop::DesktopPlatform& platform, const QString& path);

} // namespace lodestone::app
