/*
 * Paints the lister's small pictures into fresh transparent pixmaps. treeImage chooses a drawing
 * by key or number, iconImage by index and glyph by enum value, and the first two share the folder
 * and page helpers. Nothing is cached, so each call draws again, and as with any QPixmap the GUI
 * application must exist first.
 */
#include "apps/catalyx/CatalyxPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace catalyx {

namespace {

QPixmap canvas(int w = 16, int h = 16)
{
    QPixmap p(w, h);
    // A new QPixmap has undefined pixels until it is filled.
    p.fill(Qt::transparent);
    return p;
}

void folder(QPainter& g, bool open)
{
    g.setPen(QColor(140, 100, 20));
    g.setBrush(QColor(240, 200, 80));
    // A one-pixel outline reaches one pixel past the given size: this covers columns 1 to 14 and
    // rows 4 to 14, inside the 16 by 16 canvas.
    g.drawRect(1, 4, 13, 10);
    g.drawRect(1, 2, 5, 2);
    // The flap is drawn last so that it covers the folder's front.
    if (open) {
        g.setBrush(QColor(255, 230, 140));
        QPolygon flap;
        flap << QPoint(3, 7) << QPoint(15, 7) << QPoint(13, 14) << QPoint(1, 14);
        g.drawPolygon(flap);
    }
}

// Leaves the dark pen set on the painter; the "net" picture draws its cable with it.
void drive(QPainter& g, QColor light)
{
    g.setPen(QColor(60, 60, 60));
    g.setBrush(QColor(190, 190, 190));
    g.drawRect(1, 6, 14, 7);
    g.setBrush(light);
    g.drawRect(11, 9, 2, 2);
}

void page(QPainter& g)
{
    g.setPen(QColor(60, 60, 60));
    g.setBrush(Qt::white);
    g.drawRect(3, 1, 10, 14);
    // Gives three text lines, at y 4, 7 and 10.
    for (int y = 4; y <= 12; y += 3)
        g.drawLine(5, y, 11, y);
}

} // namespace

QPixmap treeImage(const QString& keyOrNumber)
{
    QString key = keyOrNumber;
    bool number = false;
    const int n = keyOrNumber.toInt(&number);
    // Numbers count from 1, so "7" takes entry 6, "closed". Text such as "0" or "11" stays as it
    // is, matches no key and ends as the star. The bound 10 is the length of kTreeImageKeys and
    // must change with it.
    if (number && n >= 1 && n <= 10)
        key = kTreeImageKeys[n - 1];
    QPixmap p = canvas();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, false);
    if (key == "desk" || key == "desktop") {
        g.setPen(QColor(20, 40, 90));
        g.setBrush(QColor(60, 120, 200));
        g.drawRect(1, 2, 14, 9);
        g.setBrush(QColor(120, 120, 120));
        g.drawRect(5, 12, 6, 2);
    } else if (key == "hard") {
        drive(g, QColor(40, 200, 40));
    } else if (key == "cdrom") {
        g.setPen(QColor(60, 60, 60));
        g.setBrush(QColor(210, 210, 230));
        g.drawEllipse(1, 1, 14, 14);
        g.setBrush(Qt::white);
        g.drawEllipse(6, 6, 4, 4);
    } else if (key == "net") {
        drive(g, QColor(40, 120, 220));
        g.drawLine(8, 13, 8, 15);
        g.drawLine(3, 15, 13, 15);
    } else if (key == "floppy") {
        g.setPen(QColor(30, 30, 30));
        g.setBrush(QColor(70, 70, 90));
        g.drawRect(2, 2, 12, 12);
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(5, 2, 6, 4);
    } else if (key == "type") {
        page(g);
    } else if (key == "closed") {
        folder(g, false);
    } else if (key == "open") {
        folder(g, true);
    } else if (key == "cup") {
        g.setPen(QColor(40, 40, 40));
        g.setBrush(QColor(220, 220, 200));
        g.drawRect(2, 2, 12, 8);
        g.setBrush(QColor(90, 160, 220));
        g.drawRect(4, 4, 8, 4);
        g.drawRect(4, 12, 8, 2);
    } else { // "lt" and anything else: a star of special places
        g.setPen(QColor(120, 80, 0));
        g.setBrush(QColor(250, 210, 60));
        QPolygon star;
        // Ten points, 36 degrees apart, alternate between radius 7 and 3. The first angle points
        // up, since y grows downward. The casts cut toward zero: point 1 has radius 3 and offsets
        // of about 1.76 and -2.43, so it lands on (9, 6).
        for (int i = 0; i < 10; ++i) {
            const double a = -1.5708 + i * 3.14159 / 5;
            const double r = (i % 2) ? 3 : 7;
            star << QPoint(8 + static_cast<int>(r * std::cos(a)), 8 + static_cast<int>(r * std::sin(a)));
        }
        g.drawPolygon(star);
    }
    return p;
}

QPixmap iconImage(int index)
{
    QPixmap p = canvas();
    QPainter g(&p);
    switch (index) {
    case 0:
    case 1: { // a funnel: filled when a filter is in force, hollow when none
        QPolygon funnel;
        funnel << QPoint(1, 2) << QPoint(14, 2) << QPoint(9, 8) << QPoint(9, 14) << QPoint(6, 12) << QPoint(6, 8);
        g.setPen(QColor(40, 40, 40));
        g.setBrush(index == 0 ? QColor(220, 60, 40) : QColor(Qt::white));
        g.drawPolygon(funnel);
        break;
    }
    case 2:
    case 4:
        folder(g, false);
        // The tree drag with a filter adds a dot in the same red as the filled funnel.
        if (index == 4) {
            g.setPen(QColor(220, 60, 40));
            g.setBrush(QColor(220, 60, 40));
            g.drawEllipse(9, 9, 6, 6);
        }
        break;
    // Index 3 and any index outside 0 to 4 get the page.
    default:
        page(g);
        break;
    }
    return p;
}

QPixmap glyph(Glyph which, int height)
{
    // The floor of 8 also keeps a zero or negative height from making a null pixmap, which cannot
    // be painted on.
    const int h = std::max(8, height);
    QPixmap p = canvas(16, h);
    QPainter g(&p);
    const int mid = h / 2;
    QPen dotted(QColor(90, 90, 90));
    dotted.setStyle(Qt::DotLine);
    switch (which) {
    case Glyph::Plus:
    case Glyph::Minus:
        g.setPen(dotted);
        // The box spans mid - 5 to mid + 5: at height 16, mid is 8 and it covers rows 3 to 13.
        // Below height 11 the pixmap's edge cuts it.
        g.drawRect(3, mid - 5, 10, 10);
        // Back to a solid pen, so only the box is dotted.
        g.setPen(Qt::black);
        g.drawLine(5, mid, 11, mid);
        if (which == Glyph::Plus)
            g.drawLine(8, mid - 3, 8, mid + 3);
        break;
    case Glyph::Branch:
        g.setPen(QColor(90, 90, 90));
        // Runs the full height so that it meets the lines of the rows above and below; MinusPart
        // stops at mid and so closes the branch.
        g.drawLine(8, 0, 8, h);
        g.drawLine(8, mid, 15, mid);
        break;
    case Glyph::MinusPart:
        g.setPen(QColor(90, 90, 90));
        g.drawLine(8, 0, 8, mid);
        g.drawLine(8, mid, 15, mid);
        break;
    }
    return p;
}

} // namespace catalyx
