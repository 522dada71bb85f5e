// Checks a screenshot of one of the game's windows:
//   screenshot_check [--sharp] PICTURE WIDTH HEIGHT MIN_COLOURS [X Y W H]
// The picture must exist, be exactly WIDTH x HEIGHT, hold at least MIN_COLOURS distinct
// colours, and, when a rectangle is given (the LED line), show lit red dots in it. With
// --sharp (a screenshot at twice the pixels) it must also show detail finer than the
// layouts' pixels: a board drawn from ordinary pictures enlarged has its pixels in
// uniform two-by-two blocks.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The share of the picture's two-by-two blocks whose four pixels are not all alike.
double fine_detail(const QImage& image) {
    int blocks = 0, detailed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            ++blocks;
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                ++detailed;
        }
    return blocks ? static_cast<double>(detailed) / blocks : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool sharp = argc > 1 && std::strcmp(argv[1], "--sharp") == 0;
    if (sharp) {
        --argc;
        ++argv;
    }
    if (argc != 5 && argc != 9) {
        std::fprintf(stderr, "usage: screenshot_check [--sharp] PICTURE WIDTH HEIGHT MIN_COLOURS"
                             " [X Y W H]\n");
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
    if (sharp) {
        // Measured on the main board: about 0.6 with the sharp pictures, 0.02 without them.
        constexpr double least_detail = 0.2;
        const double detail = fine_detail(image);
        if (detail < least_detail) {
            std::fprintf(stderr, "the picture is not sharp: %.3f of its 2x2 blocks show detail\n",
                         detail);
            return 1;
        }
        std::printf("%.3f of its 2x2 blocks show detail\n", detail);
    }
    std::printf("screenshot %dx%d with %d colours: ok\n", width, height,
                static_cast<int>(colours.size()));
    return 0;
}
