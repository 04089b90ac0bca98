/*
 * Draws lines, boxes, polygons, circles, points, text and pictures, given in user units, through a
 * QPainter. Shapes follow one path: map turns coordinates into device pixels, beginDrawing lends a
 * painter or null, applyMode sets the raster mode, and endDrawing gives the painter back. A
 * pixelExact canvas snaps to whole pixels and steps its thin lines by hand; elsewhere Qt places
 * and smooths them. The current position is shared state in user units: shapes leave it at their
 * last point, and lineTo and text start from it. ImageCanvas lends a painter on a QImage, one per
 * primitive or one for the life of a Batch. borderFill stands apart and works directly on an
 * image's pixels.
 */
#include "platform/canvas.h"

#include "platform/units.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

// The lines of a printed text, split at CR LF, LF or CR (an empty text is
// one empty line). By hand: a regular expression made at every call cost
// more than the drawing of a short caption.
QStringList lineParts(const QString& text)
{
    // "a\r\nb\n" gives "a", "b" and an empty last line. That last line matters: textHeight counts
    // it and printInline moves down for it.
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n')
            continue;
        out.append(text.mid(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
        if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    out.append(text.mid(start));
    return out;
}

// Dot patterns of 1-pixel styled pens, on and off runs in pixels.
struct Pattern {
    // On and off runs take turns, starting with on. Just the first `count` are read, and an even
    // count lets the pattern repeat with a gap between periods.
    std::array<int, 6> runs;
    int count;
};
constexpr Pattern kDash{{18, 6}, 2};
constexpr Pattern kDot{{3, 3}, 2};
constexpr Pattern kDashDot{{9, 6, 3, 6}, 4};
constexpr Pattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6};

// Null means that no pixel is left out. Invisible gives null too, so drawThinLine has to test for
// that style itself.
const Pattern* patternOf(DrawStyle s)
{
    switch (s) {
    case DrawStyle::Dash: return &kDash;
    case DrawStyle::Dot: return &kDot;
    case DrawStyle::DashDot: return &kDashDot;
    case DrawStyle::DashDotDot: return &kDashDotDot;
    default: return nullptr;
    }
}

bool patternOn(const Pattern& p, int index)
{
    int period = 0;
    for (int i = 0; i < p.count; ++i)
        period += p.runs[static_cast<std::size_t>(i)];
    // Takes the runs off the place within the period until it goes below zero; even runs are on.
    // For kDashDot and index 40: 40 % 24 = 16, then 7, 1 and -2 at run 2, so the pixel is on. The
    // index must not be negative.
    int at = index % period;
    for (int i = 0; i < p.count; ++i) {
        at -= p.runs[static_cast<std::size_t>(i)];
        if (at < 0)
            return i % 2 == 0;
    }
    return false;
}

// For pens that Qt draws itself, with Qt's own dash lengths rather than the patterns above.
// InsideSolid is plain solid here; box and circle do the moving inwards.
Qt::PenStyle qtPenStyle(DrawStyle s)
{
    switch (s) {
    case DrawStyle::Dash: return Qt::DashLine;
    case DrawStyle::Dot: return Qt::DotLine;
    case DrawStyle::DashDot: return Qt::DashDotLine;
    case DrawStyle::DashDotDot: return Qt::DashDotDotLine;
    case DrawStyle::Invisible: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle qtBrushStyle(FillStyle s)
{
    switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Horizontal: return Qt::HorPattern;
    case FillStyle::Vertical: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    // Styles without a match give no brush, which box tests to leave out its fill.
    default: return Qt::NoBrush;
    }
}

// The pixels of the rectangle with corners a and b, both included, in any order.
QRect cellsBetween(QPoint a, QPoint b)
{
    // A QRect made from two corner points counts both: (2,5) and (6,5) give 5 by 1 pixels. The
    // corners must be sorted, since reversed ones make an empty rectangle.
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int kZoneColumns = 14;

} // namespace

// ---- Canvas -----------------------------------------------------------------

Canvas::~Canvas() = default;

void CanvasText::setFontSize(double points)
{
    // Zero, negative and NaN sizes all fail this test and leave the font as it was.
    if (points > 0)
        font_.setPointSizeF(points);
}

// Device pixels per horizontal unit. It is negative when the user width is, which turns the axis
// round.
double CanvasScale::factorX(const DeviceMetrics& device) const
{
    switch (mode_) {
    case ScaleMode::Twips: return device.pixelsPerTwip;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::User: break;
    }
    double w = device.size.width();
    // 640 pixels over a user width of 320 give 2. A device without width gives 1, so that width()
    // can divide by the factor.
    return w > 0 ? w / userWidth_ : 1.0;
}

// Separate from factorX because a user scale may stretch the axes differently. With top 100 and
// height -100 on 200 pixels the factor is -2, so y = 0 maps to (0 - 100) * -2 = 200, the bottom
// edge.
double CanvasScale::factorY(const DeviceMetrics& device) const
{
    switch (mode_) {
    case ScaleMode::Twips: return device.pixelsPerTwip;
    case ScaleMode::Pixels: return 1.0;
    case ScaleMode::User: break;
    }
    double h = device.size.height();
    return h > 0 ? h / userHeight_ : 1.0;
}

double CanvasScale::width(const DeviceMetrics& device) const
{
    // A user width is returned as it was set, sign included. Otherwise it follows from the device:
    // 300 pixels at 1/15 pixel a twip are 4500 twips.
    return mode_ == ScaleMode::User ? userWidth_ : device.size.width() / factorX(device);
}

double CanvasScale::height(const DeviceMetrics& device) const
{
    return mode_ == ScaleMode::User ? userHeight_ : device.size.height() / factorY(device);
}

void CanvasScale::setMode(ScaleMode m, const DeviceMetrics& device)
{
    // Going over to user units takes on the extent the canvas has now, so the same numbers keep
    // their places. This must come before mode_ changes, because width and height answer for the
    // current mode.
    if (m == ScaleMode::User && mode_ != ScaleMode::User) {
        double w = width(device), h = height(device);
        userLeft_ = left();
        userTop_ = top();
        // factorX and factorY divide by these, so an empty device is given one unit.
        userWidth_ = w != 0 ? w : 1;
        userHeight_ = h != 0 ? h : 1;
    }
    mode_ = m;
}

bool CanvasScale::setUser(double left, double top, double width, double height)
{
    // A size of zero would be divided by later. Negative sizes are let through, as they reverse an
    // axis. A refusal changes nothing, the mode included.
    if (width == 0 || height == 0 || !std::isfinite(width) || !std::isfinite(height))
        return false;
    mode_ = ScaleMode::User;
    userLeft_ = left;
    userTop_ = top;
    userWidth_ = width;
    userHeight_ = height;
    return true;
}

QPoint snapToPixel(QPointF p)
{
    static constexpr double kFar = 1 << 28;
    const auto one = [](double v) {
        // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so shapes keep their
        // spacing across the origin. Clamping to 2^28 keeps the cast within int and also the
        // difference of two such points; NaN would have no valid cast and becomes 0.
        return std::isnan(v) ? 0 : static_cast<int>(std::floor(std::clamp(v, -kFar, kFar) + 0.5));
    };
    return {one(p.x()), one(p.y())};
}

double Canvas::scaleLeft() const { return scale_.left(); }
double Canvas::scaleTop() const { return scale_.top(); }
double Canvas::scaleWidth() const { return scale_.width(metrics()); }
double Canvas::scaleHeight() const { return scale_.height(metrics()); }

void Canvas::setScaleMode(ScaleMode m)
{
    scale_.setMode(m, metrics());
    // The old position was a number in the old units, so it goes back to the top left corner.
    resetPosition();
}

void Canvas::setScale(double left, double top, double width, double height)
{
    // A refused scale leaves the position alone as well.
    if (scale_.setUser(left, top, width, height))
        resetPosition();
}

namespace {
// A single setter keeps the other three numbers; an empty device counts as one unit.
double keptSize(double v) { return v != 0 ? v : 1; }
} // namespace

// These setters go through setScale, so changing one number also switches the canvas to user
// units, with the extent it had before.
void Canvas::setScaleLeft(double v) { setScale(v, scaleTop(), keptSize(scaleWidth()), keptSize(scaleHeight())); }
void Canvas::setScaleTop(double v) { setScale(scaleLeft(), v, keptSize(scaleWidth()), keptSize(scaleHeight())); }
void Canvas::setScaleWidth(double v) { setScale(scaleLeft(), scaleTop(), v, keptSize(scaleHeight())); }
void Canvas::setScaleHeight(double v) { setScale(scaleLeft(), scaleTop(), keptSize(scaleWidth()), v); }

void Canvas::resetPosition()
{
    // The top left corner in user units, which is (0, 0) only when the scale starts there.
    curX_ = scaleLeft();
    curY_ = scaleTop();
}

QPointF Canvas::map(double x, double y) const
{
    const DeviceMetrics device = metrics();
    // With left 10 and width 20 on 200 pixels the factor is 10, so x = 15 maps to 50. The result
    // is not rounded; callers snap it where pixels matter.
    return {(x - scaleLeft()) * scale_.factorX(device), (y - scaleTop()) * scale_.factorY(device)};
}

QColor Canvas::toDeviceColour(Colour c) const { return toQColor(c); }

// A hook for canvases that must act before a line of text; drawText passes it the height of one
// line.
void Canvas::beforeTextLine(double) {}

// False sends pset on to draw the point with a painter.
bool Canvas::writeDevicePixel(QPoint, Colour) { return false; }

void Canvas::applyMode(QPainter& p) const
{
    QPainter::CompositionMode m = QPainter::CompositionMode_SourceOver;
    // Raster modes are used just where pixels are exact; on other canvases, and for other draw
    // modes, the shape is painted plainly over what is there.
    if (pixelExact()) {
        if (drawMode() == DrawMode::Invert)
            m = QPainter::RasterOp_NotDestination;
        else if (drawMode() == DrawMode::MergePenNot)
            m = QPainter::RasterOp_SourceOrNotDestination;
    }
    p.setCompositionMode(m);
    // Smoothing would spread a snapped edge over neighbouring pixels.
    p.setRenderHint(QPainter::Antialiasing, !pixelExact());
}

QPen Canvas::makePen(Colour c, bool outline) const
{
    QPen pen(toDeviceColour(c));
    pen.setWidth(drawWidth());
    // Dashes exist for width 1 alone; wider pens are solid or invisible.
    if (drawWidth() == 1) {
        pen.setStyle(qtPenStyle(drawStyle()));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setStyle(drawStyle() == DrawStyle::Invisible ? Qt::NoPen : Qt::SolidLine);
        // Boxes and polygons get square corners, lines and circles round ends.
        pen.setCapStyle(outline ? Qt::SquareCap : Qt::RoundCap);
        pen.setJoinStyle(outline ? Qt::MiterJoin : Qt::RoundJoin);
    }
    return pen;
}

// The pixels of a 1-pixel line from a up to but not including b, stepping along
// the major axis and rounding the minor one.
void Canvas::drawThinLine(QPainter& p, QPoint a, QPoint b, Colour c)
{
    int dx = b.x() - a.x(), dy = b.y() - a.y();
    // The number of steps is the longer side: (0,0) to (5,2) gives 5 pixels. Since b is left out,
    // a line from a point to itself draws nothing, and joined lines do not touch a shared pixel
    // twice, which under Invert would bring back the old colour.
    int n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0 || drawStyle() == DrawStyle::Invisible)
        return;
    const Pattern* pattern = patternOf(drawStyle());
    // Only the steps that can land on the device are worked out, so a line
    // that runs far off it costs what it draws. A step's offset is within half
    // a pixel of i * d / n, which bounds i on each axis.
    long long first = 0, last = n;
    const QSizeF size = deviceSize();
    const auto clip = [&](int from, int d, double extent) {
        // The line does not move on this axis, so it lies either wholly off the device or within
        // reach; emptying the range drops it.
        if (d == 0) {
            if (from < -1 || from > extent + 1)
                last = first;
            return;
        }
        // The steps at which the line passes one pixel before and one beyond the device. From
        // -1000 with d = n = 2000 and 100 pixels: 999 and 1101, widened by a slack of 2.5 to the
        // range 996 to 1104.
        double i0 = (-1.0 - from) * n / d, i1 = (extent + 1.0 - from) * n / d;
        if (i0 > i1)
            std::swap(i0, i1);
        const double slack = 0.5 * n / std::abs(d) + 2;
        // Bounded while still a double, so the cast cannot overflow on a nearly flat line, where
        // dividing by a small d gives huge numbers.
        first = std::max(first, static_cast<long long>(std::floor(std::max(i0 - slack, -1.0))));
        last = std::min(last, static_cast<long long>(std::ceil(std::min(i1 + slack, static_cast<double>(n)))));
    };
    clip(a.x(), dx, size.width());
    clip(a.y(), dy, size.height());
    // The clipping may leave -1, and neither patternOn nor the offsets below allow a negative
    // step.
    first = std::max(first, 0LL);
    if (last <= first)
        return;
    if (!pattern && (dx == 0 || dy == 0)) {
        // A solid line along an axis covers one run of pixels: filled as one
        // rectangle, in the same raster mode, it costs a fraction of the points.
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        const QPoint from(a.x() + sx * static_cast<int>(first), a.y() + sy * static_cast<int>(first));
        // `last` is itself excluded, hence the - 1. A line from 5 to 2 covers 5, 4 and 3, so the
        // corners are sorted before they make a rectangle.
        const QPoint to(a.x() + sx * static_cast<int>(last - 1), a.y() + sy * static_cast<int>(last - 1));
        p.fillRect(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))),
                   toDeviceColour(c));
        return;
    }
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(last - first));
    // `i` counts from a, not from the first visible step, so clipping does not shift the dashes.
    for (int i = static_cast<int>(first); i < last; ++i) {
        if (pattern && !patternOn(*pattern, i))
            continue;
        // Offsets rounded half away from the start point.
        auto step = [n, i](int d) {
            // Computes i * |d| / n + 1/2 in whole numbers: d = 2 and n = 5 give offsets 0, 0, 1,
            // 1, 2. Taking the sign off first makes lines to the left mirror those to the right.
            // The product can reach 2^59, so it needs 64 bits.
            long long num = 2LL * i * std::abs(d) + n;
            int off = static_cast<int>(num / (2LL * n));
            return d < 0 ? -off : off;
        };
        points.emplace_back(a.x() + step(dx), a.y() + step(dy));
    }
    // The pen is solid even for a dashed line, since the gaps have already been left out of the
    // points.
    QPen pen(toDeviceColour(c));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawPoints(points.data(), static_cast<int>(points.size()));
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Colour> colour)
{
    Colour c = colour.value_or(foreColour());
    if (QPainter* p = beginDrawing()) {
        applyMode(*p);
        QPointF a = map(x1, y1), b = map(x2, y2);
        // The hand-stepped line leaves out its end pixel; a wider one is left to Qt and covers
        // both ends with its caps.
        if (pixelExact() && drawWidth() == 1) {
            drawThinLine(*p, snapToPixel(a), snapToPixel(b), c);
        } else {
            p->setPen(makePen(c, false));
            if (pixelExact())
                p->drawLine(snapToPixel(a), snapToPixel(b));
            else
                p->drawLine(a, b);
        }
        endDrawing();
    }
    // The position moves even when there was no painter, so a chain of lineTo calls goes on from
    // the right place.
    curX_ = x2;
    curY_ = y2;
}

