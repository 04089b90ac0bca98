// The sudoku window's printouts: on the printer and into a text file.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/cTxtBox.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QTime>

#include <cmath>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

// ---- printing --------------------------------------------------------------------------------

namespace {

void drawGrid(platform::Canvas& c, const sudoku::SudokuGrid& g, double left, double top, double side, bool solution)
{
    c.setDrawWidth(1);
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            const int cell = sudoku::getindex(r, col);
            const double x = left + side * (col - 1), y = top + side * (r - 1);
            if (solution && g.given(cell)) c.filledBox(x, y, x + side, y + side, rgb(192, 192, 192));
            else c.box(x, y, x + side, y + side, 0);
            if (g.hasValue(cell) && (solution || g.given(cell))) {
                c.setCurrentX(x + 150);
                c.setCurrentY(y + 150);
                c.printInline(QString::number(g.value(cell)));
            }
        }
    }
    c.setDrawWidth(6);
    for (int br = 0; br < 3; ++br)
        for (int bc = 0; bc < 3; ++bc)
            c.box(left + 3 * side * bc, top + 3 * side * br, left + 3 * side * (bc + 1), top + 3 * side * (br + 1), 0);
    c.setDrawWidth(1);
}

// A heading at (x, y) and, below it, the grid as given or as solved.
void titledGrid(platform::Canvas& c, const sudoku::SudokuGrid& g, const std::string& heading, double x, double y,
                double gridLeft, double gridTop, double side, bool solution)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printInline(qs(heading));
    drawGrid(c, g, gridLeft, gridTop, side, solution);
}

void footer(platform::Canvas& c, const QString& text)
{
    const auto* printer = dynamic_cast<const platform::PrinterObject*>(&c);
    const double pageHeight = printer ? printer->pageHeight() : 0;
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(8);
    c.setCurrentX(400);
    // On paper shorter than the layout the footer stays on the last page.
    c.setCurrentY(pageHeight > 0 ? std::min(16000.0, pageHeight - c.textHeight(text)) : 16000.0);
    c.print(text);
}

} // namespace

void SudokuWindow::PrintPuzzleSheet(platform::Canvas& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(20);
    titledGrid(c, g, first, 2400, 600, 1200, 1200, 600, false);
    titledGrid(c, g, second, 2400, 8000, 1200, 8600, 600, true);
    footer(c, QStringLiteral("Quadrix Puzzle and its solution created by Quadrix.exe"));
}

void SudokuWindow::PrintPuzzleWithLog(platform::Canvas& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(12);
    titledGrid(c, g, first, 2400, 600, 1200, 1000, 400, false);
    titledGrid(c, g, second, 6400, 600, 5200, 1000, 400, true);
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
    platform::PrinterObject printer;
    QString pdf = pdfForTests_;
    if (pdf.isEmpty() && platform::PrinterObject::defaultPrinterName().isEmpty()) {
        // Without a system printer the page goes into a PDF file of the user's choice.
        platform::FileRequest request;
        request.title = QStringLiteral("Print to PDF file");
        request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
        request.initialFolder = qs(appFolder_);
        request.overwritePrompt = true;
        const platform::FileAnswer answer = platform::dialogs().saveFile(request, this);
        if (answer.cancelled()) return false;
        pdf = answer.path;
        if (!pdf.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pdf += QStringLiteral(".pdf");
    }
    if (!pdf.isEmpty()) printer.setPdfOutput(pdf);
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
    const std::string name = sudoku::printoutFileName(engine_.CurrentPuzzle, now.hour(), now.minute(), now.second());
    std::vector<std::string> log;
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) log.push_back(eventLog_->Text(n).toStdString());
    const std::vector<std::string> lines = sudoku::printoutLines(engine_.grid(), engine_.CurrentPuzzle, withLog ? &log : nullptr);
    if (!platform::writeLines(platform::currentFolder() / name, lines)) return msg("Could not print to: " + name);
    msg("Printed to: " + name);
}
