/*
 * Draws on surfaces and reads the pixels back, so the checks rest on the stored image. Most tests
 * wrap a surface in Box, which fixes pixel units and black on white; painted() collects the pixels
 * of one exact colour, and bounds() turns them into a rectangle to compare. The border fill tests
 * hold borderFill against a slow reference fill on generated pictures, then against counts worked
 * out by hand. Each test builds its own surfaces and pictures, so no state passes between tests.
 * The surface is a Qt widget, so a QApplication has to exist before a test body runs.
 */
#include "platform/surface.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Colour values are compared with pixel() and point() results after a cast to std::int32_t. Pixels
// read straight from a QImage are compared with qRgb() values instead.
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlue = rgb(0, 0, 255);

using Pixels = std::set<std::pair<int, int>>;

// A hidden white picture box measured in pixels, as the image program uses them.
struct Box {
    Surface s;
    // The default size makes (19, 11) the last pixel. Many expectations below have 20 x 12 or
    // those corner numbers written in, so changing the defaults changes what they mean.
    explicit Box(int w = 20, int h = 12)
    {
        s.setScaleMode(ScaleMode::Pixels);
        s.setPixelSize(w, h);
        s.setBackColour(kWhite);
        s.setForeColour(kBlack);
    }
    // Scans the whole surface and keeps exact matches only, so a blended shade at the edge of a
    // glyph is not counted. As the result is a set of coordinates, its size() is the number of
    // pixels in that colour.
    Pixels painted(Colour c = kBlack) const
    {
        Pixels out;
        for (int y = 0; y < s.pixelHeight(); ++y)
            for (int x = 0; x < s.pixelWidth(); ++x)
                if (s.pixel(x, y) == static_cast<std::int32_t>(c))
                    out.insert({x, y});
        return out;
    }
};

// Unites one-pixel rectangles. An empty set leaves the null QRect, and uniting a null rectangle
// with another gives the other. QRect's right() and bottom() are inclusive: pixels (2, 3) and (8,
// 7) give a rectangle 7 wide and 5 high.
QRect bounds(const Pixels& px)
{
    QRect r;
    for (auto [x, y] : px)
        r |= QRect(x, y, 1, 1);
    return r;
}

QImage solid(int w, int h, QRgb c)
{
    // In Format_RGB32 a pixel is stored as a QRgb, so the value from qRgb() can be passed to
    // fill() as it stands.
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(c);
    return im;
}

} // namespace

// A line is half open: it paints its first point and stops one step before its last. That is what
// lets joined segments share a corner without painting it twice.
TEST(Surface, ThinLineCoversFirstPointButNotLast)
{
    struct Case { int x1, y1, x2, y2; };
    // Lines drawn in both directions matter because the left-out end swaps sides: (1, 1)-(8, 1)
    // leaves out x = 8, while (8, 1)-(1, 1) leaves out x = 1.
    constexpr Case kCases[] = {
        {1, 1, 8, 1}, {8, 1, 1, 1},   // horizontal, both ways
        {3, 1, 3, 9}, {3, 9, 3, 1},   // vertical
        {2, 2, 9, 9}, {9, 9, 2, 2},   // diagonal
        {1, 10, 15, 3}, {15, 3, 1, 10}, // shallow, rising
        {0, 0, 19, 11},               // corner to corner
    };
    for (const auto& c : kCases) {
        Box b;
        b.s.line(c.x1, c.y1, c.x2, c.y2);
        Pixels px = b.painted();
        std::string label = std::to_string(c.x1) + "," + std::to_string(c.y1) + "-" + std::to_string(c.x2) + "," +
                            std::to_string(c.y2);
        // One pixel per step on the longer axis, less the end point. For (1, 10)-(15, 3) the
        // distances are 14 and 7, so 14 pixels are expected.
        EXPECT_EQ(px.size(), static_cast<std::size_t>(std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1))))
            << label;
        EXPECT_TRUE(px.count({c.x1, c.y1})) << label;
        EXPECT_FALSE(px.count({c.x2, c.y2})) << label;
        // One pixel per step along the major axis: a connected run.
        for (auto [x, y] : px) {
            // The first point is let off, as a run may begin there. Any other pixel needs one of
            // its eight neighbours painted; (dx || dy) keeps a pixel from counting as its own
            // neighbour, and both loops stop at the first one found.
            bool neighbour = x == c.x1 && y == c.y1;
            for (int dy = -1; dy <= 1 && !neighbour; ++dy)
                for (int dx = -1; dx <= 1 && !neighbour; ++dx)
                    neighbour = (dx || dy) && px.count({x + dx, y + dy});
            EXPECT_TRUE(neighbour) << label << " stray pixel " << x << "," << y;
        }
    }
}

// With the end point left out, a line from a point to itself has no pixels left, yet the current
// position must still move so that a following lineTo starts there.
TEST(Surface, ZeroLengthLineDrawsNothingButMovesPosition)
{
    Box b;
    b.s.line(4, 4, 4, 4);
    EXPECT_TRUE(b.painted().empty());
    EXPECT_EQ(b.s.currentX(), 4);
    EXPECT_EQ(b.s.currentY(), 4);
}

// The point that one lineTo leaves out is the first point of the next, so the corners (10, 1) and
// (10, 8) are painted once each and only the very last point stays blank.
TEST(Surface, LineToJoinsSegmentsWithoutGapOrOverlap)
{
    Box b;
    b.s.setDrawMode(DrawMode::Invert); // a pixel drawn twice would come back white
    b.s.setCurrentX(1);
    b.s.setCurrentY(1);
    b.s.lineTo(10, 1);
    b.s.lineTo(10, 8);
    b.s.lineTo(1, 8);
    Pixels px = b.painted();
    // Row 1 gives x = 1 to 9, column 10 gives y = 1 to 7, and row 8 gives x = 10 down to 2. A
    // corner painted twice would be inverted back to white and lower the count.
    EXPECT_EQ(px.size(), 9u + 7u + 9u);
    EXPECT_TRUE(px.count({10, 1}));
    EXPECT_TRUE(px.count({10, 8}));
    EXPECT_FALSE(px.count({1, 8}));
    EXPECT_EQ(b.s.currentX(), 1);
    EXPECT_EQ(b.s.currentY(), 8);
}

