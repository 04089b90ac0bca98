#include "apps/kaleidra/tools/engines/picture/stretch.h"

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

QImage blackWhite()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    return image;
}

TEST(Stretch, BoxWithoutPictureIsLeftAlone)
{
    picture::PictureBox box;
    box.Image = QImage(4, 4, QImage::Format_RGB32);
    box.Image.fill(Qt::red);
    const QImage before = box.Image;
    EXPECT_FALSE(SizePictureBox(box, true));
    EXPECT_EQ(box.Image, before);
}

TEST(Stretch, BothModes)
{
    for (bool smooth : {false, true}) {
        picture::PictureBox box;
        box.setPicture(blackWhite());
        box.Image = QImage(4, 1, QImage::Format_RGB32);
        ASSERT_TRUE(SizePictureBox(box, smooth));
        ASSERT_EQ(box.Image.size(), QSize(4, 1));
        EXPECT_EQ(box.Image.pixel(0, 0), qRgb(0, 0, 0)) << smooth;
        EXPECT_EQ(box.Image.pixel(3, 0), qRgb(255, 255, 255)) << smooth;
        const int inner = qRed(box.Image.pixel(1, 0));
        if (smooth)   // blended between the two
            EXPECT_TRUE(inner > 0 && inner < 255) << inner;
        else          // the nearest source pixel
            EXPECT_EQ(inner, 0);
        EXPECT_EQ(box.Picture, blackWhite());   // the stored picture is untouched
    }
}

TEST(Stretch, SameSizeIsAPlainCopyAndShrinkingLosesNothing)
{
    QImage source(8, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            source.setPixel(x, y, qRgb(x * 30, y * 40, (x ^ y) * 20));
    picture::PictureBox box;
    box.setPicture(source);
    ASSERT_TRUE(SizePictureBox(box, true));
    EXPECT_EQ(box.Image, source);
    box.Image = QImage(3, 2, QImage::Format_RGB32);
    ASSERT_TRUE(SizePictureBox(box, true));
    box.Image = QImage(16, 12, QImage::Format_RGB32);
    ASSERT_TRUE(SizePictureBox(box, true));
    EXPECT_EQ(box.Image, stretchPicture(source, 16, 12, true));
}

TEST(Stretch, EmptyBoxIsAnEmptyStretch)
{
    picture::PictureBox box;
    box.setPicture(blackWhite());
    box.Image = QImage();
    EXPECT_TRUE(SizePictureBox(box, false));
    EXPECT_TRUE(stretchPicture(blackWhite(), 0, 5, true).isNull());
}

} // namespace
} // namespace kaleidra
