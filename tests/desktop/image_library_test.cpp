// The image library lists its folder at start and decodes a picture when it is first
// drawn or ahead of time on its worker; either way the painter gets the same picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "desktop/image_library.hpp"

using lodestone::desktop::ImageLibrary;

namespace {

class Pictures : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (int i = 0; i < 40; ++i) {
            QImage picture(10 + i, 5, QImage::Format_RGB32);
            picture.fill(QColor(i * 6, 0, 0));
            ASSERT_TRUE(picture.save(folder.filePath(QString("pic%1.png").arg(i))));
        }
        QFile broken(folder.filePath("Broken.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(Pictures, ListedAtStartDecodedOnFirstUse) {
    ImageLibrary images;
    EXPECT_EQ(images.load_folder(folder.path()), 41);
    EXPECT_EQ(images.decoded(), 0u);
    const QPixmap* picture = images.find("PIC3");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(13, 5));
    EXPECT_EQ(images.find("pic3"), picture); // decoded once, kept
    EXPECT_EQ(images.decoded(), 1u);
    EXPECT_EQ(images.find("broken"), nullptr); // drawn as a placeholder
    EXPECT_EQ(images.find("nosuchpicture"), nullptr);
}

TEST_F(Pictures, DecodedAheadWhileThePainterTakesThemTooEachIsRight) {
    std::vector<std::string> names{"broken", "nosuchpicture"};
    for (int i = 0; i < 40; ++i)
        names.push_back("pic" + std::to_string(i));
    for (int round = 0; round < 5; ++round) {
        ImageLibrary images;
        images.load_folder(folder.path());
        images.decode_ahead(names);
        // The painter asks for them from the far end while the worker works from the start.
        for (int i = 39; i >= 0; --i) {
            const QPixmap* picture = images.find("pic" + std::to_string(i));
            ASSERT_NE(picture, nullptr) << i;
            EXPECT_EQ(picture->width(), 10 + i);
            EXPECT_EQ(picture->toImage().pixelColor(0, 0).red(), i * 6);
        }
        EXPECT_EQ(images.find("broken"), nullptr);
    }
}

namespace {

// A picture in two densities: the ordinary one plain red, the sharp one a checkerboard of
// single pixels that only a drawing from the sharp file can show.
class TwoDensities : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QImage plain(4, 3, QImage::Format_RGB32);
        plain.fill(Qt::red);
        ASSERT_TRUE(plain.save(folder.filePath("lamp.png")));
        QImage sharp(8, 6, QImage::Format_RGB32);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                sharp.setPixelColor(x, y, (x + y) % 2 ? Qt::blue : Qt::green);
        ASSERT_TRUE(sharp.save(folder.filePath("lamp@2x.png")));
        // A sharp picture with no ordinary one is not a picture of the library.
        ASSERT_TRUE(sharp.save(folder.filePath("stray@2x.png")));
        // An unreadable sharp picture leaves the ordinary one to be drawn.
        ASSERT_TRUE(plain.save(folder.filePath("dim.png")));
        QFile broken(folder.filePath("dim@2x.png"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture at all");
    }

    // The picture drawn into a screen of that pixel ratio, in one piece or through the
    // part-only drawing that repaints use.
    static QImage drawn(const ImageLibrary& images, qreal ratio, bool part_only) {
        QImage screen(QSize(6, 4) * ratio, QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        screen.fill(Qt::black);
        QPainter painter(&screen);
        const QRect area(1, 1, 5, 3);
        if (part_only)
            images.draw(painter, area, "lamp", QRect(2, 1, 4, 3));
        else
            images.draw(painter, area, "lamp");
        return screen;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(TwoDensities, AHighDensityScreenDrawsTheSharpPictureAtTheBoardsSize) {
    ImageLibrary images(2);
    EXPECT_EQ(images.load_folder(folder.path()), 2);
    const QPixmap* dim = images.find("dim");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->size(), QSize(4, 3));
    const QPixmap* picture = images.find("lamp");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(8, 6));
    EXPECT_EQ(lodestone::desktop::board_size(*picture), QSize(4, 3));
    EXPECT_EQ(images.find("stray"), nullptr);
    for (const bool part_only : {false, true}) {
        const QImage screen = drawn(images, 2, part_only);
        // The board's pixel (2, 1) is screen pixels (4..5, 2..3): the checkerboard's first
        // two-by-two, pixel for pixel.
        EXPECT_EQ(screen.pixelColor(4, 2), QColor(Qt::green)) << part_only;
        EXPECT_EQ(screen.pixelColor(5, 2), QColor(Qt::blue)) << part_only;
        EXPECT_EQ(screen.pixelColor(4, 3), QColor(Qt::blue)) << part_only;
        // The picture ends with the board's column 4; the part-only drawing leaves column 1.
        EXPECT_EQ(screen.pixelColor(10, 2), QColor(Qt::black)) << part_only;
        EXPECT_EQ(screen.pixelColor(2, 2), part_only ? QColor(Qt::black) : QColor(Qt::green));
    }
}

TEST_F(TwoDensities, AnOrdinaryScreenDrawsTheOrdinaryPicture) {
    ImageLibrary images(1);
    images.load_folder(folder.path());
    images.decode_ahead({"lamp"});
    const QPixmap* picture = images.find("lamp");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(4, 3));
    const QImage screen = drawn(images, 1, false);
    EXPECT_EQ(screen.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(5, 1), QColor(Qt::black));
}
