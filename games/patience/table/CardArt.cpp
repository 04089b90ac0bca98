/*
 * Paints the card pictures and table backgrounds in code, without image files. drawSuitStrip and
 * drawBackStrip take a transparent strip of 13 cells from blankStrip and hand each cell's
 * rectangle to drawFace or drawBack, which scale their measures from that rectangle so a card can
 * have any size. The suit signs come from suitPath, drawn about one unit high and placed by
 * drawSuit. drawBackground works apart from these, on a square tile of fixed size meant to be
 * repeated. Suits count from 0 (clubs, diamonds, hearts, spades), while ranks, designs and
 * backgrounds count from 1.
 */
#include "games/patience/table/CardArt.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/fonts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace patience {

namespace {

const QColor kRed(196, 24, 36);
const QColor kBlack(24, 24, 28);

// A suit sign centred on (0, 0), about 1 unit high.
QPainterPath suitPath(int suit)
{
    // The y axis points down, so negative y is the upper part of the sign. A suit number other
    // than 0, 1 or 2 gives a spade.
    QPainterPath p;
    switch (suit) {
    case 0: { // clubs: three balls and a stem
        const qreal r = 0.24;
        p.addEllipse(QPointF(0, -0.24), r, r);
        p.addEllipse(QPointF(-0.25, 0.06), r, r);
        p.addEllipse(QPointF(0.25, 0.06), r, r);
        QPainterPath stem;
        stem.moveTo(-0.05, 0.0);
        stem.lineTo(0.05, 0.0);
        stem.lineTo(0.16, 0.5);
        stem.lineTo(-0.16, 0.5);
        stem.closeSubpath();
        p = p.united(stem);
        break;
    }
    case 1: // diamonds
        p.moveTo(0, -0.5);
        p.lineTo(0.36, 0);
        p.lineTo(0, 0.5);
        p.lineTo(-0.36, 0);
        p.closeSubpath();
        break;
    case 2: // hearts
        // Runs from the lower tip up the left side to the notch at (0, -0.3), then down the right
        // side with mirrored control points. Change both halves together to keep the heart
        // symmetrical.
        p.moveTo(0, 0.48);
        p.cubicTo(-0.2, 0.3, -0.5, 0.05, -0.5, -0.18);
        p.cubicTo(-0.5, -0.42, -0.22, -0.55, 0, -0.3);
        p.cubicTo(0.22, -0.55, 0.5, -0.42, 0.5, -0.18);
        p.cubicTo(0.5, 0.05, 0.2, 0.3, 0, 0.48);
        p.closeSubpath();
        break;
    default: { // spades: an upturned heart and a stem
        // The two lobes end at x = 0.03 and x = -0.03, which leaves a narrow neck that the stem
        // widens to 0.16 on either side at the foot.
        p.moveTo(0, -0.5);
        p.cubicTo(0.2, -0.3, 0.5, -0.1, 0.5, 0.1);
        p.cubicTo(0.5, 0.34, 0.22, 0.42, 0.03, 0.2);
        p.lineTo(0.16, 0.5);
        p.lineTo(-0.16, 0.5);
        p.lineTo(-0.03, 0.2);
        p.cubicTo(-0.22, 0.42, -0.5, 0.34, -0.5, 0.1);
        p.cubicTo(-0.5, -0.1, -0.2, -0.3, 0, -0.5);
        p.closeSubpath();
        break;
    }
    }
    // Paths start out with the odd-even rule, under which an area enclosed twice stays empty; the
    // winding rule fills it when both outlines run the same way.
    p.setFillRule(Qt::WindingFill);
    return p;
}

// Here size is the height in pixels. The path is scaled first, then turned about its own middle,
// then moved to centre, because the painter applies the transform set last to the points first. A
// diamond of size 20 so reaches 10 pixels above and below centre. The painter is saved and
// restored, which keeps the caller's pen, brush and transform.
void drawSuit(QPainter& g, int suit, QPointF centre, qreal size, bool upsideDown = false)
{
    g.save();
    g.translate(centre);
    if (upsideDown)
        g.rotate(180);
    g.scale(size, size);
    g.setPen(Qt::NoPen);
    g.setBrush(suit == 1 || suit == 2 ? kRed : kBlack);
    g.drawPath(suitPath(suit));
    g.restore();
}

// The rank must lie between 1 and 13, since it indexes the table without a check.
QString rankText(int rank)
{
    static const char* kTexts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return QString::fromLatin1(kTexts[rank - 1]);
}

// Pip places for 1..10 on a 3-column grid, x in {-1, 0, 1}, y in -1..1.
struct Pip {
    // Not pixels: drawFace multiplies x by 0.34 of the field's width and y by 0.38 of its height.
    qreal x, y;
};
// The layout for rank n is at index n - 1, and court cards have none. The table is built on the
// first call and handed out by reference.
const std::array<std::vector<Pip>, 10>& pipLayouts()
{
    static const std::array<std::vector<Pip>, 10> kLayouts{{
        {{0, 0}},
        {{0, -1}, {0, 1}},
        {{0, -1}, {0, 0}, {0, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, -0.5}, {-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, -1.0 / 3}, {1, -1.0 / 3}, {0, 0}, {-1, 1.0 / 3}, {1, 1.0 / 3}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, -2.0 / 3}, {-1, -1.0 / 3}, {1, -1.0 / 3}, {-1, 1.0 / 3}, {1, 1.0 / 3}, {0, 2.0 / 3}, {-1, 1}, {1, 1}},
    }};
    return kLayouts;
}

