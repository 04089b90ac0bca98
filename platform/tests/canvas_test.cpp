#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include <limits>
#include <vector>

namespace {

using platform::Colour;
using platform::ImageCanvas;

constexpr Colour kRed = 0x0000FF;

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool isRed(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 0, 0); }

TEST(CanvasScale, AUserScaleTakenFromTheDeviceKeepsWhatItShowed)
{
    using platform::CanvasScale;
    using platform::DeviceMetrics;
    using platform::ScaleMode;
    const DeviceMetrics device{QSizeF(100, 50), 1.0 / 15};
    CanvasScale scale;
    EXPECT_DOUBLE_EQ(scale.width(device), 1500);
    scale.setMode(ScaleMode::User, device);
    EXPECT_DOUBLE_EQ(scale.width(device), 1500);
    EXPECT_DOUBLE_EQ(scale.height(device), 750);
    EXPECT_DOUBLE_EQ(scale.factorX(device), 100.0 / 1500);
    // The device grows: a user scale keeps its numbers and stretches.
    const DeviceMetrics larger{QSizeF(200, 50), 1.0 / 15};
    EXPECT_DOUBLE_EQ(scale.width(larger), 1500);
    EXPECT_DOUBLE_EQ(scale.factorX(larger), 200.0 / 1500);

    // An empty device gives a one-unit user scale, never a zero one.
    const DeviceMetrics empty{QSizeF(0, 0), 1.0 / 15};
    CanvasScale fromEmpty;
    fromEmpty.setMode(ScaleMode::Pixels, empty);
    fromEmpty.setMode(ScaleMode::User, empty);
    EXPECT_DOUBLE_EQ(fromEmpty.width(empty), 1);
    EXPECT_DOUBLE_EQ(fromEmpty.factorX(empty), 1);
    EXPECT_FALSE(fromEmpty.setUser(0, 0, 0, 5));
    EXPECT_FALSE(fromEmpty.setUser(0, 0, std::numeric_limits<double>::infinity(), 5));
    EXPECT_TRUE(fromEmpty.setUser(-2, -1, 4, 2));
    EXPECT_DOUBLE_EQ(fromEmpty.left(), -2);
    fromEmpty.setMode(ScaleMode::Twips, device);
    EXPECT_DOUBLE_EQ(fromEmpty.left(), 0); // device units start at the corner
}

TEST(SnapToPixel, RoundsHalvesUpAndHoldsFarPointsWithoutOverflow)
{
    using platform::snapToPixel;
    EXPECT_EQ(snapToPixel({2.5, -2.5}), QPoint(3, -2));
    EXPECT_EQ(snapToPixel({2.49, 0.0}), QPoint(2, 0));
    const QPoint far = snapToPixel({1e300, -1e300});
    EXPECT_GT(far.x(), 1 << 27);
    EXPECT_LT(far.y(), -(1 << 27));
    EXPECT_EQ(snapToPixel({std::numeric_limits<double>::quiet_NaN(), 1.0}), QPoint(0, 1));
}

TEST(ImageCanvas, LinesBoxesAndPointsInPixels)
{
    QImage image = blank(12, 8);
    ImageCanvas canvas(image);
    canvas.line(1, 1, 6, 1, kRed); // the last point stays undrawn
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(isRed(image, x, 1), x >= 1 && x <= 5) << x;
    canvas.box(2, 3, 5, 6, kRed); // both corners included
    EXPECT_TRUE(isRed(image, 2, 3));
    EXPECT_TRUE(isRed(image, 5, 6));
    EXPECT_FALSE(isRed(image, 3, 4)); // transparent inside
    canvas.pset(11, 7, kRed);
    canvas.pset(12, 7, kRed); // off the picture: nothing, no fault
    EXPECT_TRUE(isRed(image, 11, 7));
    EXPECT_DOUBLE_EQ(canvas.currentX(), 12);
}

