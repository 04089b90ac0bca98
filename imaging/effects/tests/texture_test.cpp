// Relief, glow and grain: worked pixels, and the random effects against the
// generator's own draws.
#include <cmath>

#include <gtest/gtest.h>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "platform/random.h"

namespace effects::test {
namespace {

TEST(Hold, EmbossesDarkPixelsAgainstTheirLowerRightNeighbour)
{
    // Red is below 128 at (1, 1) and (2, 2) alone, so HoldRed may change just those two pixels.
    QImage p = plainPicture(4, 4, rgb(200, 200, 200));
    setPixel(p, 1, 1, rgb(100, 50, 60));
    setPixel(p, 2, 2, rgb(20, 30, 40));
    Rig rig(p);
    HoldRed(rig.frame, 0, 0, rig.x2(), rig.y2());
    // (1, 1) is worked out while (2, 2) still has its own colour: |100 + 128 - 20| = 208, |50 +
    // 128 - 30| = 148, |60 + 128 - 40| = 148.
    EXPECT_EQ(pixel(rig.pic(), 1, 1), rgb(208, 148, 148));
    EXPECT_EQ(rig.arrays(1, 1), rgb(208, 148, 148)) << "stored back into the arrays";
    EXPECT_EQ(pixel(rig.pic(), 0, 0), rgb(200, 200, 200)) << "red 128 or more is left";
    EXPECT_EQ(rig.host.runs().back().caption, "HoldRed...");
    // (2, 2) was compared with the picture's own (3, 3), not a changed pixel.
    EXPECT_EQ(pixel(rig.pic(), 2, 2), rgb(52, 42, 32)); // |20 + 128 - 200| ...
}

TEST(Hold, EachVariantTestsItsOwnChannel)
{
    // Green is the one channel below 128. HoldGreen therefore changes all three channels of the
    // pixels it reaches, while HoldBlue finds blue at 200 and must give back the same picture.
    QImage p = plainPicture(3, 3, rgb(200, 100, 200));
    Rig green(p);
    HoldGreen(green.frame, 0, 0, green.x2(), green.y2());
    // |200 + 128 - 200| = 128, |100 + 128 - 100| = 128.
    EXPECT_EQ(pixel(green.pic(), 0, 0), rgb(128, 128, 128));
    Rig blue(p);
    HoldBlue(blue.frame, 0, 0, blue.x2(), blue.y2());
    EXPECT_EQ(blue.pic(), p);
}

TEST(NeonPicture, FiltersAlongEachRowWithZeroBeyondTheArrays)
{
    // One processed row: red 10, 20, 30, 40; the spare column holds 0 and
    // the neighbour left of (0, 0) reads as 0.
    QImage p = plainPicture(4, 2, 0);
    for (int x = 0; x < 4; ++x)
        setPixel(p, x, 0, rgb(10 * (x + 1), 0, 0));
    Rig rig(p);
    NeonPicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 5);
    // The filter works in place, so the 35 stored here is what (1, 0) reads as its left neighbour,
    // not the original 10. Green and blue start at 0 and gather only the amount: 5, 10, 15.
    EXPECT_EQ(pixel(rig.work(), 0, 0), rgb(35, 5, 5));  // |0 + 10 - 20 - 30 + 5|
    EXPECT_EQ(pixel(rig.work(), 1, 0), rgb(10, 10, 10)); // |35 + 20 - 30 - 40 + 5|
    EXPECT_EQ(pixel(rig.work(), 2, 0), rgb(5, 15, 15));  // |10 + 30 - 40 - 0 + 5|
    EXPECT_EQ(pixel(rig.work(), 3, 0), rgb(40, 0, 0)) << "the last column is left";
}

TEST(NeonPicture, TwoRunsGiveTheSameResult)
{
    const QImage p = mixedPicture(7, 5, 4);
    Rig rig(p);
    NeonPicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 30);
    const QImage first = rig.work();
    // Puts the source back on TempMem. Otherwise the first result would still be there and the
    // comparison would hold even if the second run wrote nothing.
    rig.host.TempMem().setPicture(p);
    NeonPicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 30);
    EXPECT_EQ(rig.work(), first);
    // Loading the arrays is a progress run of its own, begun after the effect's run, which is why
    // the effect's caption is the last but one.
    EXPECT_EQ(rig.host.runs()[rig.host.runs().size() - 2].caption, "Neon Picture...");
    EXPECT_EQ(rig.host.runs().back().caption, "Initialize...");
    EXPECT_EQ(rig.host.caption(), "") << "the loop runs under the empty caption";
}

