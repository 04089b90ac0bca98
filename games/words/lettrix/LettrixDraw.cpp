/*
 * Paints the Lettrix board and its two views onto a canvas, converting the pixel positions of
 * HexGeometry to twips. Every cell goes through DrawHex, which prints in whatever font is current,
 * so callers set the font before they draw cells. Later painting covers earlier painting, which
 * fixes the order: cells first, then the wall lines, with the heading's white box ahead of the
 * text it overlaps.
 */
#include "games/words/lettrix/LettrixDraw.h"

#include "platform/canvas.h"
#include "platform/colour.h"

#include <QPointF>

namespace lettrix {

namespace {

constexpr double kTpp = HexGeometry::kTwipsPerPixel;
constexpr double S = HexGeometry::S;
constexpr double H = HexGeometry::H;

void setFont(platform::Canvas& c, double points, bool bold)
{
    c.setFontName(QStringLiteral("Courier New"));
    c.setFontSize(points);
    c.setFontBold(bold);
}

void textAt(platform::Canvas& c, double x, double y, const std::string& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printInline(QString::fromStdString(text));
}

// Both walls are horizontal and about 5*S long: x[13] lies 3*S left of x[12], and the first line
// adds S to one end and 3*S to the other. The width goes back to 1 so that later lines are not
// drawn thick.
void drawWalls(platform::Canvas& c, const HexGeometry& g)
{
    c.setDrawWidth(8);
    const platform::Colour black = platform::paletteColour(0);
    c.line((g.x[13] + S) * kTpp, g.y[13] * kTpp, (g.x[12] + 3 * S) * kTpp, g.y[12] * kTpp, black);
    c.line((g.x[14] + S) * kTpp, g.y[14] * kTpp, (g.x[14] - 4 * S) * kTpp, g.y[14] * kTpp, black);
    c.setDrawWidth(1);
}

void drawNumberedCells(platform::Canvas& c, const HexGeometry& g)
{
    for (int k = 1; k <= kHexagons; ++k)
        DrawHex(c, g, k, 0, std::to_string(k));
    for (int k = kHexagons + 1; k <= kPositions; ++k)
        DrawHex(c, g, k, 0, "");
}

} // namespace

void DrawHex(platform::Canvas& c, const HexGeometry& g, int circleNum, int letterNum, const std::string& text)
{
    platform::Colour fill = letterNum == 0 ? platform::paletteColour(7) : platform::paletteColour(15);
    // Filler positions turn black whatever the slot, so this test comes after the choice by slot.
    if (circleNum > kHexagons)
        fill = platform::paletteColour(0);
    const auto corners = g.cellCorners(circleNum, letterNum);
    std::vector<QPointF> points;
    for (const auto& [x, y] : corners)
        points.emplace_back(x * kTpp, y * kTpp);
    c.setDrawWidth(1);
    c.setFillStyle(platform::FillStyle::Solid);
    c.setFillColour(fill);
    c.polygon(points);
    // The solid polygon is already painted here, so drawing a cell with empty text also wipes out
    // a letter that stood in it.
    if (text.empty())
        return;
    double x = corners[1].first * kTpp + 2 * S;
    const double y = corners[1].second * kTpp + 5 * H;
    // Two characters, as in 10 and 11, start 90 twips further left to stay centred.
    if (text.size() > 1)
        x -= 90;
    textAt(c, x, y, text);
}

void drawHexagonLetters(platform::Canvas& c, const HexGeometry& g, int k, const HexEntry& entry)
{
    setFont(c, 16, true);
    // An entry without a word becomes six spaces from slot 1, so its six cells are drawn blank and
    // its own start slot is not used.
    const std::string word = entry.word.empty() ? std::string(6, ' ') : entry.word;
    const std::string letters = slotText(entry.word.empty() ? 1 : entry.startSlot, word);
    for (int slot = 1; slot <= 6; ++slot) {
        const char ch = letters[static_cast<std::size_t>(slot - 1)];
        DrawHex(c, g, k, slot, ch == ' ' ? std::string() : std::string(1, ch));
    }
}

void drawEmptyBoard(platform::Canvas& c, const HexGeometry& g)
{
    setFont(c, 16, true);
    for (int k = 1; k <= kHexagons; ++k) {
        DrawHex(c, g, k, 0, std::to_string(k));
        for (int slot = 1; slot <= 6; ++slot)
            DrawHex(c, g, k, slot, "");
    }
    for (int k = kHexagons + 1; k <= kPositions; ++k)
        DrawHex(c, g, k, 0, "");
    drawWalls(c, g);
}

void drawHeading(platform::Canvas& c, const std::string& puzzleNumber)
{
    c.filledBox(1200, 5200, 4600, 7000, platform::paletteColour(15));
    setFont(c, 12, false);
    textAt(c, 100, 10, "Lettrix");
    setFont(c, 10, false);
    textAt(c, 1800, 5100, "Puzzle#" + puzzleNumber);
}

void drawClueView(platform::Canvas& c, const HexGeometry& g, const BoardState& s)
{
    drawEmptyBoard(c, g);
    setFont(c, 14, true);
    textAt(c, 5650, 200, "WORDS");
    setFont(c, 10, false);
    const auto words = clueWords(s.solution);
    // The list stops at kHexagons rows. Rows are 325 twips apart from 625, so the eleventh stands
    // at 3875, above the rules at 4600.
    for (std::size_t i = 0; i < words.size() && i < static_cast<std::size_t>(kHexagons); ++i)
        textAt(c, 5650, 300 + 325.0 * static_cast<double>(i + 1), words[i]);
    setFont(c, 7, false);
    textAt(c, 4800, 4600, "Place letters clockwise, centred");
    textAt(c, 4800, 4750, "around numbers 1 to 11.");
    textAt(c, 4800, 4900, "All words are of 6 letters.");
    drawHeading(c, s.puzzleNumber);
}

void drawSolutionView(platform::Canvas& c, const HexGeometry& g, const BoardState& s)
{
    setFont(c, 16, true);
    drawNumberedCells(c, g);
    for (int k = 1; k <= kHexagons; ++k)
        drawHexagonLetters(c, g, k, s.hexes[static_cast<std::size_t>(k)]);
    drawHeading(c, s.puzzleNumber);
    // Drawn after the letters, whose cells would otherwise paint over the lines. The heading has
    // also changed the font, so the title below sets its own.
    drawWalls(c, g);
    setFont(c, 14, true);
    textAt(c, 5650, 200, "SOLUTION");
    setFont(c, 10, false);
    for (std::size_t i = 0; i < s.solution.size() && i < static_cast<std::size_t>(kHexagons); ++i)
        textAt(c, 5650, 300 + 325.0 * static_cast<double>(i + 1),
               solutionLine(static_cast<int>(i) + 1, s.solution[i]));
    drawHeading(c, s.puzzleNumber);
}

} // namespace lettrix
