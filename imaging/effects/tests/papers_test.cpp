// Retro and sketch papers, the in-place blur and the plain emboss.
#include <climits>

#include <gtest/gtest.h>

#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// Runs the paper, blur and emboss effects on small pictures whose results can be worked out by
// hand, and compares single pixels. Each test paints a QImage, builds a Rig from it and hands the
// Rig's frame to the effect. The result is read from r.work(), while r.pic() and r.host show side
// effects such as a restored picture or progress captions. A Rig keeps what its effect drew, so
// another setting gets a Rig of its own.
TEST(RetroPaper, BlackTurnsTwoThreeOneAndWhiteStaysWhite)
{
    QImage picture = plainPicture(3, 2, 0);
    setPixel(picture, 1, 0, rgb(255, 255, 255));
    Rig r(picture);
    RetroPaper(r.frame, 0, 0, r.x2(), r.y2(), 40);
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(2, 3, 1));
    EXPECT_EQ(pixel(r.work(), 1, 0), rgb(255, 255, 255));
    EXPECT_EQ(pixel(r.work(), 2, 0), 0u) << "the last column is not drawn";
    EXPECT_EQ(pixel(r.work(), 0, 1), 0u) << "the last row is not drawn";
    EXPECT_EQ(r.host.runs().back().caption, "Retro Paper...");
}

// Level 4 is in the list too, so all three levels must agree. The sum 303 is past the channel
// range and has to stop at 255; a wrapped byte would give 47.
TEST(RetroPaper, LevelsOneAndTwoCountAsOne)
{
    // Grey 30 with level 1: a = 90, then 121, 212 and 303 -> RGB(212, 255, 121).
    std::uint32_t got[3];
    const std::int32_t levels[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        Rig r(plainPicture(2, 2, rgb(30, 30, 30)));
        RetroPaper(r.frame, 0, 0, r.x2(), r.y2(), levels[i]);
        got[i] = pixel(r.work(), 0, 0);
    }
    EXPECT_EQ(got[0], rgb(212, 255, 121));
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
}

