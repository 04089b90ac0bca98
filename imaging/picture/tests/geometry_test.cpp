#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

using test::Bgr;
using test::pixel;

// Pixel (x, row) numbered 10 * row + x + 1 in all three bytes.
PixelBuffer numbered(int w, int h)
{
    return test::grey(w, h, [](int x, int y) { return 10 * y + x + 1; });
}

TEST(Melt, LargerValuesSinkOneRow)
{
    cImgProcess ip;
    PixelBuffer p = test::grey(3, 2, [](int, int y) { return y == 0 ? 0 : 255; });
    ip.Melt(p);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(pixel(p, x, 0).g, 255) << x;
        EXPECT_EQ(pixel(p, x, 1).g, 0) << x;
    }
    PixelBuffer three = test::grey(1, 3, [](int, int y) { return y == 2 ? 200 : 0; });
    ip.Melt(three);
    EXPECT_EQ(pixel(three, 0, 2).g, 200) << "an unpaired top row stays";
}

TEST(Relief, FlatPictureBecomesMidGray)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(5, 4, 30, 60, 90);
    ip.Relief(p);
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{128, 128, 128}));
    EXPECT_EQ(pixel(p, 2, 1), (Bgr{128, 128, 128}));
    EXPECT_EQ(pixel(p, 3, 0), (Bgr{30, 60, 90})) << "no pixel two columns to the right";
    EXPECT_EQ(pixel(p, 0, 2), (Bgr{30, 60, 90})) << "no pixel two rows up";
}

TEST(Relief, BorrowRunsAcrossBytes)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(3, 3, 0, 0, 0);
    test::setPixel(p, 2, 2, {1, 0, 0});   // value 1
    ip.Relief(p);
    // 0 - 1 + 0x808080 = 0x80807F
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{0x7F, 0x80, 0x80}));
}

TEST(Pixelize, BlocksTakeTheMeanOfTheirLastColumn)
{
    HeadlessHost host;   // empty parameter text: blocks of 3
    cImgProcess ip(&host);
    PixelBuffer p = numbered(7, 7);
    ip.Pixelize(p, 0);
    // Block (0..2, 0..2): last column x = 2, values 3, 13, 23: mean 13.
    EXPECT_EQ(pixel(p, 0, 0).g, 13);
    EXPECT_EQ(pixel(p, 1, 2).g, 13);
    // Block (3..5, 3..5): column 5, values 36, 46, 56.
    EXPECT_EQ(pixel(p, 3, 3).g, 46);
    EXPECT_EQ(pixel(p, 6, 0).g, 7) << "beyond the last whole block nothing changes";
    EXPECT_EQ(pixel(p, 0, 6).g, 61);
    EXPECT_EQ(host.runs().at(0).caption, "Pixalize...");

    host.setParameterText("2");
    PixelBuffer q = numbered(4, 2);
    ip.Pixelize(q, 9);
    EXPECT_EQ(pixel(q, 0, 0).g, 7);   // column 1: (2 + 12) / 2
}

TEST(Rotate, QuarterTurnsReshapeTheBuffer)
{
    cImgProcess ip;
    PixelBuffer p = numbered(2, 3);   // rows of 8 bytes
    ip.Rotate(p, 1);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.rowBytes, 12);
    // Clockwise: new (column j, row i) = old (column C - 1 - i, row j), C = 2.
    EXPECT_EQ(pixel(p, 0, 0).g, 2);
    EXPECT_EQ(pixel(p, 2, 0).g, 22);
    EXPECT_EQ(pixel(p, 0, 1).g, 1);

    PixelBuffer q = numbered(2, 3);
    ip.Rotate(q, 0);
    // Counter-clockwise: new (column N - 1 - i, row j) = old (column j, row i), N = 3.
    EXPECT_EQ(pixel(q, 2, 0).g, 1);
    EXPECT_EQ(pixel(q, 0, 0).g, 21);
    EXPECT_EQ(pixel(q, 0, 1).g, 22);

    PixelBuffer wide = numbered(3, 2);
    ip.Rotate(wide, 1);
    EXPECT_EQ(wide.height, 3) << "three columns give three rows, not four";
    PixelBuffer back = wide;
    ip.Rotate(back, 0);
    EXPECT_EQ(back.bytes, numbered(3, 2).bytes);
}

TEST(Flip, MirrorsEveryColumnAndRow)
{
    cImgProcess ip;
    PixelBuffer p = numbered(4, 2);
    ip.Flip(p, 1);
    EXPECT_EQ(pixel(p, 0, 0).g, 4);
    EXPECT_EQ(pixel(p, 3, 0).g, 1) << "the rightmost column mirrors too";
    EXPECT_EQ(pixel(p, 1, 1).g, 13);
    PixelBuffer q = numbered(3, 2);
    ip.Flip(q, 0);
    EXPECT_EQ(pixel(q, 0, 0).g, 11) << "two rows change places";
    EXPECT_EQ(pixel(q, 2, 1).g, 3);
}