TEST(Surface, WideLineAndStyledLine)
{
    Box wide(30, 12);
    wide.s.setDrawWidth(3);
    wide.s.line(5, 6, 25, 6);
    // Only the height and the left edge are pinned down. How far a wide line's ends reach depends
    // on the shape of its caps, so the right edge is left open.
    QRect r = bounds(wide.painted());
    EXPECT_EQ(r.height(), 3);
    EXPECT_LE(r.left(), 5);

    Box dotted(30, 12);
    dotted.s.setDrawStyle(DrawStyle::Dot);
    dotted.s.line(0, 5, 30, 5);
    Pixels px = dotted.painted();
    // A solid line from x = 0 to 30 would paint 30 pixels. The limits prove that there are gaps
    // and that something was drawn, without fixing the dot pattern.
    EXPECT_GT(px.size(), 5u);
    EXPECT_LT(px.size(), 30u);

    Box wideBox(30, 20);
    wideBox.s.setDrawWidth(3);
    wideBox.s.box(5, 4, 15, 12);
    // A width of 3 is centred on the outline, one pixel to each side, so corners (5, 4) and (15,
    // 12) grow to (4, 3) and (16, 13).
    EXPECT_EQ(bounds(wideBox.painted()), QRect(QPoint(4, 3), QPoint(16, 13)));
    EXPECT_EQ(wideBox.s.pixel(10, 8), static_cast<std::int32_t>(kWhite));
    // Inside-solid keeps the whole width within the given corners. The black outline from before
    // is still there, but painted(kRed) does not see it, so the same box can be used again.
    wideBox.s.setDrawStyle(DrawStyle::InsideSolid);
    wideBox.s.box(5, 4, 15, 12, kRed);
    EXPECT_EQ(bounds(wideBox.painted(kRed)), QRect(QPoint(5, 4), QPoint(15, 12)));

    // The invisible style suppresses the pixels but not the move of the current position.
    Box invisible;
    invisible.s.setDrawStyle(DrawStyle::Invisible);
    invisible.s.line(0, 0, 10, 10);
    EXPECT_TRUE(invisible.painted().empty());
    EXPECT_EQ(invisible.s.currentX(), 10);
}

// Boxes take in both corners, unlike lines, and accept the corners in any order.
TEST(Surface, BoxOutlineAndFilledBoxIncludeBothCorners)
{
    Box outline;
    outline.s.box(8, 7, 2, 3); // corners in any order
    Pixels px = outline.painted();
    EXPECT_EQ(bounds(px), QRect(QPoint(2, 3), QPoint(8, 7)));
    // The box is 7 wide and 5 high: two rows of 7, plus two sides of 3 between them, make 20
    // pixels.
    EXPECT_EQ(px.size(), static_cast<std::size_t>(2 * 7 + 2 * 3));
    EXPECT_FALSE(px.count({5, 5})); // transparent fill by default
    // The position ends at the second corner as it was passed, (2, 3), not at the lower right one.
    EXPECT_EQ(outline.s.currentX(), 2);
    EXPECT_EQ(outline.s.currentY(), 3);

    Box filled;
    filled.s.filledBox(8, 3, 2, 7, kRed);
    px = filled.painted(kRed);
    EXPECT_EQ(px.size(), 7u * 5u);
    EXPECT_EQ(bounds(px), QRect(QPoint(2, 3), QPoint(8, 7)));

    // Because both corners belong to the box, equal corners give one pixel, where a line between
    // equal points gives none.
    Box single;
    single.s.box(4, 4, 4, 4);
    EXPECT_EQ(single.painted(), (Pixels{{4, 4}}));
}

TEST(Surface, BoxUsesFillStyleAndFillColour)
{
    Box b;
    b.s.setFillStyle(FillStyle::Solid);
    b.s.setFillColour(kBlue);
    b.s.box(2, 2, 8, 6, kRed);
    // The colour argument paints the outline and the fill colour paints the inside. Of the 7 x 5 =
    // 35 pixels, 20 are outline and the other 5 x 3 = 15 are fill, so neither covers the other.
    EXPECT_EQ(b.painted(kRed).size(), static_cast<std::size_t>(2 * 7 + 2 * 3));
    EXPECT_EQ(b.painted(kBlue).size(), 5u * 3u);
    EXPECT_EQ(b.s.pixel(5, 4), static_cast<std::int32_t>(kBlue));

    // A hatch fills part of the inside and leaves the rest as it was.
    Box hatched(30, 30);
    hatched.s.setFillStyle(FillStyle::Cross);
    hatched.s.setFillColour(kBlue);
    hatched.s.box(0, 0, 29, 29, kRed);
    // The inside is 28 x 28 = 784 pixels. More than 20 and fewer than 392 blue ones show that a
    // hatch was drawn, without tying the test to its exact pattern.
    std::size_t blue = hatched.painted(kBlue).size();
    EXPECT_GT(blue, 20u);
    EXPECT_LT(blue, 28u * 28u / 2);
}

TEST(Surface, InvertModeFlipsEachPixelOnceAndTwiceRestores)
{
    Box b;
    b.s.filledBox(0, 0, 19, 11, rgb(10, 20, 30));
    b.s.setDrawMode(DrawMode::Invert);
    b.s.filledBox(2, 2, 6, 6, kRed); // pen colour ignored
    // Each channel becomes 255 minus itself: 10, 20, 30 turn into 245, 235, 225. The red pen plays
    // no part in the result.
    EXPECT_EQ(b.s.pixel(4, 4), static_cast<std::int32_t>(rgb(245, 235, 225)));
    EXPECT_EQ(b.s.pixel(7, 7), static_cast<std::int32_t>(rgb(10, 20, 30)));
    b.s.filledBox(2, 2, 6, 6);
    EXPECT_EQ(b.painted(rgb(10, 20, 30)).size(), 20u * 12u);

    // Outline and fill of one box never meet on a pixel.
    b.s.setFillStyle(FillStyle::Solid);
    // The box covers x = 3 to 12 and y = 3 to 9, 70 pixels. A pixel hit by both outline and fill
    // would be back at the ground colour and missing from the count.
    b.s.box(3, 3, 12, 9);
    EXPECT_EQ(b.painted(rgb(245, 235, 225)).size(), 10u * 7u);
}

