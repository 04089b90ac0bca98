/*
 * Paints the piece faces and the window icon into transparent 32 x 32 images, so that a cell's own
 * colour shows around them. facePicture turns a Face into a colour and a mouth, and the helper
 * face does the drawing.
 */
#include "games/versus/dodge/DodgePictures.h"

#include <QPainter>
#include <QPainterPath>

namespace dodge {

namespace {

enum class Mouth { Straight, Smile, Frown };

QImage face(const QColor& colour, Mouth mouth)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(colour);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(9.5, 10, 4, 4.5));
    p.drawEllipse(QRectF(18.5, 10, 4, 4.5));
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (mouth) {
    case Mouth::Straight:
        path.moveTo(10.5, 21);
        path.lineTo(21.5, 21);
        break;
    case Mouth::Smile:
        path.moveTo(9.5, 18.5);
        // Y grows downwards, so a control point below the ends gives a smile. The curve goes
        // halfway towards it: its lowest point is (18.5 + 26) / 2 = 22.25. The frown puts the
        // control point above the ends instead.
        path.quadTo(16, 26, 22.5, 18.5);
        break;
    case Mouth::Frown:
        path.moveTo(9.5, 24);
        path.quadTo(16, 16.5, 22.5, 24);
        break;
    }
    p.drawPath(path);
    return image;
}

const QColor kDarkGreen(0, 128, 0);
const QColor kBrightGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

} // namespace

QImage facePicture(Face f)
{
    switch (f) {
    case Face::GreenNeutral:
        return face(kDarkGreen, Mouth::Straight);
    case Face::GreenSelect:
        return face(kBrightGreen, Mouth::Straight);
    case Face::GreenUnhappy:
        return face(kDarkGreen, Mouth::Frown);
    case Face::GreenSmile:
        return face(kDarkGreen, Mouth::Smile);
    case Face::RedNeutral:
        return face(kRed, Mouth::Straight);
    case Face::RedSmile:
        return face(kRed, Mouth::Smile);
    // Listed so that the switch covers the whole enum; it falls through to the null image below.
    case Face::None:
        break;
    }
    return {};
}

QImage iconPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    // Lines at 4, 12, 20 and 28 make a 3 x 3 grid. The 7-pixel squares below fit between them, for
    // example 5 to 11 across and 13 to 19 down for the red one.
    for (int i = 0; i <= 3; ++i) {
        p.drawLine(4 + 8 * i, 4, 4 + 8 * i, 28);
        p.drawLine(4, 4 + 8 * i, 28, 4 + 8 * i);
    }
    p.fillRect(5, 13, 7, 7, kRed);
    p.fillRect(13, 21, 7, 7, kBrightGreen);
    p.setPen(QPen(Qt::blue, 2));
    p.drawLine(12, 16, 26, 16); // the red square's way: right
    p.drawLine(22, 12, 26, 16);
    p.drawLine(22, 20, 26, 16);
    p.drawLine(16, 20, 16, 6);  // the green square's way: up
    p.drawLine(12, 10, 16, 6);
    p.drawLine(20, 10, 16, 6);
    return image;
}

} // namespace dodge
