/*
 * Draws the picture unscaled, with the selection outline and then the crosshair over it, and
 * passes mouse events on as signals. The setters only store state and request a repaint, and
 * paintEvent later draws from what was stored last.
 */
#include "apps/kaleidra/main/PicturePane.h"

#include <QMouseEvent>
#include <QPainter>

namespace kaleidra {

PicturePane::PicturePane(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the background under this attribute, so paintEvent must fill the exposed
    // area itself, or stale pixels stay wherever no picture covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void PicturePane::setImage(const QImage* image)
{
    image_ = image;
    update();
}

void PicturePane::setSelection(bool visible, const QRect& rect, bool white)
{
    selectionVisible_ = visible;
    selection_ = rect;
    selectionWhite_ = white;
    update();
}

void PicturePane::setCrosshair(bool visible, double x, double y)
{
    crossVisible_ = visible;
    crossX_ = x;
    crossY_ = y;
    update();
}

void PicturePane::paintEvent(QPaintEvent* event)
{
    // Only the part the viewport shows (or that changed) is drawn: the pane
    // is as big as the picture, most of it out of sight.
    const QRect area = event->rect();
    QPainter p(this);
    p.fillRect(area, palette().window());
    if (image_ && !image_->isNull())
        p.drawImage(area.topLeft(), *image_, area);
    if (selectionVisible_) {
        p.setPen(QPen(selectionWhite_ ? Qt::white : Qt::black, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws a QRect one pixel wider and higher than its size, so a 10 by 10
        // selection at 0,0 is drawn as 9 by 9 and covers pixels 0 to 9.
        p.drawRect(selection_.adjusted(0, 0, -1, -1).normalized());
    }
    if (crossVisible_) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(QPointF(crossX_, 0), QPointF(crossX_, height()));
        p.drawLine(QPointF(0, crossY_), QPointF(width(), crossY_));
    }
}

void PicturePane::mousePressEvent(QMouseEvent* event)
{
    emit pressed(PanePress{event->button(), event->position()});
}

void PicturePane::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position());
}

void PicturePane::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event->position());
}

} // namespace kaleidra
