// Tone effects, flash, flag and slices: worked pixels, identities, which
// pixels the loops reach and the failures of the effects that trap nothing.
#include <climits>

#include <gtest/gtest.h>

#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

using Tone = void (*)(EffectFrame&, int, int, int, int, std::int32_t);

// The one pixel of a 1 x 1 picture after a tone effect on TempMem.
std::uint32_t toneOf(Tone tone, std::uint32_t colour, std::int32_t level)
{
    // A 1 x 1 picture is enough only for effects that include the last column and row.
    Rig r(plainPicture(1, 1, colour));
    tone(r.frame, 0, 0, r.x2(), r.y2(), level);
    return pixel(r.work(), 0, 0);
}

TEST(Tones, WorkedPixels)
{
    struct Case {
        const char* name;
        Tone tone;
        std::uint32_t colour;
        std::int32_t level;
        std::uint32_t expected;
    };
    // These three effects return a success flag, while Tone returns nothing. The lambdas drop the
    // flag so that all effects fit one table.
    const Tone burn = [](EffectFrame& f, int a, int b, int c, int d, std::int32_t l) { BurnPicture(f, a, b, c, d, l); };
    const Tone contrast = [](EffectFrame& f, int a, int b, int c, int d, std::int32_t l) { ContrastTone(f, a, b, c, d, l); };
    const Tone saturate = [](EffectFrame& f, int a, int b, int c, int d, std::int32_t l) { SaturatePicture(f, a, b, c, d, l); };
    // The expected values also pin the arithmetic. Photo negative flips the bits of the level, so
    // level 1 turns 10 into 11 and not into 9. Saturate 100 doubles each distance from the gray:
    // 10 -> -20 and 20 -> 0 both end at 0, and 90 -> 140.
    const Case cases[] = {
        {"gray 100", GrayScalePicture, rgb(10, 20, 30), 100, rgb(18, 18, 18)},   // round(18.49)
        {"gray 50", GrayScalePicture, rgb(10, 20, 30), 50, rgb(37, 37, 37)},     // round(36.98)
        {"gray clamps", GrayScalePicture, rgb(250, 250, 250), 1, rgb(255, 255, 255)},
        {"negative 255", PhotoNegative, rgb(10, 20, 30), 255, rgb(245, 235, 225)},
        {"negative 1", PhotoNegative, rgb(10, 20, 30), 1, rgb(11, 21, 31)},
        {"negative -1", PhotoNegative, rgb(10, 20, 30), -1, rgb(10, 20, 30)}, // negative: no write, TempMem keeps it
        {"burn 32", burn, rgb(5, 77, 255), 32, rgb(5, 77, 255)},
        {"burn 64", burn, rgb(5, 77, 255), 64, rgb(2, 38, 128)},                 // 2.5 -> 2, 38.5 -> 38, 127.5 -> 128
        {"aquarel bright", AquarelPicture, rgb(200, 10, 10), 50, rgb(100, 5, 5)},
        {"aquarel dark", AquarelPicture, rgb(100, 10, 10), 50, rgb(200, 20, 20)},
        {"wet paper 0", WetPaper, rgb(0, 3, 200), 0, rgb(0, 3, 200)},
        {"gamma 100", GammaCorrect, rgb(0, 99, 255), 100, rgb(0, 99, 255)},
        {"contrast 0", contrast, rgb(9, 140, 230), 0, rgb(9, 140, 230)},
        {"saturate 0", saturate, rgb(9, 140, 230), 0, rgb(9, 140, 230)},
        {"saturate 100", saturate, rgb(10, 20, 90), 100, rgb(0, 0, 140)},        // gray 40
    };
    for (const Case& c : cases) {
        // GammaCorrect, Aquarel and WetPaper stop short of the last column
        // and row, so they are run on the pixel of a 2 x 2 picture.
        const bool inner = c.tone == GammaCorrect || c.tone == AquarelPicture || c.tone == WetPaper;
        // On a 1 x 1 picture these loops would have nothing to visit, and the identity cases in
        // the table would pass without testing anything.
        if (inner) {
            Rig r(plainPicture(2, 2, c.colour));
            c.tone(r.frame, 0, 0, r.x2(), r.y2(), c.level);
            EXPECT_EQ(pixel(r.work(), 0, 0), c.expected) << c.name;
            EXPECT_EQ(pixel(r.work(), 1, 1), c.colour) << c.name << ": last column and row stay";
            continue;
        }
        EXPECT_EQ(toneOf(c.tone, c.colour, c.level), c.expected) << c.name;
    }
}