// A hexagon as the word puzzles draw one: filled in the fill colour, outlined
// in the pen colour, nothing outside it touched.
TEST(ImageCanvas, PolygonFillsItsInsideAndOutlinesItsEdges)
{
    constexpr Colour kBlue = 0xFF0000;
    const std::vector<QPointF> hexagon{{5, 1}, {15, 1}, {19, 8}, {15, 15}, {5, 15}, {1, 8}};
    struct Case { platform::FillStyle fill; platform::DrawStyle pen; bool insideBlue; bool edgeRed; };
    const Case cases[] = {
        {platform::FillStyle::Solid, platform::DrawStyle::Solid, true, true},
        {platform::FillStyle::Transparent, platform::DrawStyle::Solid, false, true},
        {platform::FillStyle::Solid, platform::DrawStyle::Invisible, true, false},
    };
    for (const Case& c : cases) {
        QImage image = blank(21, 17);
        ImageCanvas canvas(image);
        canvas.setFillStyle(c.fill);
        canvas.setFillColour(kBlue);
        canvas.setDrawStyle(c.pen);
        canvas.polygon(hexagon, kRed);
        EXPECT_EQ(image.pixel(10, 8) == qRgb(0, 0, 255), c.insideBlue);
        EXPECT_EQ(isRed(image, 10, 1), c.edgeRed);
        EXPECT_EQ(isRed(image, 10, 15), c.edgeRed);
        EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255)); // outside the corner cut
        EXPECT_EQ(image.pixel(20, 16), qRgb(255, 255, 255));
        EXPECT_DOUBLE_EQ(canvas.currentX(), 5);
        EXPECT_DOUBLE_EQ(canvas.currentY(), 1);
    }
    QImage image = blank(4, 4);
    ImageCanvas canvas(image);
    canvas.polygon({}, kRed);
    canvas.polygon({{2, 2}}, kRed); // one corner: nothing drawn
    EXPECT_FALSE(isRed(image, 2, 2));
}

TEST(ImageCanvas, NullPictureDrawsNothing)
{
    QImage none;
    ImageCanvas canvas(none);
    canvas.line(0, 0, 10, 10, kRed);
    canvas.circle(5, 5, 3, kRed);
    canvas.pset(1, 1, kRed);
    EXPECT_TRUE(none.isNull());
}

// A thin line that runs far off the picture draws exactly the pixels it draws
// on a picture large enough to hold it whole.
TEST(ImageCanvas, LinesRunningOffThePictureDrawTheirOnPicturePixelsOnly)
{
    struct Case { double x1, y1, x2, y2; platform::DrawStyle style; };
    const Case cases[] = {
        {-300, 4, 300, 5, platform::DrawStyle::Solid},      // long, shallow, through the picture
        {5, -250, 7, 260, platform::DrawStyle::Solid},      // long, steep
        {-200, -190, 220, 230, platform::DrawStyle::Dash},  // diagonal with a pattern
        {-280, 17, 290, -3, platform::DrawStyle::DashDot},
        {3, 3, 250, 3, platform::DrawStyle::Dot},           // starts on the picture
        {-100, 40, 100, 40, platform::DrawStyle::Solid},    // passes below it
    };
    constexpr int kW = 16, kH = 12, kOff = 320;
    for (const Case& c : cases) {
        QImage small = blank(kW, kH), big = blank(2 * kOff + kW, 2 * kOff + kH);
        ImageCanvas s(small), b(big);
        s.setDrawStyle(c.style);
        b.setDrawStyle(c.style);
        s.line(c.x1, c.y1, c.x2, c.y2, kRed);
        b.line(c.x1 + kOff, c.y1 + kOff, c.x2 + kOff, c.y2 + kOff, kRed);
        EXPECT_EQ(small, big.copy(kOff, kOff, kW, kH)) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(ImageCanvas, WildCoordinatesNeitherHangNorFault)
{
    QImage image = blank(9, 7);
    ImageCanvas canvas(image);
    const double inf = std::numeric_limits<double>::infinity();
    canvas.line(-1e300, 3, 1e300, 3, kRed);                  // held far off, still crosses the picture
    for (int x = 0; x < 9; ++x)
        EXPECT_TRUE(isRed(image, x, 3)) << x;
    canvas.line(std::numeric_limits<double>::quiet_NaN(), 0, inf, -inf, kRed);
    canvas.line(-2e9, -2e9, 2e9, 2e9 + 1, kRed);
    canvas.circle(4, 3, 1e12, kRed);
    canvas.box(-1e15, -1e15, 1e15, 1e15, kRed);
}

// A picture with a different colour in nearly every pixel (and in every
// alpha where it has one), so a pixel read from the wrong place shows.
QImage patterned(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 37 % 256, y * 53 % 256, (x * 11 + y * 7) % 256, 128 + (x + y) % 128));
    return image;
}

struct PaintCase {
    const char* name;
    QRect part; // in picture pixels
    double x, y, width, height;
    bool smooth = false;
    platform::BlitOp op = platform::BlitOp::Copy;
    QImage::Format format = QImage::Format_RGB32;
};

