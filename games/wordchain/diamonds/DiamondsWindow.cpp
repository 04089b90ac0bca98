/*
 * Draws the turned diamond field on the window's picture and prints it as a clue sheet and a
 * solution. The constructor hands the base class the map's layout and texts, and the base reaches
 * the drawing through the overrides. drawFrame lays down lines, cells and square numbers; drawWord
 * paints one slot over them. Both use drawCell, which relies on the fill colour its caller has
 * set. Font, colours and draw width are state of the one shared surface, so the order of the
 * setting calls matters.
 */
#include "games/wordchain/diamonds/DiamondsWindow.h"

#include "controls/common/ProgBar.h"
#include "games/wordchain/diamonds/DiamondMap.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <QLineEdit>

#include <algorithm>

namespace diamonds {

namespace {

using wordchain::kInk;
using wordchain::kPaper;
constexpr platform::Colour kGreen = platform::rgb(100, 250, 100);
constexpr platform::Colour kSquareNumbers = platform::rgb(20, 20, 200);
constexpr int kPanelLeft = 7500;

// startList is left at its default here; the window test expects that to open L1Ascii.txt.
wordchain::MakerValues makerValues()
{
    wordchain::MakerValues v;
    v.name = QStringLiteral("Diamonds");
    v.wordLength = kWordLength;
    v.clientWidth = 11010;
    v.clientHeight = 8460;
    v.helpPage = QStringLiteral("Diamonds.htm");
    v.helpModal = true;
    v.aboutLine = QStringLiteral("Diamonds - February 2005");
    return v;
}

wordchain::LineMaker lineMaker()
{
    wordchain::LineMaker m;
    // Held by pointer, so the layout has to outlive the window; diamondMap() returns a reference,
    // not a temporary.
    m.layout = &diamondMap().layout;
    m.texts = searchTexts();
    m.solutionLine = &solutionLine;
    m.look = {kGreen, kPaper, kPanelLeft, 9200, 10, true, 270};
    return m;
}

// Cell number -> (row, column).
std::pair<int, int> cellPosition(int cell)
{
    // Index 40 gives row 4, column 4. An unknown number ends in {0, 0}, which is also the place of
    // square 1, so callers must pass numbers 1..65.
    for (int i = 0; i < 81; ++i)
        if (kMapCell[static_cast<std::size_t>(i)] == cell)
            return {i / 9, i % 9};
    return {0, 0};
}

} // namespace

DiamondsWindow::DiamondsWindow(QWidget* parent) : LineMakerWindow(makerValues(), lineMaker(), parent)
{
    // Run from this body because virtual calls made inside the base constructor would not yet
    // reach the overrides of this class.
    startUp();
}

DiamondsWindow::~DiamondsWindow() = default;

void DiamondsWindow::drawCell(int row, int column)
{
    platform::Surface& p = *picture();
    const int cell = kMapCell[static_cast<std::size_t>(row * 9 + column)];
    const int x = cellX(row, column), y = cellY(row, column);
    // The result is a place in the text, not a bool: any non-zero value means a square. The draw
    // width stays at 2 or 1 afterwards, so callers that draw lines next set it again.
    if (IsSquareCell(cell)) {
        p.setDrawWidth(2);
        p.box(x - kCellRadius, y - kCellRadius, x + kCellRadius, y + kCellRadius, kInk);
    } else {
        p.setDrawWidth(1);
        p.circle(x, y, kCellRadius, kInk);
    }
}

void DiamondsWindow::drawFrame()
{
    cellBar()->SetValue(0);
    wholeBar()->SetValue(0);
    platform::Surface& p = *picture();
    p.setFontSize(14);
    p.setFontBold(true);
    p.setForeColour(kInk);
    p.setDrawWidth(1);
    p.setFillColour(kPaper);
    p.setBackColour(kPaper);
    p.setFillStyle(platform::FillStyle::Solid);
    p.setDrawWidth(2);
    // Pairs of cell numbers, not of squares. The lines go down before the cells, so the filled
    // boxes and circles lie on top of them.
    const int joins[12][2] = {{1, 9},  {13, 17}, {21, 35}, {28, 42}, {21, 28}, {35, 42},
                              {1, 17}, {1, 13},  {9, 17},  {9, 13},  {21, 42}, {28, 35}};
    for (const auto& j : joins) {
        auto [r1, c1] = cellPosition(j[0]);
        auto [r2, c2] = cellPosition(j[1]);
        p.line(cellX(r1, c1), cellY(r1, c1), cellX(r2, c2), cellY(r2, c2), kInk);
    }
    for (int cell = 1; cell <= 65; ++cell) {
        auto [r, c] = cellPosition(cell);
        drawCell(r, c);
    }
    p.setDrawWidth(1);
    p.setForeColour(kSquareNumbers);
    p.setFontSize(16);
    // Offsets in twips by square number; entry 0 is a filler because squares count from 1. Square
    // 1 lies at (800, 3700), so its number is printed at (300, 3550), left of its box.
    const int offsets[10][2] = {{0, 0},      {-500, -150}, {-500, -150}, {-100, -550}, {-500, -150},
                                {300, -150}, {300, -150},  {-100, 200},  {300, -150},  {300, -150}};
    for (int sq = 1; sq <= 9; ++sq) {
        auto [r, c] = squarePosition(sq);
        p.setCurrentX(cellX(r, c) + offsets[sq][0]);
        p.setCurrentY(cellY(r, c) + offsets[sq][1]);
        p.print(QString::number(sq));
    }
    drawPuzzleHeader();
    // drawPuzzleHeader leaves a small plain font behind; letters drawn next need the large bold
    // one.
    p.setFontSize(14);
    p.setFontBold(true);
}

void DiamondsWindow::drawPuzzleHeader()
{
    platform::Surface& p = *picture();
    const platform::Colour back = p.backColour();
    // Painting the old number over in the back colour lets the header be redrawn alone when the
    // number changes. The back colour must already be set, as drawFrame does.
    p.filledBox(0, 6500, 1600, 8000, back);
    p.setForeColour(kInk);
    p.setFontBold(false);
    p.setFontSize(10);
    p.setCurrentX(10);
    p.setCurrentY(7000);
    p.print(QStringLiteral("Puzzle#") + numberBox()->text());
    p.filledBox(0, 0, 1600, 800, back);
    p.setCurrentX(10);
    p.setCurrentY(10);
    p.print(QStringLiteral("Diamonds"));
    p.setFontSize(8);
}

void DiamondsWindow::drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill)
{
    platform::Surface& p = *picture();
    p.setForeColour(text);
    p.setFillColour(fill);
    const auto& cells = diamondMap().layout.entries[static_cast<std::size_t>(slot)].cells;
    // Cells past the end of the word get an empty string, so an empty word blanks the whole slot
    // in the given fill. Cell 40 is row 4, column 4, centred at (3800, 3700), and its letter
    // starts at (3700, 3550).
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const int r = cells[k] / 9, c = cells[k] % 9;
        drawCell(r, c);
        p.setCurrentX(cellX(r, c) - 100);
        p.setCurrentY(cellY(r, c) - 150);
        p.setForeColour(text);
        p.print(k < word.size() ? QString(QChar(word[k])) : QString());
    }
}