void drawFace(QPainter& g, QRectF r, int suit, int rank)
{
    const qreal w = r.width(), h = r.height();
    const qreal radius = w * 0.07;
    // The pen never gets thinner than one pixel; it starts to grow once a card is wider than 140
    // pixels.
    g.setPen(QPen(QColor(90, 90, 96), qMax(1.0, w / 140)));
    g.setBrush(Qt::white);
    // The inset of one hundredth leaves room for the pen, half of which falls outside the
    // rectangle and would otherwise run into the neighbouring cell of the strip.
    g.drawRoundedRect(r.adjusted(w * 0.01, h * 0.01, -w * 0.01, -h * 0.01), radius, radius);

    const QColor ink = suit == 1 || suit == 2 ? kRed : kBlack;
    // The suite's own sans face, sized in the picture's pixels.
    QFont font = platform::defaultFont();
    font.setBold(true);
    // The cast drops the fraction: a height of 96 gives 11.52 and so 11 pixels. A cell under 9
    // pixels high would give 0, which is no valid font size.
    font.setPixelSize(static_cast<int>(h * 0.12));
    g.setFont(font);
    g.setPen(ink);
    const QRectF corner(r.left() + w * 0.02, r.top() + h * 0.02, w * 0.2, h * 0.13);
    // The second pass draws the same corner index turned by half a circle, which puts it upside
    // down at the bottom right.
    for (bool flip : {false, true}) {
        g.save();
        if (flip) {
            // The turn has to be about the cell's centre and not the strip's origin. With cells
            // 100 wide, rank 3 starts at x = 200 and has its centre at 250, so the corner's left
            // edge at 202 lands on 298.
            g.translate(r.center());
            g.rotate(180);
            g.translate(-r.center());
        }
        g.drawText(corner, Qt::AlignHCenter | Qt::AlignTop, rankText(rank));
        drawSuit(g, suit, QPointF(corner.center().x(), r.top() + h * 0.2), w * 0.12);
        g.restore();
    }

    const QRectF field(r.left() + w * 0.25, r.top() + h * 0.1, w * 0.5, h * 0.8);
    if (rank <= 10) {
        const qreal pip = rank == 1 ? w * 0.45 : w * 0.17;
        for (const Pip& p : pipLayouts()[static_cast<std::size_t>(rank - 1)]) {
            // On a card 100 wide and 150 high the field is 50 by 120, so the outer columns lie 17
            // pixels from the middle and the top and bottom rows 45.6.
            const QPointF c(field.center().x() + p.x * field.width() * 0.34, field.center().y() + p.y * field.height() * 0.38);
            // Pips below the middle stand on their heads. The limit of 0.01, not 0, keeps the
            // middle row upright even with a small rounding error.
            drawSuit(g, suit, c, pip, p.y > 0.01);
        }
        return;
    }
    // Court cards: a framed panel with a large letter and two suit signs.
    QLinearGradient fill(field.topLeft(), field.bottomRight());
    fill.setColorAt(0, QColor(252, 236, 170));
    fill.setColorAt(1, QColor(236, 196, 110));
    g.setBrush(fill);
    g.setPen(QPen(ink, qMax(1.0, w / 90)));
    g.drawRect(field);
    QFont big = font;
    big.setPixelSize(static_cast<int>(h * 0.3));
    g.setFont(big);
    g.setPen(ink);
    g.drawText(field, Qt::AlignCenter, rankText(rank));
    drawSuit(g, suit, QPointF(field.center().x(), field.top() + field.height() * 0.16), w * 0.14);
    drawSuit(g, suit, QPointF(field.center().x(), field.bottom() - field.height() * 0.16), w * 0.14, true);
}

