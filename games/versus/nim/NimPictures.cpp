#include "games/versus/nim/NimPictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace nim {

namespace {

QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage diskPicture(bool raised)
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face = raised ? QColor(250, 200, 40) : QColor(40, 90, 200);
    const QColor side = face.darker(170);
    // A flat coin seen from the side: the rim, then the top face.
    const QRectF top(1, 17, 30, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    p.drawEllipse(top.translated(0, 4));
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
    QImage image = blank(25, 33);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(255, 224, 189));
    p.drawRoundedRect(QRectF(10, 1, 6, 18), 3, 3);  // index finger, up
    p.drawRoundedRect(QRectF(4, 13, 17, 13), 4, 4); // palm
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(5, 26, 15, 6));                // cuff
    return image;
}

QImage iconPicture()
{
    QImage image = blank(32, 32);
    QPainter p(&image);
    for (int i = 0; i < 3; ++i)
        p.drawImage(QPointF(0, 6 - i * 6), diskPicture(i == 2));
    return image;
}

} // namespace nim
