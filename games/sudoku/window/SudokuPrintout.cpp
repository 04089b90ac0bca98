#include "games/sudoku/window/SudokuPrintout.h"

#include "games/sudoku/window/SudokuBoard.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuLogPane.h"
#include "games/sudoku/window/SudokuPuzzlePicker.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/text.h"

#include <QPainter>
#include <QTime>
#include <QWidget>

#include <array>
#include <cmath>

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
class SudokuPrintout::SheetPrinter : public platform::PrinterObject {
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

    // Both grids of a sheet, the puzzle and its solution, titled in Courier of `points`.
    void puzzleAndSolution(const sudoku::SudokuGrid& g, double points, const std::array<SheetGrid, 2>& sheet,
                           const std::string& first, const std::string& second)
    {
        setForeColour(0);
        setDrawWidth(1);
        setDrawingFont(platform::printFont(QStringLiteral("Courier"), points));
        titledGrid(g, first, sheet[0]);
        titledGrid(g, second, sheet[1]);
    }
};

void SudokuPrintout::printPuzzleSheet(SheetPrinter& c, const std::string& first, const std::string& second)
{
    c.puzzleAndSolution(session_.engine().grid(), 20, kPuzzleSheet, first, second);
    footer(c, QStringLiteral("Quadrix Puzzle and its solution created by Quadrix.exe"));
}

void SudokuPrintout::printPuzzleWithLog(SheetPrinter& c, const std::string& first, const std::string& second)
{
    c.puzzleAndSolution(session_.engine().grid(), 12, kLogSheet, first, second);
    // The text goes on where the solution's last block outline ended.
    c.setCurrentX(8800);
    c.setCurrentY(4600);
    c.print(QString());
    c.print(QString());
    c.setFontSize(10);
    c.tab(10);
    c.print(puzzles_.caption());
    c.tab(10);
    c.print(QStringLiteral("EVENT LOG"));
    for (int n = 1; n <= log_.lineCount(); ++n) {
        c.tab(10);
        c.print(log_.line(n));
    }
    footer(c, QStringLiteral("Quadrix Puzzle Solution and Creation"));
}

bool SudokuPrintout::printOnPrinter(Content content, const std::string& first, const std::string& second)
{
    SheetPrinter printer;
    const std::optional<QString> pdf = platform::choosePrintTarget(&session_.window(), qs(session_.appFolder()), {}, pdfForTests_);
    if (!pdf) return false;
    if (!pdf->isEmpty()) printer.setPdfOutput(*pdf);
    if (content == Content::PuzzleAndLog) printPuzzleWithLog(printer, first, second);
    else printPuzzleSheet(printer, first, second);
    if (!printer.endDoc()) {
        session_.tell("The page could not be printed: " + printer.errorText().toStdString());
        return false;
    }
    return true;
}

void SudokuPrintout::print(Content content)
{
    if (session_.busyNow()) return;
    const std::string t = puzzles_.numberText().toStdString();
    // Nothing is printed until a puzzle from the file is on the grid.
    if (platform::leadingNumber(t) == 0) return session_.tell("Select a puzzle first");
    const auto [first, second] = sudoku::printTitles(session_.engine().grid(), t);
    const QString question = content == Content::PuzzleAndLog ? QStringLiteral("Do you wish to print the puzzle, its solution and event log?")
                                     : QStringLiteral("Do you wish to print the puzzle and its solution?");
    if (platform::msgBox(question, platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, &session_.window()) !=
        platform::MsgResult::Yes)
        return;
    printOnPrinter(content, first, second);
}

void SudokuPrintout::printToTextFile(Content content)
{
    if (session_.busyNow()) return;
    const QTime now = QTime::currentTime();
    // A generated puzzle is not the last one loaded: it goes by "NEW", as its number box says.
    const sudoku::SudokuEngine& engine = session_.engine();
    const std::string puzzle = engine.puzzlePlace().isNew ? std::string("NEW") : std::to_string(engine.puzzlePlace().current);
    const std::string name = sudoku::printoutFileName(puzzle, now.hour(), now.minute(), now.second());
    const std::vector<std::string> log = log_.storedLines();
    const std::vector<std::string> lines =
        sudoku::printoutLines(engine.grid(), puzzle, content == Content::PuzzleAndLog ? &log : nullptr);
    if (const platform::WriteResult written = platform::writeLines(platform::currentFolder() / name, lines); !written)
        return session_.tell("Could not print to: " + name + " (" + written.reason() + ")");
    session_.tell("Printed to: " + name);
}
