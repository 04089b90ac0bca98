/*
 * Checks pixel storage and its helpers against values worked out by hand: row padding, the
 * conversion between images and buffers, the transfer between a picture box and a buffer, and a
 * few colour and number functions. Buffers are addressed by byte column and row with row 0 at the
 * bottom, so image row y is buffer row height - 1 - y. Each test builds its own objects.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "imaging/picture/picture_box.h"
#include "imaging/picture/pixel_buffer.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

TEST(PixelBuffer, RowsArePaddedToFourBytes)
{
    struct Case { int width, rowBytes; };
    // Three bytes a pixel, rounded up to a multiple of four: width 3 needs 9 bytes and gets 12,
    // width 4 fills 12 exactly, width 5 needs 15 and gets 16.
    constexpr Case kCases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}};
    for (const auto& c : kCases) {
        EXPECT_EQ(ScanLineBytes(c.width), c.rowBytes) << c.width;
        EXPECT_EQ(PixelBuffer::padded(c.width, 2).bytes.size(), static_cast<std::size_t>(2 * c.rowBytes));
    }
}

TEST(PixelBuffer, ImageRoundTripKeepsBottomUpBgrLayout)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(10, 20, 30));   // top-left
    image.setPixel(2, 1, qRgb(40, 50, 60));   // bottom-right
    image.setPixel(1, 0, qRgb(1, 2, 3));
    image.setPixel(0, 1, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(1, 1, qRgb(11, 12, 13));
    // All six colours differ, so a swapped row, column or channel shows. Image pixel (2, 1) lands
    // at byte 3 * 2 = 6 of row 0.
    const PixelBuffer b = bufferFromImage(image);
    ASSERT_EQ(b.rowBytes, 12);
    // Row 0 is the bottom line; a pixel is blue, green, red.
    EXPECT_EQ(b.at(6, 0), 60);
    EXPECT_EQ(b.at(7, 0), 50);
    EXPECT_EQ(b.at(8, 0), 40);
    EXPECT_EQ(b.at(0, 1), 30);
    EXPECT_EQ(b.at(2, 1), 10);
    EXPECT_EQ(test::firstDifference(imageFromBuffer(b), image), "");
    const BitmapInfoHeader h = headerFor(b);
    EXPECT_EQ(h.biSize, 40);
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 2);
    EXPECT_EQ(h.biBitCount, 24);
    // Two rows of 12 bytes: the size counts the padding, not just the 2 * 9 colour bytes.
    EXPECT_EQ(h.biSizeImage, 24);
}

TEST(PixelBuffer, PictureBoxTransfers)
{
    PictureBox box;
    PixelBuffer b;
    BitmapInfoHeader h;
    EXPECT_FALSE(PictureToPixelArray(box, b, h)) << "an empty box has no picture";

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(qRgb(9, 8, 7));
    box.setPicture(image);
    ASSERT_TRUE(PictureToPixelArray(box, b, h));
    // Row 1 is the top line of this two-row buffer, so blue 1, green 2, red 3 comes back as image
    // pixel (0, 0).
    test::setPixel(b, 0, 1, {1, 2, 3});
    ASSERT_TRUE(PixelArrayToPicture(box, b, h));
    EXPECT_EQ(box.Image.pixel(0, 0), qRgb(3, 2, 1)) << "drawn on the surface";
    EXPECT_EQ(box.Picture.pixel(0, 0), qRgb(9, 8, 7)) << "the stored picture is unchanged until committed";
    box.commitImage();
    EXPECT_EQ(box.Picture.pixel(0, 0), qRgb(3, 2, 1));
}

TEST(PixelBuffer, SplitRGBTakesColourApart)
{
    const SplitColour s = SplitRGB(51 + 34 * 256 + 17 * 65536);
    EXPECT_EQ(s.SplitRed, 51);
    EXPECT_EQ(s.SplitGreen, 34);
    EXPECT_EQ(s.SplitBlue, 17);
    const SplitColour none = SplitRGB(-1);
    EXPECT_EQ(none.SplitRed, -1);
    EXPECT_EQ(none.SplitGreen, 0);
    EXPECT_EQ(none.SplitBlue, 0);
}

TEST(PixelBuffer, PointAngleAndBessel)
{
    EXPECT_NEAR(PointAngle(1, -1), 3 * kPi / 4, 1e-9);
    EXPECT_EQ(PointAngle(0, 0), 0);
    // A zero second argument acts as 0.0001: 5 / 0.0001 = 50000, so the angle stays just short of
    // a right angle.
    EXPECT_NEAR(PointAngle(5, 0), std::atan(50000.0), 1e-12);
    EXPECT_NEAR(PointAngle(-1, 1), -kPi / 4, 1e-9);
    EXPECT_EQ(BesselJ1(0), 0);
    EXPECT_NEAR(BesselJ1(1), 0.4400505857, 1e-8);
    EXPECT_NEAR(BesselJ1(3.8317), 0, 1e-4);   // first zero
}

TEST(PixelBuffer, TranslateColorKeepsPlainColours)
{
    EXPECT_EQ(TranslateColor(0x123456), 0x123456);
    EXPECT_EQ(TranslateColor(static_cast<std::int32_t>(0x80000063u)), -1) << "unknown system colour";
    EXPECT_GE(TranslateColor(static_cast<std::int32_t>(0x8000000Fu)), 0) << "the button face resolves";
    std::int32_t v = 300;
    ClampByte(v);
    EXPECT_EQ(v, 255);
    v = -4;
    ClampByte(v);
    EXPECT_EQ(v, 0);
}

} // namespace
} // namespace picture
