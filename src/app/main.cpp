// Lodestone: the game. Starts the desktop (windows, audio, the real-time loop), makes the
// machine and launches it: the splash, then the main board.
#include <QApplication>
#include <QDir>
#include <filesystem>

#include "app/bench_probe.hpp"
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
    const std::filesystem::path program_path = QDir::toNativeSeparators(program).toStdString();

    lodestone::desktop::ImageLibrary images;
    images.load_folder(program + "/images");
    lodestone::desktop::Audio audio(program_path / "sounds");
    lodestone::desktop::DesktopPlatform platform(images, audio);

    // One good generator, seeded once from the system's entropy.
    lodestone::SeededRandom random(lodestone::entropy_seed());
    // The sounds stay beside the program; game.dat and hscore.dat go to the state folder.
    lodestone::Machine machine(platform, random, program_path,
                               lodestone::app::state_folder(program).toStdString());
    // The main board's pictures are decoded while the splash shows.
    images.decode_ahead(lodestone::desktop::pictures_of(machine.main.surface));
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

    // LODESTONE_BENCH=1 or attract, for the desktop benchmark only (bench_probe.hpp).
    if (const QString mode = qEnvironmentVariable("LODESTONE_BENCH"); !mode.isEmpty())
        lodestone::app::start_bench_probe(platform, machine, driver, mode);

    driver.input([&machine] { machine.launch(); });
    const int code = QApplication::exec();
    platform.close_windows();
    return code;
}