void Canvas::lineTo(double x2, double y2, std::optional<Colour> colour)
{
    line(curX_, curY_, x2, y2, colour);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<Colour> colour)
{
    Colour c = colour.value_or(foreColour());
    if (QPainter* p = beginDrawing()) {
        applyMode(*p);
        QBrush brush(toDeviceColour(fillColour()), qtBrushStyle(fillStyle()));
        bool outline = drawStyle() != DrawStyle::Invisible;
        // A wide InsideSolid pen is centred on the edge, so the edge moves in by half its width: a
        // pen of 6 moves it 3 pixels. On exact pixels the half is cut to a whole number, 2 for a
        // pen of 5.
        double inset = drawStyle() == DrawStyle::InsideSolid && drawWidth() > 1 ? drawWidth() / 2.0 : 0.0;
        if (pixelExact()) {
            QRect cells = cellsBetween(snapToPixel(map(x1, y1)), snapToPixel(map(x2, y2)));
            int in = static_cast<int>(inset);
            cells.adjust(in, in, -in, -in);
            if (brush.style() != Qt::NoBrush) {
                // A thin outline keeps to its own pixels, so inverting pen and
                // fill never meet on one pixel.
                QRect inside = outline && drawWidth() == 1 ? cells.adjusted(1, 1, -1, -1) : cells;
                // A box of one or two pixels across has no inside left once its outline is taken
                // off.
                if (!inside.isEmpty())
                    p->fillRect(inside, brush);
            }
            if (outline && drawWidth() == 1) {
                // Four thin lines, each ending where the next starts: every
                // outline pixel once, corners included.
                QPoint tl = cells.topLeft(), tr = cells.topRight(), br = cells.bottomRight(), bl = cells.bottomLeft();
                // On a single row or column the four lines would run there and back over the same
                // pixels, and under Invert cancel out, so it is filled once.
                if (cells.width() == 1 || cells.height() == 1) {
                    p->fillRect(cells, toDeviceColour(c));
                } else {
                    drawThinLine(*p, tl, tr, c);
                    drawThinLine(*p, tr, br, c);
                    drawThinLine(*p, br, bl, c);
                    drawThinLine(*p, bl, tl, c);
                }
            } else if (outline) {
                p->setPen(makePen(c, true));
                p->setBrush(Qt::NoBrush);
                // QRectF(cells) reaches the outer edge of the last pixel. Half a pixel inwards
                // puts the pen on pixel centres: cells 2 to 6 span 2 to 7 and become 2.5 to 6.5.
                p->drawRect(QRectF(cells).adjusted(0.5, 0.5, -0.5, -0.5));
            }
        } else {
            // Sorted before the inset, because on reversed corners the inset would make the box
            // larger.
            QRectF r = QRectF(map(x1, y1), map(x2, y2)).normalized().adjusted(inset, inset, -inset, -inset);
            if (brush.style() != Qt::NoBrush)
                p->fillRect(r, brush);
            if (outline) {
                p->setPen(makePen(c, true));
                p->setBrush(Qt::NoBrush);
                p->drawRect(r);
            }
        }
        endDrawing();
    }
    curX_ = x2;
    curY_ = y2;
}

