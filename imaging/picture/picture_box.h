// A picture box as the workers see it: a persistent picture ("Picture") and a
// drawing surface ("Image") of the box's size. Drawing lands on the surface;
// commitImage() makes the drawn image the persistent picture. The two share
// their pixels until one is drawn on (Qt copies on the first write). Sizes in pixels.
#pragma once

#include <QColor>
#include <QImage>

namespace picture {

struct PictureBox {
    QImage Picture;                    // the stored picture; null when none
    QImage Image;                      // what the box shows, always RGB32
    QColor BackColor = Qt::white;
    bool AutoSize = true;              // the box takes the size of each picture given to it

    int width() const { return Image.width(); }
    int height() const { return Image.height(); }

    // Sets the stored picture and redraws the surface; with AutoSize (or
    // while the box has no size) the box takes the picture's size.
    void setPicture(const QImage& picture);
    // Removes the stored picture; the surface shows the background.
    void clearPicture();
    // Clears drawing: the surface shows the stored picture again.
    void cls();
    // New box size; the stored picture is drawn again at the top-left corner.
    void resize(int width, int height);
    // The drawn image becomes the stored picture.
    void commitImage() { Picture = Image; }
};

} // namespace picture
