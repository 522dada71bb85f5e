// The game put together: the desktop (windows, audio, the real-time loop) and the machine,
// ready to launch. The shipping program only runs it; the smoke program attaches its
// picture-taking before it does.
#pragma once

#include <QApplication>
#include <QString>
#include <memory>

#include "app/folder_lock.hpp"

namespace lodestone {
class Machine;
class SeededRandom;
namespace desktop {
class DesktopPlatform;
class LoopDriver;
} // namespace desktop
} // namespace lodestone

namespace lodestone::app {

class Game {
  public:
    // The application, its folders and the lock on the state folder.
    Game(int& argc, char** argv);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Makes the desktop and the machine. One copy of the game per state folder: the second
    // one to start is told so (on stderr and in a message box) and gets false.
    bool start();
    // After start(): launches the machine (the splash, then the main board) and runs until
    // the program ends.
    int run();

    // After start().
    desktop::DesktopPlatform& platform();
    Machine& machine();
    desktop::LoopDriver& driver();
    // The machine's random source: the smoke program's game tour queues a throw or a fate.
    SeededRandom& random();

  private:
    struct Parts;

    QApplication app_;
    QString program_;
    QString state_;
    FolderLock lock_;
    std::unique_ptr<Parts> parts_;
};

} // namespace lodestone::app