TEST(ErodeBlowFreeze, WorkedPixels)
{
    Rig erode(plainPicture(3, 3, rgb(0, 16, 255)));
    ErodePicture(erode.frame, 0, 0, erode.x2(), erode.y2(), 2);
    // Amount 2 becomes the mask 16, which flips one bit per channel: 0 -> 16, 16 -> 0, 255 -> 239.
    EXPECT_EQ(pixel(erode.work(), 0, 0), rgb(16, 0, 239));
    EXPECT_EQ(erode.frame.amount(), 16);

    Rig blow(plainPicture(3, 3, rgb(9, 11, 0)));
    BlowPicture(blow.frame, 0, 0, blow.x2(), blow.y2(), 2);
    // 9 / 2 = 4.5 rounds to the even 4 and 4 ^ 9 = 13; 11 / 2 = 5.5 rounds to 6 and 6 ^ 11 = 13; 0
    // stays 0.
    EXPECT_EQ(pixel(blow.work(), 1, 1), rgb(13, 13, 0));
    // Black for two reasons: amount 1 gives c ^ c = 0, and amount 0 skips the division, so the
    // outputs keep their starting zeros.
    for (int amount : {1, 0}) {
        Rig black(mixedPicture(3, 3, 8));
        BlowPicture(black.frame, 0, 0, black.x2(), black.y2(), amount);
        EXPECT_EQ(pixel(black.work(), 0, 0), 0u) << amount;
        EXPECT_EQ(pixel(black.work(), 1, 1), 0u) << amount;
    }

    QImage p = plainPicture(4, 4, rgb(200, 50, 30));
    Rig freeze(p);
    FreezePicture(freeze.frame, 0, 0, freeze.x2(), freeze.y2(), 50);
    // Factor 1, each channel less the other two: |200 - 50 - 30| = 120, |50 - 30 - 200| = 180, |30
    // - 200 - 50| = 220.
    EXPECT_EQ(pixel(freeze.work(), 1, 1), rgb(120, 180, 220));
    EXPECT_EQ(pixel(freeze.work(), 0, 0), rgb(200, 50, 30)) << "first column and row are left";
    Rig twice(p);
    FreezePicture(twice.frame, 0, 0, twice.x2(), twice.y2(), 100);
    // Factor 2 gives 240, 360 and 440; the last two are cut to 255.
    EXPECT_EQ(pixel(twice.work(), 2, 2), rgb(240, 255, 255));
}

// The d of each draw: k * r - 2 rounded half to even.
std::int32_t grainOf(platform::Random& r, std::int32_t k) { return picture::roundEven(k * r.next() - 2); }

TEST(DiffusePicture, EachPixelMovesByItsOwnDraw)
{
    Rig rig(plainPicture(4, 3, rgb(100, 120, 140)));
    // The effect draws from the shared generator, so its state is set just before the call and a
    // private copy with the same state replays the draws.
    platform::rng().setState(0x1234);
    platform::Random copy(0x1234);
    DiffusePicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 3);
    // Columns must be the outer loop here, as in the effect; swapping the loops would pair the
    // draws with the wrong pixels.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) {
            // Amount 3 is scaled to k = 30, so a draw of 0.5 gives d = 13. The base colours leave
            // room for d, so no channel is folded or cut.
            const std::int32_t d = grainOf(copy, 30);
            EXPECT_EQ(pixel(rig.work(), x, y), rgb(100 + d, 120 + d, 140 + d)) << x << "," << y;
        }
}

TEST(FogPicture, OneDrawMovesAWholeRow)
{
    Rig rig(plainPicture(5, 4, rgb(100, 120, 140)));
    platform::rng().setState(0x4321);
    platform::Random copy(0x4321);
    FogPicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 20);
    // Rows are the outer loop for fog, with one draw taken before the row's pixels. Here k is the
    // amount itself, not ten times it.
    for (int y = 0; y < 3; ++y) {
        const std::int32_t d = grainOf(copy, 20);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(rig.work(), x, y), rgb(100 + d, 120 + d, 140 + d)) << x << "," << y;
    }
    EXPECT_EQ(rig.frame.amount(), 20);
}

TEST(AddNoisePicture, ScalesAndBrightensEachChannelByItsDraw)
{
    Rig rig(plainPicture(5, 4, rgb(20, 40, 60)));
    platform::rng().setState(0x777);
    platform::Random copy(0x777);
    AddNoisePicture(rig.frame, 0, 0, rig.x2(), rig.y2(), 50); // f = 2
    for (int x = 1; x < 4; ++x)
        for (int y = 1; y < 3; ++y) {
            // Three draws per pixel, in the order red, green, blue. With a draw of 0.5, red 20
            // becomes (10 + 20) / 2 = 15.
            std::int32_t c[3];
            const int base[3] = {20, 40, 60};
            for (int i = 0; i < 3; ++i)
                c[i] = picture::roundEven((copy.next() * base[i] + base[i]) / 2.0);
            EXPECT_EQ(pixel(rig.work(), x, y), rgb(c[0], c[1], c[2])) << x << "," << y;
        }
    EXPECT_EQ(pixel(rig.work(), 0, 1), rgb(20, 40, 60));
    EXPECT_EQ(pixel(rig.work(), 1, 0), rgb(20, 40, 60));
}

} // namespace
} // namespace effects::test
