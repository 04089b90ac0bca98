// Linkweave's mesh: 35 lines of seven cells on a 19 x 19 field (24 lattice
// lines between the 16 nodes, 9 middle lines, 2 diagonals through every
// third cell), each read both ways: 70 slots named by start cell and
// direction code. Cells are numbered (row - 1) * 19 + (column - 1).
#pragma once

#include "games/wordchain/common/LineSearch.h"

#include <string>
#include <vector>

namespace linkweave {

enum Direction { LEFT = 0, TOP = 1, RIGHT = 2, DOWN = 3 };
inline constexpr int kWordLength = 7;
inline constexpr int kLines = 35;

struct SlotName {
    int row;    // 1..19
    int column; // 1..19
    int direction;
};

struct Mesh {
    wordchain::LineLayout layout; // slots in key order (row, column, direction)
    std::vector<SlotName> names;
    // SlotCells(row, column, direction): 42 characters or "".
    std::string slotCellsText(int row, int column, int direction) const;
    int slotOf(int row, int column, int direction) const; // -1 when absent
};
const Mesh& mesh();

inline int cellNumber(int row, int column) { return (row - 1) * 19 + (column - 1); }
// "rr,cc - rr,cc": the labels (Int(r / 3) + 1 etc.) of a slot's end cells.
std::string SlotLabel(int row, int column, int direction);
// Solution line: the slot label, " = " and the word.
std::string solutionLine(const wordchain::Placement& p);
bool isNode(int row, int column);

// Drawing geometry in twips: a cell's top-left corner.
inline int cellLeft(int column) { return 300 + (column - 1) * 350; }
inline int cellTop(int row) { return 300 + (row - 1) * 350; }

wordchain::LineSearchTexts searchTexts();

} // namespace linkweave
