// The sudoku window's texts and files that need no window: the settings file,
// colour scheme files, the TXT and CSV exports, the text printout, the two
// puzzle entry dialogs' checks, the explanation wording and the hint lines.
// Std-only, so they are tested without a window.
#pragma once

#include "games/sudoku/engine/SudokuGrid.h"
#include "platform/colour.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// "Quadrix.cfg": retry limit, rule order, scheme file name, puzzle file name.
struct SudokuSettings {
    int RetryLimit = 250;
    std::string RuleOrder = "23456";
    std::string SchemeFileName;
    std::string PuzzleFileName = "Puzzles.sud";
};
// Reads the four lines into `s`; false when a line is missing or the first is
// not a number. Values read before the failure stay in `s`. `problem`, when
// given, receives what is wrong with a retry limit beyond the int range
// ("line 1: ... is out of range ..."); it is left empty otherwise.
bool readSettings(std::string_view bytes, SudokuSettings& s, std::string* problem = nullptr);
std::vector<std::string> settingsLines(const SudokuSettings& s);

// A colour scheme file: 13 lines of red;green;blue. Fills table entries 0 to
// 12 in order; false (entries read so far kept) when a line is missing, has
// fewer than three fields or holds a component beyond the 16-bit range.
// Components above 255 count as 255, below 0 as 0, fractions round half-even.
// `problem`, when given, receives where and why a component is out of range.
bool readScheme(std::string_view bytes, std::array<platform::Colour, 14>& table, std::string* problem = nullptr);

// The exports of a completely filled grid.
std::vector<std::string> exportTextLines(const SudokuGrid& grid);
std::vector<std::string> exportCsvLines(const SudokuGrid& grid);

// The text printout: puzzle, optional event log (stored lines with their
// colour prefix), solution and footer. `puzzle` names the puzzle: its number
// in the puzzle file ("3"), or "NEW" for a generated one.
std::vector<std::string> printoutLines(const SudokuGrid& grid, const std::string& puzzle,
                                       const std::vector<std::string>* log);
// "P#3@14-05-22.txt" for puzzle 3 at 14:05:22.
std::string printoutFileName(const std::string& puzzle, int hour, int minute, int second);

// Titles of the two printed grids for the puzzle number text `t`.
std::pair<std::string, std::string> printTitles(const SudokuGrid& grid, const std::string& t);

// The "New Puzzle" dialog's check: 81 cells ("1"-"9" or 0), or the message.
struct PuzzleEntry {
    std::array<int, 82> cells{};
    std::string error;
};
PuzzleEntry parsePuzzleEntry(std::string_view text);
// The "Blanks" dialog's check: the one-line pattern, and the message when
// refused (the pattern is still what the box then shows, when it got that far).
struct BlanksEntry {
    std::string pattern;
    std::string error;
    bool replaced = false; // the box's text becomes `pattern`
};
BlanksEntry parseBlanksEntry(std::string_view text);
// The text the Edit command gives the "New Puzzle" dialog.
std::string editText(const SudokuGrid& grid);

// Explanations.
std::string Num2Txt(std::string_view digits);
std::string candidateListText(std::string_view caption);
std::string explanationText(int row, int col, int box, std::string_view caption, std::string_view rowDigits,
                            std::string_view colDigits, std::string_view boxDigits);

// Manual solving panels.
std::string DigitsPresent(std::string_view text);
std::string columnChoicesText(std::string_view digits);
std::string movesEntry(int cell, int digit);

// Hints.
std::string hintValueLine(int row, int col, int cell, int digit);

// Whole part of (fraction x count) + 1, within 1 to count: every puzzle alike.
int randomPuzzleNumber(double fraction, int count);

// Rule order answer: false when a character is not a digit 2 to 6.
bool ruleOrderValid(std::string_view answer);

} // namespace sudoku
