// For the smoke program only: --game-tour FOLDER plays every feature game of the machine in
// the real desktop game, in real time, once the main board shows: each game is staged the
// way a player reaches it (a 3.00 win or a full trail opening the feature board, a ladder
// or a square taken), its stop presses made while it runs, and followed until its prize
// has reached the main board. The main board, and the feature board beside it while that
// is open, are saved as FOLDER/GAME-NNN.png a few times a second. The game exits with 1
// when a game does not reach a step it should within its time, or a picture cannot be
// written.
#pragma once

#include <QString>

namespace lodestone {
class Machine;
class SeededRandom;
namespace desktop {
class DesktopPlatform;
class LoopDriver;
} // namespace desktop
} // namespace lodestone

namespace lodestone::app {

// Only the games whose names contain `only` (all when empty).
void take_game_tour(desktop::DesktopPlatform& platform, Machine& machine,
                    desktop::LoopDriver& driver, SeededRandom& random, const QString& folder,
                    const QString& only);

} // namespace lodestone::app
