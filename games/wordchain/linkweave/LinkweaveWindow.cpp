/*
 * Draws the 19 x 19 mesh on the window's picture and prints it as a clue sheet and a solution.
 * drawFrame paints the diagonals, the boxes, the heavier nodes and the edge numbers; drawWord
 * repaints one slot with its letters. Both go through drawBox, which uses the surface's current
 * fill and draw width, so these are set before each group of boxes. Cell numbers in the layout
 * count from 0, while rows and columns here count from 1.
 */
#include "games/wordchain/linkweave/LinkweaveWindow.h"

#include "controls/common/ProgBar.h"
#include "games/wordchain/linkweave/Mesh.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace linkweave {

namespace {

using wordchain::kInk;
using wordchain::kPaper;
constexpr platform::Colour kGrey = platform::rgb(240, 240, 240);
constexpr int kPanelLeft = 7200;

wordchain::MakerValues makerValues()
{
    wordchain::MakerValues v;
    v.name = QStringLiteral("Linkweave");
    v.wordLength = kWordLength;
    v.clientWidth = 11025;
    v.clientHeight = 8460;
    v.helpPage = QStringLiteral("Linkweave.htm");
    v.aboutLine = QStringLiteral("Linkweave - February 2005");
    // The level-1 list holds too few seven-letter words to fill the mesh.
    v.startList = QStringLiteral("L2Ascii.txt");
    return v;
}

wordchain::LineMaker lineMaker()
{
    wordchain::LineMaker m;
    m.layout = &mesh().layout;
    m.texts = searchTexts();
    m.solutionLine = &solutionLine;
    m.look = {kGrey, kGrey, kPanelLeft, 7100, 9, false, 175};
    return m;
}

} // namespace

LinkweaveWindow::LinkweaveWindow(QWidget* parent) : LineMakerWindow(makerValues(), lineMaker(), parent)
{
    // Called here, not in the base constructor, where virtual calls would not reach this class's
    // overrides.
    startUp();
}

LinkweaveWindow::~LinkweaveWindow() = default;

void LinkweaveWindow::drawBox(int row, int column)
{
    // Width and fill come from the surface: 2 marks a node and 1 a plain cell.
    picture()->box(cellLeft(column), cellTop(row), cellLeft(column) + 350, cellTop(row) + 350, kInk);
}

void LinkweaveWindow::printLetter(int row, int column, char letter)
{
    picture()->setCurrentX(cellLeft(column) + 100);
    picture()->setCurrentY(cellTop(row) + 25);
    // A letter of 0 prints an empty string, which leaves the box blank.
    picture()->print(letter ? QString(QChar(letter)) : QString());
}

void LinkweaveWindow::drawFrame()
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
    // The diagonals go down first, so the filled boxes cover them and they show just between the
    // boxes.
    p.line(300, 300, 6600, 6600, kInk);
    p.line(6950, 300, 650, 6600, kInk);
    p.setDrawWidth(1);
    // Crossing words share their cells. Each box is drawn only where it was
    // drawn last, in the same order: every pixel keeps the box that drew it last.
    std::vector<int> cells;
    for (const auto& slot : mesh().layout.entries)
        cells.insert(cells.end(), slot.cells.begin(), slot.cells.end());
    // Cells outside the slots keep 0, which does no harm because the loop below looks up slot
    // cells alone.
    std::vector<std::size_t> lastDrawn(19 * 19, 0);
    for (std::size_t i = 0; i < cells.size(); ++i)
        lastDrawn.at(static_cast<std::size_t>(cells[i])) = i;
    // A cell listed at places 3 and 20 is skipped at 3 and drawn at 20. Cell 20 is row 20 / 19 + 1
    // = 2, column 20 % 19 + 1 = 2.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (lastDrawn[static_cast<std::size_t>(cells[i])] == i)
            drawBox(cells[i] / 19 + 1, cells[i] % 19 + 1);
    // The 16 nodes are drawn again after the plain cells, so their heavier outline ends up on top.
    p.setDrawWidth(2);
    for (int r : {1, 7, 13, 19})
        for (int c : {1, 7, 13, 19})
            drawBox(r, c);
    p.setDrawWidth(1);
    p.setFontSize(10);
    p.setFontBold(false);
    for (int i = 0; i < 7; ++i) {
        // Numbers 1 to 7 stand at rows and columns 1, 4, 7 and so on to 19, on all four sides.
        // SlotLabel turns a row back into the same number: 10 / 3 + 1 = 4.
        const int v = 1 + 3 * i;
        const QString n = QString::number(i + 1);
        auto at = [&](double x, double y) {
            p.setCurrentX(x);
            p.setCurrentY(y);
            p.print(n);
        };
        at(cellLeft(v) + 100, cellTop(1) - 225);
        at(cellLeft(v) + 100, cellTop(19) + 350);
        at(cellLeft(1) - 175, cellTop(v) + 50);
        at(cellLeft(19) + 400, cellTop(v) + 50);
    }
    drawPuzzleHeader();
    p.setFontSize(14);
    p.setFontBold(true);
}

