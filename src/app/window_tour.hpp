// For the smoke program only: --window-tour FOLDER makes the game open each of its windows in
// turn once the main board shows (the menus' windows, then the name entry through an Exit
// with a winning bank), save a picture of each as FOLDER/NAME.png and quit. The game
// exits with 1 when a window never showed or a picture cannot be written.
#pragma once

#include <QString>

namespace lodestone {
class Machine;
namespace desktop {
class DesktopPlatform;
class LoopDriver;
} // namespace desktop
} // namespace lodestone

namespace lodestone::app {

void take_window_tour(desktop::DesktopPlatform& platform, Machine& machine,
                      desktop::LoopDriver& driver, const QString& folder);

} // namespace lodestone::app
