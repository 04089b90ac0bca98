/*
 * Paints the game's pictures in memory with QPainter, taking the colour of each side from one
 * helper so pots and arrows match. Full and hollow pots share one square size and can replace each
 * other on the same button. The icon is composed from the two full pots instead of being drawn
 * separately.
 */
#include "games/versus/awari/AwariPictures.h"

#include "games/versus/common/VersusPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace awari {

namespace {

constexpr int kPot = 37; // 555 twips

QColor sideColour(bool human)
{
    return human ? QColor(0, 150, 0) : QColor(190, 0, 0);
}

} // namespace

QImage potPicture(bool human)
{
    QImage image = versus::blankPicture(kPot, kPot);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = sideColour(human);
    // The gradient's centre lies up and left of the middle of the 37-pixel square, so the pot
    // looks round and lit from that corner.
    QRadialGradient g(QPointF(13, 12), 24);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c.darker(140));
    p.setBrush(g);
    p.setPen(QPen(c.darker(200), 1.5));
    p.drawEllipse(QRectF(3, 3, kPot - 6, kPot - 6));
    return image;
}

QImage emptyPotPicture(bool human)
{
    QImage image = versus::blankPicture(kPot, kPot);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = sideColour(human);
    p.setBrush(QColor(225, 220, 205));
    p.setPen(QPen(c, 3));
    // A pen straddles its outline: 29 pixels plus the 3-pixel pen gives 32 across, close to the
    // full pot's 31 plus 1.5, so a pot hardly changes size when it empties.
    p.drawEllipse(QRectF(4, 4, kPot - 8, kPot - 8));
    return image;
}

QImage arrowPicture(bool human)
{
    QImage image = versus::blankPicture(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = sideColour(human);
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    QPolygonF head;
    if (human) {
        // From the bottom row up into the bank on the right.
        arc.moveTo(4, 26);
        arc.quadTo(26, 28, 26, 8);
        head << QPointF(20, 12) << QPointF(26, 3) << QPointF(31, 12);
    } else {
        // From the top row down into the bank on the left.
        arc.moveTo(28, 6);
        arc.quadTo(6, 4, 6, 24);
        head << QPointF(1, 20) << QPointF(6, 29) << QPointF(12, 20);
    }
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    // The shaft needs a pen without a brush, or the open curve would be filled; the head needs the
    // reverse.
    p.setBrush(c);
    p.drawPolygon(head);
    return image;
}

QImage handPicture()
{
    return versus::handPicture(false, QColor(70, 90, 160), 37);
}

QImage iconPicture()
{
    QImage image = versus::blankPicture(32, 32);
    QPainter p(&image);
    p.drawImage(QRectF(0, 0, 18, 18), potPicture(false));
    p.drawImage(QRectF(14, 14, 18, 18), potPicture(true));
    return image;
}

} // namespace awari
