#include "controls/combolist/ComboListArea.h"

#include "controls/combolist/ComboListError.h"
#include "controls/combolist/ImageList.h"
#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>

namespace controls {

namespace {

using platform::kTwipsPerPixel;
using platform::px;
constexpr int kLineBufferHeight = 315; // twips: one text line

// Twips from a computed position, halves to even as the runtime rounds.
int rounded(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

} // namespace

// Everything that places or draws every row alike.
struct ComboPageLook {
    QSize image;
    platform::Colour ground = 0;
    int rowPitch = 0, lineBoxHeight = 0, ptx = 0, pty = 0, drawStyle = 0, gridOn = 0;
    platform::Colour gridColour = 0;
    int listWidth = 0, lineWidth = 0;
    platform::Colour lineBack = 0;
    double fontSize = 0;
    bool operator==(const ComboPageLook&) const = default;
};

// One painted row: what it shows and its text as drawn on the line buffer.
struct ComboRow {
    std::string text, font, colour;
    QPixmap picture; // the picture holder's when the row was painted (drawn styles)
    bool hasPicture = false;
    int width = 0;   // painted width, twips
    QImage line;     // Picture3 after the row's text was drawn on it
    std::string key; // what the row's pixels depend on besides the look
};

// What the image holds when `known`: the ground, then `rows` from slot 0.
struct ComboPage {
    bool known = false;
    ComboPageLook look;
    std::vector<ComboRow> rows;
};

ComboListArea::ComboListArea(QWidget* parent, ComboItems& items, ComboViewState& view, ComboRowStyle& style)
    : QWidget(parent), items_(items), view_(view), style_(style), page_(std::make_unique<ComboPage>())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ComboListArea::~ComboListArea() = default;

void ComboListArea::fitImage(QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (image_.size() == size)
        return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(platform::toQColor(style_.ground));
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = grown;
}

void ComboListArea::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void ComboListArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (input_.released)
        input_.released(platform::buttonCode(e->button()), platform::shiftMask(e->modifiers()),
                        platform::pixelsToTwips(e->position().x()), platform::pixelsToTwips(e->position().y()));
}

void ComboListArea::mouseMoveEvent(QMouseEvent* e)
{
    if (input_.moved)
        input_.moved(platform::pixelsToTwips(e->position().y()));
}

void ComboListArea::keyPressEvent(QKeyEvent* e)
{
    if (input_.keyDown)
        input_.keyDown(platform::virtualKeyCode(e->key(), e->modifiers()), platform::shiftMask(e->modifiers()));
    const QString typed = e->text();
    if (!typed.isEmpty() && typed.at(0).unicode() != 0) {
        const std::string code = platform::toCp1252(platform::ss(typed.left(1)));
        if (!code.empty() && input_.keyPress)
            input_.keyPress(static_cast<unsigned char>(code[0]));
    }
}

void ComboListArea::keyReleaseEvent(QKeyEvent* e)
{
    if (input_.keyUp)
        input_.keyUp(platform::virtualKeyCode(e->key(), e->modifiers()), platform::shiftMask(e->modifiers()));
}

void ComboListArea::focusOutEvent(QFocusEvent* e)
{
    // A pop-up menu or another window taking the keyboard is no move away.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason && input_.focusLost)
        input_.focusLost();
}

// The list area's image is the ground with the shown rows painted on it top
// down, each row as its text line, its picture (ANDed) and its grid line
// (merged with the pen's inverse). Rows overlap where the row height differs
// from a line's, so a pixel line's colours depend on which parts of which
// rows cross it, at which of their own lines, and in which order: its
// recipe. Two pixel lines with one recipe are alike wherever they lie, so a
// repaint copies every line whose recipe the image already holds somewhere
// and paints only the others, clipped to them: a line added to a full log
// paints that line and moves the rest up. The window then scrolls what moved
// and repaints only what it could not scroll.

namespace {

// The pixel lines one part of a row crosses, unclipped: [top, top + lines).
struct Span {
    int top = 0, lines = 0;
};

// The text, picture and grid line of the row in slot `slot`, in the order
// they are painted.
std::array<Span, 3> spansOf(const ComboPageLook& look, int slot, const ComboRow& row)
{
    std::array<Span, 3> s{};
    const int y = slot * look.rowPitch;
    s[0].top = rounded(rounded(y + (look.rowPitch - look.lineBoxHeight) / 2.0) / static_cast<double>(look.pty));
    if (std::min(px(look.listWidth), std::max(1, px(look.lineWidth))) > 0)
        s[0].lines = std::max(0, std::min(px(look.rowPitch), std::max(1, px(kLineBufferHeight))));
    if (look.drawStyle != 0 && row.hasPicture) {
        double off = (look.rowPitch - row.picture.height() * kTwipsPerPixel) / 2.0;
        if (off < 0)
            off = 2;
        s[1].top = px(rounded(y + off));
        const int w = std::min(px(look.rowPitch + 20), row.picture.width());
        const int h = std::min(px(look.rowPitch - 40), row.picture.height());
        if (w > 0 && h > 0)
            s[1].lines = h;
    }
    if (look.gridOn == 1) {
        s[2].top = px((slot + 1) * look.rowPitch - kTwipsPerPixel * 24 / 12);
        s[2].lines = 1;
    }
    return s;
}

// Whether the recipes tell pixel lines apart: rows at least a pixel high, a
// list at least a pixel wide, pictures at their own size.
bool recipesHold(const ComboPageLook& look, const std::vector<ComboRow>& rows)
{
    if (px(look.rowPitch) < 1 || px(look.listWidth) < 1 || look.image.isEmpty() || look.ptx <= 0 || look.pty <= 0)
        return false;
    return std::all_of(rows.begin(), rows.end(),
                       [](const ComboRow& r) { return !r.hasPicture || r.picture.devicePixelRatio() == 1.0; });
}

// One part of one row across one pixel line: the row's content, the part and
// the part's own line.
struct Step {
    int content, part, line;
    bool operator==(const Step&) const = default;
};
using Recipe = std::vector<Step>;

std::size_t hashOf(const Recipe& recipe)
{
    std::size_t h = recipe.size();
    for (const Step& s : recipe)
        for (const int v : {s.content, s.part, s.line})
            h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// The recipe of each pixel line of an image `height` lines high holding
// `rows`, whose contents are numbered by `contents`.
std::vector<Recipe> recipesOf(const ComboPageLook& look, const std::vector<ComboRow>& rows,
                              const std::vector<int>& contents, int height)
{
    std::vector<Recipe> lines(static_cast<std::size_t>(height));
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const std::array<Span, 3> spans = spansOf(look, static_cast<int>(slot), rows[slot]);
        for (int part = 0; part < 3; ++part)
            for (int k = 0; k < spans[part].lines; ++k) {
                const int y = spans[part].top + k;
                if (y >= 0 && y < height)
                    lines[static_cast<std::size_t>(y)].push_back({contents[slot], part, k});
            }
    }
    return lines;
}

// The pixel value an RGB32 image filled with `c` holds.
QRgb groundPixel(platform::Colour c)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(platform::toQColor(c));
    return one.pixel(0, 0);
}

} // namespace

