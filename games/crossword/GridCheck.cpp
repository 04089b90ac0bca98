#include "games/crossword/GridCheck.h"


#include <algorithm>
#include <utility>

namespace crossword {

namespace {

// Whether a number's text ("ccc," in at least three digits) sorts before
// another's. The comma ends each number, so comparing number by number
// orders two groups as their whole texts would.
bool textBefore(int a, int b) { return zeroPadded(a, 3) < zeroPadded(b, 3); }

} // namespace

std::vector<Cell> CellGroup::cells() const
{
    std::vector<Cell> out;
    out.reserve(codes.size());
    for (int code : codes)
        out.push_back({code / width, code % width});
    return out;
}

std::string CellGroup::text() const
{
    std::string s = zeroPadded(borderCells, 3) + ',';
    for (int code : codes)
        s += zeroPadded(code, 3) + ',';
    return s;
}

bool CellGroup::operator<(const CellGroup& o) const
{
    if (borderCells != o.borderCells)
        return textBefore(borderCells, o.borderCells);
    return std::lexicographical_compare(codes.begin(), codes.end(), o.codes.begin(), o.codes.end(), textBefore);
}

GridCheck::GridCheck(const PuzzleGrid& grid) : GridCheck(grid, own_) {}

GridCheck::GridCheck(const PuzzleGrid& grid, Room& room)
    : grid_(grid), n_(grid.size()), width_(grid.size() + 2), room_(room)
{
    room_.chainAt.assign(static_cast<std::size_t>(width_ * width_), Span{});
}

std::span<const int> GridCheck::chainAt(int code) const
{
    const Span& at = room_.chainAt[static_cast<std::size_t>(code)];
    return {room_.members.data() + at.first, static_cast<std::size_t>(at.size)};
}

bool GridCheck::groupCells(const Progress& progress)
{
    const int n = n_, w = width_;
    // The check's own copy: letters count as open cells, the margin as
    // neither, and a cell once grouped joins the margin. Every neighbour of
    // a grid cell lies in the copy.
    std::vector<char>& check = room_.cells;
    check.assign(static_cast<std::size_t>(w * w), '\0');
    for (int r = 1; r <= n; ++r) {
        const std::string_view row = grid_.row(r);
        for (int c = 1; c <= n; ++c)
            check[static_cast<std::size_t>(r * w + c)] = row[static_cast<std::size_t>(c - 1)] == kBlackMark ? '.' : ' ';
    }
    // Every chain grows at the end of one list of members.
    std::vector<int>& members = room_.members;
    members.assign(static_cast<std::size_t>(n * n), 0);
    std::size_t count = 0;
    const int around[8] = {-1, 1, w, -w, w + 1, w - 1, -w - 1, -w + 1};

    for (const char marker : {'.', ' '}) {
        const char* caption = marker == '.' ? "Examine black Chains" : "Look for isolated squares";
        progress.show(0, caption);
        int done = 0;
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) {
                if (++done % 64 == 0) {
                    progress.show(done, caption);
                    if (progress.stopRequested())
                        return false;
                }
                const int code = r * w + c;
                if (check[static_cast<std::size_t>(code)] != marker)
                    continue;
                const std::size_t first = count;
                members[count++] = code;
                check[static_cast<std::size_t>(code)] = '\0';
                // The eight neighbours in the order of `around`, written out:
                // the check visits every cell's, and a loop over them cost
                // as much again.
                const auto visit = [&](int next) {
                    if (check[static_cast<std::size_t>(next)] != marker)
                        return;
                    check[static_cast<std::size_t>(next)] = '\0';
                    members[count++] = next;
                };
                for (std::size_t i = first; i < count; ++i) {
                    const int m = members[i];
                    visit(m + around[0]);
                    visit(m + around[1]);
                    visit(m + around[2]);
                    visit(m + around[3]);
                    visit(m + around[4]);
                    visit(m + around[5]);
                    visit(m + around[6]);
                    visit(m + around[7]);
                }
                room_.chainAt[static_cast<std::size_t>(code)] = {static_cast<int>(first), static_cast<int>(count - first)};
            }
    }
    return true;
}

void GridCheck::findProblems(std::vector<CellGroup>& chains, std::vector<CellGroup>& regions) const
{
    const int n = n_, w = width_;
    auto rowOf = [&](int code) { return code / w; };
    auto colOf = [&](int code) { return code % w; };
    auto onOneEdge = [&](std::span<const int> chain) {
        if (chain.empty())
            return true;
        auto all = [&](auto pred) { return std::all_of(chain.begin(), chain.end(), pred); };
        return all([&](int k) { return rowOf(k) == 1; }) || all([&](int k) { return rowOf(k) == n; }) ||
               all([&](int k) { return colOf(k) == 1; }) || all([&](int k) { return colOf(k) == n; });
    };
    auto isBorder = [&](int code) {
        const int r = rowOf(code), c = colOf(code);
        return r == 1 || r == n || c == 1 || c == n;
    };
    // The open cells of the border: its top and bottom rows, and the ends
    // of the rows between.
    int openBorder = 0;
    for (int r = 1; r <= n; ++r) {
        const std::string_view row = grid_.row(r);
        if (r == 1 || r == n) {
            openBorder += static_cast<int>(row.size()) - static_cast<int>(std::count(row.begin(), row.end(), kBlackMark));
        } else {
            openBorder += (row.front() != kBlackMark ? 1 : 0) + (row.back() != kBlackMark ? 1 : 0);
        }
    }

    chains.clear();
    regions.clear();
    std::vector<int> edge;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const std::span<const int> chain = chainAt(r * w + c);
            if (chain.empty())
                continue;
            const bool black = grid_.cell(r, c) == kBlackMark;
            if (black && (onOneEdge(chain) || chain.size() <= 2))
                continue;
            edge.clear();
            for (int k : chain)
                if (isBorder(k))
                    edge.push_back(k);
            const int h = static_cast<int>(edge.size());
            if (black && h >= 2 && !onOneEdge(edge))
                chains.push_back({h, w, {chain.begin(), chain.end()}});
            else if (!black && h < openBorder)
                regions.push_back({h, w, {chain.begin(), chain.end()}});
        }
    std::sort(chains.begin(), chains.end());
    std::sort(regions.begin(), regions.end());
}

std::vector<Cell> GridCheck::cellsOutsideClues() const
{
    // Per cell of the grid: 1 in an across slot, 2 in a down slot.
    std::vector<char>& in = room_.inClue;
    in.assign(57 * 57, 0);
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c)
            for (int d = 0; d < 2; ++d)
                for (const Cell& x : grid_.slotCells(r, c, d))
                    if (x.row >= 1 && x.row <= n_ && x.col >= 1 && x.col <= n_)
                        in[static_cast<std::size_t>(PuzzleGrid::index(x.row, x.col))] |= d == 1 ? 1 : 2;
    std::vector<Cell> outside;
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c)
            if (grid_.cell(r, c) != kBlackMark && in[static_cast<std::size_t>(PuzzleGrid::index(r, c))] != 3)
                outside.push_back({r, c});
    return outside;
}

} // namespace crossword
