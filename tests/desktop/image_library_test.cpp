// The image library lists its folder at start and decodes a picture when it is first
// drawn or ahead of time on its worker; either way the painter gets the same picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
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
