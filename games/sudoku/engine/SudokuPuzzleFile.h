// The ".sud" puzzle file (SudokuPuzzleFile): any number of puzzles, each a
// header line starting with "#" followed by nine rows of nine characters.
// Puzzle N follows the N-th header line; "1" to "9" is a given cell and any
// other character, or a position past the end of a short row, is blank.
// Lines may end in CR LF, LF or CR; positions count bytes.
#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct SudokuPuzzleFile {
    enum class Status { Ok, NoPuzzles, NotFound, ReadError };
    struct Read {
        Status status = Status::ReadError;
        int count = 0;     // header lines in the file
        std::string cells; // Ok: 81 characters, "1"-"9" or "0" for a blank
    };

    static constexpr int kMaxPuzzles = 32767;

    // The file's lines as raw bytes, split at CR LF, LF or CR.
    static std::vector<std::string_view> lines(std::string_view bytes);
    static int countHeaders(std::string_view bytes);
    // Puzzle `number` (1 to count; -1 the last). A number that no header
    // reaches (0, too big, a fraction) gives NotFound; fewer than nine lines
    // after the header or more than kMaxPuzzles headers give ReadError.
    static Read read(std::string_view bytes, double number);
    // The nine lines the appender writes for an 81-character puzzle text,
    // after an empty line when the file is not empty, under "#" and `number`.
    static std::vector<std::string> appendedLines(const std::string& puzzle, int number, bool fileHasContent);
    // Appends `puzzle` (81 characters) to the file at `path` (its name
    // matched without regard to case), rewriting it through a temporary
    // file; `number` receives its number. Why not, when it could not be written.
    static platform::WriteResult append(const std::string& path, const std::string& puzzle, int& number);
    // What append writes: `bytes` (the file as it was) with `puzzle` added;
    // gives its number.
    static int appendTo(std::string& bytes, const std::string& puzzle);
};

} // namespace sudoku
