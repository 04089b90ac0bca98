// The word search: random placement of up to thirty words in an n x n grid
// in eight directions (crossing only on equal letters), the records that say
// where each word lies, the puzzle file, and the printed and exported sheets.
// Std-only; draws come from the given generator.
#pragma once

#include "platform/files.h"

#include "platform/random.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huntlet {

inline constexpr int kMaxWords = 30;
inline constexpr int kMinRows = 5;
inline constexpr int kMaxRows = 18;

// Row and column steps of directions 1..8 (slot 0 unused).
struct Step { int row, col; };
inline constexpr Step kDirectionSteps[9] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// A word as read in a normalised direction: the letter of the grid at
// start + (j - 1) x steps is letter j of `word`. `reversed` words were placed
// from their other end.
struct WordRecord {
    std::string word;
    int startRow = -1, startCol = -1; // from 0; -1 = none
    int rowStep = 1, colStep = 0;
    bool reversed = false;
    std::string typed() const; // the word as typed
};

struct Layout {
    int rows = 0;                     // n
    std::vector<std::string> words;   // final order: ascending by character codes
    std::vector<WordRecord> records;  // one per word, same order
    std::vector<std::string> cells;   // n rows of n characters, '.' where no word lies
    std::vector<std::vector<int>> startMarks; // word number (from 1) starting at a cell, else -1
    char cell(int row, int col) const { return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
};

enum class PlaceResult { AllPlaced = -1, AttemptLimit = 1, InBoundsLimit = 2 };

// 1..n after mixing the clock into the generator.
int RandomTo(int n, platform::Random& rng);
std::string ReverseWord(std::string_view text);

// One placement of all words; on success `layout` holds it.
PlaceResult PlaceWords(const std::vector<std::string>& words, int rows, platform::Random& rng, Layout& layout);

// The puzzle file: a count line, then per puzzle a title, a counts line and
// its word lines.
struct Puzzle {
    std::string title;
    int rows = 13;
    std::vector<std::string> words;
};
struct PuzzleFileRead {
    std::vector<Puzzle> puzzles;
    bool missing = false; // no file yet: an empty list
    std::string error;    // a damaged file: why (names the line; printable text)
    bool ok() const { return error.empty(); }
};
inline constexpr const char* kPuzzleFileName = "Huntlet.puz";
PuzzleFileRead parsePuzzleLines(const std::vector<std::string>& lines);
PuzzleFileRead readPuzzleFile(const std::filesystem::path& path);
// The counts line: the word count in print form padded to 14, then the rows.
std::string countsLine(int words, int rows);
std::vector<std::string> puzzleFileLines(const std::vector<Puzzle>& puzzles);
// Rewrites the file atomically; false (the old file whole) on failure.
platform::WriteResult writePuzzleFile(const std::filesystem::path& path, const std::vector<Puzzle>& puzzles);
// The puzzle of a layout as the file keeps it: the typed words, records of
// words beginning with "." left out.
Puzzle puzzleOfLayout(const std::string& title, const Layout& layout);
// 0-based index of the first puzzle whose title equals `title` without regard
// to case, or -1.
int findTitleNoCase(const std::vector<Puzzle>& puzzles, std::string_view title);

// A sheet: lines of pieces at print columns (from 1), for paper or text.
struct Piece {
    int column = 1;
    std::string text;
    bool bold = false;
    int points = 0; // 0: the sheet's size
};
using SheetLine = std::vector<Piece>;
using Sheet = std::vector<SheetLine>;

// The printed puzzle and solution; the text export (HTPuzzle.txt).
Sheet printSheet(const Layout& layout, const std::string& title, platform::Random& rng);
Sheet exportSheet(const Layout& layout, const std::string& title, platform::Random& rng);
// Plain text lines: each piece at its column (the next line when the line
// already reaches past it).
std::vector<std::string> sheetText(const Sheet& sheet);

// A sheet on paper, where widths differ by font. Every piece stays on its own
// line. A one-letter piece (a grid cell) is centred on its column, so the grid
// prints square in any font; a longer text starts at its column, or one blank
// after the text before it when that runs past.
struct PlacedPiece {
    std::size_t line = 0;
    double x = 0;           // from the left edge, in the units of `width`
    const Piece* piece = nullptr;
};
// `width(piece)` measures a piece in its own font (bold, size); `unit` is one
// column's width (see columnUnit); `blank` a blank's width.
std::vector<PlacedPiece> placeSheet(const Sheet& sheet, double unit, double blank,
                                    const std::function<double(const Piece&)>& width);
// One column's width: a character of the font (`charWidth`), widened so that
// two columns, a grid cell and its gap, hold the widest bold capital with a
// quarter of it to spare. A fixed-pitch font keeps its own width.
double columnUnit(double charWidth, double widestCapital);

} // namespace huntlet
