// The sudoku window's TXT, CSV and XLS exports.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "controls/common/FNDialog.h"
#include "controls/common/OverwriteQuestion.h"
#include "games/sudoku/window/ExcelFile.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <filesystem>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

// ---- export --------------------------------------------------------------------------------

bool SudokuWindow::OverWrite(const std::string& path)
{
    return OverwriteQuestion(qs(path), this);
}

void SudokuWindow::exportGrid(int kind)
{
    if (busyNow()) return;
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int cell = 1; cell <= 81; ++cell)
        if (!g.hasValue(cell)) return msg("There is no solution to save");
    static constexpr const char* titles[] = {"Select a TXT file to save Puzzle", "Select a CSV file to save Puzzle",
                                             "Select an XLS file to save Puzzle"};
    static constexpr const char* types[] = {"*.txt", "*.csv", "*.xls"};
    static constexpr const char* names[] = {"Text Files", "CSV Files", "Excel Files"};
    gf1_->SetTitle(QString::fromLatin1(titles[kind]));
    gf1_->SetFileTypes(QString::fromLatin1(types[kind]));
    gf1_->SetFileTypesName(QString::fromLatin1(names[kind]));
    gf1_->SetDefaultDir(qs(appFolder_));
    const std::string path = gf1_->GetFileName(QStringLiteral("SAVE")).toStdString();
    if (path.empty() || !OverWrite(path)) return;
    bool ok = true;
    if (kind == 0) {
        ok = platform::writeLines(path, sudoku::exportTextLines(g));
    } else if (kind == 1) {
        ok = platform::writeLines(path, sudoku::exportCsvLines(g));
    } else {
        ExcelFile x;
        auto check = [&](std::int16_t status) { ok = ok && status == 0; };
        check(x.CreateFile(path));
        x.PrintGridLines(false);
        check(x.SetMargin(ExcelFile::xlsTopMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsLeftMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsRightMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsBottomMargin, 1.5));
        check(x.SetFont("Arial", 10, ExcelFile::xlsNoFormat));
        check(x.SetFont("Arial", 10, ExcelFile::xlsBold));
        check(x.SetColumnWidth(1, 10, 6));
        check(x.WriteValue(ExcelFile::xlsText, ExcelFile::xlsFont1, ExcelFile::xlsLeftAlign, 0, 1, 2, std::string("PUZZLE")));
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                const int cell = sudoku::getindex(r, c);
                if (g.given(cell))
                    check(x.WriteValue(ExcelFile::xlsInteger, ExcelFile::xlsFont0, ExcelFile::xlsCentreAlign, 0, r + 2,
                                       c + 1, static_cast<double>(g.value(cell))));
            }
        check(x.WriteValue(ExcelFile::xlsText, ExcelFile::xlsFont1, ExcelFile::xlsLeftAlign, 0, 13, 2, std::string("SOLUTION")));
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c)
                check(x.WriteValue(ExcelFile::xlsInteger, ExcelFile::xlsFont0, ExcelFile::xlsCentreAlign, 0, r + 14, c + 1,
                                   static_cast<double>(g.value(sudoku::getindex(r, c)))));
        check(x.CloseFile());
    }
    if (!ok) return msg("Puzzle and its solution could not be saved in file: " + path);
    msg("Puzzle and its solution saved in file: " + path);
}
