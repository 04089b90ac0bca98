// The overlay mask, its mixing, and the patterns checked by their geometry:
// which pixels change, not which pixels a rasteriser picks.
#include <cmath>

#include <gtest/gtest.h>

#include "imaging/effects/drawing.h"
#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

using Overlay = void (*)(EffectFrame&, int, int, int, int, int, double, std::uint32_t);

// Runs a pattern over the whole picture (the work region for AddSquares).
Rig& runOverlay(Rig& rig, Overlay effect, int distance, double opacity, std::uint32_t colour)
{
    // AddSquares takes the last column and row of the work region, and these stay unmixed: on a 7
    // by 5 picture it reaches columns 0 to 5 and rows 0 to 3. The other patterns take the full
    // width and height.
    const bool squares = effect == AddSquares;
    effect(rig.frame, 0, 0, squares ? rig.x2() : rig.w(), squares ? rig.y2() : rig.h(), distance, opacity, colour);
    return rig;
}

// A pixel painted in the colour it already had does not count as changed, so callers need an ink
// that differs from the ground. The size of before sets the loops, and after must be at least as
// large.
std::vector<QPoint> changed(const QImage& before, const QImage& after)
{
    std::vector<QPoint> out;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (pixel(before, x, y) != pixel(after, x, y))
                out.emplace_back(x, y);
    return out;
}

TEST(MixObject, BlendsNonBlackMaskPixelsOnly)
{
    const std::uint32_t ground = rgb(100, 100, 100);
    Rig rig(plainPicture(5, 4, ground));
    PrepareOverlayMask(rig.frame);
    // Green is 0 here, yet it is blended, from 100 down to 50. Only a mask pixel that is black in
    // all three channels counts as unset.
    setPixel(rig.work(), 1, 1, rgb(201, 0, 50));
    MixObject(rig.frame, 0, 0, 5, 4, 5, 0);
    EXPECT_EQ(pixel(rig.pic(), 1, 1), rgb(150, 50, 75)) << "150.5 rounds to the even 150";
    // The blend must reach the arrays as well as the picture, so that the two agree after the
    // call.
    EXPECT_EQ(rig.arrays(1, 1), rgb(150, 50, 75));
    EXPECT_EQ(changed(plainPicture(5, 4, ground), rig.pic()).size(), 1u);
    EXPECT_EQ(rig.host.runs().back().caption, "Mix Object...");
    EXPECT_EQ(rig.host.runs().back().max, 4);

    // The mask is not prepared again, so the pixel at (1, 1) from the first mix is still set. The
    // next call mixes it a second time, now at full opacity, which takes it from (150, 50, 75) to
    // (201, 0, 50).
    setPixel(rig.work(), 3, 2, rgb(7, 8, 9));
    MixObject(rig.frame, 0, 0, 5, 4, 10, rgb(255, 255, 255));
    EXPECT_EQ(pixel(rig.pic(), 3, 2), rgb(7, 8, 9)) << "opacity 10 takes the mask's colour exactly";
    EXPECT_EQ(pixel(rig.pic(), 1, 1), rgb(201, 0, 50));

    const QImage now = rig.pic();
    // The end (2, 1) lies before the start (4, 4), so no row or column is left to mix although the
    // mask still holds two pixels.
    MixObject(rig.frame, 4, 4, 2, 1, 10, 0);
    EXPECT_EQ(rig.pic(), now) << "an empty rectangle changes nothing";
    EXPECT_EQ(rig.host.runs().back().caption, "Mix Object...");
}

TEST(MixObject, TheColourArgumentDoesNotMatter)
{
    QImage results[2];
    const std::uint32_t colours[2] = {0u, rgb(255, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        Rig rig(mixedPicture(7, 5, 1));
        PrepareOverlayMask(rig.frame);
        drawLine(rig.work(), 0, 2, 7, 2, rgb(9, 200, 9));
        MixObject(rig.frame, 0, 0, 7, 5, 5, colours[i]);
        results[i] = rig.pic();
    }
    EXPECT_EQ(results[0], results[1]);
    // Without this check the test would also pass if neither run had changed the picture.
    EXPECT_NE(results[0], mixedPicture(7, 5, 1));
}

// Black is the mask's value for unset, so a black pattern can't be told from an empty mask, even
// at opacity 10.
TEST(Overlays, ABlackPatternChangesNothing)
{
    for (Overlay effect : {AddSquares, AddBoxes, AddCircles, AddDiaRLines, AddDiaLLines, AddCrossLines}) {
        const QImage p = mixedPicture(7, 5, 2);
        Rig rig(p);
        runOverlay(rig, effect, 2, 10, 0);
        EXPECT_EQ(rig.pic(), p);
    }
}

TEST(Overlays, SquaresPastThePictureDrawTheFirstRowAndColumn)
{
    const std::uint32_t ground = rgb(50, 60, 70), ink = rgb(0, 0, 192);
    Rig rig(plainPicture(7, 5, ground));
    runOverlay(rig, AddSquares, 40, 10, ink);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            // Distance 40 is larger than both sides, so 0 is the only multiple of it inside the
            // picture.
            const bool line = (x == 0 || y == 0) && x < 6 && y < 4; // the last column and row are not mixed
            EXPECT_EQ(pixel(rig.pic(), x, y), line ? ink : ground) << x << "," << y;
        }
}

