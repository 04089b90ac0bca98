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
