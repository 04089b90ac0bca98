/*
 * Shows the whole picture, scaled down, in a small frame over the viewport. toggle() fits the
 * frame and fills it, refresh() keeps it current while it is open, and the event filter on the
 * image label moves the frame with the mouse.
 */
#include "apps/kaleidra/main/preview_frame.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "apps/kaleidra/engine/viewport.h"

namespace kaleidra {

PreviewFrame::PreviewFrame(QWidget* client) : frame_(new QFrame(client)), image_(nullptr)
{
    frame_->setFrameShape(QFrame::Box);
    frame_->setGeometry(378, 6, 259, 161);
    frame_->setAutoFillBackground(true);
    image_ = new QLabel(frame_);
    image_->setGeometry(4, 12, 249, 143);
    // The label scales the full-size pixmap itself, so its size alone decides how large the
    // preview appears.
    image_->setScaledContents(true);
    image_->installEventFilter(this);
    frame_->hide();
}

void PreviewFrame::toggle(const QImage& picture, bool pictureScrolls)
{
    if (frame_->isVisible()) {
        frame_->hide();
        return;
    }
    if (!pictureScrolls)
        return;
    const PreviewSize s = fitPreview(picture.width(), picture.height(), image_->width(), image_->height());
    image_->resize(s.imageWidth, s.imageHeight);
    frame_->resize(s.frameWidth, s.frameHeight);
    image_->setPixmap(QPixmap::fromImage(picture));
    frame_->show();
    frame_->raise();
}

bool PreviewFrame::visible() const { return frame_->isVisible(); }

void PreviewFrame::hide() { frame_->hide(); }

void PreviewFrame::setPicture(const QImage& picture) { image_->setPixmap(QPixmap::fromImage(picture)); }

void PreviewFrame::refresh(const QImage& picture)
{
    // A hidden preview skips the conversion to a pixmap; toggle() sets a new one when it opens.
    if (frame_->isVisible())
        setPicture(picture);
}

bool PreviewFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == image_) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* e = static_cast<QMouseEvent*>(event);
            pressAt_ = e->position().toPoint();
            frameAt_ = frame_->pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            const auto* e = static_cast<QMouseEvent*>(event);
            if (e->buttons() == Qt::LeftButton) {
                // Mouse positions are relative to the label, which moves along with the frame.
                // Pressed at (10, 10) with the frame at (378, 6), a move to (15, 10) puts the
                // frame at (383, 6), and the pointer is then at (10, 10) in the label again.
                const QPoint to = e->position().toPoint() + frameAt_ - pressAt_;
                frame_->move(to);
                frameAt_ = to;
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kaleidra