TEST(Overlays, SquaresEveryDistanceFromTheFirstRowAndColumn)
{
    const std::uint32_t ground = rgb(50, 60, 70), ink = rgb(200, 0, 0);
    Rig rig(plainPicture(9, 7, ground));
    runOverlay(rig, AddSquares, 3, 10, ink);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // Lines fall on columns 0, 3 and 6 and on rows 0 and 3. Row 6 is a multiple of 3 too,
            // but as the last row it keeps the ground.
            const bool line = (x % 3 == 0 || y % 3 == 0) && x < 8 && y < 6;
            EXPECT_EQ(pixel(rig.pic(), x, y), line ? ink : ground) << x << "," << y;
        }
}

TEST(Overlays, BoxesWiderThanAThirdDrawOneOutlineAtTheDistance)
{
    const std::uint32_t ground = rgb(50, 60, 70), ink = rgb(0, 200, 0);
    Rig rig(plainPicture(12, 12, ground));
    runOverlay(rig, AddBoxes, 5, 10, ink);
    // The box runs from 5 to 12 - 5 = 7. The next one would run from 10 to 2 and is turned inside
    // out, so it must not appear. This loop only rejects stray pixels; the corner checks after it
    // prove that the outline was drawn.
    for (QPoint p : changed(plainPicture(12, 12, ground), rig.pic())) {
        const bool onOutline = ((p.x() == 5 || p.x() == 7) && p.y() >= 5 && p.y() <= 7) ||
                               ((p.y() == 5 || p.y() == 7) && p.x() >= 5 && p.x() <= 7);
        EXPECT_TRUE(onOutline) << p.x() << "," << p.y();
    }
    EXPECT_EQ(pixel(rig.pic(), 5, 5), ink);
    EXPECT_EQ(pixel(rig.pic(), 7, 7), ink);
    EXPECT_EQ(pixel(rig.pic(), 6, 6), ground);
}

TEST(Overlays, CirclesStartAtTheDistanceAroundTheCentre)
{
    const std::uint32_t ground = rgb(50, 60, 70);
    Rig rig(plainPicture(21, 21, ground));
    // Radii 8 and 16; the second passes the stop radius 14.
    runOverlay(rig, AddCircles, 8, 10, rgb(255, 255, 0));
    const auto hits = changed(plainPicture(21, 21, ground), rig.pic());
    ASSERT_FALSE(hits.empty());
    // The loop accepts pixels of either circle, so this flag makes sure that the first one was
    // drawn. Of the second, only the top left corner can show: (0, 0) is about 15.6 from the
    // centre.
    bool inner = false;
    for (QPoint p : hits) {
        const double r = std::hypot(p.x() - 11.0, p.y() - 11.0); // the centre 10.5 lands on pixel 11
        EXPECT_TRUE(std::abs(r - 8) < 1.5 || std::abs(r - 16) < 1.5) << p.x() << "," << p.y() << " at " << r;
        inner = inner || std::abs(r - 8) < 1.5;
    }
    EXPECT_TRUE(inner);
    EXPECT_EQ(pixel(rig.pic(), 11, 11), ground) << "never a dot at the centre";
}

TEST(Overlays, DiagonalsFollowTheirLines)
{
    const std::uint32_t ground = rgb(50, 60, 70);
    for (Overlay effect : {AddDiaRLines, AddDiaLLines, AddCrossLines}) {
        Rig rig(plainPicture(12, 12, ground));
        runOverlay(rig, effect, 4, 10, rgb(0, 0, 255));
        const auto hits = changed(plainPicture(12, 12, ground), rig.pic());
        ASSERT_FALSE(hits.empty());
        // This only rejects pixels off the lines and does not notice gaps in them. The assertion
        // above catches a pattern that drew nothing.
        for (QPoint p : hits) {
            const bool right = (p.x() + p.y()) % 4 == 0;        // x + y = s
            // In C++ the remainder keeps the sign of the dividend, so it is moved into 0 to 3.
            // Pixel (5, 1) gives -16 and lies on a line; (5, 2) gives -15, then -3, then 1, and
            // does not.
            const bool left = ((p.y() - p.x() - 12) % 4 + 4) % 4 == 0; // y - x = H - s
            const bool ok = effect == AddDiaRLines ? right : effect == AddDiaLLines ? left : right || left;
            EXPECT_TRUE(ok) << p.x() << "," << p.y();
        }
    }
}