void Canvas::polygon(const std::vector<QPointF>& corners, std::optional<Colour> colour)
{
    if (corners.empty())
        return;
    // The position goes to the first corner, also for a single corner that draws nothing.
    curX_ = corners.front().x();
    curY_ = corners.front().y();
    if (corners.size() < 2)
        return;
    Colour c = colour.value_or(foreColour());
    QPainter* p = beginDrawing();
    if (!p)
        return;
    applyMode(*p);
    QPolygonF shape;
    shape.reserve(static_cast<qsizetype>(corners.size()));
    for (const QPointF& corner : corners) {
        QPointF d = map(corner.x(), corner.y());
        // Pixel centres on a picture box, so edges land on whole pixels.
        shape << (pixelExact() ? QPointF(snapToPixel(d)) + QPointF(0.5, 0.5) : d);
    }
    bool outline = drawStyle() != DrawStyle::Invisible;
    // Without an outline the pen must be switched off, or drawPolygon would draw one. It closes
    // the shape by itself and fills by the odd-even rule, so a shape that crosses itself can have
    // holes.
    p->setPen(outline ? makePen(c, true) : QPen(Qt::NoPen));
    p->setBrush(QBrush(toDeviceColour(fillColour()), qtBrushStyle(fillStyle())));
    p->drawPolygon(shape);
    endDrawing();
}

