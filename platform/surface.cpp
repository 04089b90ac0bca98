/*
 * Backs a widget with an RGB32 buffer, image_, that drawing changes and paintEvent() only copies
 * to the screen. ensureImage() brings the buffer to the widget's current size on demand, so code
 * here calls it before touching pixels and no resize handler is needed. It carries the old drawing
 * over, while redrawBase() starts again from back colour and picture. Canvas primitives reach the
 * buffer through beginDrawing() and endDrawing(), or writeDevicePixel() for single points.
 */
#include "platform/surface.h"

#include "platform/units.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Screen pictures are 96 dots per inch, so 15 twips per pixel holds for fonts too.
constexpr int kDotsPerMeter96 = 3780;

QImage blankImage(QSize size, const QColor& back)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(kDotsPerMeter96);
    image.setDotsPerMeterY(kDotsPerMeter96);
    image.fill(back);
    return image;
}

} // namespace

// ---- Surface ----------------------------------------------------------------

Surface::Surface(QWidget* parent)
    : QWidget(parent), back_(sys::ButtonFace)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setForeColour(sys::ButtonText);
    setDrawingFont(QWidget::font());
}

Surface::~Surface() = default;

QColor Surface::toDeviceColour(Colour c) const { return toQColor(c, palette()); }

void Surface::ensureImage() const
{
    // A null image measures 0 by 0, so a 0 by 0 widget returns here, while a 0 by 5 one goes on to
    // the next branch, which drops the pixels.
    if (image_.size() == size() && (!image_.isNull() || size().isEmpty()))
        return;
    if (size().isEmpty()) {
        image_ = QImage();
        return;
    }
    QImage fresh = blankImage(size(), toDeviceColour(back_));
    QPainter p(&fresh);
    if (!picture_.isNull())
        p.drawImage(0, 0, picture_);
    // Painted last so the old drawing covers the picture. Growing from 100 to 200 pixels wide
    // keeps the old 100 columns; shrinking crops, and the cropped part is lost.
    if (!image_.isNull())
        p.drawImage(0, 0, image_);
    p.end();
    image_ = fresh;
}

void Surface::redrawBase()
{
    if (size().isEmpty()) {
        image_ = QImage();
        return;
    }
    image_ = blankImage(size(), toDeviceColour(back_));
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    update();
}

void Surface::setBackColour(Colour c)
{
    back_ = c;
    cls();
}

void Surface::cls()
{
    redrawBase();
    resetPosition();
}

void Surface::setPicture(const QImage& picture)
{
    picture_ = picture;
    // Resize first: redrawBase() allocates at the widget's current size. A null picture leaves the
    // size alone.
    if (autoSize_ && !picture_.isNull())
        resize(picture_.size());
    redrawBase();
}

void Surface::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on && !picture_.isNull() && size() != picture_.size()) {
        resize(picture_.size());
        // Unlike setPicture(), this keeps what was drawn, as far as it fits the new size.
        ensureImage();
    }
}

QImage Surface::image() const
{
    const_cast<Surface*>(this)->drawPending();
    ensureImage();
    return image_;
}

QImage& Surface::pixels()
{
    drawPending();
    ensureImage();
    return image_;
}

std::int32_t Surface::point(double x, double y) const
{
    QPoint at = snapToPixel(map(x, y));
    return pixel(at.x(), at.y());
}

std::int32_t Surface::pixel(int x, int y) const
{
    ensureImage();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return -1;
    QRgb v = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    // Colour holds red in its low byte, so a pure red pixel, 0xFFFF0000 in the buffer, is returned
    // as 0x0000FF.
    return static_cast<std::int32_t>(rgb(qRed(v), qGreen(v), qBlue(v)));
}

void Surface::setPixel(int x, int y, Colour c)
{
    writeDevicePixel({x, y}, c);
    update();
}

bool Surface::writeDevicePixel(QPoint p, Colour c)
{
    ensureImage();
    if (p.x() < 0 || p.y() < 0 || p.x() >= image_.width() || p.y() >= image_.height())
        return true; // off the surface: nothing to draw
    QRgb v = isSystemColour(c) ? toDeviceColour(c).rgb() : qRgb(redOf(c), greenOf(c), blueOf(c));
    reinterpret_cast<QRgb*>(image_.scanLine(p.y()))[p.x()] = v | 0xFF000000u;
    return true;
}

std::int64_t Surface::floodFill(double x, double y, Colour border)
{
    ensureImage();
    const QPoint at = snapToPixel(map(x, y));
    // Both colours are resolved to plain RGB, because the fill compares them with stored pixels,
    // which hold no system colours.
    const Colour fill = fromQColor(toDeviceColour(fillColour()));
    const Colour edge = fromQColor(toDeviceColour(border));
    const std::int64_t filled = borderFill(image_, at.x(), at.y(), fill, edge);
    if (filled > 0)
        update();
    return filled;
}

void Surface::refresh()
{
    if (isVisible())
        repaint();
}

void Surface::drawBeforeFirstPaint(std::function<void()> draw)
{
    pending_ = std::move(draw);
    update();
}

void Surface::drawPending()
{
    // pending_ is emptied before the call, since the drawing may itself use image() or pixels(),
    // which come back here and would otherwise recurse without end.
    if (auto draw = std::exchange(pending_, nullptr))
        draw();
}

void Surface::paintEvent(QPaintEvent* event)
{
    // Runs before ensureImage() and before the painter opens on the widget, so this paint already
    // shows the put-off drawing.
    drawPending();
    ensureImage();
    QPainter p(this);
    if (image_.isNull())
        return;
    p.drawImage(event->rect(), image_, event->rect());
}

QPainter* Surface::beginDrawing()
{
    ensureImage();
    if (image_.isNull())
        return nullptr;
    // The painter stays open on image_ until endDrawing(), so the buffer must not be replaced in
    // between.
    painter_ = std::make_unique<QPainter>(&image_);
    return painter_.get();
}

void Surface::endDrawing()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    update();
}

QSizeF Surface::deviceSize() const { return QSizeF(size()); }

double Surface::devicePixelsPerTwip() const { return 1.0 / kTwipsPerPixel; }

const QPaintDevice* Surface::metricsDevice() const
{
    ensureImage();
    if (!image_.isNull())
        return &image_;
    // An empty box has no image to measure text against; this shared pixel supplies the same 96
    // dots per inch.
    static const QImage fallback = blankImage(QSize(1, 1), Qt::white);
    return &fallback;
}

} // namespace platform
