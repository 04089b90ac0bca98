/*
 * Draws the four card pictures in code, so no image files are loaded. Every shape is laid out on a
 * 24 by 24 grid and scaled to the size asked for, on a transparent square. The result holds gun,
 * horse, soldier and wild at indexes 0 to 3, and a caller relies on that order.
 */
#include "games/conquer/conquer/CardPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace conquer {

namespace {

QImage canvas(int size)
{
    // A new QImage holds uninitialised pixels, so the fill must come before any painting.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

std::array<QImage, 4> cardPictures(int size)
{
    // The double divisor keeps sizes below 24 from giving 0; size 48 gives 2, so a pen 1 wide
    // paints 2 pixels.
    const double s = size / 24.0;
    std::array<QImage, 4> out;
    // Gun: a cannon barrel on a wheel.
    out[0] = canvas(size);
    {
        // The block ends the painter before its image is returned.
        QPainter p(&out[0]);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(s, s);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(70, 70, 80));
        // Only the barrel is tilted; without the restore the wheel would be moved and turned too.
        p.save();
        p.translate(12, 13);
        p.rotate(-20);
        p.drawRoundedRect(QRectF(-10, -3, 19, 6), 2, 2);
        p.restore();
        p.setBrush(QColor(140, 90, 40));
        p.drawEllipse(QPointF(9, 17), 5, 5);
        p.drawLine(QPointF(9, 12), QPointF(9, 22));
        p.drawLine(QPointF(4, 17), QPointF(14, 17));
    }
    // Horse: a head and neck in profile.
    out[1] = canvas(size);
    {
        QPainter p(&out[1]);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(s, s);
        QPainterPath head;
        head.moveTo(7, 22);
        head.lineTo(9, 12);
        head.lineTo(6, 7);
        head.lineTo(12, 3);
        head.lineTo(20, 9);
        head.lineTo(19, 12);
        head.lineTo(14, 11);
        head.lineTo(16, 22);
        head.closeSubpath();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(150, 95, 50));
        p.drawPath(head);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(13, 7), 1, 1);
    }
    // Soldier: a figure with a helmet and a spear.
    out[2] = canvas(size);
    {
        QPainter p(&out[2]);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(s, s);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(QPointF(11, 6), 3, 3);
        p.setBrush(QColor(60, 90, 160));
        // Angles count in sixteenths of a degree, so this is the upper half, closed flat at y =
        // 4.5 over the head.
        p.drawChord(QRectF(7.5, 1.5, 7, 6), 0, 180 * 16);
        p.drawRect(QRectF(8, 9, 6, 8));
        p.drawLine(QPointF(9, 17), QPointF(8, 23));
        p.drawLine(QPointF(13, 17), QPointF(14, 23));
        p.setPen(QPen(QColor(110, 70, 30), 1.5));
        p.drawLine(QPointF(18, 2), QPointF(18, 23));
        p.drawLine(QPointF(14, 12), QPointF(18, 12));
    }
    // Wild: a star.
    out[3] = canvas(size);
    {
        QPainter p(&out[3]);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(s, s);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Tips and notches alternate 36 degrees apart from the top: i = 0 gives (12, 1.5), i =
            // 5 the notch at (12, 17).
            const double r = i % 2 == 0 ? 11 : 4.5;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
            // Starting with lineTo would add an edge from (0, 0).
            i == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(QColor(120, 80, 0), 1));
        p.setBrush(QColor(250, 200, 40));
        p.drawPath(star);
    }
    return out;
}

} // namespace conquer