void DiamondsWindow::drawClueSheet()
{
    platform::Surface& p = *picture();
    p.cls();
    drawFrame();
    drawPuzzleHeader();
    p.setFontSize(14);
    p.setFontBold(true);
    // The four corner squares show their letters.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{8, 0}, std::pair{0, 8}, std::pair{8, 8}}) {
        p.setFillColour(kPaper);
        drawCell(r, c);
        p.setForeColour(kInk);
        p.setCurrentX(cellX(r, c) - 100);
        p.setCurrentY(cellY(r, c) - 150);
        // Without a search, or where the letter is 0, the corner square stays blank.
        const char ch = search() ? search()->letters()[static_cast<std::size_t>(r * 9 + c)] : 0;
        p.print(ch ? QString(QChar(ch)) : QString());
    }
    panel(QStringLiteral("WORDS"), search() ? search()->usedWordsSorted() : std::vector<std::string>{});
    p.setFontBold(false);
    p.setFontSize(7);
    const char* rules[] = {"Place these words into circles.", "The first and last letter of each",
                           "word must fit into a square.", "Last letter of each word forms the",
                           "first letter of another word."};
    for (int i = 0; i < 5; ++i) {
        p.setCurrentX(kPanelLeft);
        p.setCurrentY(6400 + 150 * i);
        p.print(QString::fromLatin1(rules[i]));
    }
    p.setFontSize(14);
    p.setFontBold(true);
}

void DiamondsWindow::printSheets(platform::PrinterObject& printer)
{
    // The picture itself is the source of both prints, so each sheet must be drawn before its
    // paintPicture call. The solution is left on the screen afterwards.
    drawClueSheet();
    paintPicture(printer, 100, 300, 1.0);
    showSolution();
    paintPicture(printer, 100, 8500, 1.0);
}

} // namespace diamonds
