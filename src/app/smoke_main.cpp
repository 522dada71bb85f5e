// lodestone-smoke: the real game, run by the smoke tests with no screen and no sound.
//   lodestone-smoke --screenshot PATH.png   a picture of the main board a second after it
//                                           shows, then quit (screenshot.hpp)
//   lodestone-smoke --window-tour FOLDER    a picture of every window (window_tour.hpp)
//   lodestone-smoke --game-tour FOLDER [NAME]
//                                           every feature game played in real time, the
//                                           boards saved as it runs (game_tour.hpp)
//   lodestone-smoke --bench 1|attract       the desktop benchmark's probe (bench_probe.hpp)
#include <cstdio>
#include <cstring>

#include "app/bench_probe.hpp"
#include "app/game.hpp"
#include "app/game_tour.hpp"
#include "app/screenshot.hpp"
#include "app/window_tour.hpp"

namespace {

bool is(const char* arg, const char* option) {
    return std::strcmp(arg, option) == 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool game_tour = argc >= 2 && is(argv[1], "--game-tour");
    const bool known = argc >= 2 && (is(argv[1], "--screenshot") || is(argv[1], "--window-tour") ||
                                     is(argv[1], "--bench") || game_tour);
    if (!known || argc < 3 || argc > (game_tour ? 4 : 3)) {
        std::fprintf(stderr, "usage: lodestone-smoke --screenshot PATH.png | --window-tour FOLDER"
                             " | --game-tour FOLDER [NAME] | --bench 1|attract\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    const QString only = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();
    int qt_argc = 1;
    lodestone::app::Game game(qt_argc, argv);
    if (!game.start()) return 1;
    if (is(argv[1], "--bench"))
        lodestone::app::start_bench_probe(game.platform(), game.machine(), game.driver(), target);
    else if (is(argv[1], "--screenshot"))
        lodestone::app::take_screenshot_when_shown(game.platform(), target);
    else if (game_tour)
        lodestone::app::take_game_tour(game.platform(), game.machine(), game.driver(),
                                       game.random(), target, only);
    else
        lodestone::app::take_window_tour(game.platform(), game.machine(), game.driver(), target);
    return game.run();
}
