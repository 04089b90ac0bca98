// Colour looks: worked pixels of each formula.
#include <gtest/gtest.h>

#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

using Menu = void (*)(EffectFrame&, int, int, int, int);
using Amount = void (*)(EffectFrame&, int, int, int, int, std::int32_t);

// The look of one colour: a 3 x 3 picture of it, the result at (0, 0), and
// the last column and row checked unchanged.
std::uint32_t menuLook(Menu effect, std::uint32_t colour)
{
    // x2 and y2 mark the last column and row, which the effects do not write. A 3 x 3 picture
    // therefore has the four pixels from (0, 0) to (1, 1) changed.
    Rig rig(plainPicture(3, 3, colour));
    effect(rig.frame, 0, 0, rig.x2(), rig.y2());
    EXPECT_EQ(pixel(rig.pic(), 2, 1), colour);
    EXPECT_EQ(pixel(rig.pic(), 1, 2), colour);
    return pixel(rig.pic(), 0, 0);
}

std::uint32_t amountLook(Amount effect, std::int32_t amount, std::uint32_t colour)
{
    // These effects put their result in the work copy, so that is where it is read. Picture and
    // arrays must keep the source colour, or a second call with another amount would start from
    // changed values.
    Rig rig(plainPicture(3, 3, colour));
    effect(rig.frame, 0, 0, rig.x2(), rig.y2(), amount);
    EXPECT_EQ(pixel(rig.work(), 2, 2), colour);
    EXPECT_EQ(rig.arrays(0, 0), colour) << "the arrays stay";
    EXPECT_EQ(rig.pic(), plainPicture(3, 3, colour)) << "only the work copy changes";
    return pixel(rig.work(), 1, 1);
}

TEST(ColorEffect, ModesByTheMenuTable)
{
    struct Case {
        int mode;
        std::uint32_t in, out;
    };
    // The means are taken over two channels: modes 0 and 1 use red and green, (10 + 30) / 2 = 20,
    // mode 2 red and blue, and mode 3 green and blue. Halves go to the even neighbour. Modes 7, 11
    // and 12 leave the colour alone.
    const Case cases[] = {
        {3, rgb(200, 100, 50), rgb(200, 75, 75)},  // soft red: 150 / 2 = 75
        {8, rgb(200, 100, 50), rgb(200, 200, 100)}, // hard yellow
        {0, rgb(10, 30, 100), rgb(20, 20, 255)},    // blue 304 written as 255
        {1, rgb(11, 30, 100), rgb(20, 20, 100)},    // 20.5 rounds to 20
        {2, rgb(10, 30, 101), rgb(56, 30, 56)},     // 55.5 rounds to 56
        {9, rgb(101, 50, 7), rgb(50, 50, 25)},
        {10, rgb(101, 50, 7), rgb(101, 50, 25)},
        {7, rgb(1, 2, 3), rgb(1, 2, 3)},
        {11, rgb(1, 2, 3), rgb(1, 2, 3)},
        {12, rgb(1, 2, 3), rgb(1, 2, 3)},
    };
    for (const Case& c : cases) {
        Rig rig(plainPicture(3, 3, c.in));
        ColorEffect(rig.frame, 0, 0, rig.x2(), rig.y2(), c.mode);
        EXPECT_EQ(pixel(rig.pic(), 1, 1), c.out) << c.mode;
        EXPECT_EQ(pixel(rig.pic(), 2, 2), c.in) << c.mode;
    }
    Rig rig(plainPicture(3, 3, rgb(10, 30, 100)));
    ColorEffect(rig.frame, 0, 0, rig.x2(), rig.y2(), 0);
    // The arrays hold integers wider than a byte, and the limit of 255 applies when the pixel is
    // written. Code that reads the arrays after this effect has to expect values above 255.
    EXPECT_EQ(rig.blue(0, 0), 304) << "kept so in the arrays";
}

TEST(ColorEffect, SpottedKeepsPixelsWhoseSineIsNegative)
{
    // sin(5) < 0: red becomes negative, the pixel keeps its colour.
    Rig rig(plainPicture(3, 3, rgb(5, 2, 2)));
    // The red value is multiplied by its own sine: 5 * sin(5) is about -4.8. A negative result
    // must not reach the pixel's byte, so the whole pixel is left as it was.
    ColorEffect(rig.frame, 0, 0, rig.x2(), rig.y2(), 6);
    EXPECT_EQ(pixel(rig.pic(), 0, 0), rgb(5, 2, 2));
    Rig plus(plainPicture(3, 3, rgb(2, 2, 2)));
    ColorEffect(plus.frame, 0, 0, plus.x2(), plus.y2(), 6);
    EXPECT_EQ(pixel(plus.pic(), 0, 0), rgb(2, 2, 2)) << "sin(2) * 2 = 1.82 rounds to 2";
}