TEST(Surface, MergePenNotIsPenOrInverseOfDestination)
{
    Box b;
    // The three channels have different bit patterns, so a channel that was swapped, or inverted
    // on the wrong side, would change the result.
    b.s.filledBox(0, 0, 19, 11, rgb(0x0F, 0xF0, 0x33));
    b.s.setDrawMode(DrawMode::MergePenNot);
    b.s.line(0, 5, 10, 5, rgb(0x01, 0x02, 0x40));
    // ~dest = (F0, 0F, CC); OR pen = (F1, 0F, CC)
    EXPECT_EQ(b.s.pixel(3, 5), static_cast<std::int32_t>(rgb(0xF1, 0x0F, 0xCC)));
    // The end point is left out in this mode too, so (10, 5) keeps the ground colour.
    EXPECT_EQ(b.s.pixel(10, 5), static_cast<std::int32_t>(rgb(0x0F, 0xF0, 0x33)));
}

// Checks clipping together with the half-open rule: clipping to the surface must not shift which
// end is left out, nor add a pixel at the edge.
TEST(Surface, InvertedAxisLinesFlipTheirOwnRunOnly)
{
    struct Case { int x1, y1, x2, y2; std::size_t flipped; };
    // The last number is the count of pixels on the 20 x 12 surface. From x = -30 to 8 only 0 to 7
    // are visible, so 8; from 14 to 40 only 14 to 19, so 6; down from y = 8 only rows 8 to 11, so
    // 4.
    constexpr Case kCases[] = {
        {2, 4, 9, 4, 7}, {9, 4, 2, 4, 7},        // horizontal, both ways
        {5, 1, 5, 10, 9}, {5, 10, 5, 1, 9},      // vertical, both ways
        {-30, 6, 8, 6, 8}, {14, 2, 40, 2, 6},    // running off the left and right edges
        {3, 8, 3, 99, 4}, {7, -5, 7, 0, 0},      // off the bottom; wholly above the top
    };
    for (const auto& c : kCases) {
        Box b;
        b.s.filledBox(0, 0, 19, 11, rgb(10, 20, 30));
        b.s.setDrawMode(DrawMode::Invert);
        b.s.line(c.x1, c.y1, c.x2, c.y2, kRed);
        const std::string label = std::to_string(c.x1) + "," + std::to_string(c.y1) + "-" + std::to_string(c.x2) +
                                  "," + std::to_string(c.y2);
        const Pixels flipped = b.painted(rgb(245, 235, 225));
        EXPECT_EQ(flipped.size(), c.flipped) << label;
        // A first point off the surface cannot be painted, so it is checked only when it lies
        // inside.
        if (c.x1 >= 0 && c.x1 < 20 && c.y1 >= 0 && c.y1 < 12) {
            EXPECT_TRUE(flipped.count({c.x1, c.y1})) << label << " starts on its first point";
        }
        EXPECT_FALSE(flipped.count({c.x2, c.y2})) << label << " stops before its last";
        // A vertical case must stay in its own column and any other case in its own row.
        for (auto [x, y] : flipped)
            EXPECT_TRUE(c.x1 == c.x2 ? x == c.x1 : y == c.y1) << label << " stray pixel " << x << "," << y;
        // Drawing the same line again must hit exactly the same pixels, or some would be left
        // inverted.
        b.s.line(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(b.painted(rgb(10, 20, 30)).size(), 20u * 12u) << label << " twice restores";
    }
}

TEST(Surface, PaintPictureWithAndKeepsCommonBits)
{
    Box b;
    b.s.filledBox(0, 0, 19, 11, rgb(0x33, 0x33, 0x33));
    QImage pic = solid(4, 2, qRgb(0x0F, 0xF0, 0xFF));
    pic.setPixel(3, 1, qRgb(255, 255, 255));
    // The empty braces leave out the width, height and source rectangle, so the whole picture is
    // drawn at its natural size.
    b.s.paintPicture(pic, 5, 5, {}, {}, {}, BlitOp::And);
    // Per channel: 33 AND 0F is 03, 33 AND F0 is 30, and 33 AND FF is 33. This is how a mask
    // picture cuts a shape out of the ground.
    EXPECT_EQ(b.s.pixel(5, 5), static_cast<std::int32_t>(rgb(0x03, 0x30, 0x33)));
    EXPECT_EQ(b.s.pixel(8, 6), static_cast<std::int32_t>(rgb(0x33, 0x33, 0x33))); // white leaves the ground
    // The picture is 4 wide and starts at x = 5, so x = 9 is the first column outside it.
    EXPECT_EQ(b.s.pixel(9, 5), static_cast<std::int32_t>(rgb(0x33, 0x33, 0x33)));
}

TEST(Surface, PaintPicturePlacesScalesAndMirrors)
{
    // A 3 x 2 picture with a distinct colour per pixel.
    QImage pic(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            pic.setPixel(x, y, qRgb(10 + x, 20 + y, 0));
    // The Colour counterpart of the qRgb() value stored above for the same source pixel, so an
    // expectation can name the source pixel it should come from.
    auto colourAt = [](int x, int y) { return static_cast<std::int32_t>(rgb(10 + x, 20 + y, 0)); };

    Box natural;
    natural.s.paintPicture(pic, 4, 5);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(natural.s.pixel(4 + x, 5 + y), colourAt(x, y));
    EXPECT_EQ(natural.s.pixel(7, 5), static_cast<std::int32_t>(kWhite));

    Box mirrored;
    // A negative width runs leftwards from x without including it: the picture covers columns 9, 8
    // and 7, with source column 0 at 9.
    mirrored.s.paintPicture(pic, 10, 5, -3, 2); // extends left of x
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(mirrored.s.pixel(9 - x, 5), colourAt(x, 0)) << x;
    EXPECT_EQ(mirrored.s.pixel(10, 5), static_cast<std::int32_t>(kWhite));

    Box flipped;
    // A negative height does the same upwards: source row 0 lands on row 7 and source row 1 on row
    // 6.
    flipped.s.paintPicture(pic, 4, 8, 3, -2); // extends above y
    EXPECT_EQ(flipped.s.pixel(4, 7), colourAt(0, 0));
    EXPECT_EQ(flipped.s.pixel(4, 6), colourAt(0, 1));

    Box scaled;
    // Twice the size in both directions, so each source pixel covers a 2 x 2 block: target (1, 1)
    // still shows source (0, 0), and (5, 3) shows source (2, 1).
    scaled.s.paintPicture(pic, 0, 0, 6, 4);
    EXPECT_EQ(scaled.s.pixel(0, 0), colourAt(0, 0));
    EXPECT_EQ(scaled.s.pixel(1, 1), colourAt(0, 0));
    EXPECT_EQ(scaled.s.pixel(5, 3), colourAt(2, 1));
    EXPECT_EQ(scaled.s.pixel(6, 0), static_cast<std::int32_t>(kWhite));

    Box part;
    // The source rectangle picks the single picture pixel (2, 1), and the target size of 1 x 1
    // keeps its neighbours out.
    part.s.paintPicture(pic, 0, 0, 1, 1, SourceRect{2, 1, 1.0, 1.0});
    EXPECT_EQ(part.s.pixel(0, 0), colourAt(2, 1));
    EXPECT_EQ(part.s.pixel(1, 0), static_cast<std::int32_t>(kWhite));
}

TEST(Surface, PaintPictureInTwipsCountsFifteenTwipsAPicturePixel)
{
    QImage pic(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        pic.setPixel(x, 0, qRgb(50 + x, 0, 0));
    // No Box here: the surface has to stay in its default scale, twips, where 15 units make a
    // pixel.
    Surface s;
    s.setPixelSize(20, 10);
    s.setBackColour(kWhite);
    s.paintPicture(pic, 150, 30); // natural size: 60 x 15 twips
    // 150 / 15 = 10 and 30 / 15 = 2. The four picture pixels take columns 10 to 13, so column 14
    // is still background.
    EXPECT_EQ(s.pixel(10, 2), static_cast<std::int32_t>(rgb(50, 0, 0)));
    EXPECT_EQ(s.pixel(13, 2), static_cast<std::int32_t>(rgb(53, 0, 0)));
    EXPECT_EQ(s.pixel(14, 2), static_cast<std::int32_t>(kWhite));
    // The source rectangle is measured in twips as well: 30 / 15 picks picture column 2. The
    // target row is 75 / 15 = 5.
    s.paintPicture(pic, 0, 75, 15, 15, SourceRect{30, 0, 15.0, 15.0}); // picture pixel 2
    EXPECT_EQ(s.pixel(0, 5), static_cast<std::int32_t>(rgb(52, 0, 0)));
    EXPECT_EQ(s.pixel(1, 5), static_cast<std::int32_t>(kWhite));
}

TEST(Surface, PaintPictureSourceOutsideThePictureDrawsOnlyThePictureArea)
{
    QImage pic = solid(4, 4, qRgb(0, 128, 0));
    Box b;
    // Source starts 2 pixels before the picture: the first 2 target pixels stay.
    b.s.paintPicture(pic, 0, 0, 6, 6, SourceRect{-2, -2, 6.0, 6.0});
    EXPECT_EQ(b.s.pixel(1, 1), static_cast<std::int32_t>(kWhite));
    EXPECT_EQ(b.s.pixel(2, 2), static_cast<std::int32_t>(rgb(0, 128, 0)));
    EXPECT_EQ(b.s.pixel(5, 5), static_cast<std::int32_t>(rgb(0, 128, 0)));
    EXPECT_EQ(b.s.pixel(6, 6), static_cast<std::int32_t>(kWhite));

    Box none;
    // A source wholly outside the picture and a null picture are both accepted and leave the
    // surface as it was.
    none.s.paintPicture(pic, 0, 0, 4, 4, SourceRect{10, 10, 4.0, 4.0});
    none.s.paintPicture(QImage(), 0, 0);
    EXPECT_TRUE(none.painted(rgb(0, 128, 0)).empty());
}

TEST(Surface, PointReadsColourAndMinusOneOffTheSurface)
{
    Box b(10, 8);
    b.s.pset(3, 4, kRed);
    EXPECT_EQ(b.s.point(3, 4), static_cast<std::int32_t>(kRed));
    EXPECT_EQ(b.s.point(2, 4), static_cast<std::int32_t>(kWhite));
    struct Off { double x, y; };
    // On a 10 x 8 surface, x = 10 and y = 8 are the first coordinates outside.
    for (Off o : {Off{-1, 0}, Off{0, -1}, Off{10, 0}, Off{0, 8}, Off{1e6, 1e6}})
        EXPECT_EQ(b.s.point(o.x, o.y), -1) << o.x << "," << o.y;
    b.s.pset(-1, 3, kRed); // ignored, no crash
    b.s.pset(10, 3, kRed);
    b.s.setPixel(99, 99, kRed);
    EXPECT_EQ(b.painted(kRed).size(), 1u);
    // The position follows the last pset even though that point was off the surface. setPixel
    // leaves it alone, or it would now be at (99, 99).
    EXPECT_EQ(b.s.currentX(), 10);
    EXPECT_EQ(b.s.currentY(), 3);
}

TEST(Surface, WidePsetDrawsADot)
{
    Box b;
    b.s.setDrawWidth(5);
    b.s.pset(10, 6, kRed);
    // A width of 5 gives a dot of about 5 pixels; one pixel either way is allowed for how the
    // round shape falls on the grid.
    QRect r = bounds(b.painted(kRed));
    EXPECT_GE(r.width(), 4);
    EXPECT_LE(r.width(), 6);
    EXPECT_TRUE(r.contains(10, 6));
}

// Three layers lie on top of each other: back colour, picture, drawing. cls and a new back colour
// drop the drawing and rebuild the image from the other two.
TEST(Surface, BackColourClsAndPictureLayers)
{
    Box b(8, 6);
    QImage pic = solid(4, 3, qRgb(0, 0, 255));
    b.s.setPicture(pic);
    EXPECT_EQ(b.s.pixel(1, 1), static_cast<std::int32_t>(kBlue));
    EXPECT_EQ(b.s.pixel(6, 5), static_cast<std::int32_t>(kWhite));

    b.s.filledBox(0, 0, 7, 5, kRed);
    EXPECT_EQ(b.s.image().pixel(1, 1), qRgb(255, 0, 0)); // the image holds the drawing
    EXPECT_EQ(b.s.picture().pixel(1, 1), qRgb(0, 0, 255)); // the picture does not

    // Moves the position away from 0, so that the check after cls shows it being reset.
    b.s.setCurrentX(5);
    b.s.cls();
    EXPECT_EQ(b.s.pixel(1, 1), static_cast<std::int32_t>(kBlue));
    EXPECT_EQ(b.s.pixel(6, 5), static_cast<std::int32_t>(kWhite));
    EXPECT_EQ(b.s.currentX(), 0);

    b.s.filledBox(0, 0, 7, 5, kRed);
    b.s.setBackColour(rgb(0, 255, 0)); // clears to the new colour, picture stays
    EXPECT_EQ(b.s.pixel(6, 5), static_cast<std::int32_t>(rgb(0, 255, 0)));
    EXPECT_EQ(b.s.pixel(1, 1), static_cast<std::int32_t>(kBlue));

    // Committing the image as the picture keeps the drawing through cls.
    b.s.filledBox(5, 4, 7, 5, kRed);
    // The image is now the picture layer, red corner included, so the cls that follows restores
    // that corner instead of wiping it.
    b.s.setPicture(b.s.image());
    b.s.cls();
    EXPECT_EQ(b.s.pixel(6, 5), static_cast<std::int32_t>(kRed));

    b.s.setPicture(QImage()); // removing the picture
    // Without a picture only the back colour remains, on each of the 48 pixels.
    EXPECT_EQ(b.painted(rgb(0, 255, 0)).size(), 8u * 6u);
}

TEST(Surface, SystemBackColourResolvesThroughPalette)
{
    Surface s;
    s.setPixelSize(3, 3);
    QPalette pal = s.palette();
    pal.setColor(QPalette::Button, QColor(1, 2, 3));
    // The palette is in place before the back colour is set, so the system colour resolves to the
    // Button role given here.
    s.setPalette(pal);
    s.setBackColour(sys::ButtonFace);
    EXPECT_EQ(s.pixel(1, 1), static_cast<std::int32_t>(rgb(1, 2, 3)));
}

TEST(Surface, AutoSizeTakesThePictureSize)
{
    Surface s;
    s.setPixelSize(5, 5);
    s.setAutoSize(true);
    s.setPicture(solid(12, 7, qRgb(9, 9, 9)));
    // The size follows the picture, 5 x 5 to 12 x 7, and the image grows with it; pixel (11, 6) is
    // the picture's last one.
    EXPECT_EQ(s.pixelWidth(), 12);
    EXPECT_EQ(s.pixelHeight(), 7);
    EXPECT_EQ(s.image().size(), QSize(12, 7));
    EXPECT_EQ(s.pixel(11, 6), static_cast<std::int32_t>(rgb(9, 9, 9)));
}

TEST(Surface, ResizingKeepsDrawingAndFillsNewAreaWithBackColour)
{
    Box b(6, 6);
    b.s.filledBox(0, 0, 5, 5, kRed);
    b.s.setPixelSize(10, 8);
    EXPECT_EQ(b.s.image().size(), QSize(10, 8));
    EXPECT_EQ(b.s.pixel(5, 5), static_cast<std::int32_t>(kRed));
    EXPECT_EQ(b.s.pixel(9, 7), static_cast<std::int32_t>(kWhite));
    // In pixel mode the scale width is the pixel width, so it changes with a resize. A user scale
    // keeps its own numbers instead.
    EXPECT_EQ(b.s.scaleWidth(), 10);

    b.s.setPixelSize(0, 0); // an empty box draws nothing and reads -1
    b.s.line(0, 0, 5, 5);
    EXPECT_EQ(b.s.pixel(0, 0), -1);
    EXPECT_TRUE(b.s.image().isNull());
}

TEST(Surface, DirectPixelAccessWritesThroughToTheImage)
{
    Box b(4, 3);
    // This is a reference into the surface, not a copy, so writes through it land in the image
    // that pixel() and image() read.
    QImage& px = b.s.pixels();
    // The cast of a scan line to QRgb* is right only for 32-bit pixels, so the test stops here if
    // the format differs.
    ASSERT_EQ(px.format(), QImage::Format_RGB32);
    auto* row = reinterpret_cast<QRgb*>(px.scanLine(2));
    row[3] = qRgb(7, 8, 9);
    b.s.refresh();
    EXPECT_EQ(b.s.pixel(3, 2), static_cast<std::int32_t>(rgb(7, 8, 9)));
    EXPECT_EQ(b.s.image().pixel(3, 2), qRgb(7, 8, 9));
}

TEST(Surface, ShownBoxPaintsItsImage)
{
    Box b(16, 10);
    b.s.filledBox(0, 0, 7, 9, kRed);
    b.s.show();
    QImage shot = b.s.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A grabbed pixmap is scaled by the screen's device pixel ratio, so this size holds at a ratio
    // of 1. Stopping here keeps the pixel reads below within the image.
    ASSERT_EQ(shot.size(), QSize(16, 10));
    EXPECT_EQ(shot.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(12, 3), qRgb(255, 255, 255));
}

TEST(Surface, TwipsAndUserScaleMapToPixels)
{
    Surface s;
    s.setPixelSize(100, 50);
    s.setBackColour(kWhite);
    EXPECT_EQ(s.scaleMode(), ScaleMode::Twips); // the default
    // 15 twips a pixel: 100 x 15 = 1500 and 50 x 15 = 750. In the same way, the point (150, 300)
    // is pixel (10, 20).
    EXPECT_EQ(s.scaleWidth(), 1500);
    EXPECT_EQ(s.scaleHeight(), 750);
    s.pset(150, 300, kRed);
    EXPECT_EQ(s.pixel(10, 20), static_cast<std::int32_t>(kRed));
    EXPECT_EQ(s.point(150, 300), static_cast<std::int32_t>(kRed));

    // 100 pixels over 20 units and 50 over 10 give 5 pixels a unit. The point (0, 0) lies 10 units
    // from the left and 5 from the top, hence pixel (50, 25). Setting a scale also moves the
    // current position to its left edge.
    s.setScale(-10, -5, 20, 10); // centre at (0, 0), 5 pixels a unit
    EXPECT_EQ(s.scaleMode(), ScaleMode::User);
    EXPECT_EQ(s.currentX(), -10);
    s.pset(0, 0, kBlue);
    EXPECT_EQ(s.pixel(50, 25), static_cast<std::int32_t>(kBlue));
    s.setPixelSize(200, 100); // a user scale keeps its numbers
    EXPECT_EQ(s.scaleWidth(), 20);
    // toDeviceX converts a length and leaves out the scale's left edge: one unit is 200 / 20 = 10
    // pixels, where the position x = 1 would be at 110.
    EXPECT_DOUBLE_EQ(s.toDeviceX(1), 10);

    // A width of zero would give no usable number of pixels per unit, so the call leaves the old
    // scale in force.
    s.setScale(0, 0, 0, 10); // refused
    EXPECT_EQ(s.scaleWidth(), 20);
    s.setScaleWidth(40);
    EXPECT_EQ(s.scaleLeft(), -10);
    // 200 pixels over 40 units make 5 pixels a unit, and the left edge stays at -10.
    EXPECT_DOUBLE_EQ(s.toDeviceX(1), 5);

    s.setScaleMode(ScaleMode::Pixels);
    EXPECT_EQ(s.scaleLeft(), 0);
    EXPECT_EQ(s.scaleWidth(), 200);
}

TEST(Surface, CircleRadiusAppliesToTheLongerAxis)
{
    struct Case { double aspect; int halfWidth, halfHeight; };
    // The aspect is height over width. Below 1 the height shrinks, 10 x 0.5 = 5; above 1 the width
    // shrinks, 10 / 2 = 5. The radius itself goes to the longer half.
    constexpr Case kCases[] = {{1.0, 10, 10}, {0.5, 10, 5}, {2.0, 5, 10}};
    for (const auto& c : kCases) {
        Box b(40, 40);
        b.s.circle(20, 20, 10, kRed, c.aspect);
        QRect r = bounds(b.painted(kRed));
        // Half of an inclusive pixel extent can be off by half a pixel, 21 / 2 = 10.5 for
        // instance, so one pixel of tolerance is given.
        EXPECT_NEAR(r.width() / 2.0, c.halfWidth, 1.0) << c.aspect;
        EXPECT_NEAR(r.height() / 2.0, c.halfHeight, 1.0) << c.aspect;
        EXPECT_NEAR(r.center().x(), 20, 1) << c.aspect;
        EXPECT_NEAR(r.center().y(), 20, 1) << c.aspect;
        EXPECT_EQ(b.s.pixel(20, 20), static_cast<std::int32_t>(kWhite)) << "not filled";
        EXPECT_EQ(b.s.currentX(), 20);
    }
}

TEST(Surface, FilledCircleAndPieAndArc)
{
    Box filled(40, 40);
    filled.s.setFillStyle(FillStyle::Solid);
    filled.s.setFillColour(kBlue);
    filled.s.circle(20, 20, 10, kRed);
    EXPECT_EQ(filled.s.pixel(20, 20), static_cast<std::int32_t>(kBlue));
    EXPECT_EQ(filled.s.pixel(1, 1), static_cast<std::int32_t>(kWhite));

    // Upper right quarter as a pie: filled there, not in the lower left.
    Box pie(40, 40);
    pie.s.setFillStyle(FillStyle::Solid);
    pie.s.setFillColour(kBlue);
    // Negative angles ask for the radii too, which closes the shape and lets it be filled. Zero
    // has no usable negative, so the start is a tiny angle just below it.
    pie.s.circle(20, 20, 12, kRed, 1.0, -0.0001, -std::numbers::pi / 2);
    // y grows downwards, so (25, 15) is up and to the right of the centre and (15, 25) is its
    // opposite.
    EXPECT_EQ(pie.s.pixel(25, 15), static_cast<std::int32_t>(kBlue));
    EXPECT_EQ(pie.s.pixel(15, 25), static_cast<std::int32_t>(kWhite));

    // A plain arc over the same quarter draws no radius and no fill.
    Box arc(40, 40);
    arc.s.setFillStyle(FillStyle::Solid);
    arc.s.circle(20, 20, 12, kRed, 1.0, 0.0, std::numbers::pi / 2);
    QRect r = bounds(arc.painted(kRed));
    EXPECT_GE(r.left(), 19);
    EXPECT_LE(r.bottom(), 21);
    // This point lies where the starting radius of a pie would run, so white here shows that no
    // radius was drawn.
    EXPECT_EQ(arc.s.pixel(25, 20), static_cast<std::int32_t>(kWhite));
}

TEST(Surface, PrintedTextBreaksAtEveryKindOfLineEnd)
{
    Box b(200, 100);
    b.s.setFontSize(10);
    const double h = b.s.textHeight();
    struct Case { const char* text; int lines; const char* widest; };
    // CR LF counts as one break, while a lone CR or LF is one each, so LF followed by CR makes
    // two. A break at the end opens one more empty line: "wide\n" has 2 lines.
    const Case cases[] = {
        {"", 1, ""},           {"abc", 1, "abc"},       {"a\r\nbbbb", 2, "bbbb"},
        {"a\rbb\nccc", 3, "ccc"}, {"wide\n", 2, "wide"},   {"\r\n\r\n", 3, ""},
        {"x\n\ry", 3, "x"},     {"\n\nmm", 3, "mm"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(b.s.textHeight(c.text), c.lines * h, 1e-9) << c.text;
        // The width of a text is that of its widest line, wherever that line stands.
        EXPECT_NEAR(b.s.textWidth(c.text), b.s.textWidth(c.widest), 1e-9) << c.text;
        b.s.setCurrentX(0);
        b.s.setCurrentY(0);
        b.s.printInline(c.text);
        // printInline ends on the last line without leaving it, so the position has moved down by
        // one line fewer than the text has.
        EXPECT_NEAR(b.s.currentY(), (c.lines - 1) * h, 1e-9) << c.text;
    }
}

TEST(Surface, PrintMovesCurrentPosition)
{
    Box b(200, 100);
    b.s.setFontSize(10);
    double h = b.s.textHeight();
    // A height near zero would let the position checks below pass without proving anything.
    ASSERT_GT(h, 5);
    b.s.setCurrentX(6);
    b.s.setCurrentY(3);
    b.s.printInline("AB");
    EXPECT_NEAR(b.s.currentX(), 6 + b.s.textWidth("AB"), 1e-9);
    EXPECT_EQ(b.s.currentY(), 3);
    // print ends its line: x returns to 0 and y goes down one line. The two-line text then adds
    // two more, and the empty print one, which gives 3 + 4h in the end.
    b.s.print("C");
    EXPECT_EQ(b.s.currentX(), 0);
    EXPECT_NEAR(b.s.currentY(), 3 + h, 1e-9);
    b.s.print("one\r\ntwo");
    EXPECT_NEAR(b.s.currentY(), 3 + 3 * h, 1e-9);
    EXPECT_NEAR(b.s.textHeight("a\nb"), 2 * h, 1e-9);
    EXPECT_NEAR(b.s.textWidth("ab\nabcd"), b.s.textWidth("abcd"), 1e-9);
    EXPECT_GT(b.s.textWidth("WWW"), b.s.textWidth("W"));
    b.s.print("");
    EXPECT_NEAR(b.s.currentY(), 3 + 4 * h, 1e-9);
    // Text lands in the fore colour, near where it was printed.
    Pixels ink = b.painted();
    // Only pixels of the exact fore colour count as ink, so the test relies on the text having
    // some fully covered pixels.
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(bounds(ink).top(), 3);
    EXPECT_GE(bounds(ink).left(), 0);
}

TEST(Surface, PrintedTextIsDrawnInForeColourOnly)
{
    Box b(80, 30);
    b.s.setForeColour(kRed);
    b.s.setFontSize(12);
    b.s.setFontBold(true);
    b.s.setCurrentX(2);
    b.s.setCurrentY(2);
    b.s.printInline("HI");
    QRect r = bounds(b.painted(kRed));
    EXPECT_FALSE(r.isEmpty());
    // The ink must stay inside the measured width and height, counted from the starting point (2,
    // 2) and rounded up to whole pixels.
    EXPECT_LE(r.right(), 2 + static_cast<int>(std::ceil(b.s.textWidth("HI"))));
    EXPECT_LE(r.bottom(), 2 + static_cast<int>(std::ceil(b.s.textHeight())));
    EXPECT_TRUE(b.painted(kBlack).empty());
}

TEST(Surface, TabAndPrintZones)
{
    Surface s;
    s.setPixelSize(800, 200);
    s.setScaleMode(ScaleMode::Pixels);
    s.setDrawingFont(platform::screenFont(QStringLiteral("Courier New"), 10));
    // Measuring ten digits and dividing by ten gives the column width that the expectations below
    // are built on.
    double col = s.textWidth(QStringLiteral("0000000000")) / 10;
    s.tab(10);
    // Columns count from 1, so tab(10) stands after nine column widths.
    EXPECT_NEAR(s.currentX(), 9 * col, 0.5);
    s.printInline(QStringLiteral("x"));
    s.tab(5); // already past column 5: next line
    EXPECT_NEAR(s.currentX(), 4 * col, 0.5);
    EXPECT_NEAR(s.currentY(), s.textHeight(), 1e-9);

    s.setCurrentX(0);
    s.nextZone();
    // Print zones are 14 columns wide. From 0 the next starts at 14; after "abc" the position is
    // at column 17, so the next one starts at 28.
    EXPECT_NEAR(s.currentX(), 14 * col, 0.5);
    s.printInline(QStringLiteral("abc"));
    s.nextZone();
    EXPECT_NEAR(s.currentX(), 28 * col, 0.5);
}

namespace {

// A plain breadth-first border fill to hold the span fill against.
std::int64_t referenceFill(QImage& image, int x, int y, QRgb fill, QRgb border)
{
    const int w = image.width();
    const int h = image.height();
    // Comparison leaves out the top byte, which holds no colour in RGB32. A start off the picture
    // or on the border fills nothing.
    if (x < 0 || y < 0 || x >= w || y >= h || (image.pixel(x, y) & 0xFFFFFF) == (border & 0xFFFFFF))
        return 0;
    // A pixel is marked when it is queued, not when it is taken out, so it enters the queue once
    // and the queue's final length is the number of pixels filled.
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<std::pair<int, int>> queue{{x, y}};
    seen[static_cast<std::size_t>(y * w + x)] = 1;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        // Copies the pair, because push_back below may move the vector's storage while it is still
        // being used.
        const auto [px, py] = queue[k];
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& [nx, ny] : next) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[static_cast<std::size_t>(ny * w + nx)])
                continue;
            if ((image.pixel(nx, ny) & 0xFFFFFF) == (border & 0xFFFFFF))
                continue;
            seen[static_cast<std::size_t>(ny * w + nx)] = 1;
            queue.push_back({nx, ny});
        }
    }
    // Painting waits until the search is over. Painting on the way would change the pixels the
    // search still has to read, and a fill in the border colour would then block itself.
    for (const auto& [px, py] : queue)
        image.setPixel(px, py, fill);
    return static_cast<std::int64_t>(queue.size());
}

// Black outlines of random boxes, circles and lines on white, with some red
// and near-black spots that a border fill must run through.
QImage drawnPicture(unsigned seed, int w = 61, int h = 43)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // A linear congruential generator on wrapping unsigned arithmetic. Its lowest bits repeat
    // after short periods, so they are shifted away before the remainder is taken.
    std::uint32_t state = seed;
    auto next = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int k = 0; k < 8; ++k) {
        p.setPen(QPen(QColor(0, 0, 0), 1 + next(2)));
        switch (next(3)) {
        case 0: p.drawRect(next(w), next(h), 3 + next(w / 2), 3 + next(h / 2)); break;
        case 1: p.drawEllipse(QPoint(next(w), next(h)), 2 + next(12), 2 + next(12)); break;
        default: p.drawLine(next(w), next(h), next(w), next(h)); break;
        }
    }
    // The painter has to let go of the image before pixels are set directly and the image is
    // returned.
    p.end();
    // Odd rounds give red, which is also the fill colour in the comparison test; even rounds give
    // a colour one step from the black border.
    for (int k = 0; k < 30; ++k)
        image.setPixel(next(w), next(h), k % 2 ? qRgb(255, 0, 0) : qRgb(1, 0, 0));
    return image;
}

} // namespace

