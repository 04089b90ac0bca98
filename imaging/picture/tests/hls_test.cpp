#include <gtest/gtest.h>

#include "imaging/picture/hls.h"

namespace picture {
namespace {

TEST(Hls, RealConversionKnownColours)
{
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
    EXPECT_EQ(HlsToColor(160, 0, 240), 0xFFFFFF);
}

TEST(Hls, ShiftLuminanceCaps)
{
    EXPECT_EQ(ShiftLuminance(0xFFFFFF, 10), 0xFFFFFF);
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

} // namespace
} // namespace picture
