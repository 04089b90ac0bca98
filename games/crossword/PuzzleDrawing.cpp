/*
 * Draws the crossword grid onto a canvas in twips, either in full with numbers and letters or as a
 * small copy with a cross for each filled cell, and prints a puzzle through the same full drawing.
 * Cells are read from the engine by row and column counted from 1. Font, colour and current
 * position are state of the canvas, so what one step leaves set applies to the next and the order
 * of the calls matters.
 */
#include "games/crossword/PuzzleDrawing.h"

#include "games/crossword/CrosswordEngine.h"
#include "platform/printer.h"
#include "platform/qt_text.h"

#include <QString>

namespace crossword {

namespace {

constexpr double kPrintLeft = 750;
constexpr double kPrintTop = 500;

using platform::qs;

void textAt(platform::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printInline(text);
}

} // namespace

void drawGrid(platform::Canvas& canvas, const Engine& e, const GridDrawing& how)
{
    const int n = e.grid().size();
    canvas.setDrawWidth(1);
    for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n; ++col) {
            // Text is placed from x and y, while the box is shifted from them by kGridMargin. With
            // left at 750 and a pitch of 420, column 3 starts at 750 + 2 * 420 = 1590.
            const double x = how.left + (col - 1) * kCellPitch;
            const double y = how.top + (r - 1) * kCellPitch;
            const double x1 = x + kGridMargin, y1 = y + kGridMargin;
            const double x2 = x1 + kCellPitch, y2 = y1 + kCellPitch;
            const char ch = e.grid().cell(r, col);
            Colour fill = how.shades ? e.grid().shade(r, col) : kPlainColour;
            // Black wins over a shade, so black squares are filled even with shades off, as on
            // paper.
            if (ch == kBlackMark)
                fill = kInkColour;
            // A plain cell gets no fill: whatever the canvas already shows there stays.
            if (fill != kPlainColour)
                canvas.filledBox(x1, y1, x2, y2, fill);
            canvas.box(x1, y1, x2, y2, kInkColour);
            if (ch == kBlackMark)
                continue;
            canvas.setFontName(QStringLiteral("Courier New"));
            if (how.numbers && !e.grid().clueNumber(r, col).empty()) {
                canvas.setFontSize(6);
                canvas.setFontBold(false);
                canvas.setForeColour(kInkColour);
                textAt(canvas, x + 50, y + 40, qs(e.grid().clueNumber(r, col)));
            }
            // Both values mean there is no letter: an open empty cell, or a cell never set.
            if (ch != kEmptyMark && ch != '\0') {
                canvas.setFontSize(how.letterPoints);
                canvas.setFontBold(true);
                canvas.setForeColour(kInkColour);
                textAt(canvas, x + how.letterX, y + how.letterY, QString::fromLatin1(&ch, 1));
            }
        }
}

