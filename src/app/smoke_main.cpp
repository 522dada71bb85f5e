// lodestone-smoke: the real game, run by the smoke tests with no screen and no sound.
//   lodestone-smoke --screenshot PATH.png   a picture of the main board a second after it
//                                           shows, then quit (screenshot.hpp)
//   lodestone-smoke --window-tour FOLDER    a picture of every window (window_tour.hpp)
//   lodestone-smoke --bench 1|attract       the desktop benchmark's probe (bench_probe.hpp)
#include <cstdio>
#include <cstring>

#include "app/bench_probe.hpp"
#include "app/game.hpp"
#include "app/screenshot.hpp"
#include "app/window_tour.hpp"

int main(int argc, char* argv[]) {
    if (argc != 3 ||
        (std::strcmp(argv[1], "--screenshot") != 0 && std::strcmp(argv[1], "--window-tour") != 0 &&
         std::strcmp(argv[1], "--bench") != 0)) {
        std::fprintf(stderr, "usage: lodestone-smoke --screenshot PATH.png | --window-tour FOLDER"
                             " | --bench 1|attract\n");
        return 2;
    }
    const bool screenshot = std::strcmp(argv[1], "--screenshot") == 0;
    const bool bench = std::strcmp(argv[1], "--bench") == 0;
    const QString target = QString::fromLocal8Bit(argv[2]);
    int qt_argc = 1;
    lodestone::app::Game game(qt_argc, argv);
    if (!game.start()) return 1;
    if (bench)
        lodestone::app::start_bench_probe(game.platform(), game.machine(), game.driver(), target);
    else if (screenshot)
        lodestone::app::take_screenshot_when_shown(game.platform(), target);
    else
        lodestone::app::take_window_tour(game.platform(), game.machine(), game.driver(), target);
    return game.run();
}
