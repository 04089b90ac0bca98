#include "apps/kaleidra/tools/engines/picture/stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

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

// Random colours, with the extremes of each channel and an alpha byte that is
// not opaque in places, as a picture made from raw bytes may hold.
QImage randomPicture(int width, int height, std::uint32_t seed)
{
    std::mt19937 draw(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = draw();
            line[x] = (v % 7 == 0) ? (v & 0xFF000000u ? 0xFFFFFFFFu : 0xFF000000u) : v;
        }
    }
    return image;
}

// What smooth stretching gave before it had a path of its own for halving:
// Qt's smooth scaling of the RGB32 picture.
QImage qtSmooth(const QImage& source, int width, int height)
{
    return source.convertToFormat(QImage::Format_RGB32)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(Stretch, SmoothStretchGivesQtsPixelsAtTheResizeWindowsSizes)
{
    struct Case { int width, height; };
    // Even and odd sides, narrow strips and rows shorter than a vector step.
    constexpr Case kSources[] = {{2, 2}, {4, 2}, {2, 6}, {6, 4}, {10, 6}, {16, 16}, {34, 18}, {64, 50},
                                 {7, 5}, {9, 8}, {33, 17}, {1, 1}, {1, 4}, {1200, 960}};
    for (const Case& c : kSources) {
        const QImage source = randomPicture(c.width, c.height, static_cast<std::uint32_t>(c.width * 131 + c.height));
        // The window's 1/2 rounds an odd half to even; x 2 and the fixed sizes.
        const int halfW = std::max(1, static_cast<int>(std::nearbyint(c.width / 2.0)));
        const int halfH = std::max(1, static_cast<int>(std::nearbyint(c.height / 2.0)));
        const Case targets[] = {{halfW, halfH}, {c.width / 2 > 0 ? c.width / 2 : 1, c.height}, {2 * c.width, 2 * c.height},
                                {600, 480}, {800, 600}, {1024, 768}, {c.width, c.height}};
        for (const Case& t : targets)
            EXPECT_EQ(stretchPicture(source, t.width, t.height, true), qtSmooth(source, t.width, t.height))
                << c.width << "x" << c.height << " to " << t.width << "x" << t.height;
    }
}

TEST(Stretch, HalvingTakesTheMeanOfEachTwoByTwoRoundedDown)
{
    QImage source(4, 2, QImage::Format_RGB32);
    const QRgb block[2][4] = {{qRgb(0, 255, 1), qRgb(1, 255, 2), qRgb(10, 20, 30), qRgb(10, 20, 30)},
                              {qRgb(0, 255, 1), qRgb(2, 254, 3), qRgb(10, 20, 30), qRgb(13, 23, 33)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            source.setPixel(x, y, block[y][x]);
    const QImage half = stretchPicture(source, 2, 1, true);
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(0, 0), qRgb(0, 254, 1));   // 3/4, 1019/4 and 7/4 rounded down
    EXPECT_EQ(half.pixel(1, 0), qRgb(10, 20, 30));  // 43/4, 83/4, 123/4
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
