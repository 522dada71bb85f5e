// Lodestone: the game. Starts the desktop (windows, audio, the real-time loop), makes the
// machine and launches it: the splash, then the main board.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>

#include "app/folder_lock.hpp"
#include "app/folders.hpp"
#include "app/screenshot.hpp"
#include "app/termination.hpp"
#include "app/window_tour.hpp"
#include "core/machine.hpp"
#include "core/random.hpp"
#include "core/startup.hpp"
#include "core/state_files.hpp"
#include "desktop/audio.hpp"
#include "desktop/desktop_platform.hpp"
#include "desktop/image_library.hpp"
#include "desktop/loop_driver.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lodestone");
    // The machine ends the program itself, also when its last window goes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString program = lodestone::app::program_folder();
    // Pictures and sounds: beside the program in a build, in share/lodestone once installed.
    const QString data = lodestone::app::data_folder(program);
    const std::filesystem::path data_path = QDir::toNativeSeparators(data).toStdString();

    // One copy of the game per data folder; the second one to start is turned away.
    const QString state = lodestone::app::state_folder(program);
    const lodestone::app::FolderLock lock(state);
    if (!lock.held()) {
        std::fprintf(stderr, "lodestone: Lodestone is already running from %s\n",
                     QFile::encodeName(state).constData());
        QMessageBox::warning(nullptr, "Lodestone Fruit Machine", "Lodestone is already running.");
        return 1;
    }

    lodestone::desktop::ImageLibrary images;
    images.load_folder(data + "/images");
    lodestone::desktop::Audio audio(data_path / "sounds");
    lodestone::desktop::DesktopPlatform platform(images, audio);

    // One good generator, seeded once from the system's entropy.
    lodestone::SeededRandom random(lodestone::entropy_seed());
    // The sounds stay beside the program; game.dat and hscore.dat go to the state folder.
    lodestone::Machine machine(platform, random, data_path, state.toStdString());
    machine.files->first_read_folder = lodestone::app::first_read_folder(program).toStdString();
    lodestone::desktop::LoopDriver driver(machine.loop);
    platform.attach(machine, driver);
    driver.set_repaint([&platform](bool now) { platform.repaint(now); });

    // LODESTONE_SCREENSHOT=PATH.png, for the smoke test only: a picture of the main board
    // a second after it shows, then the program quits (screenshot.hpp).
    if (const QString path = qEnvironmentVariable("LODESTONE_SCREENSHOT"); !path.isEmpty())
        lodestone::app::take_screenshot_when_shown(platform, path);
    // LODESTONE_WINDOW_TOUR=FOLDER, for the smoke test only: a picture of every window.
    if (const QString folder = qEnvironmentVariable("LODESTONE_WINDOW_TOUR"); !folder.isEmpty())
        lodestone::app::take_window_tour(platform, machine, driver, folder);

    // A termination signal saves as Exit does, without the name entry, and ends. Under a
    // message box the waiting handler cannot be left to finish first (nobody may answer
    // it at a logout): the state is saved as it stands and the box goes with the program.
    const lodestone::app::Termination termination([&machine, &driver] {
        if (!driver.input([&machine] { machine.startup->terminate(); }))
            machine.startup->terminate();
    });

    driver.input([&machine] { machine.launch(); });
    const int code = QApplication::exec();
    platform.close_windows();
    return code;
}
