/*
 * Paints the picture of a face board with QPainter, and a plain background for the shape board.
 * For a face board, the attribute values of each face are first turned into a Look, a small set of
 * colours and flags, and that Look is then painted into the face's cell. Attributes are matched by
 * their exact wording, so a renamed or new attribute stops the whole board until lookOf knows it.
 * The painting goes from back to front, so the order of the steps decides what covers what.
 */
#include "games/versus/facelot/FaceArt.h"

#include "platform/text.h"

#include "platform/units.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace facelot {

namespace {

struct Look {
    QColor hair;        // invalid: bald
    bool woman = false, beard = false, moustache = false, glasses = false, hat = false, smiling = false;
    QColor eyes{110, 60, 20};
};

const std::map<std::string, QColor> kHairColours = {
    {"black hair", QColor(30, 30, 30)},   {"brown hair", QColor(120, 70, 30)},
    {"fair hair", QColor(230, 200, 110)}, {"red hair", QColor(200, 70, 30)},
    {"white hair", QColor(240, 240, 240)},
};

// The look of one face from its yes attributes; false for an unknown name.
bool lookOf(const Profile& p, const Face& f, Look& look, QString* why)
{
    for (int a = 0; a < p.attributeCount(); ++a) {
        const std::string& name = p.attributes[a];
        // Anything above zero counts as yes. The name is still checked when the value is no, so an
        // unknown attribute fails on the first face, whatever that face holds.
        const bool yes = platform::leadingNumber(f.values[a]) > 0;
        if (kHairColours.count(name)) {
            // Only a yes touches the colour, otherwise a later hair attribute with a no would wipe
            // an earlier yes. If two colours are yes, the later one wins.
            if (yes)
                look.hair = kHairColours.at(name);
        } else if (name == "is bald" || name == "brown eyes") {
            // bald: no hair colour set; brown is the default eye colour
        } else if (name == "blue eyes") {
            if (yes)
                look.eyes = QColor(40, 90, 220);
        } else if (name == "is a woman") {
            look.woman = yes;
        } else if (name == "a beard") {
            look.beard = yes;
        } else if (name == "a moustache") {
            look.moustache = yes;
        } else if (name == "glasses") {
            look.glasses = yes;
        } else if (name == "a hat") {
            look.hat = yes;
        } else if (name == "is smiling") {
            look.smiling = yes;
        } else {
            if (why)
                *why = QStringLiteral("no drawing for the attribute \"%1\"").arg(QString::fromStdString(name));
            return false;
        }
    }
    return true;
}

// Every offset is in pixels from the middle of the cell and the top of the head, so the face keeps
// its size whatever the size of the cell.
void drawFace(QPainter& p, const QRectF& cell, const Look& look, const QString& name)
{
    const QColor skin(240, 200, 160);
    const QColor outline(60, 40, 30);
    const double cx = cell.center().x();
    // The 14 pixels leave room for the hat, whose crown starts 12 above the head and so 2 below
    // the top of the cell.
    const double headTop = cell.top() + 14;
    const QRectF head(cx - 19, headTop, 38, 48);
    // A bald face has no valid hair colour to darken, so its beard or moustache falls back to a
    // fixed brown.
    const QColor facialHair = look.hair.isValid() ? look.hair.darker(110) : QColor(90, 60, 40);

    // Shoulders and long hair behind the head.
    p.setPen(QPen(outline, 1));
    p.setBrush(look.woman ? QColor(190, 60, 120) : QColor(60, 90, 160));
    p.drawRoundedRect(QRectF(cx - 30, head.bottom() - 4, 60, 30), 12, 12);
    if (look.woman && look.hair.isValid()) {
        p.setBrush(look.hair);
        // The hair is 50 wide against a head of 38, so once the head is painted over it, 6 pixels
        // show on each side.
        p.drawRoundedRect(QRectF(cx - 25, headTop - 4, 50, 62), 16, 16);
    }
    p.setBrush(skin);
    p.drawEllipse(head);
    // Hair on top (a man's short hair is a cap over the forehead).
    if (look.hair.isValid()) {
        p.setBrush(look.hair);
        QPainterPath cap;
        cap.moveTo(head.left(), head.top() + 18);
        // Qt counts angles anticlockwise from three o'clock, so starting at 180 and sweeping -180
        // runs from the left side over the top to the right. Closing the path then draws the lower
        // edge of the hair across the forehead.
        cap.arcTo(QRectF(head.left(), head.top() - 3, head.width(), 34), 180, -180);
        cap.closeSubpath();
        p.drawPath(cap);
    }
    // Eyes and nose.
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(cx - 12, headTop + 18, 9, 6));
    p.drawEllipse(QRectF(cx + 3, headTop + 18, 9, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(look.eyes);
    p.drawEllipse(QRectF(cx - 9.5, headTop + 18.5, 5, 5));
    p.drawEllipse(QRectF(cx + 5.5, headTop + 18.5, 5, 5));
    p.setPen(QPen(outline, 1));
    p.drawLine(QPointF(cx, headTop + 24), QPointF(cx - 2, headTop + 31));
    if (look.glasses) {
        // Without this the lenses would be filled with the last brush and hide the eyes.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 20), 1.6));
        p.drawEllipse(QRectF(cx - 15, headTop + 15, 13, 12));
        p.drawEllipse(QRectF(cx + 2, headTop + 15, 13, 12));
        p.drawLine(QPointF(cx - 2, headTop + 20), QPointF(cx + 2, headTop + 20));
    }
    if (look.beard) {
        p.setPen(QPen(outline, 1));
        p.setBrush(facialHair);
        QPainterPath beard;
        beard.moveTo(head.left() + 2, head.top() + 28);
        // The curve only reaches halfway to its control point: from 28 towards 58 below the head's
        // top gives 43 at the middle, just inside the chin at 48. The inner edge likewise comes to
        // 34, and the mouth is painted later so that it stays visible on the beard.
        beard.quadTo(cx, head.bottom() + 10, head.right() - 2, head.top() + 28);
        beard.quadTo(cx, head.top() + 40, head.left() + 2, head.top() + 28);
        p.drawPath(beard);
    }
    if (look.moustache) {
        p.setPen(Qt::NoPen);
        p.setBrush(facialHair);
        p.drawRoundedRect(QRectF(cx - 9, headTop + 32, 18, 4), 2, 2);
    }
    // The mouth: a smile curves up, else a straight line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.woman ? QColor(190, 30, 50) : QColor(120, 40, 40), 1.6));
    if (look.smiling)
        p.drawArc(QRectF(cx - 7, headTop + 31, 14, 8), 200 * 16, 140 * 16);
    else
        p.drawLine(QPointF(cx - 6, headTop + 38), QPointF(cx + 6, headTop + 38));
    if (look.hat) {
        p.setPen(QPen(outline, 1));
        p.setBrush(QColor(30, 100, 70));
        p.drawRect(QRectF(cx - 26, headTop + 2, 52, 5));
        p.drawRect(QRectF(cx - 15, headTop - 12, 30, 15));
    }
    // The name under the face.
    p.setPen(Qt::black);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(cell.left(), cell.bottom() - 16, cell.width(), 15), Qt::AlignCenter, name);
}

} // namespace

