/*
 * Paints the window's own graphics in code with QPainter. The image functions share one pattern:
 * make a QImage, fill it, paint, end the painter and return the image by value, keeping nothing
 * between calls. The default picture scales with its size argument, while the hands, arrows and
 * icons use fixed pixel coordinates. drawBevel differs in that it paints into the caller's open
 * painter.
 */
#include "games/puzzles/spinnel/SpinnelPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace spinnel {

namespace {

// Channels from {0, 128, 255}: any two different colours of this set xor to
// at least 127 in some channel, so no two tiles read as alike.
constexpr QRgb kTileColours[20] = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, //
    0x00FFFF, 0xFF8000, 0x80FF00, 0x0080FF, 0x8000FF, //
    0xFF0080, 0x00FF80, 0x808000, 0x800080, 0x008080, //
    0xFF8080, 0x80FF80, 0x8080FF, 0x800000, 0x008000, //
};

} // namespace

QImage drawDefaultPicture(int size)
{
    QImage img(size, size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A fraction keeps the five columns filling the width when size is no multiple of 5: size 32
    // gives cells of 6.4.
    const double cell = size / 5.0;
    // A new QImage has undefined pixels, and the loop below does not reach the fifth row.
    img.fill(QColor::fromRgb(kBlankTileColour));
    for (int k = 0; k < 20; ++k)
        p.fillRect(QRectF((k % 5) * cell, (k / 5) * cell, cell, cell), QColor::fromRgb(kTileColours[k]));
    // Thin rings about the centre of the tiles and their two diagonals:
    // lines that cross tile edges, so a player sees which tiles meet.
    const QRectF tiles(0, 0, size, 4 * cell);
    // Without the clip the outer rings would run into the blank row: at size 480 the centre is at
    // y 192 and the largest radius is 224, reaching 416, while the tiles end at 384.
    p.setClipRect(tiles);
    const QPointF centre = tiles.center();
    for (int r = 1; r <= 7; ++r) {
        p.setPen(QPen(r % 2 ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 130), size / 120.0));
        p.drawEllipse(centre, r * size / 15.0, r * size / 15.0);
    }
    p.setPen(QPen(QColor(0, 0, 0, 110), size / 160.0));
    p.drawLine(tiles.topLeft(), tiles.bottomRight());
    p.drawLine(tiles.topRight(), tiles.bottomLeft());
    p.end();
    return img;
}

QImage drawHand(int direction)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn pointing up, then turned.
    p.translate(16, 16);
    // Qt turns clockwise for positive degrees. The mask keeps the index inside the table, so 4
    // reads as 0 and -1 as 3.
    const int turns[4] = {-90, 180, 90, 0};
    p.rotate(turns[direction & 3]);
    // The two translations make (16, 16) the pivot; for direction 0 the fingertip goes from (16,
    // 2) to (2, 16). Turning about the corner would swing the hand out of the image.
    p.translate(-16, -16);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(13, 2, 6, 16), 3, 3);    // the pointing finger
    hand.addRoundedRect(QRectF(8, 14, 16, 15), 4, 4);   // the palm and folded fingers
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 224, 189));
    // The finger and the palm overlap from y 14 to 18; merging them first avoids an inner outline
    // and a hole from the odd-even fill.
    p.drawPath(hand.simplified());
    p.setPen(QPen(QColor(120, 80, 60), 1));
    for (int x = 12; x <= 20; x += 4)
        p.drawLine(QPointF(x, 19), QPointF(x, 24));
    p.end();
    return img;
}

namespace {

QImage arrow(bool down)
{
    QImage img(13, 12, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::yellow);
    QPolygonF shape;
    if (down)
        shape << QPointF(4, 0) << QPointF(8.5, 0) << QPointF(8.5, 5) << QPointF(12, 5) << QPointF(6.5, 11.5)
              << QPointF(1, 5) << QPointF(4, 5);
    else
        shape << QPointF(0, 3.5) << QPointF(6, 3.5) << QPointF(6, 0.5) << QPointF(12.5, 6) << QPointF(6, 11.5)
              << QPointF(6, 8) << QPointF(0, 8);
    p.drawPolygon(shape);
    p.end();
    return img;
}

} // namespace

QImage drawArrowDown() { return arrow(true); }
QImage drawArrowRight() { return arrow(false); }

// The numbers are the command indices of SpinnelWindow::listCommand, so both switches must change
// together. Index 9 is drawn by the default branch.
QImage drawListIcon(int index)
{
    QImage img(20, 20, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(40, 90, 200));
    // x is the left edge of a triangle 6 wide; left puts the tip at x, otherwise it is at x + 6.
    auto tri = [&](double x, bool left) {
        QPolygonF t;
        if (left)
            t << QPointF(x + 6, 4) << QPointF(x + 6, 16) << QPointF(x, 10);
        else
            t << QPointF(x, 4) << QPointF(x, 16) << QPointF(x + 6, 10);
        p.drawPolygon(t);
    };
    switch (index) {
    case 0: // first
        p.drawRect(QRectF(3, 4, 2, 12));
        tri(6, true);
        tri(11, true);
        break;
    case 1: // previous
        tri(7, true);
        break;
    case 2: // next
        tri(7, false);
        break;
    case 3: // last
        tri(3, false);
        tri(8, false);
        p.drawRect(QRectF(15, 4, 2, 12));
        break;
    case 4: { // random: a die
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 3, 14, 14), 3, 3);
        p.setBrush(Qt::black);
        for (QPointF d : {QPointF(6.5, 6.5), QPointF(10, 10), QPointF(13.5, 13.5)})
            p.drawEllipse(d, 1.3, 1.3);
        break;
    }
    case 5: // remove: a red cross
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
        break;
    case 6: // add: a green plus
        p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 4), QPointF(10, 16));
        p.drawLine(QPointF(4, 10), QPointF(16, 10));
        break;
    case 7: // save: a disk
        p.setBrush(QColor(60, 60, 140));
        p.drawRect(QRectF(3, 3, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 8, 5));
        p.drawRect(QRectF(5, 11, 10, 6));
        break;
    default: // open: a folder
        p.setBrush(QColor(230, 190, 60));
        p.drawRect(QRectF(2, 6, 16, 11));
        p.drawRect(QRectF(2, 4, 7, 3));
        break;
    }
    p.end();
    return img;
}

void drawBevel(QPainter& p, int x, int y)
{
    p.setPen(Qt::white);
    p.drawLine(x, y, x, y + kCell);
    p.drawLine(x, y, x + kCell, y);
    // Black comes second so that it wins the two corners it shares with white. The tile's last
    // pixel is kCell - 1, or 47, from its corner.
    p.setPen(Qt::black);
    p.drawLine(x + kCell - 1, y, x + kCell - 1, y + kCell);
    p.drawLine(x, y + kCell - 1, x + kCell - 1, y + kCell - 1);
}

} // namespace spinnel
