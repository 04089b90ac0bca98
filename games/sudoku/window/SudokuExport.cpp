/*
 * Saves a finished sudoku as text, CSV or an Excel sheet and tells the user how it went.
 * exportGrid() checks that the grid is full, asks for a path and about overwriting, then hands
 * over to a line writer or to writeWorksheet(). Both routes yield a platform::WriteResult, so the
 * outcome is reported in one place. writeWorksheet() relies on the earlier full-grid check, since
 * it writes the value of all 81 cells as the solution.
 */
#include "games/sudoku/window/SudokuPrintout.h"

#include "controls/common/FNDialog.h"
#include "controls/common/OverwriteQuestion.h"
#include "games/sudoku/window/XlsWorksheet.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QWidget>

#include <filesystem>

using namespace sudokuwin;

void SudokuPrintout::exportGrid(Format format, FNDialog& saveDialog)
{
    if (session_.busyNow()) return;
    const sudoku::SudokuGrid& g = session_.engine().grid();
    for (int cell = 1; cell <= 81; ++cell)
        if (!g.hasValue(cell)) return session_.tell("There is no solution to save");
    // The format's number picks the entry in the three tables below, so their order must match
    // that of Format.
    const auto kind = static_cast<std::size_t>(format);
    static constexpr const char* titles[] = {"Select a TXT file to save Puzzle", "Select a CSV file to save Puzzle",
                                             "Select an XLS file to save Puzzle"};
    static constexpr const char* types[] = {"*.txt", "*.csv", "*.xls"};
    static constexpr const char* names[] = {"Text Files", "CSV Files", "Excel Files"};
    saveDialog.SetTitle(QString::fromLatin1(titles[kind]));
    saveDialog.SetFileTypes(QString::fromLatin1(types[kind]));
    saveDialog.SetFileTypesName(QString::fromLatin1(names[kind]));
    saveDialog.SetDefaultDir(qs(session_.appFolder()));
    const std::string path = saveDialog.GetFileName(QStringLiteral("SAVE")).toStdString();
    // An empty path ends the export without a message, and the overwrite question is then not
    // asked.
    if (path.empty() || !OverwriteQuestion(qs(path), &session_.window())) return;
    platform::WriteResult written;
    switch (format) {
    case Format::Text: written = platform::writeLines(path, sudoku::exportTextLines(g)); break;
    case Format::Csv: written = platform::writeLines(path, sudoku::exportCsvLines(g)); break;
    case Format::Xls: written = writeWorksheet(path); break;
    }
    if (!written)
        return session_.tell("Puzzle and its solution could not be saved in file: " + path + " (" + written.reason() + ")");
    session_.tell("Puzzle and its solution saved in file: " + path);
}

platform::WriteResult SudokuPrintout::writeWorksheet(const std::string& path)
{
    const sudoku::SudokuGrid& g = session_.engine().grid();
    bool ok = true;
    XlsWorksheet x;
    // A status of 0 is success. One failure keeps ok false for good, but the later calls still
    // run, so CloseFile() is reached in that case too.
    auto check = [&](std::int16_t status) { ok = ok && status == 0; };
    check(x.CreateFile(path));
    x.PrintGridLines(false);
    check(x.SetMargin(XlsWorksheet::xlsTopMargin, 1.5));
    check(x.SetMargin(XlsWorksheet::xlsLeftMargin, 1.5));
    check(x.SetMargin(XlsWorksheet::xlsRightMargin, 1.5));
    check(x.SetMargin(XlsWorksheet::xlsBottomMargin, 1.5));
    check(x.SetFont("Arial", 10, XlsWorksheet::xlsNoFormat));
    check(x.SetFont("Arial", 10, XlsWorksheet::xlsBold));
    check(x.SetColumnWidth(1, 10, 6));
    check(x.WriteValue(XlsWorksheet::xlsText, XlsWorksheet::xlsFont1, XlsWorksheet::xlsLeftAlign, 0, 1, 2, std::string("PUZZLE")));
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            // Puzzle digits go to sheet rows 3 to 11 and columns 2 to 10: grid row 1, column 1
            // lands in row 3, column 2. Cells that are not givens stay empty.
            const int cell = sudoku::cellOf(r, c);
            if (g.given(cell))
                check(x.WriteValue(XlsWorksheet::xlsInteger, XlsWorksheet::xlsFont0, XlsWorksheet::xlsCentreAlign, 0, r + 2,
                                   c + 1, static_cast<double>(g.value(cell))));
        }
    check(x.WriteValue(XlsWorksheet::xlsText, XlsWorksheet::xlsFont1, XlsWorksheet::xlsLeftAlign, 0, 13, 2, std::string("SOLUTION")));
    // The solution block uses rows 15 to 23, below its title in row 13.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            check(x.WriteValue(XlsWorksheet::xlsInteger, XlsWorksheet::xlsFont0, XlsWorksheet::xlsCentreAlign, 0, r + 14, c + 1,
                               static_cast<double>(g.value(sudoku::cellOf(r, c)))));
    check(x.CloseFile());
    if (ok)
        return {};
    // A failed write gives its reason; a record the sheet refused, none.
    return x.lastWrite() ? platform::WriteResult{platform::WriteError::Failed} : x.lastWrite();
}
