// The sudoku window's printouts: on the printer and into a text file.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "games/sudoku/window/SudokuBoard.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/cTxtBox.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/text.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QTime>

#include <array>
#include <cmath>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

namespace {

// A grid of a printed sheet and the place of its title, in twips.
struct SheetGrid {
    double titleX, titleY;
    sudokuboard::PrintedGrid grid;
};
constexpr std::array<SheetGrid, 2> kPuzzleSheet = {{{2400, 600, {1200, 1200, 600, false}},
                                                    {2400, 8000, {1200, 8600, 600, true}}}};
constexpr std::array<SheetGrid, 2> kLogSheet = {{{2400, 600, {1200, 1000, 400, false}},
                                                 {6400, 600, {5200, 1000, 400, true}}}};

void footer(platform::Canvas& c, const QString& text)
{
    const auto* printer = dynamic_cast<const platform::PrinterObject*>(&c);
    const double pageHeight = printer ? printer->pageHeight() : 0;
    c.setDrawingFont(platform::printFont(QStringLiteral("Courier"), 8));
    c.setCurrentX(400);
    // On paper shorter than the layout the footer stays on the last page.
    c.setCurrentY(pageHeight > 0 ? std::min(16000.0, pageHeight - c.textHeight(text)) : 16000.0);
    c.print(text);
}

} // namespace

// The printer object that also lends its page to the grid painter.
class SudokuWindow::SheetPrinter : public platform::PrinterObject {
public:
    // A title and, below it, the grid painted by the board's routine at the
    // printer's scale, its digits in the canvas's font.
    void titledGrid(const sudoku::SudokuGrid& g, const std::string& title, const SheetGrid& where)
    {
        setCurrentX(where.titleX);
        setCurrentY(where.titleY);
        printInline(qs(title));
        if (QPainter* p = beginDrawing()) {
            sudokuboard::paintPrintedGrid(*p, toDeviceX(1.0), g, where.grid, drawingFont());
            endDrawing();
        }
    }
};

void SudokuWindow::PrintPuzzleSheet(SheetPrinter& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setDrawingFont(platform::printFont(QStringLiteral("Courier"), 20));
    c.titledGrid(g, first, kPuzzleSheet[0]);
    c.titledGrid(g, second, kPuzzleSheet[1]);
    footer(c, QStringLiteral("Quadrix Puzzle and its solution created by Quadrix.exe"));
}

void SudokuWindow::PrintPuzzleWithLog(SheetPrinter& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setDrawingFont(platform::printFont(QStringLiteral("Courier"), 12));
    c.titledGrid(g, first, kLogSheet[0]);
    c.titledGrid(g, second, kLogSheet[1]);
    // The text goes on where the solution's last block outline ended.
    c.setCurrentX(8800);
    c.setCurrentY(4600);
    c.print(QString());
    c.print(QString());
    c.setFontSize(10);
    c.tab(10);
    c.print(puzNumber_->title());
    c.tab(10);
    c.print(QStringLiteral("EVENT LOG"));
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) {
        c.tab(10);
        c.print(eventLog_->Text(n).mid(2));
    }
    footer(c, QStringLiteral("Quadrix Puzzle Solution and Creation"));
}

bool SudokuWindow::printOnPrinter(bool withLog, const std::string& first, const std::string& second)
{
    SheetPrinter printer;
    const std::optional<QString> pdf = platform::choosePrintTarget(this, qs(appFolder_), {}, pdfForTests_);
    if (!pdf) return false;
    if (!pdf->isEmpty()) printer.setPdfOutput(*pdf);
    if (withLog) PrintPuzzleWithLog(printer, first, second);
    else PrintPuzzleSheet(printer, first, second);
    if (!printer.endDoc()) {
        msg("The page could not be printed: " + printer.errorText().toStdString());
        return false;
    }
    return true;
}

void SudokuWindow::printPuzzle(bool withLog)
{
    if (busyNow()) return;
    const std::string t = puzNumNow_->text().toStdString();
    // Nothing is printed until a puzzle from the file is on the grid.
    if (platform::leadingNumber(t) == 0) return msg("Select a puzzle first");
    const auto [first, second] = sudoku::printTitles(engine_.grid(), t);
    const QString question = withLog ? QStringLiteral("Do you wish to print the puzzle, its solution and event log?")
                                     : QStringLiteral("Do you wish to print the puzzle and its solution?");
    if (platform::msgBox(question, platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) !=
        platform::MsgResult::Yes)
        return;
    printOnPrinter(withLog, first, second);
}

void SudokuWindow::printToTextFile(bool withLog)
{
    if (busyNow()) return;
    const QTime now = QTime::currentTime();
    // A generated puzzle is not the last one loaded: it goes by "NEW", as its number box says.
    const std::string puzzle = engine_.NewPuzzle ? std::string("NEW") : std::to_string(engine_.CurrentPuzzle);
    const std::string name = sudoku::printoutFileName(puzzle, now.hour(), now.minute(), now.second());
    std::vector<std::string> log;
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) log.push_back(eventLog_->Text(n).toStdString());
    const std::vector<std::string> lines = sudoku::printoutLines(engine_.grid(), puzzle, withLog ? &log : nullptr);
    if (!platform::writeLines(platform::currentFolder() / name, lines)) return msg("Could not print to: " + name);
    msg("Printed to: " + name);
}
