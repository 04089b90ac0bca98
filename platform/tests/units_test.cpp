#include "platform/units.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Units, PxRoundsToTheNearestPixelWithHalvesAwayFromZero)
{
    struct Case {
        double twips;
        int rounded;   // px
        int truncated; // pixelsTruncated, where the twips are whole
    };
    constexpr Case kCases[] = {
        {0, 0, 0},       {15, 1, 1},     {4140, 276, 276}, // multiples agree
        {24, 2, 1},      {40, 3, 2},     {684, 46, 45},    // past a half: the rules part
        {22, 1, 1},      {336, 22, 22},                    // below a half: both cut
        {7.5, 1, 0},     {22.5, 2, 1},                     // halves go up
        {-7.5, -1, 0},   {-22.5, -2, -1}, {-40, -3, -2},   // and away from zero below it
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(px(c.twips), c.rounded) << c.twips;
        if (c.twips == static_cast<int>(c.twips)) {
            EXPECT_EQ(pixelsTruncated(static_cast<int>(c.twips)), c.truncated) << c.twips;
        }
    }
}

TEST(Units, TwipsAndPixelsConvertBothWaysWithoutLoss)
{
    EXPECT_DOUBLE_EQ(twipsToPixels(24), 1.6);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1.6), 24);
    EXPECT_DOUBLE_EQ(pixelsToTwips(twipsToPixels(7608)), 7608);
}