ComboPageLook ComboListArea::currentLook() const
{
    ComboPageLook l;
    l.image = image_.size();
    l.ground = style_.ground;
    l.rowPitch = view_.rowPitch;
    l.lineBoxHeight = view_.lineBoxHeight;
    l.ptx = view_.pixelTwipsX > 0 ? view_.pixelTwipsX : kTwipsPerPixel;
    l.pty = view_.pixelTwipsY > 0 ? view_.pixelTwipsY : kTwipsPerPixel;
    l.drawStyle = style_.drawStyle;
    l.gridOn = view_.gridOn;
    l.gridColour = style_.gridColour;
    l.listWidth = view_.listPlace.width;
    l.lineWidth = style_.lineWidth;
    l.lineBack = style_.lineBack;
    l.fontSize = style_.lineFontSize;
    return l;
}

void ComboListArea::setReusesPaintedLines(bool on)
{
    reusesPaintedLines_ = on;
    page_->known = false;
}

void ComboListArea::clear()
{
    image_.fill(platform::toQColor(style_.ground));
    page_->known = false;
    update();
}

void ComboListArea::fetchPicture(int number)
{
    if (!style_.pictures)
        throw ComboListError(91, "Object variable not set");
    pictureHolder_ = style_.pictures->picture(number);
    holderHasPicture_ = true;
}

void ComboListArea::setPaintedWidth(int number, int width)
{
    if (!items_.inRange(number))
        return;
    const std::string text = platform::numberText(width);
    const ComboItem& item = items_.item(number);
    // Six fields already, the last one this width: rewriting changes nothing.
    if (item.overflow.empty() && item[ItemPaintedWidth] == text)
        return;
    items_.setField(number, ItemPaintedWidth, text);
}

