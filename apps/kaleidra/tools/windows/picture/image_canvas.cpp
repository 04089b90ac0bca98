/*
 * Paints one image unscaled and turns mouse events into signals, so an owner can treat the
 * reported positions as image pixels.
 */
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace kaleidra {

ImageCanvas::ImageCanvas(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held, so moved would not fire
    // on a plain hover.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void ImageCanvas::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void ImageCanvas::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void ImageCanvas::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->position().toPoint());
}

void ImageCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->buttons(), event->position().toPoint());
}

void ImageCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->button(), event->position().toPoint());
}

} // namespace kaleidra