const PaintCase kPaints[] = {
    {"as it is", {2, 3, 7, 5}, 4, 6, 7, 5},
    {"whole", {0, 0, 13, 11}, 1, 2, 13, 11},
    {"enlarged", {1, 1, 6, 4}, 0, 0, 17, 13},
    {"reduced", {0, 2, 12, 9}, 3, 1, 5, 4},
    {"mirrored", {3, 0, 8, 8}, 20, 2, -11, 9},
    {"upside down", {0, 4, 9, 7}, 2, 25, 9, -14},
    {"smoothed", {2, 2, 7, 6}, 1, 1, 19, 15, true},
    {"smoothed small", {4, 1, 8, 8}, 5, 5, 6, 5, true},
    {"ANDed", {1, 2, 9, 7}, 6, 3, 9, 7, false, platform::BlitOp::And},
    {"ANDed enlarged, with alpha", {0, 0, 10, 10}, 0, 0, 21, 19, false, platform::BlitOp::And, QImage::Format_ARGB32},
    {"blended, with alpha", {3, 3, 9, 7}, 2, 2, 14, 12, false, platform::BlitOp::Copy, QImage::Format_ARGB32},
    {"last row and column", {12, 10, 1, 1}, 7, 7, 5, 3},
};

void paint(QImage& onto, const QImage& picture, const PaintCase& c, const platform::SourceRect& source)
{
    ImageCanvas canvas(onto);
    canvas.setSmoothStretch(c.smooth);
    canvas.paintPicture(picture, c.x, c.y, c.width, c.height, source, c.op);
}

// The part is read where it lies in the picture: that paints what painting a
// copy cut out of the picture paints.
TEST(ImageCanvas, APartPaintsAsItsCutOutCopyWould)
{
    for (const PaintCase& c : kPaints) {
        const QImage picture = patterned(13, 11, c.format);
        QImage inPlace = patterned(30, 28), cutOut = inPlace.copy();
        paint(inPlace, picture, c,
              {static_cast<double>(c.part.x()), static_cast<double>(c.part.y()), static_cast<double>(c.part.width()),
               static_cast<double>(c.part.height())});
        paint(cutOut, picture.copy(c.part), c, {});
        EXPECT_EQ(inPlace, cutOut) << c.name;
        EXPECT_NE(inPlace, patterned(30, 28)) << c.name << ": nothing painted";
    }
}

// A picture painted onto itself reads the pixels it had before the paint,
// whether it is passed as itself or as a copy sharing its pixels.
TEST(ImageCanvas, APicturePaintedOntoItselfReadsItsFormerPixels)
{
    for (const PaintCase& c : kPaints) {
        const QImage former = patterned(30, 28, c.format);
        const platform::SourceRect source{static_cast<double>(c.part.x()), static_cast<double>(c.part.y()),
                                          static_cast<double>(c.part.width()), static_cast<double>(c.part.height())};
        QImage expected = former.copy();
        paint(expected, former, c, source);

        QImage itself = former.copy();
        paint(itself, itself, c, source);
        EXPECT_EQ(itself, expected) << c.name;

        QImage shared = former.copy();
        const QImage alias = shared;
        paint(shared, alias, c, source);
        EXPECT_EQ(shared, expected) << c.name << " (shared)";
    }
}

// One painter for a whole drawing paints what a painter per primitive paints:
// no primitive inherits the pen, brush, mode or clip the one before it set,
// and a picture painted onto itself still reads its former pixels.
TEST(ImageCanvas, ABatchPaintsWhatSeparatePaintersPaint)
{
    using platform::DrawMode;
    using platform::DrawStyle;
    using platform::FillStyle;
    const auto draw = [](ImageCanvas& canvas, QImage& onto) {
        canvas.setDrawWidth(3);
        canvas.setDrawStyle(DrawStyle::Dash);
        canvas.line(0, 0, 29, 20, kRed);
        canvas.setDrawWidth(1);
        canvas.setDrawStyle(DrawStyle::Solid);
        canvas.setFillStyle(FillStyle::Cross);
        canvas.setFillColour(0x00FF00);
        canvas.box(3, 3, 17, 12, 0xFF0000);
        canvas.setFillStyle(FillStyle::Transparent);
        canvas.circle(15, 14, 9, 0x808000);
        canvas.setDrawMode(DrawMode::Invert);
        canvas.filledBox(5, 8, 25, 22, kRed);
        canvas.line(0, 27, 29, 2, kRed);
        canvas.setDrawMode(DrawMode::MergePenNot);
        canvas.polygon({{2, 20}, {12, 26}, {4, 27}}, 0x0000AA);
        canvas.setDrawMode(DrawMode::Copy);
        canvas.pset(1, 1, 0x123456);
        canvas.box(0, 0, 29, 27, 0x654321);
        canvas.paintPicture(onto, 10, 9, 8, 6, {0, 0, 16, 12});
        canvas.line(29, 0, 0, 27, 0x00AAAA);
    };
    QImage separate = patterned(30, 28), batched = separate.copy();
    {
        ImageCanvas canvas(separate);
        draw(canvas, separate);
    }
    {
        ImageCanvas canvas(batched);
        const ImageCanvas::Batch batch(canvas);
        const ImageCanvas::Batch inner(canvas); // leaves the painter to the outer batch
        draw(canvas, batched);
    }
    EXPECT_NE(separate, patterned(30, 28));
    EXPECT_EQ(batched, separate);
}