// Paints in the line colour and pays no heed to fill style, fill colour or pen. On exact pixels
// both corners are included, so 0 to 10 covers 11 pixels; otherwise the area ends at the corner
// itself.
void Canvas::filledBox(double x1, double y1, double x2, double y2, std::optional<Colour> colour)
{
    Colour c = colour.value_or(foreColour());
    if (QPainter* p = beginDrawing()) {
        applyMode(*p);
        QPointF a = map(x1, y1), b = map(x2, y2);
        if (pixelExact())
            p->fillRect(cellsBetween(snapToPixel(a), snapToPixel(b)), toDeviceColour(c));
        else
            p->fillRect(QRectF(a, b).normalized(), toDeviceColour(c));
        endDrawing();
    }
    curX_ = x2;
    curY_ = y2;
}

void Canvas::circle(double cx, double cy, double radius, std::optional<Colour> colour, double aspect,
                    std::optional<double> start, std::optional<double> end)
{
    Colour c = colour.value_or(foreColour());
    curX_ = cx;
    curY_ = cy;
    // Written as a negation so that a NaN aspect is refused too. The position has already moved to
    // the centre.
    if (!(aspect > 0) || !std::isfinite(radius))
        return;
    double r = std::abs(radius);
    // The longer axis keeps the radius: 100 with aspect 0.5 gives 100 by 50, with aspect 2 it
    // gives 50 by 100.
    double rxScale = aspect <= 1 ? r : r / aspect;
    double ryScale = aspect <= 1 ? r * aspect : r;
    QPainter* p = beginDrawing();
    if (!p)
        return;
    applyMode(*p);
    QPointF centre = map(cx, cy);
    if (pixelExact())
        centre = snapToPixel(centre);
    // The radius is measured in horizontal units on both axes.
    double rx = std::abs(toDeviceX(rxScale));
    double ry = std::abs(toDeviceX(ryScale));
    if (drawStyle() == DrawStyle::InsideSolid && drawWidth() > 1) {
        // Kept at zero or more, so a pen wider than the circle does not turn the rectangle inside
        // out.
        rx = std::max(0.0, rx - drawWidth() / 2.0);
        ry = std::max(0.0, ry - drawWidth() / 2.0);
    }
    QRectF rect(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QPen pen = makePen(c, false);
    QBrush brush(toDeviceColour(fillColour()), qtBrushStyle(fillStyle()));
    if (!start && !end) {
        p->setPen(pen);
        p->setBrush(brush);
        p->drawEllipse(rect);
    } else {
        // Angles are in radians, and a minus sign asks for a line to the centre rather than giving
        // a direction. A start of -pi/2 and an end of pi draw from 90 to 180 degrees with a line
        // at the start.
        double a0 = std::abs(start.value_or(0.0)), a1 = std::abs(end.value_or(2 * std::numbers::pi));
        double span = a1 - a0;
        // An end at or before the start runs on through zero: 3pi/2 to pi/2 gives -pi and becomes
        // pi. Equal angles give the full circle.
        if (span <= 0)
            span += 2 * std::numbers::pi;
        bool toStart = start && *start < 0, toEnd = end && *end < 0;
        QPainterPath path;
        // arcTo joins the arc to the path's current point, so starting at the centre draws the
        // first radius; arcMoveTo starts on the arc without one.
        if (toStart) {
            path.moveTo(centre);
            path.arcTo(rect, a0 * kDegreesPerRadian, span * kDegreesPerRadian);
        } else {
            path.arcMoveTo(rect, a0 * kDegreesPerRadian);
            path.arcTo(rect, a0 * kDegreesPerRadian, span * kDegreesPerRadian);
        }
        if (toEnd)
            path.lineTo(centre);
        // A slice is filled when both radii enclose it. The fill goes first and without a pen, so
        // the outline below is drawn once and on top.
        if (toStart && toEnd) {
            path.closeSubpath();
            p->setPen(Qt::NoPen);
            p->setBrush(brush);
            p->drawPath(path);
        }
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawPath(path);
    }
    endDrawing();
}

void Canvas::pset(double x, double y, std::optional<Colour> colour)
{
    Colour c = colour.value_or(foreColour());
    curX_ = x;
    curY_ = y;
    QPointF at = map(x, y);
    // Writing the pixel directly replaces its colour, which is right for Copy alone; other modes
    // have to combine with what is there. The position is set above because this may return at
    // once.
    if (pixelExact() && drawWidth() == 1 && drawMode() == DrawMode::Copy && writeDevicePixel(snapToPixel(at), c))
        return;
    if (QPainter* p = beginDrawing()) {
        applyMode(*p);
        if (drawWidth() == 1 && pixelExact()) {
            QPen pen(toDeviceColour(c));
            pen.setWidth(1);
            p->setPen(pen);
            p->drawPoint(snapToPixel(at));
        } else {
            // A wide point is a disc drawWidth across, filled without a pen, which would add to
            // its size.
            double d = drawWidth();
            p->setPen(Qt::NoPen);
            p->setBrush(toDeviceColour(c));
            if (pixelExact())
                at = snapToPixel(at);
            p->drawEllipse(at, d / 2, d / 2);
        }
        endDrawing();
    }
}

double Canvas::textWidth(const QString& text) const
{
    QFontMetricsF fm(drawingFont(), metricsDevice());
    double widest = 0;
    // The widest line counts, measured without its line break.
    for (const QString& part : lineParts(text))
        widest = std::max(widest, fm.horizontalAdvance(part));
    return fromDeviceX(widest);
}

double Canvas::textHeight(const QString& text) const
{
    QFontMetricsF fm(drawingFont(), metricsDevice());
    auto lines = lineParts(text).size();
    // Full line spacing for each line, empty ones too, so an empty text is one line high; newLine
    // moves by that.
    return fromDeviceY(fm.lineSpacing() * static_cast<double>(lines));
}

void Canvas::drawText(const QString& segment)
{
    if (segment.isEmpty())
        return;
    // Comes before the painter is taken and the position is mapped, so what the hook changes
    // applies to this line already.
    beforeTextLine(textHeight());
    if (QPainter* p = beginDrawing()) {
        // Text goes plainly over the background whatever the draw mode, so applyMode is not used.
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setRenderHint(QPainter::TextAntialiasing, true);
        p->setFont(drawingFont());
        p->setPen(toDeviceColour(foreColour()));
        QFontMetricsF fm(drawingFont(), metricsDevice());
        QPointF at = map(curX_, curY_);
        if (pixelExact())
            at = snapToPixel(at);
        // Qt places text by its baseline while the current position is the top of the line, hence
        // the ascent.
        p->drawText(QPointF(at.x(), at.y() + fm.ascent()), segment);
        endDrawing();
    }
    // Moves on even without a painter, so that the next piece follows on the same line. The
    // segment must hold no line break.
    curX_ += textWidth(segment);
}

void Canvas::printInline(const QString& text)
{
    const QStringList parts = lineParts(text);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Breaks go between the parts, so the position stays behind the last one; a text that ends
        // in a break leaves it at the start of a new line.
        if (i > 0)
            newLine();
        drawText(parts[i]);
    }
}