// Item `number`'s row as it is to be painted now, its picture fetched first
// in DrawStyle 1 (which throws when there is none). In other drawn styles the
// row takes whatever the holder has.
ComboRow ComboListArea::rowOf(int number)
{
    const ComboItem& fields = items_.item(number);
    if (style_.drawStyle == 1)
        fetchPicture(pictureNumber(fields[ItemPicture]));
    ComboRow row;
    row.text = fields[ItemText];
    row.font = fields[ItemFont];
    row.colour = fields[ItemColor];
    if (style_.drawStyle != 0) {
        row.picture = pictureHolder_;
        row.hasPicture = holderHasPicture_;
    }
    const auto part = [](const std::string& t) { return std::to_string(t.size()) + ':' + t; };
    row.key = part(row.text) + part(row.font) + part(row.colour) +
              (row.hasPicture ? std::to_string(row.picture.cacheKey()) : "-");
    return row;
}

// Draws the row's text on the line buffer and measures its painted width,
// unless the page already holds a row with the same content.
void ComboListArea::drawRowText(ComboRow& row, const ComboPageLook& look) const
{
    if (page_->known && page_->look == look) {
        for (const ComboRow& painted : page_->rows)
            if (painted.key == row.key) {
                row.width = painted.width;
                row.line = painted.line;
                return;
            }
    }
    const QSize size(std::max(1, px(look.lineWidth)), std::max(1, px(kLineBufferHeight)));
    QImage line(size, QImage::Format_RGB32);
    line.fill(platform::toQColor(look.lineBack));
    const auto fore = static_cast<platform::Colour>(colourNumber(row.colour).value_or(style_.defaultFore));
    QFont f(platform::fontFamily(platform::qs(row.font)));
    if (look.fontSize > 0)
        f.setPointSizeF(look.fontSize);
    const QString shown = platform::qs(row.text);
    const QFontMetricsF metrics(f);
    {
        QPainter p(&line);
        p.setFont(f);
        p.setPen(platform::toQColor(fore));
        p.drawText(QPointF(0, metrics.ascent()), shown);
    }
    row.width = rounded(metrics.horizontalAdvance(shown) * kTwipsPerPixel);
    if (look.drawStyle != 0)
        row.width = rounded(row.width + look.rowPitch + 96.0);
    row.line = line;
}

// Paints the row in slot `slot` (its text line, picture and grid line) on
// the list area's image, only inside `clip` when that is valid; `textOnly`
// stops after the text, as a row whose picture is missing does.
void ComboListArea::paintRow(int slot, const ComboRow& row, const ComboPageLook& look, const QRect& clip, bool textOnly)
{
    QImage& target = image_;
    const int y = slot * look.rowPitch;
    {
        const int x = look.drawStyle != 0 ? rounded((look.rowPitch + 96) / static_cast<double>(look.ptx))
                                          : rounded(48.0 / look.ptx);
        const int ty = rounded(rounded(y + (look.rowPitch - look.lineBoxHeight) / 2.0) / static_cast<double>(look.pty));
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.drawImage(QPoint(x, ty), row.line, QRect(0, 0, px(look.listWidth), px(look.rowPitch)));
    }
    if (textOnly)
        return;
    if (look.drawStyle != 0) {
        double off = (look.rowPitch - row.picture.height() * kTwipsPerPixel) / 2.0;
        if (off < 0)
            off = 2;
        // SRCAND: white leaves the row's ground, dark parts darken it.
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        const QRect source(0, 0, std::min(px(look.rowPitch + 20), row.picture.width()),
                           std::min(px(look.rowPitch - 40), row.picture.height()));
        if (source.width() > 0 && source.height() > 0)
            p.drawPixmap(QPoint(px(24), px(rounded(y + off))), row.picture, source);
    }
    if (look.gridOn == 1) {
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination); // merge-pen-not
        const int gy = px((slot + 1) * look.rowPitch - kTwipsPerPixel * 24 / 12);
        const int end = px(look.listWidth);
        // The line's own pixels, both ends included, as one rectangle: Qt
        // draws a raster-op line a pixel at a time, handing long ones to its
        // thread pool, which cost more than the whole row.
        if (end >= 0) {
            p.fillRect(QRect(0, gy, end + 1, 1), platform::toQColor(look.gridColour));
        } else {
            p.setPen(platform::toQColor(look.gridColour));
            p.drawLine(0, gy, end, gy);
        }
    }
}

struct ComboListArea::CollectedRows {
    std::vector<ComboRow> rows;
    std::optional<ComboListError> failure;
    bool failedAfterText = false; // the last row's text is drawn, its picture is not
};

