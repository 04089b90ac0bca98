// Colour blends, gradients and the picture and pattern blends: what the
// overlay covers, how strongly it mixes, and what black leaves alone.
#include <gtest/gtest.h>

#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// The progress run an effect started under `caption` (with its "...").
const picture::HeadlessHost::ProgressRun* run(const Rig& r, const std::string& caption)
{
    for (const auto& p : r.host.runs())
        if (p.caption == caption + "...")
            return &p;
    return nullptr;
}

constexpr std::uint32_t kGrey = rgb(100, 100, 100);

TEST(BlendSolidColor, StrengthTenGivesTheColourAndOneATenthRoundedToEven)
{
    Rig r(mixedPicture(9, 7, 3));
    BlendSolidColor(r.frame, 10, rgb(12, 200, 77));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(pixel(r.pic(), x, y), rgb(12, 200, 77)) << x << "," << y;

    // 100 * 0.9 + 0.1 * 205 = 110.5 -> 110; 0.1 * 215 + 90 = 111.5 -> 112.
    Rig one(plainPicture(3, 3, kGrey));
    BlendSolidColor(one.frame, 1, rgb(205, 215, 100));
    EXPECT_EQ(pixel(one.pic(), 1, 1), rgb(110, 112, 100));
    EXPECT_EQ(one.arrays(2, 2), rgb(110, 112, 100)) << "the arrays hold the mixed picture";
    EXPECT_EQ(one.host.caption(), "");
}

TEST(BlendSolidColor, BlackIsDrawnOneStepAboveBlackAndMixed)
{
    Rig r(plainPicture(4, 4, kGrey));
    BlendSolidColor(r.frame, 10, 0);
    EXPECT_EQ(pixel(r.pic(), 0, 0), rgb(1, 1, 1));
    EXPECT_EQ(pixel(r.work(), 3, 3), rgb(1, 1, 1)) << "the overlay is left in TempMem";
}

TEST(BlendSolidColor, AColourThatCannotBeComposedMixesNothing)
{
    const QImage before = mixedPicture(5, 4, 9);
    Rig r(before);
    BlendSolidColor(r.frame, 10, 0xFFFFFFFFu); // splits into a negative red
    EXPECT_EQ(r.pic(), before);
}

