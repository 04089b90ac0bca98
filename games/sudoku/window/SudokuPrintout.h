// Printing and export of the grid: the puzzle and its solution on the
// printer (with the event log if asked) or into a text file in the current
// folder, and the solved grid saved as TXT, CSV or XLS through the file
// button's save dialog. On the printer the grids go through the board's
// paint routine; the printer's PDF file stands in when no printer is
// installed or a test names one.
#pragma once

#include "platform/files.h"

#include <QString>

#include <string>

class FNDialog;
class SudokuLogPane;
class SudokuPuzzlePicker;
class SudokuSession;

class SudokuPrintout {
public:
    enum class Content { Puzzle, PuzzleAndLog };
    enum class Format { Text, Csv, Xls };

    SudokuPrintout(SudokuSession& session, const SudokuLogPane& log, const SudokuPuzzlePicker& puzzles)
        : session_(session), log_(log), puzzles_(puzzles)
    {
    }

    void print(Content content);
    void printToTextFile(Content content);
    void exportGrid(Format format, FNDialog& saveDialog);
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

private:
    class SheetPrinter;
    bool printOnPrinter(Content content, const std::string& first, const std::string& second);
    void printPuzzleSheet(SheetPrinter& c, const std::string& first, const std::string& second);
    void printPuzzleWithLog(SheetPrinter& c, const std::string& first, const std::string& second);
    platform::WriteResult writeWorksheet(const std::string& path);

    SudokuSession& session_;
    const SudokuLogPane& log_;
    const SudokuPuzzlePicker& puzzles_;
    QString pdfForTests_;
};