TEST(BorderFill, MatchesAPlainBreadthFirstFillOnDrawnPictures)
{
    int enclosed = 0; // fills that a border kept from the whole picture
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const QImage picture = drawnPicture(seed);
        for (const QPoint at : {QPoint(0, 0), QPoint(30, 21), QPoint(60, 42), QPoint(7, 35)}) {
            // Both copies share their data until one is written to, when QImage detaches it, so
            // the fills cannot affect each other or the picture.
            QImage expected = picture;
            QImage actual = picture;
            const auto want = referenceFill(expected, at.x(), at.y(), qRgb(255, 0, 0), qRgb(0, 0, 0));
            // Counts fills that stopped short of half the picture, 61 x 43 / 2 = 1311 pixels.
            enclosed += want > 0 && want < 61 * 43 / 2 ? 1 : 0;
            const auto got = borderFill(actual, at.x(), at.y(), rgb(255, 0, 0), kBlack);
            EXPECT_EQ(got, want) << "seed " << seed << " at " << at.x() << "," << at.y();
            EXPECT_EQ(actual, expected) << "seed " << seed << " at " << at.x() << "," << at.y();
        }
    }
    // Guards the generator: if nearly all of the 160 fills ran over the whole picture, agreement
    // would say little about borders.
    EXPECT_GT(enclosed, 20);
}

