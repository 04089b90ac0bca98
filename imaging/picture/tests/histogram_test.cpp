/*
 * Checks cHistogram on small synthetic pictures whose levels can be worked out by hand. Each test
 * fills a PixelBuffer, lets EqualizeHisto or StretchHisto rewrite it in place or BuildHistogram
 * count it, and then compares single pixels or counts. Bytes lie blue, green, red, so channels 0,
 * 1 and 2 select them in that order, and 3 selects the mean of the three.
 */
#include <gtest/gtest.h>

#include "imaging/picture/histogram.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

using test::Bgr;
using test::pixel;

TEST(EqualizeHisto, OneMeanLevelSplitsBytesAtThatLevel)
{
    PixelBuffer p = test::flat(5, 3, 90, 100, 110);   // mean 100 everywhere
    cHistogram h;
    h.EqualizeHisto(p, 3);
    // All 15 pixels have mean 100, so the cumulative share is 0 below level 100 and full from
    // there on: 90 maps to 0, while 100 and 110 map to 255.
    EXPECT_EQ(pixel(p, 4, 2), (Bgr{0, 255, 255}));
}

TEST(EqualizeHisto, FourEqualLevelsSpreadWithHalvesToEven)
{
    const int levels[4] = {0, 85, 170, 255};
    PixelBuffer p = test::grey(4, 2, [&](int x, int) { return levels[x]; });
    cHistogram h;
    h.EqualizeHisto(p, 1);
    // cum * 255 / total: 63.75, 127.5, 191.25, 255
    EXPECT_EQ(pixel(p, 0, 0).g, 64);
    // Exactly 127.5, where rounding half to even gives 128; truncation would give 127.
    EXPECT_EQ(pixel(p, 1, 0).g, 128);
    EXPECT_EQ(pixel(p, 2, 1).g, 191);
    EXPECT_EQ(pixel(p, 3, 1).b, 255);
}

TEST(StretchHisto, SpreadsClipPointsOverTheFullRange)
{
    PixelBuffer p = test::grey(4, 4, [](int x, int) { return x < 2 ? 50 : 150; });
    cHistogram h;
    float factor = 1;
    h.StretchHisto(p, 10, factor, 1);
    EXPECT_EQ(pixel(p, 0, 0).g, 0);
    EXPECT_EQ(pixel(p, 3, 3).r, 255);
}

TEST(StretchHisto, DeltaZeroOnlyShiftsByTheLowestLevel)
{
    PixelBuffer p = test::grey(4, 2, [](int x, int) { return x < 2 ? 50 : 150; });
    cHistogram h;
    float factor = 1;
    h.StretchHisto(p, 0, factor, 1);
    EXPECT_EQ(pixel(p, 0, 0).g, 0);
    // 150 - 50 = 100: the gap between the levels is kept, where a real stretch would have made it
    // 255.
    EXPECT_EQ(pixel(p, 3, 1).g, 100);
}

TEST(StretchHisto, FactorOutsideZeroToOneBecomesOne)
{
    for (float given : {1.5f, -0.2f}) {
        PixelBuffer p = test::grey(2, 2, [](int x, int) { return x ? 200 : 20; });
        cHistogram h;
        float factor = given;
        h.StretchHisto(p, 0, factor, 0);
        // The factor is passed by reference, so the corrected value is visible to the caller.
        EXPECT_EQ(factor, 1.0f) << given;
    }
}

TEST(StretchHisto, ConstantChannelIsLeftUnchanged)
{
    // Red killed (0 everywhere), blue constant at 77, green varying.
    PixelBuffer p = PixelBuffer::padded(6, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            test::setPixel(p, x, y, {77, 30 * x, 0});
    const PixelBuffer before = p;
    cHistogram h;
    // Neither channel has a spread between its lowest and highest level, so there is no range to
    // divide by, and the whole buffer must stay equal byte for byte.
    for (int channel : {2, 0}) {
        for (int delta : {0, 5, 50}) {
            float factor = 1;
            h.StretchHisto(p, delta, factor, channel);
            EXPECT_EQ(p.bytes, before.bytes) << "channel " << channel << " delta " << delta;
        }
    }
    float factor = 1;
    h.StretchHisto(p, 5, factor, 1);
    EXPECT_NE(p.bytes, before.bytes) << "a channel with a range still stretches";
}

TEST(Histogram, LevelsChannelsAndByteMode)
{
    PixelBuffer p = PixelBuffer::padded(3, 1);
    test::setPixel(p, 0, 0, {10, 20, 31});
    test::setPixel(p, 1, 0, {0, 0, 0});
    test::setPixel(p, 2, 0, {255, 1, 2});
    cHistogram h;
    cHistogram::Histogram counts;
    EXPECT_EQ(h.BuildHistogram(p, counts, 3), 3) << "pixels only, not padding";
    EXPECT_EQ(counts[20], 1);   // (10 + 20 + 31) / 3 = 20.33
    EXPECT_EQ(counts[86], 1);   // 258 / 3
    EXPECT_EQ(counts[0], 1);
    // Channel 4 counts the largest of the three bytes: 31 for the first pixel and 255 for the
    // last.
    h.BuildHistogram(p, counts, 4);
    EXPECT_EQ(counts[255], 1);
    EXPECT_EQ(counts[31], 1);
    h.BuildHistogram(p, counts, 9);
    EXPECT_EQ(counts[0], 3) << "an unknown channel counts every pixel at 0";
    h.setBPP(3);
    // Three pixels take 9 bytes, padded to a line of 12, and in this mode the padding is counted
    // too.
    EXPECT_EQ(h.BuildHistogram(p, counts, 0), 12) << "every byte of the buffer";
    EXPECT_EQ(cHistogram::HistogramLevel(counts, 0, 0), 0);
}

TEST(Histogram, EmptyPictureIsLeftAlone)
{
    PixelBuffer p;
    cHistogram h;
    float f = 1;
    h.StretchHisto(p, 5, f, 3);
    h.EqualizeHisto(p, 3);
    EXPECT_TRUE(p.empty());
}

} // namespace
} // namespace picture