TEST(MixGradient, OneSidedRunsFromTheFirstColourTowardTheSecond)
{
    // n = 10 rows: row i gets first + i/10 of the way; the last column is
    // the lines' end point and stays unblended.
    Rig r(plainPicture(6, 10, 0x000000));
    MixGradient1(r.frame, 10, rgb(0, 0, 0), rgb(201, 101, 251), 0);
    EXPECT_EQ(pixel(r.pic(), 0, 0), rgb(1, 1, 1)) << "black first colour drawn as 0x010101";
    // From 1 in steps of (20, 10, 25).
    EXPECT_EQ(pixel(r.pic(), 2, 5), rgb(101, 51, 126));
    EXPECT_EQ(pixel(r.pic(), 0, 9), rgb(181, 91, 226));
    EXPECT_EQ(pixel(r.pic(), 5, 5), rgb(0, 0, 0)) << "the end point is not drawn";

    Rig v(plainPicture(200, 100, kGrey));
    MixGradient1(v.frame, 5, rgb(0, 0, 255), rgb(255, 0, 0), 1);
    const auto* p = run(v, "MixGradient1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->max, 198);
    EXPECT_EQ(p->valueCount, 200);
    EXPECT_EQ(pixel(v.pic(), 0, 98), pixel(v.pic(), 0, 0)) << "vertical lines: one colour down a column";
    EXPECT_EQ(pixel(v.pic(), 0, 0), rgb(50, 50, 178));
    EXPECT_EQ(pixel(v.pic(), 5, 98), pixel(v.pic(), 5, 0));
    EXPECT_EQ(pixel(v.pic(), 5, 99), kGrey) << "the lines' end point, the last row, is not drawn";
}

TEST(MixGradient, TwoSidedWithSevenStepsGoesPastTheSecondColour)
{
    // n = 7: steps 0..4 with doubled increments 2 * 70 / 7 = 20; step 4
    // repaints rows 4 and 2 with 10 + 80 = 90 (8/7 of the way from 10 to 80).
    Rig r(plainPicture(3, 7, 0x000000));
    MixGradient2(r.frame, 10, rgb(10, 10, 10), rgb(80, 80, 80), 0);
    const int expected[7] = {10, 30, 90, 70, 90, 30, 10};
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(pixel(r.pic(), 0, y), rgb(expected[y], expected[y], expected[y])) << y;

    // Past the second colour a component falls below 0: those lines are not drawn.
    Rig neg(plainPicture(3, 7, kGrey));
    MixGradient2(neg.frame, 10, rgb(70, 70, 70), rgb(0, 0, 0), 0);
    // 0 becomes 0x010101: increments 2 * (1 - 70) / 7 = -19.71, so steps
    // 70, 50, 31, 11 and -9. Step 4 is not drawn, so rows 2 and 4 keep step
    // 2's colour (drawing it as 0 would have made them black, unmixed).
    const int steps[7] = {70, 50, 31, 11, 31, 50, 70};
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(pixel(neg.pic(), 0, y), rgb(steps[y], steps[y], steps[y])) << y;
}

TEST(MixBoxGradient, ThinPicturesAndTheMiddleRowOfAFiveHighOne)
{
    const QImage thin = mixedPicture(9, 1, 4);
    Rig r(thin);
    MixBoxGradient1(r.frame, 10, rgb(255, 0, 0), rgb(0, 255, 0));
    EXPECT_EQ(r.pic(), thin) << "n = round(0.5) = 0";

    // n = round(2.5) = 2: rings 0 and 1; row 2 between the side edges stays.
    Rig five(plainPicture(9, 5, kGrey));
    MixBoxGradient1(five.frame, 10, rgb(200, 0, 0), rgb(0, 0, 200));
    EXPECT_EQ(pixel(five.pic(), 0, 0), rgb(200, 0, 0));
    EXPECT_EQ(pixel(five.pic(), 1, 1), rgb(100, 0, 100));
    EXPECT_EQ(pixel(five.pic(), 4, 2), kGrey);
    EXPECT_EQ(pixel(five.pic(), 1, 2), rgb(100, 0, 100));
    EXPECT_EQ(pixel(five.pic(), 8, 4), rgb(200, 0, 0)) << "boxes include their far corner";
}

TEST(MixGradient, EqualColoursGiveAFlatOverlayWhereShapesReach)
{
    using Member = void (*)(EffectFrame&, double, std::uint32_t, std::uint32_t);
    const Member members[] = {
        [](EffectFrame& f, double s, std::uint32_t a, std::uint32_t b) { MixGradient1(f, s, a, b, 0); },
        [](EffectFrame& f, double s, std::uint32_t a, std::uint32_t b) { MixGradient2(f, s, a, b, 1); },
        MixBoxGradient1, MixBoxGradient2, GCircle1, GCircle2,
    };
    for (Member m : members) {
        Rig r(plainPicture(21, 15, kGrey));
        m(r.frame, 10, rgb(30, 60, 90), rgb(30, 60, 90));
        int mixed = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 21; ++x) {
                const std::uint32_t p = pixel(r.pic(), x, y);
                ASSERT_TRUE(p == kGrey || p == rgb(30, 60, 90)) << x << "," << y;
                mixed += p != kGrey;
            }
        EXPECT_GT(mixed, 21 * 15 / 2);
    }
}

