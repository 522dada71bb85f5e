#include "app/game.hpp"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>

#include "app/folders.hpp"
#include "app/termination.hpp"
#include "core/random.hpp"
#include "desktop/audio.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "machine/state_files.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone::app {
namespace {

// Names the application and sets its rules (the QApplication is made first); returns the
// folder the program runs from.
QString set_up_application() {
    QApplication::setApplicationName("Lodestone");
    // The machine ends the program itself, also when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    return program_folder();
}

std::filesystem::path native(const QString& folder) {
    return QDir::toNativeSeparators(folder).toStdString();
}

} // namespace

struct Game::Parts {
    Parts(const QString& program, const QString& state)
        : data(data_folder(program)),
          // Sharp pictures for the densest screen the boards may show on.
          images(qApp->devicePixelRatio()), audio(native(data) / "sounds"), platform(images, audio),
          // One good generator, seeded once from the system's entropy.
          random(entropy_seed()),
          // The sounds stay with the pictures; game.dat and hscore.dat go to the state folder.
          machine(platform, random, native(data), state.toStdString()), driver(machine.loop),
          // A termination signal saves as Exit does, without the name entry, and ends. Under
          // a message box the waiting handler cannot be left to finish first (nobody may
          // answer it at a logout): the state is saved as it stands and the box goes with
          // the program.
          termination([this] {
              if (!driver.input([this] { machine.startup->terminate(); }))
                  machine.startup->terminate();
          }) {
        // Pictures and sounds: beside the program in a build, in share/lodestone once
        // installed.
        images.load_folder(data + "/images");
        // The main board's pictures are decoded while the splash shows.
        images.decode_ahead(desktop::pictures_of(machine.main.surface));
        machine.files->first_read_folder = first_read_folder(program).toStdString();
        platform.attach(machine, driver);
        driver.set_repaint([this](bool now) { platform.repaint(now); });
    }

    QString data;
    desktop::ImageLibrary images;
    desktop::Audio audio;
    desktop::DesktopPlatform platform;
    SeededRandom random;
    Machine machine;
    desktop::LoopDriver driver;
    Termination termination;
};

Game::Game(int& argc, char** argv)
    : app_(argc, argv), program_(set_up_application()), state_(state_folder(program_)),
      lock_(state_) {}

Game::~Game() = default;

bool Game::start() {
    if (!lock_.held()) {
        std::fprintf(stderr, "lodestone: Lodestone is already running from %s\n",
                     QFile::encodeName(state_).constData());
        QMessageBox::warning(nullptr, "Lodestone Fruit Machine", "Lodestone is already running.");
        return false;
    }
    parts_ = std::make_unique<Parts>(program_, state_);
    return true;
}

int Game::run() {
    Parts& p = *parts_;
    p.driver.input([&p] { p.machine.launch(); });
    const int code = QApplication::exec();
    p.platform.close_windows();
    return code;
}

desktop::DesktopPlatform& Game::platform() {
    return parts_->platform;
}
Machine& Game::machine() {
    return parts_->machine;
}
desktop::LoopDriver& Game::driver() {
    return parts_->driver;
}
SeededRandom& Game::random() {
    return parts_->random;
}

} // namespace lodestone::app