// The rows first..last in turn; one whose picture cannot be had ends the
// list there, its text drawn first when the holder is simply empty.
ComboListArea::CollectedRows ComboListArea::collectRows(int first, int last, const ComboPageLook& look)
{
    CollectedRows c;
    for (int i = first; i <= last; ++i) {
        try {
            c.rows.push_back(rowOf(i));
        } catch (const ComboListError& e) {
            c.failure = e;
            break;
        }
        drawRowText(c.rows.back(), look);
        if (style_.drawStyle != 0 && !holderHasPicture_) {
            c.failure = ComboListError(481, "Invalid picture");
            c.failedAfterText = true;
            break;
        }
    }
    return c;
}

namespace {

// For each line of the new rows, the line of the old rows drawn the same
// way, or -1; a line keeps its place when it can.
std::vector<int> matchingLines(const ComboPageLook& look, const std::vector<ComboRow>& oldRows,
                               const std::vector<ComboRow>& rows, int height)
{
    std::vector<int> source(static_cast<std::size_t>(height), -1);
    std::unordered_map<std::string, int> contentOf;
    auto number = [&contentOf](const std::vector<ComboRow>& list) {
        std::vector<int> out;
        for (const ComboRow& r : list)
            out.push_back(contentOf.emplace(r.key, static_cast<int>(contentOf.size())).first->second);
        return out;
    };
    const std::vector<int> oldContents = number(oldRows);
    const std::vector<int> newContents = number(rows);
    const std::vector<Recipe> before = recipesOf(look, oldRows, oldContents, height);
    const std::vector<Recipe> after = recipesOf(look, rows, newContents, height);
    std::unordered_multimap<std::size_t, int> held;
    for (int y = 0; y < height; ++y)
        held.emplace(hashOf(before[static_cast<std::size_t>(y)]), y);
    for (int y = 0; y < height; ++y) {
        const Recipe& wanted = after[static_cast<std::size_t>(y)];
        if (before[static_cast<std::size_t>(y)] == wanted) {
            source[static_cast<std::size_t>(y)] = y;
            continue;
        }
        const auto [from, to] = held.equal_range(hashOf(wanted));
        for (auto it = from; it != to; ++it)
            if (before[static_cast<std::size_t>(it->second)] == wanted) {
                source[static_cast<std::size_t>(y)] = it->second;
                break;
            }
    }
    return source;
}

// Line y of the image becomes line source[y] of the image as it was.
void copyLines(QImage& image, const std::vector<int>& source)
{
    const QImage old = image;
    const qsizetype bpl = image.bytesPerLine();
    uchar* bits = image.bits(); // detaches from `old`
    for (int y = 0; y < image.height(); ++y) {
        const int from = source[static_cast<std::size_t>(y)];
        if (from >= 0 && from != y)
            std::memcpy(bits + y * bpl, old.constBits() + from * bpl, static_cast<std::size_t>(bpl));
    }
}

} // namespace

// The lines that could not be copied, band by band: the ground, then every
// row part crossing the band, clipped to it.
void ComboListArea::paintUncopiedLines(const std::vector<int>& source, const std::vector<ComboRow>& rows,
                                       const ComboPageLook& look, int paintedRows)
{
    QImage& image = image_;
    const int height = image.height();
    const int width = image.width();
    const QRgb ground = groundPixel(look.ground);
    const bool spansHold = recipesHold(look, rows);
    for (int y = 0; y < height;) {
        if (source[static_cast<std::size_t>(y)] >= 0) {
            ++y;
            continue;
        }
        int end = y;
        while (end < height && source[static_cast<std::size_t>(end)] < 0)
            ++end;
        for (int k = y; k < end; ++k)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(k)), width, ground);
        const QRect band(0, y, width, end - y);
        const bool everything = y == 0 && end == height;
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            const bool textOnly = static_cast<int>(slot) >= paintedRows;
            if (!everything && spansHold) {
                const std::array<Span, 3> spans = spansOf(look, static_cast<int>(slot), rows[slot]);
                const bool crosses = std::any_of(spans.begin(), spans.end(), [&](const Span& s) {
                    return s.lines > 0 && s.top < end && s.top + s.lines > y;
                });
                if (!crosses)
                    continue;
            }
            paintRow(static_cast<int>(slot), rows[slot], look, everything ? QRect() : band, textOnly);
        }
        y = end;
    }
}

