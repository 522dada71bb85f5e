// Lodestone: the game. Starts the desktop (windows, audio, the real-time loop), makes the
// machine and launches it: the splash, then the main board.
#include "app/game.hpp"

int main(int argc, char* argv[]) {
    lodestone::app::Game game(argc, argv);
    if (!game.start()) return 1;
    return game.run();
}