void Canvas::print(const QString& text)
{
    printInline(text);
    newLine();
}

void Canvas::newLine()
{
    curY_ += textHeight();
    // Back to the left edge of the scale, not to where the text began.
    curX_ = scaleLeft();
}

void Canvas::tab(int column)
{
    QFontMetricsF fm(drawingFont(), metricsDevice());
    double columnWidth = fromDeviceX(fm.averageCharWidth());
    // Columns count from 1 in average character widths: column 5 starts 4 widths from the left,
    // and numbers below 1 count as 1.
    double target = scaleLeft() + std::max(column - 1, 0) * columnWidth;
    // A column already passed is taken on the next line. The small tolerance keeps rounding from
    // breaking a line when the position is already at the column.
    if (curX_ > target + 1e-9 * std::abs(columnWidth))
        newLine();
    curX_ = target;
}

void Canvas::nextZone()
{
    QFontMetricsF fm(drawingFont(), metricsDevice());
    double zone = fromDeviceX(fm.averageCharWidth()) * kZoneColumns;
    // Without a character width there is no zone to divide by.
    if (zone == 0)
        return;
    double at = (curX_ - scaleLeft()) / zone;
    // Moves on even from the start of a zone: with characters of 8 pixels a zone is 112, so 100
    // goes to 112 and 112 to 224. The small addition stops a position rounded just under a
    // boundary from landing on that same boundary.
    curX_ = scaleLeft() + (std::floor(at + 1e-9) + 1) * zone;
}

