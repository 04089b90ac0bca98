/*
 * Paints the viewer's small icons in code with QPainter, so no image files are loaded. A few shape
 * helpers draw on a transparent canvas and take colours, and the picture lists and button faces
 * are made by combining them. The second list copies pictures from the first by position, so the
 * order of the first is part of the contract. Tree pictures are 16 by 16 pixels, button faces 20
 * by 18.
 */
#include "apps/viewer/view/art.h"

#include <QPainter>
#include <QPainterPath>

namespace viewer::art {

namespace {

QImage blank(int w = 16, int h = 16)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without the fill, stray colours would show around
    // each shape.
    img.fill(Qt::transparent);
    return img;
}

QImage folder(bool open)
{
    QImage img = blank();
    QPainter p(&img);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 80));
    // With a pen, drawRect covers one pixel more than the width and height given: this one spans x
    // 1 to 14 and y 4 to 13, still inside the 16 pixel canvas.
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    // The slanted front is painted over the finished closed folder, so both states share the same
    // outline behind it.
    if (open) {
        p.setBrush(QColor(255, 230, 130));
        QPolygon lid({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)});
        p.drawPolygon(lid);
    }
    return img;
}

QImage sheet(const QColor& fill, const QColor& mark)
{
    QImage img = blank();
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(fill);
    p.drawRect(3, 1, 9, 13);
    p.setPen(mark);
    // Gives three lines, at y 4, 7 and 10; 13 is excluded, which keeps them off the sheet's lower
    // edge at 14.
    for (int y = 4; y < 13; y += 3)
        p.drawLine(5, y, 10, y);
    return img;
}

QImage drive(const QColor& body, const QColor& light)
{
    QImage img = blank();
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(body);
    p.drawRect(1, 5, 13, 6);
    p.fillRect(11, 7, 2, 2, light);
    return img;
}

QImage disc()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::darkGray);
    p.setBrush(QColor(200, 210, 230));
    p.drawEllipse(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawEllipse(6, 6, 3, 3);
    return img;
}

QImage screen(const QColor& glass)
{
    QImage img = blank();
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(glass);
    p.drawRect(1, 1, 13, 9);
    p.fillRect(6, 11, 4, 2, Qt::darkGray);
    p.fillRect(3, 13, 10, 2, Qt::darkGray);
    return img;
}

// An invalid colour means a tray with no sheet. The sheet is painted first, down to y 11, and the
// tray from y 9 covers its foot, so it seems to stand inside.
QImage tray(const QColor& sheetColour, bool grey)
{
    QImage img = blank(20, 18);
    QPainter p(&img);
    if (sheetColour.isValid()) {
        p.setPen(Qt::black);
        p.setBrush(sheetColour);
        p.drawRect(5, 1, 9, 10);
    }
    p.setPen(grey ? Qt::gray : Qt::black);
    p.setBrush(grey ? QColor(210, 210, 210) : QColor(150, 110, 60));
    QPolygon t({QPoint(1, 9), QPoint(18, 9), QPoint(16, 16), QPoint(3, 16)});
    p.drawPolygon(t);
    return img;
}

// drawDirTree2 picks from this list by index (0, 1 and 3 to 11), so inserting or moving an entry
// changes the second list as well.
std::vector<Picture> drawDirTree()
{
    std::vector<Picture> out = {
        {"open", folder(true)},
        {"closed", folder(false)},
        {"leaf", sheet(Qt::white, Qt::gray)},
        {"floppy", drive(QColor(60, 60, 140), Qt::white)},
        {"hard", drive(QColor(170, 170, 170), Qt::green)},
        {"cdrom", disc()},
        {"net", drive(QColor(120, 170, 120), Qt::yellow)},
        {"desk", screen(QColor(0, 128, 128))},
        {"", sheet(QColor(255, 255, 200), Qt::blue)},
        {"", folder(false).mirrored(true, false)},
        {"", sheet(QColor(220, 240, 255), Qt::darkBlue)},
        {"", screen(QColor(40, 40, 160))},
        {"desktop", screen(QColor(0, 100, 160))},
    };
    return out;
}