// The step lies between columns 4 and 5, and the pixel on its left takes the ink. Column 4 is
// inked in all six rows, the last included, because each of its pixels has the brighter neighbour
// on its right.
TEST(SketchPaper, InksLeftOfAStepAndNeverTheLastColumnOrRow)
{
    QImage picture(10, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            setPixel(picture, x, y, x < 5 ? rgb(100, 100, 100) : rgb(130, 130, 130));
    Rig r(picture);
    const std::uint32_t ink = rgb(0, 0, 160);
    ASSERT_TRUE(SketchPaper(r.frame, 0, 0, r.x2(), r.y2(), 10, ink));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(pixel(r.work(), x, y), x == 4 ? ink : rgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(r.host.Picture4().Image, r.work()) << "drawn on Picture4, handed to TempMem";
    ASSERT_GE(r.host.runs().size(), 3u);
    EXPECT_EQ(r.host.runs()[r.host.runs().size() - 2].caption, "Sketch Paper Y...");
    EXPECT_EQ(r.host.runs().back().caption, "Sketch Paper X...");

    // A step below the threshold, and a flat picture, ink nothing.
    Rig quiet(picture);
    // Each channel steps by exactly 30, so a difference equal to the setting leaves no ink, while
    // the setting of 10 above did.
    ASSERT_TRUE(SketchPaper(quiet.frame, 0, 0, quiet.x2(), quiet.y2(), 30, ink));
    EXPECT_EQ(quiet.work(), plainPicture(10, 6, rgb(255, 255, 255)));
}

// The last column is still compared downwards and the last row to the right. Corner (4, 3) starts
// at 250, as 4 + 3 is odd, so 255 there shows that paper covered it and the old colour was not
// kept.
TEST(SketchPaper, TheBottomRightPixelIsNeverInked)
{
    // Every pixel differs from its neighbours; only the last pixel has none
    // below or to its right.
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            setPixel(picture, x, y, (x + y) % 2 ? rgb(250, 250, 250) : 0);
    Rig r(picture);
    ASSERT_TRUE(SketchPaper(r.frame, 0, 0, r.x2(), r.y2(), 5, rgb(9, 9, 9)));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel(r.work(), x, y), x == 4 && y == 3 ? rgb(255, 255, 255) : rgb(9, 9, 9)) << x << "," << y;
}

TEST(BlurPicture, OneWhitePixelSpreadsLopsidedInPlace)
{
    QImage picture = plainPicture(11, 11, 0);
    setPixel(picture, 5, 5, rgb(255, 255, 255));
    Rig r(picture);
    setPixel(r.pic(), 5, 5, 0); // a preview on Pic1: the blur starts from Tempmem2
    BlurPicture(r.frame, 0, 0, r.x2(), r.y2(), 1);
    struct Cell {
        int x, y, v;
    };
    // These are rounded 3x3 means taken down each column, left to right, reading pixels already
    // changed. Column 4 gets 255/9 = 28, then 283/9 = 31, then 286/9 = 32. At (5, 5) the sum is 28
    // + 31 + 32 + 35 + 255 = 381, which gives 42. Writing to a separate picture would give 28 in
    // all five cells.
    const Cell cells[] = {{5, 5, 42}, {4, 5, 31}, {6, 5, 11}, {5, 4, 35}, {5, 6, 12}};
    for (const Cell& c : cells)
        EXPECT_EQ(pixel(r.work(), c.x, c.y), rgb(c.v, c.v, c.v)) << c.x << "," << c.y;
    EXPECT_EQ(pixel(r.pic(), 5, 5), rgb(255, 255, 255)) << "Pic1 back from Tempmem2";
    EXPECT_EQ(r.host.runs().back().caption, "Blur Picture...");
}

TEST(BlurPicture, GivesTheWindowATurnForEveryColumnOfEveryPass)
{
    // The passes move no progress bar; a window that keeps drawing during
    // long work gets its turn per column: 3 channels x 2 passes x columns 1..7.
    Rig r(mixedPicture(9, 7, 12));
    BlurPicture(r.frame, 0, 0, r.x2(), r.y2(), 2);
    EXPECT_EQ(r.host.drawingTurns, 3 * 2 * 7);
}

TEST(BlurPicture, TheOuterBorderKeepsTheStartAndMorePassesSpreadFurther)
{
    const QImage before = mixedPicture(9, 7, 12);
    Rig one(before), ten(before);
    BlurPicture(one.frame, 0, 0, one.x2(), one.y2(), 1);
    BlurPicture(ten.frame, 0, 0, ten.x2(), ten.y2(), 10);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            if (x == 0 || y == 0 || x == 8 || y == 6) {
                EXPECT_EQ(pixel(one.work(), x, y), pixel(before, x, y)) << x << "," << y;
            }
    EXPECT_NE(one.work(), ten.work());
    // Far more passes than it takes to settle end where a few hundred do.
    Rig many(before), settled(before);
    // Running every one of INT_MAX passes would take far too long, so the blur has to stop early
    // and still end on the settled picture.
    BlurPicture(many.frame, 0, 0, many.x2(), many.y2(), INT_MAX);
    BlurPicture(settled.frame, 0, 0, settled.x2(), settled.y2(), 400);
    EXPECT_EQ(many.work(), settled.work());
}

TEST(EmbossPicture, AFlatPictureTakesTheDepthAndTheLastColumnAndRowStay)
{
    const QImage before = plainPicture(4, 3, rgb(70, 10, 200));
    Rig r(before);
    EmbossPicture(r.frame, 0, 0, r.x2(), r.y2(), 77);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(pixel(r.work(), x, y), x < 3 && y < 2 ? rgb(77, 77, 77) : pixel(before, x, y)) << x << "," << y;
    Rig white(before);
    // A depth of 300 must stop at 255; a wrapped byte would give a grey of 44.
    EmbossPicture(white.frame, 0, 0, white.x2(), white.y2(), 300);
    EXPECT_EQ(pixel(white.work(), 0, 0), rgb(255, 255, 255));
}

} // namespace
} // namespace effects::test