// Design numbers start at 1. The colour repeats after 13 designs and the pattern after 8, so
// designs 9 to 13 take the patterns of 1 to 5 in other colours.
void drawBack(QPainter& g, QRectF r, int design)
{
    const qreal w = r.width(), h = r.height();
    g.setPen(QPen(QColor(70, 70, 70), qMax(1.0, w / 140)));
    g.setBrush(Qt::white);
    g.drawRoundedRect(r.adjusted(w * 0.01, h * 0.01, -w * 0.01, -h * 0.01), w * 0.07, w * 0.07);
    // All four margins are taken from the width, which makes the white border equally wide on
    // every side of an upright card.
    const QRectF in = r.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08);
    static const QColor kColours[13] = {
        QColor(40, 80, 160), QColor(170, 30, 40),  QColor(20, 120, 70),  QColor(110, 40, 140),
        QColor(200, 120, 20), QColor(30, 130, 150), QColor(90, 90, 100), QColor(150, 60, 90),
        QColor(60, 60, 60),  QColor(120, 100, 40), QColor(40, 100, 120), QColor(130, 30, 30), QColor(20, 60, 40)};
    const QColor base = kColours[(design - 1) % 13];
    g.setPen(Qt::NoPen);
    g.setBrush(base);
    g.drawRect(in);
    g.save();
    // Several patterns draw past the inner field and rely on this clip to cut them off. The
    // restore() at the end lifts it again for the next cell.
    g.setClipRect(in);
    const QColor light = base.lighter(160);
    g.setPen(QPen(light, qMax(1.0, w / 60)));
    g.setBrush(Qt::NoBrush);
    const int kind = (design - 1) % 8;
    const qreal step = w / 8;
    switch (kind) {
    case 0: // diagonal lattice
        // Each line moves sideways by the full height of the field on its way down, so the first
        // ones must start that far to the left, or the lower left corner would stay bare.
        for (qreal x = in.left() - in.height(); x < in.right(); x += step) {
            g.drawLine(QPointF(x, in.top()), QPointF(x + in.height(), in.bottom()));
            g.drawLine(QPointF(x + in.height(), in.top()), QPointF(x, in.bottom()));
        }
        break;
    case 1: // concentric frames
        // Stops at half the width, beyond which the rectangle would turn inside out. A card 96
        // wide gives insets of 0, 8, 16, 24, 32 and 40.
        for (qreal d = 0; d < in.width() / 2; d += step / 1.5)
            g.drawRect(in.adjusted(d, d, -d, -d));
        break;
    case 2: // dots
        g.setBrush(light);
        g.setPen(Qt::NoPen);
        for (qreal y = in.top() + step / 2; y < in.bottom(); y += step)
            for (qreal x = in.left() + step / 2; x < in.right(); x += step)
                g.drawEllipse(QPointF(x, y), step / 4, step / 4);
        break;
    case 3: // horizontal waves
        // Goes one step past the lower edge, so that the crests of a wave centred below the field
        // still show.
        for (qreal y = in.top(); y < in.bottom() + step; y += step / 1.5) {
            QPainterPath wave;
            wave.moveTo(in.left(), y);
            for (qreal x = in.left(); x <= in.right(); x += step / 4)
                wave.lineTo(x, y + qSin((x - in.left()) / step * M_PI) * step / 4);
            g.drawPath(wave);
        }
        break;
    case 4: // checks
        g.setPen(Qt::NoPen);
        g.setBrush(light);
        // The field is 6.72 steps wide, so the seventh square of a row sticks out and is cut by
        // the clip.
        for (int j = 0; j * step < in.height(); ++j)
            for (int i = 0; i * step < in.width(); ++i)
                if ((i + j) % 2 == 0)
                    g.drawRect(QRectF(in.left() + i * step, in.top() + j * step, step, step));
        break;
    case 5: // rings from the centre
        // The radius goes up to the whole height, not half of it, because the corners lie farther
        // from the centre than the upper and lower edges.
        for (qreal rr = step / 2; rr < in.height(); rr += step / 2)
            g.drawEllipse(in.center(), rr, rr);
        break;
    case 6: // stars of the four suits
        for (qreal y = in.top() + step / 2; y < in.bottom(); y += step)
            for (qreal x = in.left() + step / 2; x < in.right(); x += step) {
                g.save();
                g.translate(x, y);
                g.scale(step * 0.6, step * 0.6);
                g.setPen(Qt::NoPen);
                g.setBrush(light);
                // Moving one column or row on adds 1 and so gives the next suit. The first sign
                // has (x + y) / step of about 2.28, a heart, and its neighbour 3.28, a spade. A
                // cell is 8 steps wide, a multiple of 4, so its place in the strip does not shift
                // the order. drawSuit is passed over because it would set its own red or black.
                g.drawPath(suitPath(static_cast<int>((x + y) / step) % 4));
                g.restore();
            }
        break;
    default: { // radial glow with a border
        // Beyond the last stop a gradient goes on in its end colour, so the corners blend into the
        // base. Of the 13 designs only number 8 comes here.
        QRadialGradient glow(in.center(), in.height() / 1.5);
        glow.setColorAt(0, light);
        glow.setColorAt(1, base);
        g.setBrush(glow);
        g.setPen(Qt::NoPen);
        g.drawRect(in);
        g.setPen(QPen(light, w / 30));
        g.setBrush(Qt::NoBrush);
        g.drawRect(in.adjusted(w / 20, w / 20, -w / 20, -w / 20));
        break;
    }
    }
    g.restore();
}

