/*
 * Builds the table of seven-cell slots of the 19 x 19 mesh and turns slots into text. build()
 * collects cells by row, column and direction, then numbers the slots in key order and gives both
 * readings of a line one line number. mesh() keeps the single result, which the lookups and labels
 * read. A slot number indexes layout.entries and names alike, so the two must stay in step.
 */
#include "games/wordchain/linkweave/Mesh.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace linkweave {

namespace {

// Cells are stored outright because a diagonal slot does not follow the step its direction stands
// for.
struct Fixed {
    int row, column, direction;
    std::array<std::array<int, 2>, 7> cells;
};

std::array<std::array<int, 2>, 7> straight(int r, int c, int dr, int dc)
{
    std::array<std::array<int, 2>, 7> out{};
    for (int k = 0; k < 7; ++k)
        out[static_cast<std::size_t>(k)] = {r + k * dr, c + k * dc};
    return out;
}

// The middle lines (both ways) and the four diagonal slots.
std::vector<Fixed> fixedSlots()
{
    std::vector<Fixed> f;
    // Adds a line and its reverse, which starts six steps on: (4, 1) going right is paired with
    // (4, 7) going left.
    auto both = [&](int r, int c, int dr, int dc, int dir, int back) {
        f.push_back({r, c, dir, straight(r, c, dr, dc)});
        f.push_back({r + 6 * dr, c + 6 * dc, back, straight(r + 6 * dr, c + 6 * dc, -dr, -dc)});
    };
    both(4, 1, 0, 1, RIGHT, LEFT);
    both(4, 13, 0, 1, RIGHT, LEFT);
    both(10, 7, 0, 1, RIGHT, LEFT);
    both(16, 1, 0, 1, RIGHT, LEFT);
    both(16, 13, 0, 1, RIGHT, LEFT);
    both(7, 4, 1, 0, DOWN, TOP);
    both(1, 10, 1, 0, DOWN, TOP);
    both(13, 10, 1, 0, DOWN, TOP);
    both(7, 16, 1, 0, DOWN, TOP);
    // Steps of 3 span the field, as 1 + 6 * 3 = 19. Each corner uses a direction in which a
    // straight slot would leave the field, so no real slot loses its key.
    f.push_back({1, 1, LEFT, straight(1, 1, 3, 3)});
    f.push_back({19, 19, RIGHT, straight(19, 19, -3, -3)});
    f.push_back({19, 1, LEFT, straight(19, 1, -3, 3)});
    f.push_back({1, 19, RIGHT, straight(1, 19, 3, -3)});
    return f;
}

Mesh build()
{
    // SlotCells by (row, column, direction); empty = no slot.
    std::map<std::array<int, 3>, std::vector<int>> table;
    const int nodes[4] = {1, 7, 13, 19};
    // The index d becomes the direction in the key, so the order left, up, right, down must match
    // the values of LEFT, TOP, RIGHT and DOWN.
    const int dr[4] = {0, -1, 0, 1}, dc[4] = {-1, 0, 1, 0};
    for (int r : nodes)
        for (int c : nodes)
            for (int d = 0; d < 4; ++d) {
                std::vector<int> cells{cellNumber(r, c)};
                for (int k = 1; k <= 6; ++k) {
                    int rr = r + k * dr[d], cc = c + k * dc[d];
                    // From a node, six steps lie either wholly inside or wholly outside, so a slot
                    // gets 7 cells or just its start, and the short ones are dropped later.
                    if (rr >= 1 && rr <= 19 && cc >= 1 && cc <= 19)
                        cells.push_back(cellNumber(rr, cc));
                }
                table[{r, c, d}] = cells;
            }
    // Must follow the node loop: the corner diagonals replace one-cell entries under the same
    // keys.
    for (const Fixed& f : fixedSlots()) {
        std::vector<int> cells;
        for (auto [r, c] : f.cells)
            cells.push_back(cellNumber(r, c));
        table[{f.row, f.column, f.direction}] = cells;
    }
    Mesh m;
    m.layout.cellCount = 19 * 19;
    m.layout.wordLength = kWordLength;
    std::map<std::vector<int>, int> lines;
    for (const auto& [key, cells] : table) { // key order: row, column, direction
        if (cells.size() < 7)
            continue;
        std::vector<int> sorted = cells;
        std::sort(sorted.begin(), sorted.end());
        // The sorted cells identify a line whichever way it is read. emplace keeps an existing
        // number, and the size taken before insertion gives a new line the next one.
        int line = lines.emplace(sorted, static_cast<int>(lines.size())).first->second;
        m.layout.entries.push_back({cells, line});
        m.names.push_back({key[0], key[1], key[2]});
    }
    // 24 lines between nodes, 9 middle lines and 2 diagonals make 35, read both ways by 70 slots.
    m.layout.lineCount = static_cast<int>(lines.size());
    return m;
}

} // namespace

const Mesh& mesh()
{
    // Built on the first call and kept until the program ends, so pointers to its layout stay
    // valid.
    static const Mesh m = build();
    return m;
}

int Mesh::slotOf(int row, int column, int direction) const
{
    for (std::size_t s = 0; s < names.size(); ++s)
        if (names[s].row == row && names[s].column == column && names[s].direction == direction)
            return static_cast<int>(s);
    return -1;
}

std::string Mesh::slotCellsText(int row, int column, int direction) const
{
    int s = slotOf(row, column, direction);
    if (s < 0)
        return {};
    std::string text;
    char buf[32];
    for (int cell : layout.entries[static_cast<std::size_t>(s)].cells) {
        // Cells count from 0 but the text from 1: cell 20 becomes "02,02,".
        std::snprintf(buf, sizeof buf, "%02d,%02d,", cell / 19 + 1, cell % 19 + 1);
        text += buf;
    }
    return text;
}

bool isNode(int row, int column)
{
    auto node = [](int v) { return v == 1 || v == 7 || v == 13 || v == 19; };
    return node(row) && node(column);
}

std::string SlotLabel(int row, int column, int direction)
{
    const Mesh& m = mesh();
    int s = m.slotOf(row, column, direction);
    if (s < 0)
        return {};
    int last = m.layout.entries[static_cast<std::size_t>(s)].cells.back();
    auto label = [](int r, int c) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d,%02d", r / 3 + 1, c / 3 + 1);
        return std::string(buf);
    };
    // The slot from (4, 1) to the right ends at (4, 7), which gives "02,01 - 02,03". A slot that
    // does not exist has returned an empty label above.
    return label(row, column) + " - " + label(last / 19 + 1, last % 19 + 1);
}

std::string solutionLine(const wordchain::Placement& p)
{
    const SlotName& n = mesh().names[static_cast<std::size_t>(p.slot)];
    return SlotLabel(n.row, n.column, n.direction) + " = " + p.word;
}

wordchain::LineSearchTexts searchTexts()
{
    return {"Enter 7-Letter Word", "Set Starting Word", "Word must be 7-Letter long", "Letters must be A-Z", 35};
}

} // namespace linkweave