TEST(GCircle, OuterRingTakesTheFirstColourAndTheCentreNearlyTheSecond)
{
    Rig r(plainPicture(40, 40, kGrey));
    GCircle1(r.frame, 10, rgb(250, 0, 0), rgb(0, 0, 250));
    const std::uint32_t centre = pixel(r.pic(), 20, 20);
    EXPECT_LT(centre & 0xFF, 20u);
    EXPECT_GT(centre >> 16, 230u);
    EXPECT_GT(pixel(r.pic(), 0, 20) & 0xFF, pixel(r.pic(), 10, 20) & 0xFF) << "red falls toward the centre";
    const auto* p = run(r, "GCircle1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->max, 26); // count R - 1 with R = round(sqrt(800)) = 28
}

QImage spotted(int w, int h)
{
    // Black but for a white top-left pixel and a red one at (w-1, h-1).
    QImage image = plainPicture(w, h, 0);
    setPixel(image, 0, 0, rgb(255, 255, 255));
    setPixel(image, w - 1, h - 1, rgb(255, 0, 0));
    return image;
}

TEST(BlendWithPicture, FitStretchesAndAsIsCentresAtItsOwnSize)
{
    Rig fit(plainPicture(400, 400, kGrey));
    BlendWithPicture(fit.frame, 10, plainPicture(100, 50, rgb(0, 200, 0)), true);
    EXPECT_EQ(pixel(fit.pic(), 0, 0), rgb(0, 200, 0));
    EXPECT_EQ(pixel(fit.pic(), 399, 399), rgb(0, 200, 0));

    Rig centred(plainPicture(400, 400, kGrey));
    BlendWithPicture(centred.frame, 10, plainPicture(100, 50, rgb(0, 200, 0)), false);
    EXPECT_EQ(pixel(centred.pic(), 150, 175), rgb(0, 200, 0));
    EXPECT_EQ(pixel(centred.pic(), 249, 224), rgb(0, 200, 0));
    EXPECT_EQ(pixel(centred.pic(), 149, 175), kGrey);
    EXPECT_EQ(pixel(centred.pic(), 250, 224), kGrey);
    EXPECT_EQ(pixel(centred.pic(), 150, 225), kGrey);

    // 500 x 500 over 400 x 400 starts at (-50, -50): its centre is mixed.
    QImage big = plainPicture(500, 500, rgb(0, 0, 90));
    setPixel(big, 50, 50, rgb(7, 7, 7));
    setPixel(big, 449, 449, rgb(8, 8, 8));
    Rig over(plainPicture(400, 400, kGrey));
    BlendWithPicture(over.frame, 10, big, false);
    EXPECT_EQ(pixel(over.pic(), 0, 0), rgb(7, 7, 7));
    EXPECT_EQ(pixel(over.pic(), 399, 399), rgb(8, 8, 8));
}

TEST(BlendWithPicture, BlackPartsAndAMissingPictureMixNothing)
{
    Rig r(plainPicture(6, 4, kGrey));
    BlendWithPicture(r.frame, 10, spotted(6, 4), true);
    EXPECT_EQ(pixel(r.pic(), 0, 0), rgb(255, 255, 255));
    EXPECT_EQ(pixel(r.pic(), 5, 3), rgb(255, 0, 0));
    EXPECT_EQ(pixel(r.pic(), 2, 2), kGrey);

    const QImage before = mixedPicture(6, 4, 2);
    Rig none(before);
    BlendWithPicture(none.frame, 10, QImage(), false);
    EXPECT_EQ(none.pic(), before);
}

TEST(BlendWithPattern, TilesFromTheCornerPastTheEdgesAndRoundsHalvesToEven)
{
    // 40 x 40 over 100 x 100: round(2.5) = 2, so columns at 0, 40 and 80.
    Rig r(plainPicture(100, 100, kGrey));
    ASSERT_TRUE(BlendWithPattern(r.frame, 10, spotted(40, 40)));
    for (int x : {0, 40, 80})
        for (int y : {0, 40, 80})
            EXPECT_EQ(pixel(r.pic(), x, y), rgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(pixel(r.pic(), 39, 39), rgb(255, 0, 0));
    EXPECT_EQ(pixel(r.pic(), 79, 79), rgb(255, 0, 0));
    EXPECT_EQ(pixel(r.pic(), 99, 99), kGrey) << "pattern (19, 19) is black";
    EXPECT_EQ(pixel(r.pic(), 1, 0), kGrey);

    // Strength 5: 100 * 0.5 + 0.5 * 255 = 177.5 -> 178.
    Rig half(plainPicture(30, 30, kGrey));
    ASSERT_TRUE(BlendWithPattern(half.frame, 5, spotted(30, 30)));
    EXPECT_EQ(pixel(half.pic(), 0, 0), rgb(178, 178, 178));
    EXPECT_EQ(pixel(half.pic(), 29, 29), rgb(178, 50, 50));
}

TEST(BlendWithPattern, AnEmptyPatternFailsWithNothingChanged)
{
    const QImage before = mixedPicture(8, 8, 6);
    Rig r(before);
    const QImage work = r.work();
    const std::size_t runs = r.host.runs().size();
    EXPECT_FALSE(BlendWithPattern(r.frame, 10, QImage()));
    EXPECT_EQ(r.pic(), before);
    EXPECT_EQ(r.work(), work);
    EXPECT_EQ(r.host.runs().size(), runs);
}

} // namespace
} // namespace effects::test