void drawOverview(platform::Canvas& canvas, const Engine& e)
{
    const int n = e.grid().size();
    // Leaves room right and below: 15 cells give 430 * 15 + 155 = 6605, while the cells span 15 *
    // 420 = 6300.
    const double side = 430.0 * n + 155;
    canvas.setScale(0, 0, side, side);
    canvas.setDrawWidth(1);
    // The black square's fill and the outline, then a filled cell's cross.
    auto cell = [&](int r, int col, bool outline) {
        const double x = (col - 1) * kCellPitch + kGridMargin, y = (r - 1) * kCellPitch + kGridMargin;
        const char ch = e.grid().cell(r, col);
        if (ch == kBlackMark)
            canvas.filledBox(x, y, x + kCellPitch, y + kCellPitch, kInkColour);
        if (outline)
            canvas.box(x, y, x + kCellPitch, y + kCellPitch, kInkColour);
        if (ch != kBlackMark && ch != kEmptyMark && ch != '\0') {
            // The arms run from 110 to 310 and meet at 210, the middle of the 420 pitch. The
            // upright one is drawn last, which the position set at the end relies on.
            canvas.line(x + 110, y + 210, x + 310, y + 210, kInkColour);
            canvas.line(x + 210, y + 110, x + 210, y + 310, kInkColour);
        }
    };
    // Neighbouring cells share an edge, which a box per cell draws twice. With these three
    // settings that looks the same as drawing it once.
    const bool plain = canvas.drawMode() == platform::DrawMode::Copy &&
                       canvas.drawStyle() == platform::DrawStyle::Solid &&
                       canvas.fillStyle() == platform::FillStyle::Transparent;
    if (!plain) {
        // A pattern, a raster mode or a fill shows each cell's own outline.
        for (int r = 1; r <= n; ++r)
            for (int col = 1; col <= n; ++col)
                cell(r, col, true);
        return;
    }
    // Solid ink copied over ink: the cells' outlines are the grid's lines,
    // each one pixel wide from end to end, every pixel of them as a box per
    // cell gives it, at a fraction of the primitives.
    const double first = kGridMargin, last = n * kCellPitch + kGridMargin;
    // n cells need n + 1 lines each way: size 15 takes 32 thin boxes in place of 225 outlines.
    for (int k = 0; k <= n; ++k) {
        const double at = k * kCellPitch + kGridMargin;
        canvas.filledBox(first, at, last, at, kInkColour);
        canvas.filledBox(at, first, at, last, kInkColour);
    }
    for (int r = 1; r <= n; ++r)
        for (int col = 1; col <= n; ++col)
            cell(r, col, false);
    // Where the last cell's box or cross left the position.
    const char lastCell = e.grid().cell(n, n);
    const double x = (n - 1) * kCellPitch + kGridMargin, y = (n - 1) * kCellPitch + kGridMargin;
    const bool crossed = lastCell != kBlackMark && lastCell != kEmptyMark && lastCell != '\0';
    // A crossed last cell ends at the foot of its upright arm, any other at the far corner of its
    // box.
    canvas.setCurrentX(crossed ? x + 210 : x + kCellPitch);
    canvas.setCurrentY(crossed ? y + 310 : y + kCellPitch);
}

// withSolution decides the clue numbers and the clue form; letters in the grid are printed either
// way.
bool printPuzzle(platform::PrinterObject& printer, const Engine& e, bool withSolution,
                 const std::function<void(int, int)>& progress)
{
    const int n = e.grid().size();
    auto title = [&] {
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(14);
        printer.setFontBold(true);
        printer.setForeColour(kInkColour);
        textAt(printer, kPrintLeft, 0, qs(e.boxes().title()));
    };
    title();
    GridDrawing how;
    how.left = kPrintLeft;
    how.top = kPrintTop;
    how.numbers = withSolution;
    how.shades = false;
    how.letterX = 150;
    how.letterY = 120;
    how.letterPoints = 14;
    drawGrid(printer, e, how);
    // The default is an empty function, and calling one would throw.
    if (progress)
        progress(n * n, n * n);
    if (withSolution) {
        printer.newPage();
        // The title's font stays set and serves the two headings as well, until the clue form's
        // font is chosen.
        title();
        textAt(printer, kPrintLeft + 250, kPrintTop, QStringLiteral("ACROSS"));
        textAt(printer, kPrintLeft + 5500, kPrintTop, QStringLiteral("DOWN"));
        printer.setFontName(QStringLiteral("Courier New"));
        printer.setFontSize(10);
        printer.setFontBold(false);
        printer.setCurrentY(2 * kPrintTop);
        // Measured only now, as the height depends on the font just set.
        const double lineHeight = printer.textHeight();
        for (const std::string& line : e.grid().clueFormLines()) {
            // Further pages take the lines a page cannot hold.
            if (printer.currentY() + lineHeight > printer.pageHeight()) {
                printer.newPage();
                // Further pages carry no title or headings, so their lines start at 500 and not at
                // 1000.
                printer.setCurrentY(kPrintTop);
            }
            // Only X is set for each line; the step down to the next one comes from print().
            printer.setCurrentX(kPrintLeft);
            printer.print(qs(line));
        }
    }
    return printer.endDoc();
}

} // namespace crossword