TEST(Tones, EngraveOnAFlatAreaGivesTheLevelAndLeavesTheLastColumnAndRow)
{
    // TempMem gets a picture unlike the flat one the rig was built from, so a pixel the effect
    // skipped can be told from one it wrote. On the flat area neighbouring pixels are equal, so
    // their differences vanish and the level 33 alone remains.
    const QImage before = mixedPicture(5, 4, 3);
    Rig r(plainPicture(5, 4, rgb(70, 80, 90)));
    r.work() = before;
    EngravePicture(r.frame, 0, 0, r.x2(), r.y2(), 33);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel(r.work(), x, y), x < 4 && y < 3 ? rgb(33, 33, 33) : pixel(before, x, y)) << x << "," << y;
}

TEST(Tones, SolarizeRestoresThePictureAndFoldsTheDarkChannels)
{
    // One channel for each case at level 255: 100 folds to 255 - 100 = 155, 200 is bright enough
    // to stay, and 0 becomes 255.
    QImage picture = plainPicture(3, 3, rgb(100, 200, 0));
    Rig r(picture);
    setPixel(r.pic(), 0, 0, rgb(1, 2, 3)); // a preview left on Pic1
    SolarizePicture(r.frame, 0, 0, r.x2(), r.y2(), 255);
    EXPECT_EQ(pixel(r.pic(), 0, 0), rgb(100, 200, 0)) << "Pic1 back from Tempmem2";
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(155, 200, 255));
    EXPECT_EQ(r.frame.reds()[0], 155) << "written back into the arrays";

    // Level 10 on a channel of 100 gives -90: the array keeps it, the pixel is not written.
    Rig dark(plainPicture(2, 2, rgb(100, 130, 140)));
    // Black marks the pixel as unwritten: had the effect stored any colour with green 130 or blue
    // 140, the check for 0 below would fail.
    dark.work().fill(Qt::black);
    SolarizePicture(dark.frame, 0, 0, dark.x2(), dark.y2(), 10);
    EXPECT_EQ(dark.frame.reds()[0], -90);
    EXPECT_EQ(pixel(dark.work(), 0, 0), 0u);
}

TEST(ContrastTone, OverflowOfOneChannelGoesIntoTheOtherTwo)
{
    // Mean (133 + 67) / 2 = 100; level 100 doubles: 200 -> 300, 100 -> 100.
    QImage picture(2, 1, QImage::Format_RGB32);
    // The pixel means are 133 and 67, which sets the centre of the stretch at 100. Equal greys in
    // the second pixel keep it free of overflow, so it shows the plain formula: 100 + 2 * (67 -
    // 100) = 34.
    setPixel(picture, 0, 0, rgb(200, 100, 100));
    setPixel(picture, 1, 0, rgb(67, 67, 67));
    Rig r(picture);
    ASSERT_TRUE(ContrastTone(r.frame, 0, 0, r.x2(), r.y2(), 100));
    // Red passes 255 by 45, and each of the other two channels gets the whole half of that, 22, on
    // top of its 100.
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(255, 122, 122));
    EXPECT_EQ(pixel(r.work(), 1, 0), rgb(34, 34, 34));
    EXPECT_EQ(r.host.runs().back().caption, "Contrast...");
}

