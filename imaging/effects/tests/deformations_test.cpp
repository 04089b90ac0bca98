// Echo, mosaics, waves, tiles and the 3-D fade.
#include <cstdlib>

#include <gtest/gtest.h>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "platform/random.h"

namespace effects::test {
namespace {

TEST(EchoPicture, OneCopyAtHalfSizeSitsWhereHalvesRoundToEven)
{
    // 201 x 101, shrink 50: a 100 x 50 copy at (round(50.5), round(25.5)) = (50, 26).
    const QImage before = numberedPicture(201, 101, 9);
    Rig r(before);
    EchoPicture(r.frame, 1, 50, 0, 0, false);
    // The copy's first pixel: the picture's top left (nearest sampling of a
    // half-size copy takes pixel 1), where the picture had (50, 26).
    EXPECT_LE(pixel(r.pic(), 50, 26) & 0xFFFF, rgb(1, 1, 0));
    EXPECT_GT(pixel(r.pic(), 51, 27) & 0xFF, 1u);
    // The copy's far corner comes from the picture's far corner.
    EXPECT_GE(pixel(r.pic(), 149, 75) & 255, 197u);
    EXPECT_GE((pixel(r.pic(), 149, 75) >> 8) & 255, 97u);
    EXPECT_EQ(pixel(r.pic(), 49, 26), pixel(before, 49, 26));
    EXPECT_EQ(pixel(r.pic(), 150, 26), pixel(before, 150, 26));
    EXPECT_EQ(pixel(r.pic(), 50, 25), pixel(before, 50, 25));
    EXPECT_EQ(pixel(r.pic(), 50, 76), pixel(before, 50, 76));
    EXPECT_EQ(r.host.runs().back().caption, "Echo...");
    EXPECT_EQ(r.work(), before) << "TempMem keeps the starting picture";
}

TEST(EchoPicture, PhasingOffWalksTheCopiesOutFromTheCentre)
{
    const QImage before = numberedPicture(101, 101, 9);
    Rig still(before), walking(before);
    EchoPicture(still.frame, 2, 50, 10, 0, false);
    EchoPicture(walking.frame, 2, 50, 10, 0, true);
    // Copy 1 is 25 x 25: at x = round(50.5 - 12.5 + 10) = 48 still, 58 walking.
    EXPECT_LE(pixel(still.pic(), 48, 38) & 0xFFFF, rgb(3, 3, 0));
    EXPECT_LE(pixel(walking.pic(), 58, 38) & 0xFFFF, rgb(3, 3, 0));
    EXPECT_GT(pixel(still.pic(), 47, 38) & 0xFF, 3u);
    EXPECT_GT(pixel(walking.pic(), 57, 38) & 0xFF, 3u);
    EXPECT_NE(still.pic(), walking.pic());
}

TEST(MozaicPicture, EdgeTilesSampleTheNearestPixelInside)
{
    // Size 2 on 5 x 5: the tiles at column 4 and row 4 sample (5, ...) and
    // (..., 5), which lie outside; they take column 4 and row 4 instead.
    const QImage before = numberedPicture(5, 5, 9);
    Rig r(before);
    MozaicPicture(r.frame, 0, 0, r.x2(), r.y2(), 2);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const int sx = std::min(x / 2 * 2 + 1, 4), sy = std::min(y / 2 * 2 + 1, 4);
            EXPECT_EQ(pixel(r.work(), x, y), pixel(before, sx, sy)) << x << "," << y;
        }
    EXPECT_EQ(r.pic(), before);
    EXPECT_EQ(r.frame.reds()[0], static_cast<std::int32_t>(pixel(before, 1, 1))) << "whole colours in RedArray";
    EXPECT_EQ(r.host.runs().back().caption, "Initialize...");
}

TEST(Mozaic2, FramePixelsMoveFiveAtMostAndInteriorsTakeTheSample)
{
    const QImage before = mixedPicture(11, 9, 17);
    Rig r(before);
    platform::rng().setState(0x4321);
    Mozaic2(r.frame, 0, 0, r.x2(), r.y2(), 4);
    int moved = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            const int tx = x / 4 * 4, ty = y / 4 * 4;
            const bool frame = x == tx || x == tx + 3 || y == ty || y == ty + 3;
            const std::uint32_t got = pixel(r.pic(), x, y);
            if (!frame) {
                // Size 4: the 2 x 2 interior takes its lower right pixel.
                EXPECT_EQ(got, pixel(before, tx + 2, ty + 2)) << x << "," << y;
                continue;
            }
            const std::uint32_t was = pixel(before, x, y);
            for (int shift : {0, 8, 16}) {
                const int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((was >> shift) & 255);
                EXPECT_LE(std::abs(a - b), 5) << x << "," << y;
                moved += a != b;
            }
        }
    EXPECT_GT(moved, 30);
    EXPECT_EQ(r.host.runs().back().caption, "Moziac2...");
}

TEST(Mozaic2, SizeThreeOnlyNoisesAndTheEdgeTileSamplesInside)
{
    // 7 x 7, size 3: tiles at 0, 3, 6; the tile at 6 samples (7, ...)
    // outside, so takes column 6 (before: the no-colour split, blue 255).
    const QImage before = plainPicture(7, 7, rgb(100, 100, 100));
    Rig r(before);
    platform::rng().setState(0x99);
    Mozaic2(r.frame, 0, 0, r.x2(), r.y2(), 3);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            for (int shift : {0, 8, 16})
                EXPECT_LE(std::abs(static_cast<int>((pixel(r.pic(), x, y) >> shift) & 255) - 100), 5) << x << "," << y;
}