void Canvas::paintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height, const SourceRect& source, BlitOp op)
{
    if (picture.isNull())
        return;
    // Scale lengths to picture pixels: a picture pixel is one screen pixel, 15 twips.
    double pictureFactor = devicePixelsPerTwip() * kTwipsPerPixel;
    // User units become device pixels first, then picture pixels. On an ImageCanvas the factor is
    // 1, so the two are the same.
    auto picX = [&](double v) { return toDeviceX(v) / pictureFactor; };
    auto picY = [&](double v) { return toDeviceY(v) / pictureFactor; };
    double pw = picture.width(), ph = picture.height();

    double sx = picX(source.x), sy = picY(source.y);
    // Without a given size the source runs from its start to the picture's far edge.
    double sw = source.width ? picX(*source.width) : pw - sx;
    double sh = source.height ? picY(*source.height) : ph - sy;
    double dw = width ? toDeviceX(*width) : pw * pictureFactor;
    double dh = height ? toDeviceY(*height) : ph * pictureFactor;
    // The scale below divides by the source size, and an empty target shows nothing.
    if (sw == 0 || sh == 0 || dw == 0 || dh == 0)
        return;

    // One negative size mirrors the picture; negative on both source and target cancel out.
    bool flipH = (dw < 0) != (sw < 0), flipV = (dh < 0) != (sh < 0);
    double sl = std::min(sx, sx + sw), sr = std::max(sx, sx + sw);
    double st = std::min(sy, sy + sh), sb = std::max(sy, sy + sh);
    // Whole source pixels that lie on the picture.
    int il = static_cast<int>(std::lround(std::max(sl, 0.0))), ir = static_cast<int>(std::lround(std::min(sr, pw)));
    int it = static_cast<int>(std::lround(std::max(st, 0.0))), ib = static_cast<int>(std::lround(std::min(sb, ph)));
    // Nothing of the source lies on the picture.
    if (il >= ir || it >= ib)
        return;

    QPointF d0 = map(x, y);
    double dl = std::min(d0.x(), d0.x() + dw), dt = std::min(d0.y(), d0.y() + dh);
    // The scale comes from the whole source asked for, not the part that exists, so that part
    // lands where it would have been. A source from -10 to 10 painted 40 wide has a scale of 2:
    // the picture's first 10 columns fill the right half, from 20 on.
    double kx = std::abs(dw) / (sr - sl), ky = std::abs(dh) / (sb - st);
    // When mirrored, what was cut off on the right leaves its gap on the left, so the offset is
    // measured from the other side.
    double x0 = flipH ? dl + (sr - ir) * kx : dl + (il - sl) * kx;
    double y0 = flipV ? dt + (sb - ib) * ky : dt + (it - st) * ky;
    QRectF target(x0, y0, (ir - il) * kx, (ib - it) * ky);

    QPainter* p = beginDrawing();
    if (!p)
        return;
    // The part is read where it lies, unless it must be turned into a picture
    // of its own: mirrored, converted for the AND, or read from the very
    // pixels being painted (a picture painted onto itself).
    const QRect part(il, it, ir - il, ib - it);
    const bool andOp = op == BlitOp::And && pixelExact();
    // Null when the painter does not paint on a QImage; the overlap test is then skipped.
    const QImage* device =
        p->device()->devType() == QInternal::Image ? static_cast<const QImage*>(p->device()) : nullptr;
    // Two byte ranges overlap when each starts before the other ends. constBits is used because
    // bits would make a shared image copy itself first.
    const bool onItself = device && !device->isNull() && picture.constBits() < device->constBits() + device->sizeInBytes() &&
                          device->constBits() < picture.constBits() + picture.sizeInBytes();
    QImage piece;
    QRect from = part;
    if (onItself || flipH || flipV || (andOp && picture.format() != QImage::Format_RGB32)) {
        // A copy has pixels of its own, so painting cannot change what is still to be read. Taking
        // just the part also keeps the mirroring and converting small.
        piece = picture.copy(part);
        from = piece.rect();
        if (flipH || flipV)
            piece = std::move(piece).mirrored(flipH, flipV);
        if (andOp)
            piece = std::move(piece).convertToFormat(QImage::Format_RGB32);
    } else {
        piece = picture; // shares the pixels (a picture being painted on would be copied whole)
    }
    p->setRenderHint(QPainter::SmoothPixmapTransform, smoothStretch());
    p->setCompositionMode(andOp ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_SourceOver);
    if (pixelExact()) {
        // Both corners are snapped and the size is their difference, so two pictures that share an
        // edge meet without gap or overlap. A target that shrinks to nothing this way is not
        // drawn.
        QPoint tl = snapToPixel(target.topLeft()), br = snapToPixel(target.bottomRight());
        QRect t(tl, QSize(br.x() - tl.x(), br.y() - tl.y()));
        if (!t.isEmpty())
            p->drawImage(t, piece, from);
    } else {
        p->drawImage(target, piece, QRectF(from));
    }
    endDrawing();
}