QImage blankStrip(QSize cell)
{
    QImage strip(cell.width() * 13, cell.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it also keeps the area outside the rounded
    // corners see-through.
    strip.fill(Qt::transparent);
    return strip;
}

} // namespace

QImage drawSuitStrip(int suit, QSize cell)
{
    QImage strip = blankStrip(cell);
    QPainter g(&strip);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    // Rank r starts at (r - 1) * width: with cells 71 wide, the queen covers x from 781 to 852.
    // Code that cuts the strip has to count the same way.
    for (int rank = 1; rank <= 13; ++rank)
        drawFace(g, QRectF((rank - 1) * cell.width(), 0, cell.width(), cell.height()), suit, rank);
    return strip;
}

QImage drawBackStrip(QSize cell)
{
    QImage strip = blankStrip(cell);
    QPainter g(&strip);
    g.setRenderHint(QPainter::Antialiasing);
    // The same layout as a suit strip, with the design number in place of the rank.
    for (int design = 1; design <= 13; ++design)
        drawBack(g, QRectF((design - 1) * cell.width(), 0, cell.width(), cell.height()), design);
    return strip;
}

QImage drawBackground(int background)
{
    QImage tile(kBackgroundTile, kBackgroundTile, QImage::Format_RGB32);
    // One base colour and one texture per name, in the order of the names.
    struct Look {
        QColor base;
        int texture;
    };
    // The position in this table is the background's number less one, so inserting or moving an
    // entry changes what the later numbers show.
    static const Look kLooks[kBackgroundCount] = {
        {QColor(232, 128, 110), 0}, {QColor(170, 200, 230), 1}, {QColor(214, 186, 130), 2}, {QColor(200, 226, 230), 3},
        {QColor(30, 110, 50), 4},   {QColor(40, 130, 70), 5},   {QColor(20, 90, 60), 1},    {QColor(60, 120, 40), 3},
        {QColor(140, 140, 144), 4}, {QColor(140, 100, 60), 6},  {QColor(220, 220, 210), 7}, {QColor(140, 30, 40), 4},
        {QColor(226, 204, 150), 4}, {QColor(120, 170, 230), 3}, {QColor(190, 180, 150), 8}, {QColor(240, 244, 250), 2},
        {QColor(110, 70, 150), 5}};
    // A number out of range is pulled to the nearest valid one: 0 gives the first look, and one
    // past the end gives the last.
    const Look look = kLooks[qBound(1, background, kBackgroundCount) - 1];
    tile.fill(look.base);
    QPainter g(&tile);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor dark = look.base.darker(125), light = look.base.lighter(120);
    // The textures below repeat every 8, 16, 32 or 64 pixels, so a different tile size should stay
    // a multiple of 64 or their spacing breaks at the edges.
    const int n = kBackgroundTile;
    // Every texture repeats on the tile's edges, so tiles meet without seams.
    switch (look.texture) {
    case 0: // soft blobs
        // Multiplying by 37 and 53 and taking the remainder scatters the blobs the same way on
        // every run. Each is drawn nine times, shifted by a whole tile, so what one edge cuts off
        // comes in at the opposite one: a blob at x = 2 loses 8 pixels on the left, and its copy
        // at n + 2 paints them on the right.
        for (int i = 0; i < 16; ++i) {
            const QPointF c((i * 37) % n, (i * 53) % n);
            g.setPen(Qt::NoPen);
            g.setBrush(i % 2 ? light : dark);
            for (int dx : {-n, 0, n})
                for (int dy : {-n, 0, n})
                    g.drawEllipse(c + QPointF(dx, dy), 10, 7);
        }
        break;
    case 1: // facets
        g.setPen(QPen(light, 1));
        for (int k = -n; k < 2 * n; k += 16) {
            g.drawLine(k, 0, k + n, n);
            g.drawLine(k + n, 0, k, n);
        }
        break;
    case 2: // ripples
        g.setPen(QPen(dark, 1.5));
        // The sine makes two full waves over the tile's width, so each ripple leaves on the right
        // at the height where it enters on the left.
        for (int y = 0; y < n; y += 16) {
            QPainterPath p;
            p.moveTo(0, y);
            for (int x = 0; x <= n; x += 4)
                p.lineTo(x, y + 4 * qSin(x * 2 * M_PI / n * 2));
            g.drawPath(p);
        }
        break;
    case 3: // bubbles
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(light, 1.2));
        // Radii run from 3 to 8 in a cycle of six, and the nine shifted copies carry each ring
        // across the edges as with the blobs.
        for (int i = 0; i < 20; ++i) {
            const QPointF c((i * 41) % n, (i * 67) % n);
            for (int dx : {-n, 0, n})
                for (int dy : {-n, 0, n})
                    g.drawEllipse(c + QPointF(dx, dy), 3 + i % 6, 3 + i % 6);
        }
        break;
    case 4: // felt: a fine grain of dots
        // A fixed formula in place of random numbers gives the same grain each time. At (0, 0) it
        // yields 0, a multiple of 11, so that pixel is set, and its even sum picks the light
        // colour.
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (((x * 7 + y * 13) ^ (x * y)) % 11 == 0)
                    tile.setPixelColor(x, y, (x + y) % 2 ? dark : light);
        break;
    case 5: // diagonal stripes
        g.setPen(QPen(dark, 4));
        // Starts a full tile to the left, because the stripes that fill the lower left half begin
        // at negative x.
        for (int k = -n; k < 2 * n; k += 16)
            g.drawLine(k, 0, k + n, n);
        break;
    case 6: // hewn planks
        g.setPen(QPen(dark, 2));
        // The upright joint moves with the row, to 0 for the first plank and 96 % n for the
        // second, so neighbouring joints do not line up.
        for (int y = 0; y < n; y += 32) {
            g.drawLine(0, y, n, y);
            g.drawLine((y * 3) % n, y, (y * 3) % n, y + 32);
        }
        break;
    case 7: // ruled lines
        g.setPen(QPen(QColor(150, 170, 200), 1));
        for (int y = 0; y < n; y += 8)
            g.drawLine(0, y, n, y);
        break;
    default: // spirals
        g.setPen(QPen(dark, 1.5));
        for (int cy = 32; cy < n; cy += 64)
            for (int cx = 32; cx < n; cx += 64) {
                QPainterPath p;
                // Three turns with a radius of 1.5 * t, which ends at about 28 pixels. That stays
                // inside the 32 between a centre and the border of its 64-pixel square, so the
                // spirals neither touch nor cross the tile's edge.
                for (qreal t = 0; t < 6 * M_PI; t += 0.2) {
                    const QPointF pt(cx + t * 1.5 * qCos(t), cy + t * 1.5 * qSin(t));
                    if (t == 0)
                        p.moveTo(pt);
                    else
                        p.lineTo(pt);
                }
                g.drawPath(p);
            }
        break;
    }
    return tile;
}

} // namespace patience
