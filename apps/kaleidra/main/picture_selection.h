// The rectangle the user drags on the picture (RecSelect) and the colour
// under the last release. A left drag selects; at its release the selected
// part of the picture becomes the crop picture and the outline blinks (every
// 100 ms, black and white) until the selection ends. Any other button, or a
// click without a drag, ends it. Coordinates are picture pixels.
#pragma once

#include <cstdint>

#include <QObject>
#include <QPointF>
#include <QRect>

class QTimer;

namespace picture {
struct PictureBox;
}

namespace kaleidra {

class PicturePane;

class PictureSelection : public QObject {
    Q_OBJECT
public:
    // `picture` is the working picture, `crop` takes the selected part;
    // `pane` draws the outline. None is owned.
    PictureSelection(PicturePane& pane, picture::PictureBox& picture, picture::PictureBox& crop);

    void press(Qt::MouseButton button, QPointF at);
    void move(QPointF at);
    void release(QPointF at);
    // Ends the selection and any drag (EndSelection); the outline goes.
    void end();
    // A new picture: no selection and no blinking.
    void clear();

    bool shown() const { return visible_; }
    QRect rect() const { return rect_; }
    bool blinking() const;
    bool has() const; // shown, with a width and height of at least 1
    // 0x00BBGGRR of the pixel under the last release; -1 outside the
    // picture, 0 before the first.
    std::int32_t clickedColour() const { return clickedColour_; }

private:
    void blink();
    void show();

    PicturePane& pane_;
    picture::PictureBox& picture_;
    picture::PictureBox& crop_;
    QTimer* timer_;
    bool visible_ = false, dragging_ = false;
    int startX_ = 0, startY_ = 0, blinkCount_ = 0;
    QRect rect_;
    std::int32_t clickedColour_ = 0;
};

} // namespace kaleidra
