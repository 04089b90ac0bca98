/*
 * Runs the colour operations of cImgProcess on small flat buffers and compares single pixels with
 * values worked out by hand. Operations that take their amount from a parameter text get it from a
 * HeadlessHost, which must hold the text before the run; the host also records the caption of the
 * run. Random numbers are replaced by a fixed list, and the palette tests call PreparePalette
 * before they look up a colour.
 */
#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

using test::Bgr;
using test::pixel;

TEST(AdjustmentTables, NeutralAndExtremeAmounts)
{
    // An amount of 50 must map all 256 values to themselves; 0 and 100 are the two ends of the
    // scale.
    cImgProcess ip;
    for (int v = 0; v < 256; ++v) {
        ASSERT_EQ(ip.BrightnessTable(v, 50), v);
        ASSERT_EQ(ip.ContrastTable(v, 50), v);
        ASSERT_EQ(ip.GammaTable(v, 50), v);
    }
    EXPECT_EQ(ip.BrightnessTable(200, 0), 73);
    EXPECT_EQ(ip.BrightnessTable(200, 100), 255);
    EXPECT_EQ(ip.GammaTable(128, 0), 0);
    EXPECT_EQ(ip.GammaTable(128, 100), 238);
    EXPECT_EQ(ip.ContrastTable(200, 0), 164);   // 200 - 50 * 73 / 101
    EXPECT_EQ(ip.ContrastTable(200, 100), 255);
    // 127 is the middle that contrast works around: the 73 in the sum above is 200 - 127, and at
    // 127 that distance is 0.
    EXPECT_EQ(ip.ContrastTable(127, 100), 127);
}

TEST(ChangeBrightness, ChannelChoice)
{
    struct Case { std::int16_t clrIdx; Bgr expected; };
    // Bgr lists blue, green, red, so index 1 changes red, 2 green, 3 blue and 0 all three. 73 is
    // BrightnessTable(200, 0), checked above.
    constexpr Case kCases[] = {{0, {73, 73, 73}}, {1, {200, 200, 73}}, {2, {200, 73, 200}}, {3, {73, 200, 200}}};
    for (const auto& c : kCases) {
        HeadlessHost host;
        cImgProcess ip(&host);
        PixelBuffer p = test::flat(4, 2, 200, 200, 200);
        ip.ChangeBrightness(p, 0, c.clrIdx);
        EXPECT_EQ(pixel(p, 3, 1), c.expected) << c.clrIdx;
        EXPECT_EQ(host.runs().at(0).caption, "Brightness...");
    }
}

TEST(ChangeBrightness, OutOfRangeArgumentsAreSafe)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(2, 2, 200, 200, 200);
    ip.ChangeContrast(p, 5, 7);   // no such channel: nothing
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{200, 200, 200}));
    // Starts from the 200s that the refused contrast call left behind; had that call changed them,
    // the comparison with GammaTable(200, 100) would fail.
    ip.ChangeGamma(p, 150, 0);    // taken as 100
    EXPECT_EQ(pixel(p, 0, 0).g, ip.GammaTable(200, 100));
}

TEST(GrayScale, WeightsAndEveryColumn)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(4, 1, 0, 0, 0);   // no padding in a 4-pixel row
    test::setPixel(p, 0, 0, {0, 0, 255});        // pure red
    test::setPixel(p, 1, 0, {255, 0, 0});        // pure blue
    test::setPixel(p, 3, 0, {0, 255, 0});        // pure green in the last column
    ip.GrayScale(p);
    // The grays for pure red, blue and green are 18, 57 and 180 and add up to 255. Red and blue
    // differ, so reading the bytes in the wrong order would show.
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{18, 18, 18}));
    EXPECT_EQ(pixel(p, 1, 0), (Bgr{57, 57, 57}));
    EXPECT_EQ(pixel(p, 3, 0), (Bgr{180, 180, 180})) << "the rightmost column is converted too";
}

TEST(BlackWhite, MidGrayDithers)
{
    HeadlessHost host;
    cImgProcess ip(&host);
    PixelBuffer p = test::flat(6, 4, 128, 128, 128);
    ip.BlackWhite(p);
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{0, 0, 0})) << "128 is not above 128";
    // 128 turns black and leaves an error of 128; 7/16 of it, 56, goes to the right, and 128 + 56
    // = 184 is above 128.
    EXPECT_EQ(pixel(p, 1, 0), (Bgr{255, 255, 255})) << "it passed 56 to its right";
    int white = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const Bgr c = pixel(p, x, y);
            ASSERT_TRUE(c == (Bgr{0, 0, 0}) || c == (Bgr{255, 255, 255}));
            white += c.g == 255;
        }
    // The exact pattern is left open. Of the 24 pixels 5 to 19 must be white, which rules out a
    // nearly uniform result.
    EXPECT_GT(white, 4);
    EXPECT_LT(white, 20);
    EXPECT_EQ(host.runs().back().caption, "Black and White...");
}