TEST(ContrastTone, AllBelowZeroIsBlackAndAllAboveIsWhite)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    setPixel(picture, 0, 0, rgb(10, 20, 5));
    setPixel(picture, 1, 0, rgb(245, 250, 240));
    // The middle grey holds the mean near 128. Level 600 multiplies distances by 7, so even the
    // channel 20 falls to about -628 and 240 rises to about 912.
    setPixel(picture, 2, 0, rgb(128, 128, 128));
    Rig r(picture);
    ASSERT_TRUE(ContrastTone(r.frame, 0, 0, r.x2(), r.y2(), 600));
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(0, 0, 0));
    EXPECT_EQ(pixel(r.work(), 1, 0), rgb(255, 255, 255));
}

TEST(ContrastTone, AnEmptyRegionDividesByNothingAndChangesNothing)
{
    const QImage before = mixedPicture(4, 4, 8);
    Rig r(before);
    // x1 and y1 lie beyond x2 and y2, so no pixel is counted for the mean. The call still reports
    // success, and the caption is empty afterwards.
    EXPECT_TRUE(ContrastTone(r.frame, 3, 3, 1, 1, 50));
    EXPECT_EQ(r.work(), before);
    EXPECT_EQ(r.host.caption(), "");
}

TEST(TonesThatTrapNothing, FailuresReturnToTheCaller)
{
    // Each block builds its own rig, so what one failed call leaves in the arrays or on TempMem
    // can't reach the next block.
    const QImage before = mixedPicture(4, 3, 4);
    {
        Rig r(before);
        // The failure comes back as false with TempMem untouched and no caption left on the host.
        EXPECT_FALSE(BurnPicture(r.frame, 0, 0, r.x2(), r.y2(), 0)) << "level 0 divides by zero";
        EXPECT_EQ(r.work(), before);
        EXPECT_EQ(r.host.caption(), "");
    }
    {
        Rig r(before);
        EXPECT_FALSE(ContrastTone(r.frame, 0, 0, r.x2(), r.y2(), INT_MAX)) << "the table overflows";
        EXPECT_EQ(r.work(), before);
    }
    {
        Rig r(before);
        EXPECT_FALSE(SaturatePicture(r.frame, 0, 0, r.x2(), r.y2(), INT_MAX));
    }
    {
        // Arrays holding whole colours (after MozaicPicture) lie off the table.
        Rig r(before);
        // The contrast and saturation tables are looked up by channel value, so a whole colour in
        // an array falls outside them. ContrastTone doesn't repair the arrays, and SaturatePicture
        // then fails for the same reason.
        MozaicPicture(r.frame, 0, 0, r.x2(), r.y2(), 2);
        EXPECT_FALSE(ContrastTone(r.frame, 0, 0, r.x2(), r.y2(), 10));
        EXPECT_FALSE(SaturatePicture(r.frame, 0, 0, r.x2(), r.y2(), 10));
    }
    {
        Rig r(before);
        EXPECT_FALSE(FlashPicture(r.frame, 0, 0, r.x2(), r.y2(), 0));
        // The same rig runs again after the failure, which shows that a failed flash doesn't block
        // a later one.
        EXPECT_TRUE(FlashPicture(r.frame, 0, 0, r.x2(), r.y2(), 30));
    }
}

TEST(FlashPicture, LevelThirtyAveragesAndLevelOneWhitens)
{
    std::int32_t grey = 0;
    // The three channels are summed and divided: (10 + 20 + 30) / 3.0 = 20. FlashPicture passes a
    // tenth of its level as the divisor, so level 30 is the plain average.
    ASSERT_TRUE(FlashLevel(10, 20, 30, 3.0f, grey));
    EXPECT_EQ(grey, 20);
    EXPECT_FALSE(FlashLevel(10, 20, 30, 0.0f, grey));
    Rig r(plainPicture(2, 2, rgb(10, 20, 30)));
    ASSERT_TRUE(FlashPicture(r.frame, 0, 0, r.x2(), r.y2(), 30));
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(20, 20, 20));
    EXPECT_EQ(pixel(r.work(), 1, 1), rgb(10, 20, 30)) << "the last column and row are not drawn";
    // The divisor is now 0.1, so the sum 60 becomes 600 and is cut to 255. The first run doesn't
    // disturb this, since the pixel (20, 20, 20) also sums to 60.
    ASSERT_TRUE(FlashPicture(r.frame, 0, 0, r.x2(), r.y2(), 1));
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(255, 255, 255));
}

