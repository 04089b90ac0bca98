#include "imaging/picture/picture_box.h"

#include <QPainter>

namespace picture {

void PictureBox::setPicture(const QImage& picture)
{
    Picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    if (!Picture.isNull() && (Image.isNull() || (AutoSize && Image.size() != Picture.size())))
        Image = QImage(Picture.size(), QImage::Format_RGB32);
    cls();
}

void PictureBox::clearPicture()
{
    Picture = QImage();
    cls();
}

void PictureBox::cls()
{
    if (Image.isNull())
        return;
    // A picture that covers the whole surface is the surface: shared, not
    // painted over the background (the first drawing makes its own copy).
    if (Picture.size() == Image.size() && Picture.format() == QImage::Format_RGB32) {
        Image = Picture;
        return;
    }
    // A surface that shares its pixels gets new ones, not a copy to paint over.
    if (!Image.isDetached() && Image.format() == QImage::Format_RGB32)
        Image = QImage(Image.size(), QImage::Format_RGB32);
    Image.fill(BackColor);
    if (!Picture.isNull()) {
        QPainter p(&Image);
        p.drawImage(0, 0, Picture);
    }
}

void PictureBox::resize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        Image = QImage();
        return;
    }
    Image = QImage(width, height, QImage::Format_RGB32);
    cls();
}

} // namespace picture