// Returns the number of pixels painted, 0 when the start is off the picture or on the border
// colour. The fill spreads sideways, up and down but not diagonally, so a slanting border one
// pixel wide holds it.
std::int64_t borderFill(QImage& image, int x, int y, Colour fill, Colour border)
{
    if (image.isNull() || x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    // The pixels are handled as four-byte values below. The conversion is done in place, so the
    // caller's picture keeps the new format.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_RGB32);
    // The border is compared without its alpha byte, while the fill is written opaque.
    const QRgb edge = qRgb(redOf(border), greenOf(border), blueOf(border)) & 0xFFFFFFu;
    const QRgb paint = qRgb(redOf(fill), greenOf(fill), blueOf(fill)) | 0xFF000000u;
    const int w = image.width();
    const int h = image.height();
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // Must follow the conversion, which may move the pixels. bits also parts the image from copies
    // that share its data, so they keep their colours.
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    auto isEdge = [edge](QRgb p) { return (p & 0xFFFFFFu) == edge; };
    if (isEdge(bits[y * stride + x]))
        return 0;

    // Pixels already taken, kept apart from the colours so that a fill colour
    // that is already on the picture neither stops nor loops the fill. The
    // mask of a picture-sized board is kept between fills and cleared span
    // by span afterwards, so a fill costs what it paints; a very large
    // picture gets a mask of its own (calloc leaves untouched pages unmapped).
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // 2^24 pixels, a picture of 4096 by 4096.
    constexpr std::size_t kKeptMask = std::size_t(1) << 24;
    thread_local std::vector<std::uint8_t> kept;
    std::unique_ptr<std::uint8_t, void (*)(void*)> own(nullptr, std::free);
    std::uint8_t* done = nullptr;
    if (count <= kKeptMask) {
        // Between calls the kept mask is zero throughout, which the clearing at the end has to
        // preserve. It may be larger than this picture; rows are laid out by the present width.
        if (kept.size() < count)
            kept.assign(count, 0);
        done = kept.data();
    } else {
        own.reset(static_cast<std::uint8_t*>(std::calloc(count, 1)));
        if (!own)
            return 0;
        done = own.get();
    }
    struct Span {
        int y, left, right;
    };
    // Remembers what was marked, so that just those places need clearing.
    std::vector<Span> spans;

    std::int64_t filled = 0;
    // A stack on the heap in place of recursion, so that a large area cannot exhaust the call
    // stack.
    std::vector<QPoint> seeds;
    seeds.push_back({x, y});
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        QRgb* row = bits + s.y() * stride;
        std::uint8_t* rowDone = done + static_cast<std::size_t>(s.y()) * static_cast<std::size_t>(w);
        // Another span may have covered this pixel after it was put on the stack.
        if (rowDone[s.x()] || isEdge(row[s.x()]))
            continue;
        int left = s.x();
        while (left > 0 && !rowDone[left - 1] && !isEdge(row[left - 1]))
            --left;
        int right = s.x();
        while (right < w - 1 && !rowDone[right + 1] && !isEdge(row[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            row[i] = paint;
        // Marked as well as painted, since the colour alone cannot tell a filled pixel from one
        // that had the fill colour before.
        std::memset(rowDone + left, 1, static_cast<std::size_t>(right - left + 1));
        spans.push_back({s.y(), left, right});
        filled += right - left + 1;
        // One seed per run of open pixels above and below the span.
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = bits + ny * stride;
            const std::uint8_t* nextDone = done + static_cast<std::size_t>(ny) * static_cast<std::size_t>(w);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool open = !nextDone[i] && !isEdge(next[i]);
                // The first pixel of a run is enough, as its span grows both ways when it is
                // taken: with 3 to 5 and 8 open, seeds go to 3 and 8. A run may reach beyond the
                // present span.
                if (open && !inRun)
                    seeds.push_back({i, ny});
                inRun = open;
            }
        }
    }
    // A mask of its own is freed on return and needs no clearing.
    if (!own)
        for (const Span& span : spans)
            std::memset(done + static_cast<std::size_t>(span.y) * static_cast<std::size_t>(w) + span.left, 0,
                        static_cast<std::size_t>(span.right - span.left + 1));
    return filled;
}

// ---- ImageCanvas -------------------------------------------------------------

ImageCanvas::ImageCanvas(QImage& picture)
    : picture_(picture)
{
    // One unit is one pixel of the picture, and the position starts at its top left.
    setScaleMode(ScaleMode::Pixels);
}

ImageCanvas::~ImageCanvas() = default;

ImageCanvas::Batch::Batch(ImageCanvas& canvas)
    : canvas_(canvas)
{
    // A batch inside another finds the painter there and owns nothing, so the outer one alone
    // closes it. A null picture gets no painter.
    if (!canvas_.picture_.isNull() && !canvas_.batch_) {
        canvas_.batch_ = std::make_unique<QPainter>(&canvas_.picture_);
        QPainter& p = *canvas_.batch_;
        // Noted before a primitive has run, as the state that endDrawing puts back after each of
        // them.
        canvas_.first_ = {p.pen(), p.brush(), p.font(), p.renderHints(), p.compositionMode()};
        owns_ = true;
    }
}

ImageCanvas::Batch::~Batch()
{
    if (owns_) {
        // The painter is ended before the picture is free for others to use.
        canvas_.batch_->end();
        canvas_.batch_.reset();
    }
}

QPainter* ImageCanvas::beginDrawing()
{
    // Null tells the primitives to skip their drawing, and then they do not call endDrawing
    // either.
    if (picture_.isNull())
        return nullptr;
    if (batch_)
        return batch_.get();
    // Outside a batch the painter lasts for one primitive and starts with default settings, so
    // there is nothing to put back.
    painter_ = std::make_unique<QPainter>(&picture_);
    return painter_.get();
}

void ImageCanvas::endDrawing()
{
    if (batch_) {
        // So no primitive sees what the last one set. The primitives set
        // only these (never a clip or a transform); saving the whole state
        // per primitive cost more than a small drawing.
        QPainter& p = *batch_;
        if (p.compositionMode() != first_.mode)
            p.setCompositionMode(first_.mode);
        if (p.renderHints() != first_.hints) {
            // setRenderHints touches just the hints it is given, so the others have to be switched
            // off before the first ones are switched on.
            p.setRenderHints(~first_.hints, false);
            p.setRenderHints(first_.hints, true);
        }
        if (p.pen() != first_.pen)
            p.setPen(first_.pen);
        if (p.brush() != first_.brush)
            p.setBrush(first_.brush);
        if (p.font() != first_.font)
            p.setFont(first_.font);
        // The painter stays open for the next primitive; the batch ends it.
        return;
    }
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QSizeF ImageCanvas::deviceSize() const { return QSizeF(picture_.size()); }

// A picture pixel counts as a screen pixel, so lengths in twips come out as they would on screen.
double ImageCanvas::devicePixelsPerTwip() const { return 1.0 / kTwipsPerPixel; }

// Text is measured for the picture's own resolution, the one it is drawn at.
const QPaintDevice* ImageCanvas::metricsDevice() const { return &picture_; }

bool ImageCanvas::writeDevicePixel(QPoint p, Colour c)
{
    // True also off the picture, so pset does not go on to open a painter for a point that cannot
    // show.
    if (picture_.isNull() || p.x() < 0 || p.y() < 0 || p.x() >= picture_.width() || p.y() >= picture_.height())
        return true; // off the picture: nothing to draw
    picture_.setPixelColor(p, toDeviceColour(c));
    return true;
}

} // namespace platform
