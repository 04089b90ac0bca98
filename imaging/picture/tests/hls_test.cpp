/*
 * Checks the conversions between RGB and hue, luminance and saturation in three layers. The
 * floating-point pair is tested against known colours and by round trip, and the scaled integer
 * functions against fixed values. HlsLookup is then compared with those integer functions, first
 * one pixel at a time and afterwards in runs, so each layer serves as the reference for the next.
 * Packed colours hold red in the lowest byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "imaging/picture/hls.h"

namespace picture {
namespace {

TEST(Hls, RealConversionKnownColours)
{
    // Hue is measured in sixths of the colour circle with red at 0, green at 2 and blue at 4.
    // Magenta comes out as -1 rather than 5, so callers must expect negative hues. Greys have no
    // hue, and 0 is reported for them together with saturation 0.
    struct Case { int r, g, b; float h, s, l; };
    constexpr Case kCases[] = {
        {255, 0, 0, 0, 1, 0.5f}, {0, 255, 0, 2, 1, 0.5f}, {0, 0, 255, 4, 1, 0.5f},
        {255, 0, 255, -1, 1, 0.5f}, {128, 128, 128, 0, 0, 128 / 255.0f}, {255, 255, 255, 0, 0, 1},
    };
    for (const auto& c : kCases) {
        float H, S, L;
        RGBToHLS(c.r, c.g, c.b, H, S, L);
        EXPECT_NEAR(H, c.h, 1e-6) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(S, c.s, 1e-6);
        EXPECT_NEAR(L, c.l, 1e-6);
        std::int32_t R, G, B;
        HLSToRGB(H, S, L, R, G, B);
        EXPECT_EQ(R, c.r);
        EXPECT_EQ(G, c.g);
        EXPECT_EQ(B, c.b);
    }
}

TEST(Hls, RealRoundTripOfEveryFifthColour)
{
    // The steps 51, 17 and 5 all divide 255, so both ends of each channel are included: 6 * 16 *
    // 52 = 4992 colours. The return trip must be exact, with no tolerance.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 5) {
                float H, S, L;
                RGBToHLS(r, g, b, H, S, L);
                std::int32_t R, G, B;
                HLSToRGB(H, S, L, R, G, B);
                ASSERT_EQ(R, r);
                ASSERT_EQ(G, g);
                ASSERT_EQ(B, b);
            }
}

TEST(Hls, ScaledValues)
{
    // A grey has no hue of its own; the scaled function reports 160 for it, unlike the real one,
    // which reports 0.
    EXPECT_EQ(GetHue(0x808080), 160);
    EXPECT_EQ(GetSaturation(0x808080), 0);
    EXPECT_EQ(GetLuminance(0xFFFFFF), 240);
    EXPECT_EQ(GetLuminance(0), 0);
    EXPECT_EQ(GetHue(0x0000FF), 0);       // red
    EXPECT_EQ(GetHue(0x00FF00), 80);      // green: 239 / 3
    EXPECT_EQ(GetHue(0xFF0000), 159);     // blue: 478 / 3
    EXPECT_EQ(GetSaturation(0x0000FF), 240);
    EXPECT_EQ(GetLuminance(0x0000FF), 120);
    EXPECT_EQ(GetRed(0x123456), 0x56);
    EXPECT_EQ(GetGreen(0x123456), 0x34);
    EXPECT_EQ(GetBlue(0x123456), 0x12);
    EXPECT_EQ(HlsToColor(0, 240, 120), 0x0000FF);
    // With saturation 0 the hue has no influence, and luminance 240 is the top of the scale, hence
    // white.
    EXPECT_EQ(HlsToColor(160, 0, 240), 0xFFFFFF);
}

TEST(Hls, ShiftLuminanceCaps)
{
    EXPECT_EQ(ShiftLuminance(0xFFFFFF, 10), 0xFFFFFF);
    // The shift is larger than the whole 0..240 scale, so the result must stop at black instead of
    // going negative or wrapping.
    EXPECT_EQ(ShiftLuminance(0x336699, -300), 0);
    const std::int32_t lighter = ShiftLuminance(0x404040, 40);
    EXPECT_GT(GetLuminance(lighter), GetLuminance(0x404040));
}

TEST(Hls, MaxMinOfThree)
{
    EXPECT_EQ(Max3(0.2f, 0.9f, 0.5f), 0.9f);
    EXPECT_EQ(Min3(0.2f, 0.9f, 0.5f), 0.2f);
    EXPECT_TRUE(HasColorAdjustLuma());
}

// The tables the filters use give the very numbers of the functions, for
// every colour and for every hue, saturation and luminance they can meet.
TEST(HlsLookup, AgreesWithTheScaledFunctionsEverywhere)
{
    const HlsLookup& t = HlsLookup::get();
    int wrong = 0;
    // Runs through all 2^24 colours; the limit on wrong ends the loop after five reports, so a
    // broken table does not flood the log.
    for (std::int32_t c = 0; c < (1 << 24) && wrong < 5; ++c) {
        const int b0 = c & 255, b1 = (c >> 8) & 255, b2 = c >> 16;
        // -1 can never be a correct answer, so an output that was left unwritten shows up as a
        // mismatch.
        int hue = -1, sat = -1;
        t.hueAndSaturation(b0, b1, b2, hue, sat);
        if (hue != GetHue(c) || sat != GetSaturation(c) || t.luminance(b0, b1, b2) != GetLuminance(c) ||
            t.hue(b0, b1, b2) != hue || t.saturation(b0, b1, b2) != sat) {
            ADD_FAILURE() << "colour " << c;
            ++wrong;
        }
    }
    // Hue runs to 255, past the 239 that the scale needs, because the table must agree with
    // HlsToColor there as well.
    for (int hue = 0; hue < 256 && wrong < 5; ++hue)
        for (int sat = 0; sat <= 240; ++sat)
            for (int lum = 0; lum <= 240; ++lum) {
                std::uint8_t out[3];
                t.toBytes(hue, sat, lum, out);
                const std::int32_t c = HlsToColor(static_cast<std::int16_t>(hue), static_cast<std::int16_t>(sat),
                                                  static_cast<std::int16_t>(lum));
                if (out[0] != (c & 255) || out[1] != ((c >> 8) & 255) || out[2] != (c >> 16)) {
                    ADD_FAILURE() << "hue " << hue << " saturation " << sat << " luminance " << lum;
                    ++wrong;
                }
            }
    // Values outside the tables still convert as HlsToColor does.
    std::uint8_t out[3];
    t.toBytes(300, 241, 250, out);
    const std::int32_t c = HlsToColor(300, 241, 250);
    EXPECT_EQ(out[0] | out[1] << 8 | out[2] << 16, c);
}

// The many-at-a-time conversions give each pixel the bytes of the one-pixel
// ones: every colour, each with luminances across 0..255 (past 240 takes the
// rare conversion), in runs of lengths that end mid-vector and cross the
// steps the conversion takes, each run in a buffer of its own exact size.
TEST(HlsLookup, RowsOfPixelsAgreeWithOnePixelAtATime)
{
    const HlsLookup& t = HlsLookup::get();
    constexpr int kLengths[] = {1, 3, 8, 15, 31, 255, 256, 257, 1000, 1023, 4099};
    int wrong = 0;
    // The second pass meets the same colours with luminances moved on by 101, so each colour is
    // tried with two different values.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t run = 0;
        for (std::int32_t c = 0; c < (1 << 24) && wrong < 5; ++run) {
            // The last run is cut to the colours that remain, so c ends at exactly 2^24 and no
            // value beyond 24 bits is formed.
            const int n = std::min<std::int32_t>(kLengths[run % std::size(kLengths)], (1 << 24) - c);
            std::vector<std::uint8_t> pixels(3 * static_cast<std::size_t>(n)), lum(static_cast<std::size_t>(n));
            for (int j = 0; j < n; ++j) {
                const std::int32_t colour = c + j;
                pixels[3 * j] = static_cast<std::uint8_t>(colour);
                pixels[3 * j + 1] = static_cast<std::uint8_t>(colour >> 8);
                pixels[3 * j + 2] = static_cast<std::uint8_t>(colour >> 16);
                // The product needs 64 bits: 16777215 * 149 is about 2.5 billion, above the 32-bit
                // signed limit of about 2.1 billion.
                lum[j] = static_cast<std::uint8_t>((std::int64_t{colour} * 149 + pass * 101 + j) % 256);
            }
            std::vector<std::uint8_t> lums(static_cast<std::size_t>(n));
            HlsLookup::luminances(pixels.data(), n, lums.data());
            // setLuminances rewrites its buffer in place, so it works on a copy and pixels still
            // holds the source colours for the one-pixel reference below.
            std::vector<std::uint8_t> got = pixels;
            t.setLuminances(got.data(), lum.data(), n);
            for (int j = 0; j < n && wrong < 5; ++j) {
                const std::uint8_t* o = &pixels[3 * j];
                int hue, sat;
                t.hueAndSaturation(o[0], o[1], o[2], hue, sat);
                std::uint8_t want[3];
                t.toBytes(hue, sat, lum[j], want);
                if (lums[j] != GetLuminance(c + j) || got[3 * j] != want[0] || got[3 * j + 1] != want[1] ||
                    got[3 * j + 2] != want[2]) {
                    ADD_FAILURE() << "colour " << c + j << " luminance " << int(lum[j]) << " in a run of " << n;
                    ++wrong;
                }
            }
            c += n;
        }
    }
}

} // namespace
} // namespace picture