// Thin lines in every direction, solid and patterned, in every draw mode,
// draw the same pixels through a batch's one painter as through a painter
// each, after primitives that set a wide pen, a fill brush, a font and a
// mode; and a solid thin line covers its start up to, not including, its end.
TEST(ImageCanvas, ThinLinesInABatchPaintWhatTheyPaintAlone)
{
    using platform::DrawMode;
    using platform::DrawStyle;
    using platform::FillStyle;
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case lines[] = {{2, 10, 27, 10}, {27, 12, 2, 12}, {5, 1, 5, 26}, {7, 26, 7, 1},  {1, 1, 26, 26},
                          {26, 2, 2, 26},  {2, 25, 28, 3}, {28, 20, 1, 6}, {3, 4, 28, 9}, {-10, 15, 40, 18}};
    for (const DrawStyle style : {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot})
        for (const DrawMode mode : {DrawMode::Copy, DrawMode::Invert, DrawMode::MergePenNot}) {
            const auto draw = [&](ImageCanvas& canvas) {
                canvas.setDrawWidth(3);
                canvas.line(0, 0, 29, 27, 0x00AA00);
                canvas.setDrawWidth(1);
                canvas.setFillStyle(FillStyle::Cross);
                canvas.setFillColour(0x00FF00);
                canvas.box(10, 10, 20, 20, 0xFF0000);
                canvas.setFillStyle(FillStyle::Transparent);
                canvas.print("Ag");
                canvas.setDrawStyle(style);
                canvas.setDrawMode(mode);
                Colour colour = 0x102030;
                for (const Case& l : lines) {
                    canvas.line(l.x1, l.y1, l.x2, l.y2, colour);
                    colour += 0x0A0B0C;
                }
            };
            QImage separate = patterned(30, 28), batched = separate.copy();
            {
                ImageCanvas canvas(separate);
                draw(canvas);
            }
            {
                ImageCanvas canvas(batched);
                const ImageCanvas::Batch batch(canvas);
                draw(canvas);
            }
            EXPECT_EQ(batched, separate) << static_cast<int>(style) << " " << static_cast<int>(mode);
        }

    // Where a solid thin line lands, each way along the axes and diagonally.
    const struct {
        Case line;
        std::vector<QPoint> on, off;
    } exact[] = {
        {{2, 5, 9, 5}, {{2, 5}, {5, 5}, {8, 5}}, {{1, 5}, {9, 5}, {5, 4}, {5, 6}}},
        {{9, 6, 2, 6}, {{9, 6}, {3, 6}}, {{2, 6}, {10, 6}}},
        {{4, 1, 4, 8}, {{4, 1}, {4, 7}}, {{4, 0}, {4, 8}, {3, 4}, {5, 4}}},
        {{6, 8, 6, 1}, {{6, 8}, {6, 2}}, {{6, 1}, {6, 9}}},
        {{0, 0, 4, 4}, {{0, 0}, {1, 1}, {3, 3}}, {{4, 4}, {1, 0}, {0, 1}}},
        {{9, 0, 5, 4}, {{9, 0}, {8, 1}, {6, 3}}, {{5, 4}, {9, 1}}},
    };
    for (const auto& e : exact) {
        QImage picture(12, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            ImageCanvas canvas(picture);
            const ImageCanvas::Batch batch(canvas);
            canvas.line(e.line.x1, e.line.y1, e.line.x2, e.line.y2, kRed);
        }
        for (const QPoint& p : e.on)
            EXPECT_EQ(picture.pixel(p), qRgb(255, 0, 0)) << e.line.x1 << "," << e.line.y1 << " at " << p.x() << "," << p.y();
        for (const QPoint& p : e.off)
            EXPECT_EQ(picture.pixel(p), qRgb(255, 255, 255)) << e.line.x1 << "," << e.line.y1 << " at " << p.x() << "," << p.y();
    }
}

} // namespace
