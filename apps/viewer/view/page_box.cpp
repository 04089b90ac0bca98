/*
 * Paints the images handed to two widgets and passes their mouse events on as signals, leaving
 * their meaning to the listener. The setters store what they are given and ask for a repaint; the
 * paint handlers work from the stored image alone, so a null one is allowed and draws no picture.
 */
#include "apps/viewer/view/page_box.h"

#include "platform/units.h"

#include <QMouseEvent>
#include <QPainter>

namespace viewer {

using platform::kTwipsPerPixel;

PageBox::PageBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Qt no longer clears the widget before a paint, so paintEvent must fill the whole rectangle
    // itself, also where the page is smaller than the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageBox::setPage(const QImage& image)
{
    page_ = image;
    update();
}

void PageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (!page_.isNull())
        p.drawImage(0, 0, page_);
}

void PageBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mouseMoved(e->buttons(), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

void PageBox::mousePressEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mousePressed(e->button(), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

void PageBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    emit mouseReleased(e->button(), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel);
}

PictureLabel::PictureLabel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void PictureLabel::setPicture(const QImage& image)
{
    picture_ = image;
    if (!stretch_)
        resize(picture_.size());
    update();
}

void PictureLabel::setStretch(bool on)
{
    stretch_ = on;
    // Turning stretch off gives back the natural size lost to an earlier setGeometry; turning it
    // on leaves the size to the caller.
    if (!stretch_)
        resize(picture_.size());
    update();
}

void PictureLabel::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(QPoint(0, 0), picture_);
}

void PictureLabel::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button(), e->position().toPoint());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved(e->buttons(), e->position().toPoint());
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(e->button());
}

} // namespace viewer
