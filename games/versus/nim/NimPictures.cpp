/*
 * Paints the disk in its two colours and stacks three of those disks into the window icon; the
 * hand comes from the shared versus pictures.
 */
#include "games/versus/nim/NimPictures.h"

#include "games/versus/common/VersusPictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace nim {

QImage diskPicture(bool raised)
{
    QImage image = versus::blankPicture(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = raised ? QColor(250, 200, 40) : QColor(40, 90, 200);
    const QColor side = face.darker(170);
    // A flat coin seen from the side: the rim, then the top face.
    const QRectF top(1, 17, 30, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawEllipse(top.translated(0, 4));
    // Fills the rim between the two ellipses, whose centres lie at y 21.5 and 25.5.
    p.drawRect(QRectF(1, 21.5, 30, 4));
    QLinearGradient g(top.topLeft(), top.bottomRight());
    g.setColorAt(0, face.lighter(150));
    g.setColorAt(1, face);
    p.setBrush(g);
    p.setPen(QPen(side, 1));
    p.drawEllipse(top);
    return image;
}

QImage handPicture()
{
    return versus::handPicture(true, QColor(190, 30, 30), 33);
}

QImage iconPicture()
{
    QImage image = versus::blankPicture(32, 32);
    QPainter p(&image);
    // Drawn bottom to top at offsets 6, 0 and -6, so the raised disk comes last and overlaps the
    // others.
    for (int i = 0; i < 3; ++i)
        p.drawImage(QPointF(0, 6 - i * 6), diskPicture(i == 2));
    return image;
}

} // namespace nim
