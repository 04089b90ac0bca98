/*
 * Lays out the Diamonds puzzle as five-cell lines on a 9 by 9 grid, running between nine squares
 * that stand four cells apart. The map is built once, on first use, and shared read-only from then
 * on. Its entries and names run in parallel, so one slot number gives both the cells to fill and
 * the square and direction they start from; the look-ups and the solution text depend on that.
 */
#include "games/wordchain/diamonds/DiamondMap.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace diamonds {

// Stored row by row, so the index is row * 9 + column. Sixteen cells hold 0, and the other 65 hold
// 1 to 65 once each.
const std::array<int, 81> kMapCell{
    1,  18, 19, 20, 21, 22, 23, 24, 17, //
    25, 2,  0,  48, 60, 46, 0,  16, 38, //
    26, 0,  3,  0,  61, 0,  15, 0,  37, //
    27, 49, 0,  4,  62, 14, 0,  47, 36, //
    28, 54, 55, 56, 5,  57, 58, 59, 35, //
    29, 50, 0,  10, 63, 6,  0,  53, 34, //
    30, 0,  11, 0,  64, 0,  7,  0,  33, //
    31, 12, 0,  51, 65, 52, 0,  8,  32, //
    13, 45, 44, 43, 42, 41, 40, 39, 9,
};

int IsSquareCell(int n)
{
    // The zero padding and comma keep 5 from matching inside "15,". The result is a character
    // position counted from 1, not a square number, and 0 means not found.
    char key[32];
    std::snprintf(key, sizeof key, "%02d,", n);
    std::string cells = kSquareCells;
    std::size_t at = cells.find(key);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::pair<int, int> squarePosition(int square)
{
    // Squares are numbered from 1 along the rows: square 6 gives row 5 / 3 * 4 = 4 and column 5 %
    // 3 * 4 = 8.
    return {((square - 1) / 3) * 4, ((square - 1) % 3) * 4};
}

namespace {

DiamondMap build()
{
    DiamondMap m;
    m.layout.cellCount = 81;
    m.layout.wordLength = kWordLength;
    std::map<std::vector<int>, int> lines;
    for (int j = 1; j <= 9; ++j) {
        auto [r, c] = squarePosition(j);
        for (int d = 0; d < 8; ++d) {
            wordchain::LineSlot slot;
            bool inside = true;
            for (int k = 0; k < 5 && inside; ++k) {
                int rr = r + k * kRowStep[static_cast<std::size_t>(d)];
                int cc = c + k * kColStep[static_cast<std::size_t>(d)];
                if (rr < 0 || rr > 8 || cc < 0 || cc > 8)
                    inside = false;
                else
                    slot.cells.push_back(rr * 9 + cc);
            }
            if (!inside)
                continue;
            // A line read from its other end has the same cells in reverse, so the sorted copy
            // gives both readings one key, while slot.cells keeps the reading order.
            std::vector<int> key = slot.cells;
            std::sort(key.begin(), key.end());
            // A new key takes the next number from 0; a known key keeps the number it already has.
            auto it = lines.emplace(key, static_cast<int>(lines.size())).first;
            slot.line = it->second;
            m.layout.entries.push_back(slot);
            m.names.push_back({j, d});
        }
    }
    m.layout.lineCount = static_cast<int>(lines.size());
    return m;
}

} // namespace

const DiamondMap& diamondMap()
{
    static const DiamondMap map = build();
    return map;
}

int DiamondMap::slotOf(int square, int direction) const
{
    for (std::size_t s = 0; s < names.size(); ++s)
        if (names[s].square == square && names[s].direction == direction)
            return static_cast<int>(s);
    // No slot is stored for a direction that would leave the grid.
    return -1;
}

std::string DiamondMap::slotCellsText(int square, int direction) const
{
    int s = slotOf(square, direction);
    if (s < 0)
        return {};
    std::string text;
    char buf[32];
    // Cell 40 is written as "04,04,", and the last pair keeps its comma too.
    for (int cell : layout.entries[static_cast<std::size_t>(s)].cells) {
        std::snprintf(buf, sizeof buf, "%02d,%02d,", cell / 9, cell % 9);
        text += buf;
    }
    return text;
}

std::string solutionLine(const wordchain::Placement& p)
{
    // The slot must be a valid index into names; it is not checked here.
    const SlotName& n = diamondMap().names[static_cast<std::size_t>(p.slot)];
    return std::to_string(n.square) + "-" + std::to_string(n.square + kSquareStep[static_cast<std::size_t>(n.direction)]) +
           " " + p.word;
}

wordchain::LineSearchTexts searchTexts()
{
    return {"Enter 5-Letter Word", "Set Starting Word", "Word must be 5-Letter long", "Letters must be A-z", 50};
}

} // namespace diamonds