TEST(RadialWarps, OutsideTheRadiusTakesTheBackground)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(9, 9, 50, 60, 70);
    std::int32_t colour = 0x0000FF;   // red
    ip.Caricature(p, 2, colour);
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{255, 0, 0})) << "the colour's red byte lands in the first byte";
    EXPECT_EQ(pixel(p, 4, 4), (Bgr{50, 60, 70}));

    PixelBuffer f = numbered(9, 9);
    std::int32_t black = 0;
    ip.FishEye(f, 0, black);
    EXPECT_EQ(pixel(f, 4, 4).g, 45) << "the centre stays";
    // The automatic radius (6) covers the corner (5.66 away), which samples
    // the mirrored corner (8, 0): r^2 / rMax = 5.33 along 45 degrees.
    EXPECT_EQ(pixel(f, 0, 0).g, 9);

    PixelBuffer s = numbered(9, 9);
    ip.Swirle(s, 0, 0, 0);
    EXPECT_EQ(pixel(s, 4, 4).g, 45);
}

TEST(RadialWarps, MirrorLeftToRight)
{
    cImgProcess ip;
    PixelBuffer p = numbered(9, 9);
    std::int32_t black = 0;
    ip.Caricature(p, 100, black);   // m = sqrt(100 r): far pixels sample near the edge
    // The disc is shown mirrored left to right: a pixel left of the centre
    // samples the right side.
    EXPECT_GT(pixel(p, 3, 4).g, 45);
    EXPECT_LT(pixel(p, 5, 4).g, 45);
}

TEST(Resample, SameSizeIsIdentityAndScalingInterpolates)
{
    cImgProcess ip;
    PixelBuffer p = numbered(5, 3);
    const PixelBuffer before = p;
    ip.Resample(5, 3, p);
    EXPECT_EQ(p.bytes, before.bytes);

    PixelBuffer two = test::grey(2, 1, [](int x, int) { return x ? 100 : 0; });
    ip.Resample(4, 1, two);
    EXPECT_EQ(two.width, 4);
    EXPECT_EQ(two.rowBytes, 12);
    EXPECT_EQ(pixel(two, 0, 0).g, 0);
    EXPECT_EQ(pixel(two, 1, 0).g, 50);
    EXPECT_EQ(pixel(two, 2, 0).g, 100);
    EXPECT_EQ(pixel(two, 3, 0).g, 100) << "the right edge repeats, never reads past the row";

    PixelBuffer small = numbered(2, 2);
    ip.Resample(0, 5, small);
    EXPECT_EQ(small.width, 2) << "no size, no change";
}

// Sizes whose columns (or rows, or both) fall on source ones, and sizes
// whose fall between, give the bytes of the two-way blend worked out for
// every pixel: the source rows and columns either side, each weighted by
// how near it is, rounded half to even after each blend.
TEST(Resample, WholeRatiosGiveTheBlendOfEveryPixel)
{
    constexpr int W = 60, H = 36;
    std::mt19937 random(7);
    PixelBuffer source = PixelBuffer::padded(W, H);
    for (auto& b : source.bytes)
        b = static_cast<std::uint8_t>(random());
    auto blend = [&](int w, int h) {
        PixelBuffer out = PixelBuffer::padded(w, h);
        const double xr = static_cast<double>(W) / w, yr = static_cast<double>(H) / h;
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < w; ++j) {
                const double sx = j * xr, sy = i * yr;
                const int x0 = std::min(static_cast<int>(std::floor(sx)), W - 1), x1 = std::min(x0 + 1, W - 1);
                const int y0 = std::min(static_cast<int>(std::floor(sy)), H - 1), y1 = std::min(y0 + 1, H - 1);
                const double fx = sx - x0, fy = sy - y0;
                for (int c = 0; c < 3; ++c) {
                    auto at = [&](int x, int y) { return source.at(3 * x + c, y); };
                    const double left = std::nearbyint((1 - fy) * at(x0, y0) + fy * at(x0, y1));
                    const double right = std::nearbyint((1 - fy) * at(x1, y0) + fy * at(x1, y1));
                    const double v = std::nearbyint((1 - fx) * left + fx * right);
                    out.at(3 * j + c, i) = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
                }
            }
        return out;
    };
    struct Size { int w, h; };
    for (const Size s : {Size{30, 18}, Size{60, 12}, Size{20, 36}, Size{30, 25}, Size{120, 18}, Size{45, 72}, Size{60, 36}}) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        PixelBuffer got = source;
        cImgProcess().Resample(s.w, s.h, got);
        ASSERT_EQ(got.width, s.w);
        ASSERT_EQ(got.height, s.h);
        EXPECT_EQ(got.bytes, blend(s.w, s.h).bytes);
    }
}

TEST(BathRoom, BlockWidthComesFromTheParameterAndIsBounded)
{
    HeadlessHost host;
    cImgProcess ip(&host);
    auto make = [] { return test::grey(40, 2, [](int x, int) { return x; }); };   // 120 bytes a row
    for (const char* text : {"", "0.1", "-3"}) {
        host.setParameterText(text);
        PixelBuffer p = make();
        ip.BathRoom(p);   // must return: a block below one byte never advances
        EXPECT_EQ(p.bytes, make().bytes) << '"' << text << '"';
    }
    host.setParameterText("1");   // s = 4
    PixelBuffer p = make();
    const PixelBuffer src = make();
    ip.BathRoom(p);
    // Bytes 52..55 come from 56..59 (52 - 48 + 52).
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p.at(52 + i, 1), src.at(56 + i, 1)) << i;
    EXPECT_EQ(p.at(10, 0), src.at(10, 0)) << "the first 48 bytes stay";

    host.setParameterText("100000");
    PixelBuffer wide = make();
    ip.BathRoom(wide);   // one block up to the row's end, no read past it
    EXPECT_EQ(wide.at(0, 0), src.at(0, 0));
}

} // namespace
} // namespace picture