TEST(Negative, InvertsEveryPixel)
{
    cImgProcess ip;
    PixelBuffer p = test::flat(4, 2, 10, 20, 30);
    ip.Negative(p);
    // 255 - 10, 255 - 20 and 255 - 30, each in its own channel.
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{245, 235, 225}));
    EXPECT_EQ(pixel(p, 3, 1), (Bgr{245, 235, 225})) << "the rightmost column too";
}

TEST(Colourise, HueFromTheParameterText)
{
    HeadlessHost host;
    host.setParameterText("40");   // hue 2: green
    cImgProcess ip(&host);
    PixelBuffer p = test::flat(2, 2, 128, 128, 128);
    ip.Colourise(p);
    const Bgr c = pixel(p, 1, 1);
    // 192 and 64 lie 64 to either side of the old gray, so their middle stays at 128. The
    // tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(c.g, 192, 1) << "a gray pixel takes on colour";
    EXPECT_NEAR(c.r, 64, 1);
    EXPECT_NEAR(c.b, 64, 1);
}

TEST(Fade, AmountFromTheParameterText)
{
    struct Case { const char* text; int from, to; };
    // A value loses value * amount / 255: 51 takes 100 to 100 - 20 = 80. Empty text and -9 act as
    // 0, and 400 acts as 255, its leading blank being accepted.
    constexpr Case kCases[] = {{"", 200, 200}, {"51", 255, 204}, {"51", 100, 80}, {"255", 200, 0}, {" 400", 90, 0}, {"-9", 90, 90}};
    for (const auto& c : kCases) {
        HeadlessHost host;
        host.setParameterText(c.text);
        cImgProcess ip(&host);
        PixelBuffer p = test::flat(3, 1, static_cast<std::uint8_t>(c.from), static_cast<std::uint8_t>(c.from),
                                   static_cast<std::uint8_t>(c.from));
        ip.Fade(p);
        EXPECT_EQ(pixel(p, 2, 0).r, c.to) << '"' << c.text << "\" on " << c.from;
    }
}

TEST(AddNoise, PercentDecidesWhichPixelsChange)
{
    cImgProcess ip;
    std::vector<double> draws{0.5, 0.0, 1.0, 0.25};   // u for the pixel, then u' for its bytes
    std::size_t n = 0;
    // The function refers to n and draws themselves, so setting n back later takes effect, and
    // both must outlive the calls. A single pixel uses the four numbers in order.
    ip.setRandom([&] { return draws[n++ % draws.size()]; });
    PixelBuffer p = test::flat(1, 1, 100, 100, 100);
    ip.AddNoise(p, 40);   // 40 < 50: the pixel changes; A = 51, H = 25
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{75, 126, 88}));   // 100 - 25 + {0, 51, 12.75}
    // Back to the first draw, so the second run meets the same 0.5 and only the percentage
    // differs.
    n = 0;
    PixelBuffer q = test::flat(1, 1, 100, 100, 100);
    ip.AddNoise(q, 50);   // 50 >= 50: unchanged
    EXPECT_EQ(pixel(q, 0, 0), (Bgr{100, 100, 100}));
}

TEST(ReducedPalette, CubeAndNearestEntry)
{
    PreparePalette();
    ASSERT_TRUE(PaletteReady);
    EXPECT_EQ(NearestPaletteIndex(255, 255, 255), 125);
    EXPECT_EQ(NearestPaletteIndex(0, 0, 0), 1);
    // Indices count from 1, black being 1 and white 125, hence the - 1 for the array. 100 is 28
    // away from 128, 30 is 30 away from 0 and 200 is 8 away from 192.
    const PaletteEntry e = ReducedPalette[static_cast<std::size_t>(NearestPaletteIndex(100, 30, 200) - 1)];
    EXPECT_EQ(e.red, 128);
    EXPECT_EQ(e.green, 0);
    EXPECT_EQ(e.blue, 192);
}

TEST(ReduceColors, NearestColoursWithAndWithoutDiffusion)
{
    PreparePalette();
    cImgProcess ip;
    PixelBuffer p = test::flat(4, 2, 200, 30, 100);
    ip.ReduceColors(p, false);
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{192, 0, 128}));
    EXPECT_EQ(pixel(p, 3, 1), (Bgr{192, 0, 128})) << "the last column is reduced, not blackened";

    PixelBuffer g = test::flat(8, 8, 100, 100, 100);
    ip.ReduceColors(g, true);
    int sum = 0;
    bool mixed = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            sum += pixel(g, x, y).g;
            mixed |= pixel(g, x, y).g != pixel(g, 0, 0).g;
        }
    EXPECT_TRUE(mixed) << "the error spreads into neighbours";
    // Plain nearest colours would turn 100 into a flat 128, which is 28 off and outside the
    // tolerance; spreading the error has to bring the average closer.
    EXPECT_NEAR(sum / 64.0, 100, 25);
}

} // namespace
} // namespace picture