void LinkweaveWindow::drawPuzzleHeader()
{
    platform::Surface& p = *picture();
    // Wipes the old number, so the header can be redrawn alone; it uses the back colour that
    // drawFrame set.
    p.filledBox(6700, 7000, 19800, 19800, p.backColour());
    p.setForeColour(kInk);
    p.setFontSize(8);
    p.setFontBold(false);
    p.setCurrentX(6700);
    p.setCurrentY(7100);
    p.print(QStringLiteral("Linkweave, Puzzle#") + numberBox()->text());
}

void LinkweaveWindow::drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill)
{
    platform::Surface& p = *picture();
    p.setForeColour(text);
    p.setFillColour(fill);
    const auto& cells = mesh().layout.entries[static_cast<std::size_t>(slot)].cells;
    auto one = [&](std::size_t k) {
        const int r = cells[k] / 19 + 1, c = cells[k] % 19 + 1;
        drawBox(r, c);
        p.setForeColour(text);
        printLetter(r, c, k < word.size() ? word[k] : 0);
    };
    // Writing k + 1 < size leaves out the last cell without subtracting from an unsigned size.
    for (std::size_t k = 1; k + 1 < cells.size(); ++k)
        one(k);
    // The two ends follow the inner cells, so a heavy node box is not overdrawn by the thin box
    // beside it. Not every end is a node: the slot from row 4, column 1 ends at column 7 of the
    // same row.
    for (std::size_t k : {std::size_t{0}, cells.size() - 1}) {
        p.setDrawWidth(isNode(cells[k] / 19 + 1, cells[k] % 19 + 1) ? 2 : 1);
        one(k);
    }
    p.setDrawWidth(1);
}

void LinkweaveWindow::drawClueSheet()
{
    platform::Surface& p = *picture();
    p.cls();
    drawFrame();
    panel(QStringLiteral("WORDS"), search() ? search()->usedWordsSorted() : std::vector<std::string>{});
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFillColour(kPaper);
    p.setForeColour(kInk);
    // The centre cell is given as a clue. It is the fourth letter of three lines: both diagonals
    // and the line along row 10.
    drawBox(10, 10);
    printLetter(10, 10, search() ? search()->letters()[static_cast<std::size_t>(cellNumber(10, 10))] : 0);
    drawPuzzleHeader();
}

void LinkweaveWindow::printSheets(platform::PrinterObject& printer)
{
    // Each sheet is drawn on the picture and then copied to the printer, so drawing and painting
    // must alternate.
    drawClueSheet();
    paintPicture(printer, 100, 300, 1.0);
    showSolution();
    paintPicture(printer, 100, 8500, 1.0);
}

} // namespace linkweave