TEST(BorderFill, SeedOffThePictureOrOnTheBorderFillsNothing)
{
    const QImage picture = drawnPicture(3);
    QPoint onBlack(-1, -1);
    for (int y = 0; y < picture.height() && onBlack.x() < 0; ++y)
        for (int x = 0; x < picture.width() && onBlack.x() < 0; ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0)
                onBlack = {x, y};
    ASSERT_GE(onBlack.x(), 0);
    // 61 and 43 are the first column and row outside a picture of the default size. The last start
    // is a border pixel found by the scan above.
    for (const QPoint at : {QPoint(-1, 5), QPoint(5, -1), QPoint(61, 5), QPoint(5, 43), onBlack}) {
        QImage image = picture;
        EXPECT_EQ(borderFill(image, at.x(), at.y(), rgb(0, 0, 255)), 0) << at.x() << "," << at.y();
        EXPECT_EQ(image, picture);
    }
}

TEST(BorderFill, RunsThroughPixelsAlreadyInTheFillColourAndStopsOnlyAtExactBorder)
{
    // A red bar splits the left part; a border of (1, 0, 0) is no border.
    QImage image(10, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 5; ++y) {
        image.setPixel(3, y, qRgb(255, 0, 0));
        image.setPixel(5, y, qRgb(1, 0, 0));
        image.setPixel(7, y, qRgb(0, 0, 0));
    }
    // Columns 0 to 6 of 5 rows are 35 pixels. The fill runs through the red column 3 and the
    // near-black column 5 and stops at the black column 7. No border colour is passed, so black is
    // used.
    EXPECT_EQ(borderFill(image, 0, 0, rgb(255, 0, 0)), 35);
    EXPECT_EQ(image.pixel(6, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(8, 2), qRgb(255, 255, 255));
    // The same colour for fill and border fills once and ends.
    EXPECT_EQ(borderFill(image, 9, 0, kBlack, kBlack), 10);
    // Another border colour.
    QImage two(4, 1, QImage::Format_RGB32);
    two.fill(Qt::white);
    two.setPixel(2, 0, qRgb(0, 0, 255));
    EXPECT_EQ(borderFill(two, 0, 0, kRed, kBlue), 2);
}

TEST(BorderFill, OtherFormatsAreFilledAsRgb32)
{
    QImage image(6, 6, QImage::Format_Indexed8);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (int y = 0; y < 6; ++y)
        image.setPixel(2, y, 1);
    // Column 2 is the wall, leaving 2 columns of 6 pixels. The caller's own image is converted,
    // which the format check below confirms.
    EXPECT_EQ(borderFill(image, 0, 0, rgb(0, 255, 0)), 12);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(1, 5), qRgb(0, 255, 0));
}