QImage DrawFaceBoard(const Profile& profile, QString* why)
{
    QImage image(kBoardWidthPx, kBoardHeightPx, QImage::Format_RGB32);
    image.fill(QColor(214, 228, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double toPx = platform::twipsToPixels(1.0);
    for (int i = 0; i < profile.faceCount(); ++i) {
        Look look;
        if (!lookOf(profile, profile.faces[i], look, why))
            return {};
        // Faces fill the board row by row: with 6 to a row, face 8 lands in row 1, column 2. The
        // profile must have at least one face per row, or this divides by zero.
        const int row = i / profile.facesPerRow, col = i % profile.facesPerRow;
        // The cell size sets the distance from one face to the next, while the cover size sets the
        // area actually painted, so the two may differ.
        const QRectF cell((profile.leftOffset + profile.cellWidth * col) * toPx,
                          (profile.topOffset + profile.cellHeight * row) * toPx, profile.coverWidth * toPx,
                          profile.coverHeight * toPx);
        p.setPen(QColor(150, 170, 190));
        p.setBrush(QColor(232, 240, 248));
        // A one-pixel pen is centred on its path, so moving the frame in by half a pixel keeps it
        // within the cell.
        p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        drawFace(p, cell, look, QString::fromStdString(profile.faces[i].name));
    }
    return image;
}

QImage DrawShapeBackground()
{
    QImage image(kBoardWidthPx, kBoardHeightPx, QImage::Format_RGB32);
    image.fill(QColor(255, 251, 236));
    return image;
}

} // namespace facelot
