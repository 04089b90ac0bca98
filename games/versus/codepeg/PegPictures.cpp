/*
 * Paints pegs and empty holes into square images whose background stays transparent, scaling the
 * shapes with the requested size.
 */
#include "games/versus/codepeg/PegPictures.h"

#include "games/versus/codepeg/PegGame.h"

#include <QPainter>
#include <QRadialGradient>

namespace codepeg {

namespace {

QColor pegColour(int colour)
{
    // The mask keeps the index within the 16 entries: 16 becomes 0 and -1 becomes 15.
    const unsigned rgb = kPegRgb.at(static_cast<size_t>(colour & 15));
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

} // namespace

QImage pegPicture(int colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = pegColour(colour);
    // The 1.2-wide pen reaches 0.6 beyond the disc, so the 1.5 inset keeps the outline inside the
    // image. At size 24 the disc runs from 1.5 to 22.5.
    const QRectF disc(1.5, 1.5, size - 3.0, size - 3.0);
    // Light from the upper left: white at the highlight, the colour over most
    // of the peg, a grey rim towards the lower right.
    QRadialGradient shade(disc.center(), disc.width() / 2.0, disc.topLeft() + QPointF(size * 0.3, size * 0.3));
    shade.setColorAt(0.0, Qt::white);
    // Equal stops at 0.35 and 0.85 keep the band between them in the plain colour.
    shade.setColorAt(0.35, base);
    shade.setColorAt(0.85, base);
    shade.setColorAt(1.0, QColor(96, 96, 96));
    p.setBrush(shade);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(disc);
    return image;
}

QImage holePicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 24 the radius is 5.28, well short of a peg's 10.5.
    const double r = size * 0.22;
    const QPointF c(size / 2.0, size / 2.0);
    p.setBrush(QColor(192, 192, 192));
    p.setPen(QPen(QColor(64, 64, 64), 1.0));
    p.drawEllipse(c, r, r);
    return image;
}

} // namespace codepeg
