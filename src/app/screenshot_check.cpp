// Checks a screenshot of one of the game's windows:
//   screenshot_check PICTURE WIDTH HEIGHT MIN_COLOURS [X Y W H]
// The picture must exist, be exactly WIDTH x HEIGHT, hold at least MIN_COLOURS distinct
// colours, and, when a rectangle is given (the LED line), show lit red dots in it.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 5 && argc != 9) {
        std::fprintf(stderr,
                     "usage: screenshot_check PICTURE WIDTH HEIGHT MIN_COLOURS [X Y W H]\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "no picture at %s\n", argv[1]);
        return 1;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    // A size of 0 x 0 checks no size: only that the picture is far from blank.
    if ((width || height) && (image.width() != width || image.height() != height)) {
        std::fprintf(stderr, "picture is %dx%d, the board is %dx%d\n", image.width(),
                     image.height(), width, height);
        return 1;
    }
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    const int wanted = std::atoi(argv[4]);
    if (colours.size() < wanted) {
        std::fprintf(stderr, "only %d colours in the picture (at least %d expected)\n",
                     static_cast<int>(colours.size()), wanted);
        return 1;
    }
    if (argc == 9) {
        // The money line in the LED's red before any option: bright red dots.
        const QRect led(std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]),
                        std::atoi(argv[8]));
        int lit = 0;
        for (int y = led.top(); y <= led.bottom(); ++y)
            for (int x = led.left(); x <= led.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++lit;
            }
        if (lit < 100) {
            std::fprintf(stderr, "the LED line shows no lit dots (%d red pixels)\n", lit);
            return 1;
        }
    }
    std::printf("screenshot %dx%d with %d colours: ok\n", width, height,
                static_cast<int>(colours.size()));
    return 0;
}