TEST(Slices, HorzSliceShiftsRowsByTheirPlaceInEachThirty)
{
    // y2 = 315 gives the period 100: rows 0..28 shift 1..29, row 29 none.
    const QImage before = numberedPicture(40, 316, 5);
    Rig r(before);
    HorzSlice(r.frame, 0, 0, r.x2(), r.y2(), 100);
    // The shift moves colours to the left: with a shift of 1, column 0 shows what was in column 1.
    // Row 30 starts the next group of thirty and shifts by 1 again.
    EXPECT_EQ(pixel(r.work(), 0, 0), pixel(before, 1, 0));
    EXPECT_EQ(pixel(r.work(), 0, 10), pixel(before, 11, 10)) << "round(100 sin 0.11) = 11";
    EXPECT_EQ(pixel(r.work(), 5, 29), pixel(before, 5, 29));
    EXPECT_EQ(pixel(r.work(), 0, 30), pixel(before, 1, 30));
    // Its source would be column 40, outside the 40 columns.
    EXPECT_EQ(pixel(r.work(), 39, 0), pixel(before, 39, 0)) << "no source reaches it; it keeps its colour";
}

TEST(Slices, FlagGrowsDownTheHeightAndVertSliceDropsWhatLandsLeftOfTheEdge)
{
    const QImage before = numberedPicture(120, 316, 5);
    Rig flag(before);
    FlagPicture(flag.frame, 0, 0, flag.x2(), flag.y2(), 100);
    // The flag's shift doesn't start again every thirty rows: it is round(100 sin 0.01) = 1 at row
    // 0 and reaches 100 at row 156. The picture is 120 wide so that source column 100 exists.
    EXPECT_EQ(pixel(flag.work(), 0, 0), pixel(before, 1, 0));
    EXPECT_EQ(pixel(flag.work(), 0, 156), pixel(before, 100, 156)) << "sin(157/100) is about 1";

    Rig vert(before);
    // Black shows which columns received nothing, as an unwritten pixel reads as 0.
    vert.work().fill(Qt::black);
    VertSlice(vert.frame, 0, 0, vert.x2(), vert.y2(), 100);
    // Columns 30..58 all land on 29, 58 last; 59 stays in place, and
    // columns 60..88 land on it, 88 last.
    EXPECT_EQ(pixel(vert.work(), 29, 7), pixel(before, 58, 7));
    // Column 59 is drawn first and then covered, because the columns are drawn from left to right
    // and the last one to land wins.
    EXPECT_EQ(pixel(vert.work(), 59, 7), pixel(before, 88, 7));
    // Column 0 shifts by 1 to -1, and so do the columns up to 28; all of them are dropped.
    EXPECT_EQ(pixel(vert.work(), 0, 7), 0u) << "no column lands on 0";
}

TEST(Slices, AZeroPeriodKeepsTheShiftAtZero)
{
    // These heights make y2 run from 0 to 3, too small for a period above zero. At height 1 the
    // pixel loop below is empty, so that case checks only that the call returns.
    for (int h : {1, 2, 3, 4}) {
        const QImage before = numberedPicture(6, h, 5);
        Rig r(before);
        // With black underneath, the pixels match only if the effect really copied them in place.
        r.work().fill(Qt::black);
        FlagPicture(r.frame, 0, 0, r.x2(), r.y2(), 100);
        for (int y = 0; y < h - 1; ++y)
            for (int x = 0; x < 5; ++x)
                EXPECT_EQ(pixel(r.work(), x, y), pixel(before, x, y)) << h << ": " << x << "," << y;
    }
}

} // namespace
} // namespace effects::test
