/*
 * Paints small images in memory: a transparent canvas, and a hand drawn on one from three
 * overlapping or touching shapes.
 */
#include "games/versus/common/VersusPictures.h"

#include <QPainter>

namespace versus {

QImage blankPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    return image;
}

QImage handPicture(bool pointingUp, const QColor& cuff, int height)
{
    QImage image = blankPicture(25, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn pointing down; pointing up mirrors it top to bottom.
    auto place = [&](double x, double y, double w, double h) {
        // For height 40 the palm's top moves from 6 to 40 - 6 - 14 = 20.
        return pointingUp ? QRectF(x, height - y - h, w, h) : QRectF(x, y, w, h);
    };
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 224, 189));
    p.drawRoundedRect(place(4, 6, 17, 14), 4, 4);           // palm
    p.drawRoundedRect(place(10, 16, 6, height - 18), 3, 3); // index finger
    p.setBrush(cuff);
    p.drawRect(place(5, 1, 15, 5));
    return image;
}

} // namespace versus
