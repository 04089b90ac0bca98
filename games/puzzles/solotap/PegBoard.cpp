/*
 * Holds the board and plays the moves: a click first selects a peg that can jump, and a second
 * click on one of its landing cells carries the jump out. The possible jumps are not worked out at
 * the click but looked up in a table, which FindJumps rebuilds after each change of the pegs. Code
 * that alters the pegs must therefore call it, or clicks and the end of the game would go by the
 * old position.
 */
#include "games/puzzles/solotap/PegBoard.h"

#include <cstdio>

namespace solotap {

namespace {
// The two arrays are read in pairs by the same index, in the order that Jumps keeps: index 2 is
// (+1, -1).
constexpr std::array<int, 4> kDc = {+1, -1, +1, -1};
constexpr std::array<int, 4> kDr = {+1, -1, -1, +1};
} // namespace

void PegBoard::SetupBoard()
{
    selected_ = -1;
    removed_ = 0;
    for (int i = 0; i < kCells; ++i) {
        const int c = PieceColumn(i), r = PieceRow(i);
        pegs_[static_cast<std::size_t>(i)] = !(c >= 3 && c <= 6 && r >= 3 && r <= 6);
    }
    FindJumps();
}

void PegBoard::setPegs(const std::array<bool, kCells>& pegs, int removed)
{
    pegs_ = pegs;
    selected_ = -1;
    removed_ = removed;
    FindJumps();
}

int PegBoard::PegAt(int column, int row) const
{
    if (column < 1 || column > 8 || row < 1 || row > 8)
        return kOffBoard;
    const int i = PieceIndex(column, row);
    return peg(i) ? i : kEmpty;
}

void PegBoard::FindJumps()
{
    movable_ = 0;
    for (int i = 0; i < kCells; ++i) {
        Jumps& j = jumps_[static_cast<std::size_t>(i)];
        j = Jumps{};
        if (!peg(i))
            continue;
        const int c = PieceColumn(i), r = PieceRow(i);
        for (std::size_t s = 0; s < 4; ++s) {
            const int over = PegAt(c + kDc[s], r + kDr[s]);
            // PegAt answers off the board with a negative value that is not kEmpty, so no bounds
            // check is needed here. At the start peg 0 has target 18 and over 9 at index 0.
            if (PegAt(c + 2 * kDc[s], r + 2 * kDr[s]) == kEmpty && over >= 0) {
                j.target[s] = PieceIndex(c + 2 * kDc[s], r + 2 * kDr[s]);
                j.over[s] = over;
            }
        }
        if (j.any())
            ++movable_;
    }
}

std::string PegBoard::JumpList(int i) const
{
    const Jumps& j = jumps(i);
    std::string text;
    auto field = [&text](int cell) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%3d", cell);
        text += cell >= 0 ? std::string(buf) : std::string(3, ' ');
    };
    for (int t : j.target)
        field(t);
    for (int o : j.over)
        field(o);
    return text;
}

Step PegBoard::click(int i)
{
    if (i < 0 || i >= kCells)
        return Step::Nothing;
    if (peg(i)) {
        if (!jumps(i).any())
            return Step::Nothing;
        // Another peg that can jump replaces the selection; one that cannot leaves it alone.
        selected_ = i;
        return Step::Selected;
    }
    if (selected_ < 0)
        return Step::Nothing;
    // A reference into the table, so it must be used up before FindJumps rewrites it below.
    const Jumps& j = jumps(selected_);
    for (std::size_t s = 0; s < 4; ++s) {
        if (j.target[s] != i)
            continue;
        pegs_[static_cast<std::size_t>(j.over[s])] = false;
        ++removed_;
        pegs_[static_cast<std::size_t>(selected_)] = false;
        pegs_[static_cast<std::size_t>(i)] = true;
        selected_ = -1;
        FindJumps();
        return Step::Jumped;
    }
    return Step::Nothing;
}

int PegBoard::pegCount() const
{
    int n = 0;
    for (bool p : pegs_)
        n += p ? 1 : 0;
    return n;
}

} // namespace solotap