TEST(Overlays, CrossingLinesAreMixedOnce)
{
    Rig rig(plainPicture(12, 12, rgb(100, 100, 100)));
    // At half opacity a second blend would show: one gives (150, 50, 50), two would give (175, 25,
    // 25).
    runOverlay(rig, AddCrossLines, 4, 5, rgb(200, 0, 0));
    // (4, 4) lies on x + y = 8 and on y - x = 0: one blend, not two.
    EXPECT_EQ(pixel(rig.pic(), 4, 4), rgb(150, 50, 50));
}

TEST(Overlays, ADistanceBelowOneDrawsNothing)
{
    // A loop that steps by 0 would not end and one that steps by -4 would run backwards, so the
    // patterns have to refuse these distances before they draw.
    for (Overlay effect : {AddSquares, AddBoxes, AddCircles, AddDiaRLines, AddDiaLLines, AddCrossLines})
        for (int distance : {0, -4}) {
            const QImage p = mixedPicture(7, 5, 3);
            Rig rig(p);
            runOverlay(rig, effect, distance, 10, rgb(255, 255, 255));
            EXPECT_EQ(rig.pic(), p) << distance;
        }
}

TEST(WaveLines, TheFirstColumnIsDisplacedByTheAmplitude)
{
    // Black ink is meant to show here: unlike the mask patterns, the wave lines must draw it.
    const std::uint32_t ground = rgb(50, 60, 70), ink = rgb(0, 0, 0);
    struct Case {
        int mode, shift;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, -2}}) {
        Rig rig(plainPicture(5, 9, ground));
        SinusLinX(rig.frame, 0, 0, rig.w(), rig.h(), 10, 1, 2, ink, 3, c.mode);
        // Lines from rows 0, 3, 6 land on rows 2, 5, 8 (or -2, 1, 4).
        for (int y = 0; y < 9; ++y) {
            // y - shift is the row from which a line started, and it must lie in the picture. With
            // shift -2, row 7 would need a line from row 9, so it stays ground.
            const bool line = ((y - c.shift) % 3 == 0) && y - c.shift >= 0 && y - c.shift <= 8;
            EXPECT_EQ(pixel(rig.pic(), 0, y), line ? ink : ground) << c.mode << " row " << y;
        }
        EXPECT_EQ(rig.host.calls().pic1Refreshes, 1);
    }
    Rig rig(plainPicture(9, 5, ground));
    SinusLinY(rig.frame, 0, 0, rig.w(), rig.h(), 10, 1, 2, ink, 3, 2);
    for (int x = 0; x < 9; ++x) {
        // Lines from columns 0, 3 and 6 move left by 2 to -2, 1 and 4, and the first falls off the
        // picture.
        const bool line = x == 1 || x == 4;
        EXPECT_EQ(pixel(rig.pic(), x, 0), line ? ink : ground) << "column " << x;
    }
}

TEST(WaveLines, AHalfOpacityBlendsAndWildSettingsChangeNothingOffThePicture)
{
    Rig rig(plainPicture(5, 6, rgb(100, 100, 100)));
    // Amplitude 0 keeps the lines straight on rows 0, 2 and 4, so a pixel away from the first
    // column can be checked as well.
    SinusLinX(rig.frame, 0, 0, rig.w(), rig.h(), 5, 25, 0, rgb(200, 0, 0), 2, 0);
    EXPECT_EQ(pixel(rig.pic(), 3, 0), rgb(150, 50, 50));
    EXPECT_EQ(pixel(rig.pic(), 3, 1), rgb(100, 100, 100));

    const QImage p = mixedPicture(6, 5, 9);
    Rig wild(p);
    // A five-thousandth of this amplitude is 6 pixels, enough to carry a line past all 5 rows. The
    // second call adds a distance of 0, which must neither hang nor draw. The one comparison
    // covers both calls.
    SinusLinX(wild.frame, 0, 0, wild.w(), wild.h(), 10, 25, 30000, rgb(1, 1, 1), 1, 2);
    SinusLinY(wild.frame, 0, 0, wild.w(), wild.h(), 10, 25, 30000, rgb(1, 1, 1), 0, 0);
    EXPECT_EQ(wild.pic(), p);
}

} // namespace
} // namespace effects::test
