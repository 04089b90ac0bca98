/*
 * Turns mouse presses, moves and releases into a selection rectangle, and cuts the crop when a
 * drag ends. Every change of state goes through show(), which passes the visible flag, the
 * rectangle and the blink phase to the pane. The timer runs only between the end of a drag and the
 * end of the selection.
 */
#include "apps/kaleidra/main/picture_selection.h"

#include <cmath>
#include <cstdlib>

#include <QTimer>

#include "apps/kaleidra/main/PicturePane.h"
#include "imaging/picture/numeric.h"
#include "imaging/picture/picture_box.h"

namespace kaleidra {

PictureSelection::PictureSelection(PicturePane& pane, picture::PictureBox& picture, picture::PictureBox& crop)
    : pane_(pane), picture_(picture), crop_(crop), timer_(new QTimer(this))
{
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { blink(); });
}

bool PictureSelection::has() const { return visible_ && rect_.width() > 0 && rect_.height() > 0; }

bool PictureSelection::blinking() const { return timer_->isActive(); }

// Odd counts draw the second outline colour, so resetting the count to 0 starts from the first
// again.
void PictureSelection::show() { pane_.setSelection(visible_, rect_, blinkCount_ % 2 == 1); }

void PictureSelection::end()
{
    dragging_ = false;
    visible_ = false;
    blinkCount_ = 0;
    show();
}

void PictureSelection::clear()
{
    visible_ = false;
    timer_->stop();
    show();
}

void PictureSelection::press(Qt::MouseButton button, QPointF at)
{
    if (button == Qt::LeftButton) {
        dragging_ = true;
        startX_ = picture::roundEven(at.x());
        startY_ = picture::roundEven(at.y());
        rect_ = QRect(startX_, startY_, 0, 0);
        visible_ = true;
        timer_->stop();
        blinkCount_ = 0;
    } else {
        visible_ = false;
        dragging_ = false;
    }
    show();
}

void PictureSelection::move(QPointF at)
{
    if (!dragging_)
        return;
    const int x = picture::roundEven(at.x()), y = picture::roundEven(at.y());
    const int left = std::min(x, startX_), top = std::min(y, startY_);
    // The start point may be any corner: a drag from (50, 40) to (20, 70) gives left 20, top 40
    // and a size of 30 x 30.
    rect_ = QRect(left, top, std::abs(x - startX_), std::abs(y - startY_));
    show();
}

void PictureSelection::release(QPointF at)
{
    // Rounded down, unlike the rectangle's corners: a point at (3.7, 2.2) lies in pixel (3, 2).
    const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
    if (picture_.Image.rect().contains(x, y)) {
        const QRgb p = picture_.Image.pixel(x, y);
        // Red sits in the lowest byte, so pure red gives 255 and pure blue 0xFF0000.
        clickedColour_ = qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
    } else {
        clickedColour_ = -1;
    }
    if (!dragging_) {
        visible_ = false;
        timer_->stop();
        blinkCount_ = 0;
        show();
        return;
    }
    // Takes in the last position; it has to come before the flag is cleared, as move() does
    // nothing without a drag.
    move(at);
    dragging_ = false;
    crop_.clearPicture();
    crop_.Image = QImage();
    blinkCount_ = 0;
    visible_ = true;
    // The crop is cut from Picture while drawing goes to Image, so the image is committed before
    // the copy.
    picture_.commitImage();
    if (rect_.width() > 0 && rect_.height() > 0)
        crop_.setPicture(picture_.Picture.copy(rect_));
    show();
    timer_->start();
}

void PictureSelection::blink()
{
    // end() leaves the timer running; the next tick stops it here.
    if (!visible_) {
        timer_->stop();
        return;
    }
    ++blinkCount_;
    show();
}

} // namespace kaleidra
