// Lodestone: the game. Starts the desktop (windows, audio, the real-time loop), makes the
// machine and launches it: the splash, then the main board.
#include <QApplication>
#include <QDir>
#include <filesystem>

#include "app/folders.hpp"
#include "app/screenshot.hpp"
#include "app/window_tour.hpp"
#include "core/machine.hpp"
#include "core/random.hpp"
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

    lodestone::desktop::ImageLibrary images;
    images.load_folder(data + "/images");
    lodestone::desktop::Audio audio(data_path / "sounds");
    lodestone::desktop::DesktopPlatform platform(images, audio);

    // One good generator, seeded once from the system's entropy.
    lodestone::SeededRandom random(lodestone::entropy_seed());
    // The sounds stay beside the program; game.dat and hscore.dat go to the state folder.
    lodestone::Machine machine(platform, random, data_path,
                               lodestone::app::state_folder(program).toStdString());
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

    driver.input([&machine] { machine.launch(); });
    const int code = QApplication::exec();
    platform.close_windows();
    return code;
}
