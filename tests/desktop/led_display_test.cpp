#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "desktop/colour.hpp"
#include "desktop/led_display.hpp"

using namespace lodestone::desktop;

namespace {

// The main board's LED line.
constexpr int led_width = 442, led_height = 27;

QImage draw(const LedLook& look) {
    QImage image(led_width, led_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    LedDisplay::paint(painter, image.rect(), look);
    return image;
}

// How many pixels of a cell (of 28 across) are close to the colour.
int pixels_like(const QImage& image, int cell, const QColor& colour) {
    const double cell_w = static_cast<double>(led_width) / 28;
    int count = 0;
    for (int x = static_cast<int>(cell * cell_w); x < static_cast<int>((cell + 1) * cell_w); ++x)
        for (int y = 0; y < led_height; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 30 &&
                std::abs(c.green() - colour.green()) < 30 &&
                std::abs(c.blue() - colour.blue()) < 30)
                ++count;
        }
    return count;
}

} // namespace

TEST(LedDisplay, ColoursAreBlueGreenRedFromTheHighByte) {
    EXPECT_EQ(to_qcolor(0x0000FF), QColor(255, 0, 0));     // Red LED
    EXPECT_EQ(to_qcolor(0xFFFF00), QColor(0, 255, 255));   // Blue LED: cyan blue
    EXPECT_EQ(to_qcolor(0x80FF80), QColor(128, 255, 128)); // Green LED
    EXPECT_EQ(to_qcolor(0x800000), QColor(0, 0, 128));     // the reels' dark blue
}

TEST(LedDisplay, TheMoneyLineStandsInItsCellsFromTheLeft) {
    // One space, 0.00, sixteen spaces, 5.00: 25 characters in 28 cells.
    const QImage image = draw({" 0.00                5.00", Qt::red, false});
    EXPECT_EQ(pixels_like(image, 0, Qt::red), 0);   // the leading space
    EXPECT_GT(pixels_like(image, 1, Qt::red), 10);  // 0
    EXPECT_GT(pixels_like(image, 2, Qt::red), 0);   // .
    EXPECT_EQ(pixels_like(image, 10, Qt::red), 0);  // a space of the gap
    EXPECT_GT(pixels_like(image, 24, Qt::red), 10); // the last 0 of 5.00
    EXPECT_EQ(pixels_like(image, 25, Qt::red), 0);  // beyond the text
    EXPECT_EQ(pixels_like(image, 27, Qt::red), 0);
}

TEST(LedDisplay, TwentyEightCharactersFitTheMainBoardsLine) {
    const QImage image = draw({QString(28, '8'), QColor(0, 255, 255), false});
    for (int cell : {0, 13, 27})
        EXPECT_GT(pixels_like(image, cell, QColor(0, 255, 255)), 10);
}

TEST(LedDisplay, ThePoundSignLights) {
    const QImage image = draw({QString::fromUtf8("£5"), Qt::red, false});
    EXPECT_GT(pixels_like(image, 0, Qt::red), 10);
}

TEST(LedDisplay, TheFlagInvertsThePanel) {
    const QImage plain = draw({"8", Qt::red, false});
    const QImage inverted = draw({"8", Qt::red, true});
    EXPECT_EQ(plain.pixelColor(led_width - 1, 0), QColor(Qt::black));
    EXPECT_NE(inverted.pixelColor(led_width - 1, 0), QColor(Qt::black));
    EXPECT_GT(pixels_like(inverted, 0, Qt::black), 10); // the 8 in dark dots
}

TEST(LedDisplay, TheLineOnScreenIsTheLineAsDrawnDotByDot) {
    // The widget paints from pictures of its cells kept from earlier paints; a scroll, a
    // flash and a new colour must still come out exactly as drawing every dot would.
    LedDisplay line;
    line.resize(led_width, led_height);
    const LedLook looks[] = {
        {" 0.00                5.00", Qt::red, false},
        {"0.00                5.00 ", Qt::red, false}, // scrolled one cell
        {" 0.00                5.00", Qt::red, false}, // and back: every cell kept
        {" 0.00                5.00", Qt::red, true},  // flashed
        {"* REEL SKILL *", to_qcolor(0xFFFF00), false},
        {"A LINE LONGER THAN TWENTY-EIGHT CELLS", Qt::green, false},
    };
    for (const LedLook& look : looks) {
        line.set_look(look);
        QImage shown(led_width, led_height, QImage::Format_RGB32);
        shown.fill(Qt::white);
        line.render(&shown);
        EXPECT_TRUE(shown == draw(look)) << look.text.toStdString();
    }
}
