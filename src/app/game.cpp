#include "app/game.hpp"

#include <QDir>

#include "app/folders.hpp"

namespace lodestone::app {
namespace {

// The application's name and rules, once it exists; then the folder the program runs from.
QString set_up_application() {
    QApplication::setApplicationName("Lodestone");
    // The machine ends the program itself, also when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    return program_folder();
}

} // namespace

Game::Game(int& argc, char** argv)
    : app_(argc, argv), program_(set_up_application()),
      program_path_(QDir::toNativeSeparators(program_).toStdString()),
      audio_(program_path_ / "sounds"), platform_(images_, audio_),
      // One good generator, seeded once from the system's entropy.
      random_(entropy_seed()),
      // The sounds stay beside the program; game.dat and hscore.dat go to the state folder.
      machine_(platform_, random_, program_path_, state_folder(program_).toStdString()),
      driver_(machine_.loop) {
    images_.load_folder(program_ + "/images");
    platform_.attach(machine_, driver_);
    driver_.set_repaint([this](bool now) { platform_.repaint(now); });
}

int Game::run() {
    driver_.input([this] { machine_.launch(); });
    const int code = QApplication::exec();
    platform_.close_windows();
    return code;
}

} // namespace lodestone::app