void ComboListArea::paintRange(int first, int last)
{
    last = std::min(last, items_.count());
    if (first < 0 || isHidden())
        return;
    const ComboPageLook look = currentLook();
    CollectedRows collected = collectRows(first, last, look);
    std::vector<ComboRow>& rows = collected.rows;
    if (!rows.empty())
        view_.paintY = (static_cast<int>(rows.size()) - 1) * view_.rowPitch;

    const int height = image_.height();
    std::vector<int> source(static_cast<std::size_t>(height), -1); // the old line each line copies, or -1
    const bool reuse = reusesPaintedLines_ && !collected.failure && page_->known && page_->look == look &&
                       recipesHold(look, page_->rows) && recipesHold(look, rows);
    if (reuse) {
        source = matchingLines(look, page_->rows, rows, height);
        copyLines(image_, source);
    }
    const int paintedRows = static_cast<int>(rows.size()) - (collected.failedAfterText ? 1 : 0);
    paintUncopiedLines(source, rows, look, paintedRows);
    showChangedLines(source);

    for (int r = 0; r < paintedRows; ++r)
        setPaintedWidth(first + r, rows[static_cast<std::size_t>(r)].width);
    if (collected.failure) {
        page_->known = false;
        throw *collected.failure;
    }
    page_->known = true;
    page_->look = look;
    page_->rows = std::move(rows);
    view_.topItem = first;
    view_.lastPaintedItem = last;
}

// Brings the window up to the image after a repaint that took line y from
// line source[y] of the image before it (-1: painted anew).
void ComboListArea::showChangedLines(const std::vector<int>& source)
{
    const int height = static_cast<int>(source.size());
    // The move most lines made: the window scrolls by it.
    std::map<int, int> moves;
    for (int y = 0; y < height; ++y)
        if (source[static_cast<std::size_t>(y)] >= 0 && source[static_cast<std::size_t>(y)] != y)
            ++moves[source[static_cast<std::size_t>(y)] - y];
    int shift = 0, most = 0;
    for (const auto& [move, lines] : moves)
        if (lines > most) {
            shift = move;
            most = lines;
        }
    // Qt moves the pixels of a window part that no sibling above covers; the
    // scroll bar may lie over the list's last pixel column.
    QRegion open(rect());
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype k = siblings.indexOf(this) + 1; k < siblings.size(); ++k)
        if (const auto* w = qobject_cast<const QWidget*>(siblings[k]); w && w->isVisible())
            open -= w->geometry().translated(-pos());
    if (most * 4 < height || open.rectCount() != 1)
        shift = 0;
    const QRect moved = shift != 0 ? open.boundingRect() : QRect();
    if (shift != 0)
        scroll(0, -shift, moved);
    QRegion stale;
    for (int y = 0; y < height;) {
        if (source[static_cast<std::size_t>(y)] == y + shift) {
            ++y;
            continue;
        }
        int end = y;
        while (end < height && source[static_cast<std::size_t>(end)] != end + shift)
            ++end;
        stale += QRect(0, y, width(), end - y);
        y = end;
    }
    if (shift != 0) // what lies outside the scrolled part, where anything changed
        for (int y = 0; y < height; ++y)
            if (source[static_cast<std::size_t>(y)] != y) {
                stale += QRegion(0, y, width(), height - y) - moved;
                break;
            }
    if (!stale.isEmpty())
        update(stale);
}

void ComboListArea::paintItem(int i)
{
    if (i > items_.count())
        return;
    view_.paintY = (i - 1) * view_.rowPitch;
    ComboRow row = rowOf(i);
    const ComboPageLook look = currentLook();
    drawRowText(row, look);
    const bool textOnly = style_.drawStyle != 0 && !holderHasPicture_;
    const int slot = i - 1;
    paintRow(slot, row, look, QRect(), textOnly);
    // Only the lines the row's parts cross changed.
    QRegion changed;
    const std::vector<ComboRow> one{row};
    if (recipesHold(look, one) && !textOnly) {
        for (const Span& s : spansOf(look, slot, row))
            if (s.lines > 0)
                changed += QRect(0, s.top, width(), s.lines);
    } else {
        changed = rect();
    }
    update(changed);
    if (textOnly) {
        page_->known = false;
        throw ComboListError(481, "Invalid picture");
    }
    // Painted below the page's last row, it extends the page; anywhere else
    // it overlays a row, which no recipe describes.
    const int width = row.width;
    if (page_->known && page_->look == look && slot == static_cast<int>(page_->rows.size()))
        page_->rows.push_back(std::move(row));
    else
        page_->known = false;
    setPaintedWidth(i, width);
    view_.lastPaintedItem = i;
}

void ComboListArea::invertRowBand(int r)
{
    const int top = px(r * view_.rowPitch - 24);
    const int bottom = px((r + 1) * view_.rowPitch);
    QPainter p(&image_);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(QRect(0, top, px(view_.listPlace.width), bottom - top), Qt::black);
    p.end();
    page_->known = false;
    update(QRect(0, top, width(), bottom - top));
}

// ---------------------------------------------------------------- input

} // namespace controls
