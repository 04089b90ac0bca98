/*
 * Draws a bar chart of sizes or counts from a grid, as a series of page images. DrawSizeChart
 * picks the source, the table grid or the basket, gathers the view's measures and colours, and
 * passes the finished pages to the port. DrawSizeChartPages does the drawing from its input alone:
 * one pass finds the largest value for the scale, and a second draws the rows. Measures come in as
 * twips and are divided by the twips per pixel for drawing.
 */
#include "files/chart/size_chart.h"

#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/chart/grid_listing.h"
#include "files/session.h"
#include "files/talk.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace files {

namespace {

// barStart is in twips from the left edge, leaving room for the text before the bars.
struct KindLook {
    const char* header;
    float barStart;
};

KindLook chartLookOf(int kind, bool names)
{
    switch (kind) {
    // Only kind 1 depends on `names`: its bars start further right, at 1900 instead of 1200.
    case 1: return names ? KindLook{"COUNT  EXTNAME", 1900} : KindLook{"COUNT   EXT", 1200};
    case 2: return {"COUNT        DATE", 1750};
    case 3: return {"COUNT RANGE", 1500};
    case 4: return {"", 1500};
    default: return {" NAME", 1500};
    }
}

} // namespace

std::string SizeChartHeader(int kind, bool extensionNames) { return chartLookOf(kind, extensionNames).header; }
float DefaultBarStart(int kind, bool extensionNames) { return chartLookOf(kind, extensionNames).barStart; }

SizeChart DrawSizeChartPages(const SizeChartInput& in)
{
    SizeChart out;
    const double px = in.twipsPerPixel > 0 ? in.twipsPerPixel : 15;
    // Kept at 1 pixel or more, so a tiny or unset view area still gives an image that can be
    // painted on.
    const int pageW = std::max(1, static_cast<int>((in.areaWidth - in.scrollWidth) / px));
    const int pageH = std::max(1, static_cast<int>(in.areaHeight / px));
    const double areaW = in.areaWidth / px;
    out.header = SizeChartHeader(in.kind, in.extensionNames);
    // Zero or a negative start asks for the kind's default: kind 2 gives 1750 twips, about 117
    // pixels at 15 twips each.
    out.barStart = in.barStart > 0 ? in.barStart : DefaultBarStart(in.kind, in.extensionNames);
    const double barX = out.barStart / px;

    const platform::GridModel& g = *in.grid;
    double largest = -1;
    for (int r = 1; r < g.rows(); ++r) {
        const double value = platform::leadingNumber(platform::ss(g.text(r, in.valueCol)));
        if (value > largest)
            largest = static_cast<double>(platform::roundHalfEven(value));
    }
    // Nothing to scale by (every size 0): every bar keeps its one-pixel minimum.
    out.scale = largest > 0 ? (in.areaWidth - out.barStart - in.scrollWidth) * 0.95 / largest : 0;

    const QFontMetricsF fm(in.font);
    const double h = 1.1 * fm.boundingRect(QStringLiteral("W")).height();
    out.rowHeight = h;
    // One row's height goes to the header: a page 400 pixels high with rows of 20 holds 380 / 20 =
    // 19.
    out.rowsPerPage = std::max(0, static_cast<int>(std::floor((pageH - h) / h)));
    const QColor bar = platform::toQColor(in.barColour);
    const QColor back = platform::toQColor(in.backColour);
    const QColor rule = platform::toQColor(in.ruleColour);
    const double charW = fm.horizontalAdvance(QLatin1Char('0'));
    const double tabW = 6 * charW;

    QPainter p;
    auto newPage = [&] {
        // The painter must let go of the old image before the vector grows, since growing may move
        // the images. begin() resets the painter, so font and pen are set again for each page.
        if (p.isActive())
            p.end();
        out.pages.emplace_back(pageW, pageH, QImage::Format_RGB32);
        out.pages.back().fill(back);
        p.begin(&out.pages.back());
        p.setFont(in.font);
        p.setPen(platform::toQColor(platform::sys::WindowText));
        p.drawText(QPointF(0, fm.ascent()), platform::qs(out.header));
    };
    auto drawRule = [&](double y) {
        p.setPen(rule);
        p.drawLine(QPointF(0, y), QPointF(areaW, y));
    };
    newPage();
    double y = 0;
    for (int r = 1; r < g.rows(); ++r) {
        std::string label = " " + platform::trim(platform::ss(g.text(r, in.labelCol)));
        const std::string count = platform::ss(g.text(r, in.countCol));
        const double value = platform::leadingNumber(platform::ss(g.text(r, in.valueCol)));
        // Pads on the left to 12 characters, so that shorter labels of this kind end in line.
        if (in.kind == 2 && label.size() < 12)
            label = std::string(12 - label.size(), ' ') + label;
        y += h;
        // Drawn before the page test: when the row moves to a new page, this line closes the last
        // row of the old one.
        drawRule(y);
        if (y > pageH - h) {
            newPage();
            y = h;
            drawRule(y);
        }
        p.setPen(platform::toQColor(platform::sys::WindowText));
        const double textY = y + 0.05 * h + fm.ascent();
        if (in.kind == 0) {
            p.drawText(QPointF(0, textY), platform::qs(label));
        } else {
            const QString c = platform::qs(platform::formatText(count, "@@@@@"));
            p.drawText(QPointF(0, textY), c);
            const double end = fm.horizontalAdvance(c);
            // Moves to the next tab stop past the count. With stops every 48 pixels, a count
            // ending at 40 puts the label at 48, and one ending at exactly 48 puts it at 96.
            const double labelX = (std::floor(end / tabW) + 1) * tabW;
            p.drawText(QPointF(labelX, textY), platform::qs(label));
        }
        // With an area of 12000 twips, a start of 1500, a scroll bar of 240 and a largest value of
        // 1000, the scale is 10260 * 0.95 / 1000 = 9.747; at 15 twips per pixel the longest bar is
        // about 651 pixels.
        double len = value * out.scale / px + 1; // one pixel even for a zero value
        if (len < 1)
            len = 1;
        const double top = y + 0.1 * h;
        const double bottom = y + 0.87 * h;
        p.fillRect(QRectF(barX, top, len, bottom - top), bar);
        // Painted after the text, so a label too long for its space is covered from barX on, by
        // the bar and then by background.
        p.fillRect(QRectF(barX + len, top, pageW, bottom - top), back);
    }
    // Closes the last row, or underlines the header when the grid has no rows.
    drawRule(y + h);
    p.end();
    return out;
}

