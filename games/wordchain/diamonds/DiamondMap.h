// The diamond map: a 9 x 9 field of 65 cells (9 squares, 56 circles) with 40
// slots of five cells, each leaving a square in one of eight directions and
// ending on another square; the two slots of a line read it both ways, so a
// full map holds 20 words. Positions on the drawing are twips, the field
// turned by 45 degrees.
#pragma once

#include "games/wordchain/common/LineSearch.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace diamonds {

// Cell number of every position, row-major (0 = no cell).
extern const std::array<int, 81> kMapCell;
// SquareStep of directions 0..7.
inline constexpr std::array<int, 8> kSquareStep{-1, 1, -3, 3, -4, 4, -2, 2};
inline constexpr std::array<int, 8> kRowStep{0, 0, -1, 1, -1, 1, -1, 1};
inline constexpr std::array<int, 8> kColStep{-1, 1, 0, 0, -1, 1, 1, -1};
// The square cells as the window keeps them.
inline constexpr const char* kSquareCells = "01,05,09,17,13,28,42,21,35,";
inline constexpr int kCellRadius = 180;
inline constexpr int kWordLength = 5;
inline constexpr int kLines = 20;

// IsSquareCell: the 1-based place of n as two digits and "," in the square
// cells text, or 0.
int IsSquareCell(int n);

struct SlotName {
    int square; // 1..9
    int direction;
};

// The 40 slots in key order, the layout the search fills (cells are
// row * 9 + column), and the name of each slot.
struct DiamondMap {
    wordchain::LineLayout layout;
    std::vector<SlotName> names;
    // SlotCells(square, direction): "rr,cc," five times, or "" for no slot.
    std::string slotCellsText(int square, int direction) const;
    int slotOf(int square, int direction) const; // -1 when absent
};
const DiamondMap& diamondMap();

// Row and column of square 1..9.
std::pair<int, int> squarePosition(int square);
// CellX, CellY of the cell at (row, column), twips.
inline int cellX(int row, int column) { return 800 + 375 * (row + column); }
inline int cellY(int row, int column) { return 3700 + 375 * (row - column); }

// The solution line of a placement: "start-end WORD".
std::string solutionLine(const wordchain::Placement& p);

wordchain::LineSearchTexts searchTexts();

} // namespace diamonds