TEST(BorderFill, PictureBoxFillsFromAPointInItsScaleWithItsFillColour)
{
    Box b(20, 12);
    b.s.setFillColour(kRed);
    b.s.box(5, 0, 5, 11); // a black wall down column 5
    // Columns 0 to 4 lie left of the wall. The fill uses the box's fill colour, not its fore
    // colour, and stops at black.
    EXPECT_EQ(b.s.floodFill(2, 3), 5 * 12);
    EXPECT_EQ(b.s.pixel(4, 11), static_cast<std::int32_t>(kRed));
    EXPECT_EQ(b.s.pixel(6, 0), static_cast<std::int32_t>(kWhite));
    // The start lies on the wall itself, so nothing is filled.
    EXPECT_EQ(b.s.floodFill(5, 5), 0);
    b.s.setScaleMode(ScaleMode::Twips);
    // The start point is read in the current scale: 150 and 45 twips are pixel (10, 3). Right of
    // the wall are columns 6 to 19, so 14 x 12 pixels.
    EXPECT_EQ(b.s.floodFill(pixelsToTwips(10), pixelsToTwips(3)), 14 * 12);
}

TEST(Surface, DrawingPutOffUntilFirstPaintComesFirstAndOnce)
{
    Box b;
    int runs = 0;
    // The callback draws on the very surface that is running it, so that drawing must not start
    // the callback again; the count of one below checks this.
    b.s.drawBeforeFirstPaint([&] {
        ++runs;
        b.s.setCurrentX(0), b.s.setCurrentY(0);
        b.s.line(0, 0, 19, 0); // the top row
    });
    EXPECT_EQ(runs, 0); // nothing is drawn while the window is being built

    // The owner's own drawing asks for it first, so it lies under what it draws.
    b.s.drawPending();
    // The fore colour changes after the put-off line has run, so that line is black and only the
    // later one is white.
    b.s.setForeColour(kWhite);
    b.s.line(0, 0, 10, 0);
    EXPECT_EQ(runs, 1);
    const QImage im = b.s.image();
    EXPECT_EQ(im.pixel(5, 0) & 0xFFFFFF, 0xFFFFFFu);  // drawn over by the later line
    EXPECT_EQ(im.pixel(15, 0) & 0xFFFFFF, 0x000000u); // the put-off line
    // Once it has run, neither another request nor reading the image runs the callback again.
    b.s.drawPending();
    (void)b.s.image();
    EXPECT_EQ(runs, 1);

    // Reading the image or painting the box runs it too.
    Box read;
    read.s.drawBeforeFirstPaint([&] { read.s.line(0, 1, 19, 1); });
    EXPECT_EQ(read.s.image().pixel(3, 1) & 0xFFFFFF, 0x000000u);
    Box shown;
    bool drawn = false;
    shown.s.drawBeforeFirstPaint([&] { drawn = true; });
    QImage target(20, 12, QImage::Format_RGB32);
    // render() paints the widget into an image without showing it on a screen, and still goes
    // through its paint path.
    shown.s.render(&target);
    EXPECT_TRUE(drawn);
}