void DrawSizeChart(Session& session, ViewWindowPort& v, ChartPagesPort& pages, float barStart)
{
    ViewerState& s = session.state;
    // What is on show is read before ClearViewWindow is called, since the choice of source below
    // depends on it.
    const PageKind shown = v.shownPages();
    const bool basketShown = v.isVisible(ViewPart::FileBasket);
    const platform::GridModel& basket = session.basket.grid;
    // Refuses while a view mode is set, when neither pages nor a grid are on show, and when the
    // visible basket holds only its header.
    if (!s.ViewMode.empty() || (shown == PageKind::None && !basketShown && !v.isVisible(ViewPart::Vgrid)) ||
        (basketShown && basket.rows() < 2)) {
        tell("nothing to draw");
        return;
    }
    SizeChartInput in;
    platform::GridModel& table = session.tableGrid;
    // "#" is the first header ListFolderInGrid writes, so a folder listing is charted as kind 0,
    // with names and no counts; other tables go by the tree's type.
    in.kind = platform::trim(platform::ss(table.text(0, 0))) == "#" ? 0 : s.FileTreeType;
    in.grid = &table;
    // Basket bars already on show are drawn again from the basket, even though its grid is then
    // hidden.
    const bool fromBasket = basketShown || shown == PageKind::BasketBars;
    if (fromBasket) {
        in.grid = &basket;
        in.kind = 0;
        // Column 3 of the basket holds the size in bytes; the count column is not drawn for kind
        // 0.
        in.valueCol = 3;
        in.countCol = 1;
    }
    if (shown == PageKind::BasketBars) {
        table.setTag({});
        session.tableGridContent = TableGridContent::Other;
    }
    ClearViewWindow(s, v);
    pages.setChartKind(fromBasket ? PageKind::BasketBars : PageKind::GridBars);
    in.extensionNames = s.Options.ExtensionNames == 1;
    in.barStart = barStart;
    in.areaWidth = s.ViewArea.Width;
    in.areaHeight = s.ViewArea.Height;
    in.scrollWidth = v.scrollBarWidth();
    in.twipsPerPixel = s.ScreenTwipsX;
    in.font = pages.pageFont();
    in.barColour = s.Options.ViewForeColor;
    in.backColour = s.Options.ViewBackColor;
    pages.showChartPages(DrawSizeChartPages(in));
}

} // namespace files