TEST(MenuLooks, WorkedPixels)
{
    // The two inputs differ in green only. Raising it from 0 to 200 lifts each of the three
    // results by 72: 64 to 136 twice, and 0 to 72.
    EXPECT_EQ(menuLook(TotalEclipse, rgb(9, 0, 9)), rgb(64, 64, 0));
    EXPECT_EQ(menuLook(TotalEclipse, rgb(9, 200, 9)), rgb(136, 136, 72));
    EXPECT_EQ(menuLook(SpookyPicture, rgb(100, 50, 60)), rgb(100, 125, 130));
    EXPECT_EQ(menuLook(UnrealPicture, rgb(0, 0, 7)), rgb(108, 145, 95));
    EXPECT_EQ(menuLook(PurpleRain, rgb(100, 50, 60)), rgb(100, 85, 130));
    // 100 * 140 / 256 = 54.7 -> 55; 55 * 125 / 256 = 26.9 -> 27;
    // 27 * 148 / 256 = 15.6 -> 16; (55 + 27 + 16) / 3 = 32.7 -> 33.
    EXPECT_EQ(menuLook(CharcoalPicture, rgb(100, 50, 60)), rgb(33, 33, 33));
}

// A channel already computed and rounded feeds the next ones, so the order of the steps matters.
// In LiquidPicture red is (50 - 20)² / 100 = 9, green then (20 - 9)² / 100 = 1.21 and blue (9 -
// 1)² / 100 = 0.64, which round to 9, 1 and 1.
TEST(OptionsLooks, WorkedPixels)
{
    // The expected numbers follow two differences: red is |30 - 100| = 70, and green and blue are
    // |70 - 100| = 30. The next line gives |250 - 100| = 150 and then |150 - 100| = 50.
    EXPECT_EQ(amountLook(DarkMoon, 100, rgb(30, 9, 9)), rgb(70, 30, 30));
    EXPECT_EQ(amountLook(DarkMoon, 100, rgb(250, 9, 9)), rgb(150, 50, 50));
    EXPECT_EQ(amountLook(FlamePicture, 16, rgb(100, 50, 20)), rgb(255, 50, 150));
    EXPECT_EQ(amountLook(FlamePicture, 16, rgb(20, 50, 100)), rgb(20, 50, 100));
    // 20000 / 100 = 200; 100 * 200 / 256 = 78.1; 200 * 78 / 256 = 60.9.
    EXPECT_EQ(amountLook(BrownPicture, 100, rgb(0, 200, 100)), rgb(200, 78, 61));
    // 65025 narrows to -511: that pixel keeps its colour.
    EXPECT_EQ(amountLook(BrownPicture, 1, rgb(5, 255, 255)), rgb(5, 255, 255));
    // 900 / 100 = 9; 121 / 100 = 1.21; 64 / 100 = 0.64.
    EXPECT_EQ(amountLook(LiquidPicture, 100, rgb(0, 50, 20)), rgb(9, 1, 1));
    // u = 1600 / 40 = 40, v = 100 / 40 = 2.5 -> 2, w = 42² / 40 = 44.1.
    EXPECT_EQ(amountLook(YellowPicture, 40, rgb(10, 50, 0)), rgb(2, 44, 40));
}

TEST(OptionsLooks, AZeroAmountKeepsThePreviousPixelsValues)
{
    // Every division fails: the locals stay 0 and the pixels turn black,
    // whatever the picture.
    for (Amount effect : {BrownPicture, LiquidPicture, YellowPicture}) {
        // A mixed picture, so that the black result cannot come from the colours of the source. A
        // division by the zero amount must neither throw nor end the loop.
        Rig rig(mixedPicture(3, 3, 5));
        effect(rig.frame, 0, 0, rig.x2(), rig.y2(), 0);
        EXPECT_EQ(pixel(rig.work(), 1, 1), 0u);
    }
    Rig flame(plainPicture(3, 3, rgb(100, 50, 20)));
    FlamePicture(flame.frame, 0, 0, flame.x2(), flame.y2(), 0);
    EXPECT_EQ(pixel(flame.work(), 1, 1), rgb(100, 50, 20)) << "k stays 0";
}

} // namespace
} // namespace effects::test
