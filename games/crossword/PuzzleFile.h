// The puzzle file (.gdp): line 1 the title, then one line per grid row of N
// characters: "#" a black square, "." an empty open cell, anything else the
// letter in the cell. N is the length of line 2. Lines are Windows-1252 with
// CR LF ends when written; any line end is read.
//
// The reader checks the whole file before anything changes: an odd size of
// 5..51 and N rows. A row shorter than N is padded with empty cells; lines
// after row N are ignored. Rows come back in grid cells (" " empty, "." black).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace crossword {

class Engine;

struct PuzzleRead {
    enum class Fault { None, EvenSize, Damaged } fault = Fault::None;
    std::string title;              // UTF-8
    std::vector<std::string> rows;  // N rows of N cells
    bool ok() const { return fault == Fault::None; }
};

PuzzleRead parsePuzzle(std::string_view bytes);

// The file's bytes for a title and rows of grid cells; a cell never set is
// written as an empty open cell.
std::string puzzleBytes(const std::string& title, const std::vector<std::string>& rows);
// The rows of the engine's grid.
std::vector<std::string> gridRows(const Engine& engine);

} // namespace crossword