TEST(Mosaics, ASizeBelowOneChangesNothing)
{
    for (int size : {0, -1, -100}) {
        const QImage before = mixedPicture(6, 5, 1);
        Rig r(before);
        MozaicPicture(r.frame, 0, 0, r.x2(), r.y2(), size);
        Mozaic2(r.frame, 0, 0, r.x2(), r.y2(), size);
        EXPECT_EQ(r.pic(), before) << size;
        EXPECT_EQ(r.work(), before) << size;
        EXPECT_EQ(r.host.caption(), "");
    }
}

TEST(EffectX, RowsZeroNineAndEighteenAtTenDegreesARow)
{
    const QImage before = numberedPicture(40, 20, 9);
    Rig r(before);
    EffectX(r.frame, 10, 100, 0);
    for (int x = 0; x < 40; ++x) {
        // Row 0 moves 10 right; the uncovered start takes its first pixel.
        EXPECT_EQ(pixel(r.pic(), x, 0), pixel(before, x < 10 ? 0 : x - 10, 0)) << x;
        EXPECT_EQ(pixel(r.pic(), x, 9), pixel(before, x, 9)) << x;
        // Row 18 moves 10 left; the end takes its last pixel.
        EXPECT_EQ(pixel(r.pic(), x, 18), pixel(before, x < 30 ? x + 10 : 39, 18)) << x;
    }
    EXPECT_EQ(r.frame.line().size(), 41u);
    EXPECT_EQ(r.frame.line()[0], static_cast<std::int32_t>(pixel(before, 0, 19)));
    const auto& runs = r.host.runs();
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[runs.size() - 2].caption, "Initialize...");
    EXPECT_EQ(runs.back().caption, "Effect X...");
    EXPECT_EQ(runs.back().max, 18);
}

TEST(EffectY, AbsoluteWavesNeverMoveAColumnUp)
{
    const QImage before = numberedPicture(30, 25, 9);
    Rig r(before);
    EffectY(r.frame, 6, 77, 1);
    bool someMoved = false;
    for (int x = 0; x < 30; ++x) {
        // Each pixel shows a row at or above its own (content only moves
        // down) and the top keeps the column's first pixel.
        EXPECT_EQ(pixel(r.pic(), x, 0), pixel(before, x, 0)) << x;
        for (int y = 0; y < 25; ++y) {
            const std::uint32_t got = pixel(r.pic(), x, y);
            EXPECT_LE(static_cast<int>((got >> 8) & 255), y) << x << "," << y;
            EXPECT_EQ(got & 255, static_cast<std::uint32_t>(x)) << "columns stay in place";
            someMoved = someMoved || got != pixel(before, x, y);
        }
    }
    EXPECT_TRUE(someMoved);
}

TEST(WaveEffects, OtherModesKeepTheLastShiftWhichStartsAtZero)
{
    const QImage before = mixedPicture(12, 9, 5);
    Rig r(before);
    EffectX(r.frame, 50, 10, 7);
    EffectY(r.frame, 50, 10, -1);
    EXPECT_EQ(r.pic(), before);
}

TEST(TilePicture, OneByOneRepaintsThePictureAndThreeByThreeLeavesTheStrip)
{
    const QImage before = numberedPicture(100, 100, 9);
    Rig one(before);
    TilePicture(one.frame, 1, 1);
    EXPECT_EQ(one.pic(), before);

    Rig three(before);
    TilePicture(three.frame, 3, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(pixel(three.pic(), i * 33, 66) & 0xFFFF, rgb(1, 1, 0)) << "a tile's top left, " << i;
    EXPECT_EQ(pixel(three.pic(), 99, 50), pixel(before, 99, 50));
    EXPECT_EQ(pixel(three.pic(), 50, 99), pixel(before, 50, 99));
    EXPECT_NE(pixel(three.pic(), 50, 50), pixel(before, 50, 50));
    ASSERT_FALSE(three.host.runs().empty());
    EXPECT_EQ(three.host.runs().back().caption, "Tile...");
    EXPECT_EQ(three.host.runs().back().max, 1);
}

TEST(Image3DFade, RingsBlendLessOfTheColourUntilTheDepth)
{
    Rig r(plainPicture(20, 16, rgb(0, 0, 200)));
    Image3DFade(r.frame, r.host.TempMem(), 4, rgb(200, 0, 0), 0);
    const std::uint32_t rings[5] = {rgb(200, 0, 0), rgb(150, 0, 50), rgb(100, 0, 100), rgb(50, 0, 150), rgb(0, 0, 200)};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(pixel(r.work(), k, 8), rings[k]) << "left ring " << k;
        EXPECT_EQ(pixel(r.work(), 19 - k, 8), rings[k]) << "right ring " << k;
        EXPECT_EQ(pixel(r.work(), 10, k), rings[k]) << "top ring " << k;
        EXPECT_EQ(pixel(r.work(), 10, 15 - k), rings[k]) << "bottom ring " << k;
        EXPECT_EQ(pixel(r.work(), k, k), rings[k]) << "corner " << k;
    }
    EXPECT_EQ(pixel(r.work(), 8, 8), rgb(0, 0, 200));
    EXPECT_EQ(r.host.runs().back().caption, "Image3D Fade...");

    // Depth 0: only ring 0, fully in the colour.
    Rig zero(plainPicture(6, 6, rgb(0, 0, 200)));
    Image3DFade(zero.frame, zero.host.TempMem(), 0, rgb(200, 0, 0), 0);
    EXPECT_EQ(pixel(zero.work(), 0, 3), rgb(200, 0, 0));
    EXPECT_EQ(pixel(zero.work(), 1, 3), rgb(0, 0, 200));
}

} // namespace
} // namespace effects::test
