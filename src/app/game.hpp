// The game put together: the desktop (windows, audio, the real-time loop) and the machine,
// ready to launch. The shipping program only runs it; the smoke program attaches its
// picture-taking before it does.
#pragma once

#include <QApplication>
#include <filesystem>

#include "core/machine.hpp"
#include "core/random.hpp"
#include "desktop/audio.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"

namespace lodestone::app {

class Game {
  public:
    Game(int& argc, char** argv);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Launches the machine (the splash, then the main board) and runs until it ends.
    int run();

    desktop::DesktopPlatform& platform() { return platform_; }
    Machine& machine() { return machine_; }
    desktop::LoopDriver& driver() { return driver_; }

  private:
    QApplication app_;
    QString program_;
    std::filesystem::path program_path_;
    desktop::ImageLibrary images_;
    desktop::Audio audio_;
    desktop::DesktopPlatform platform_;
    SeededRandom random_;
    Machine machine_;
    desktop::LoopDriver driver_;
};

} // namespace lodestone::app