// In the numbered keys the number is the entry's place counted from one: 13 entries come before
// "k14", and "Ticked" takes place 23. An insertion in the middle would break that match for all
// that follow.
std::vector<Picture> drawDirTree2()
{
    std::vector<Picture> out;
    const auto base = imgDirTree();
    out.push_back({"open", base[0].image});
    out.push_back({"closed", base[1].image});
    out.push_back({"k3", sheet(Qt::white, Qt::gray)});
    for (int i = 3; i < 8; ++i)
        out.push_back(base[static_cast<std::size_t>(i)]);
    // The remainder repeats four pictures over five places: i = 8 to 11 takes base 8 to 11, and i
    // = 12 takes base 8 again.
    for (int i = 8; i < 13; ++i)
        out.push_back({"", base[static_cast<std::size_t>(8 + (i - 8) % 4)].image});
    // k14..k20: the filter tabs' kinds Text .. Other, k21 other or unknown, k22 spare.
    const QColor kinds[] = {Qt::white, QColor(255, 220, 220), QColor(220, 235, 255), QColor(255, 240, 190),
                            QColor(220, 255, 220), QColor(235, 220, 255), QColor(230, 230, 230),
                            QColor(245, 245, 245), QColor(255, 255, 235)};
    // Paired with kinds by index. Both arrays need the nine entries that the loop below counts on.
    const QColor marks[] = {Qt::black, Qt::red, Qt::blue, QColor(160, 110, 0), Qt::darkGreen, Qt::darkMagenta,
                            Qt::darkGray, Qt::gray, Qt::darkYellow};
    for (int i = 0; i < 9; ++i)
        out.push_back({QString("k%1").arg(14 + i), sheet(kinds[i], marks[i])});
    QImage tick = blank();
    {
        // The inner block ends the painter before the image is copied into the list; the crossed
        // sheet below does the same.
        QPainter p(&tick);
        p.setPen(QPen(Qt::darkGreen, 2));
        p.drawLine(2, 8, 6, 12);
        p.drawLine(6, 12, 13, 3);
    }
    out.push_back({"Ticked", tick});
    out.push_back({"k24", sheet(QColor(255, 250, 230), Qt::darkRed)});
    out.push_back({"k25", sheet(QColor(230, 250, 255), Qt::darkCyan)});
    out.push_back({"k26", sheet(QColor(250, 230, 255), Qt::darkMagenta)});
    out.push_back({"k27", tray(Qt::red, false).scaled(16, 16)});          // basket file
    QImage missing = sheet(QColor(235, 235, 235), Qt::lightGray);         // missing file / no files
    {
        QPainter p(&missing);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(3, 3, 12, 12);
        p.drawLine(12, 3, 3, 12);
    }
    out.push_back({"k28", missing});
    return out;
}

} // namespace

// Both trees and the filter strip ask at start: each list is drawn once, and
// every caller gets its own copy (the images are shared until one is changed).
std::vector<Picture> imgDirTree()
{
    static const std::vector<Picture> pictures = drawDirTree();
    return pictures;
}

std::vector<Picture> imgDirTree2()
{
    // The first call also builds the list behind imgDirTree(), since drawDirTree2 reads from it.
    // drawDirTree must therefore never call this function.
    static const std::vector<Picture> pictures = drawDirTree2();
    return pictures;
}

QImage basketEmptyFace() { return tray(QColor(190, 190, 190), false); }
QImage basketFilledFace() { return tray(QColor(220, 30, 30), false); }
// The default QColor is invalid, so tray leaves out the sheet and draws only the grey tray.
QImage basketPressedFace() { return tray(QColor(), true); }

// The disabled grey wins over the pressed colour, while the pressed shift of one pixel applies
// either way. Bars start at y 2, 6, 10 and 14 and are 3 high; shifted, the longest ends at x 18
// and the lowest at y 17, so both still fit.
QImage chartFace(bool down, bool enabled)
{
    QImage img = blank(20, 18);
    QPainter p(&img);
    const QColor bar = enabled ? (down ? QColor(0, 90, 160) : QColor(0, 120, 215)) : Qt::gray;
    const int lengths[] = {14, 9, 17, 6};
    for (int i = 0; i < 4; ++i)
        p.fillRect(1 + (down ? 1 : 0), 2 + i * 4 + (down ? 1 : 0), lengths[i], 3, bar);
    return img;
}

QImage goBackFace()
{
    QImage img = blank(20, 18);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a pen the polygon is fill only; an outline would thicken the arrow beyond its corner
    // points.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 130, 60));
    QPolygon arrow({QPoint(2, 9), QPoint(9, 2), QPoint(9, 6), QPoint(18, 6), QPoint(18, 12), QPoint(9, 12),
                    QPoint(9, 16)});
    p.drawPolygon(arrow);
    return img;
}

QImage dragOneRow()
{
    return sheet(Qt::white, Qt::red);
}

QImage dragWholeBasket()
{
    // Going from 20 by 18 to a square squeezes the width slightly more than the height. Smooth
    // scaling blends the pixels that this drops.
    return basketFilledFace().scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace viewer::art
