#include "games/crossword/GridCheck.h"


#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace crossword {

namespace {

// Whether a number's text ("ccc," in at least three digits) sorts before
// another's. The comma ends each number, so comparing number by number
// orders two groups as their whole texts would.
bool textBefore(int a, int b) { return zeroPadded(a, 3) < zeroPadded(b, 3); }

// The grouping shows its progress, and asks whether to stop, every this many
// cells of each phase.
constexpr int kProgressStep = 64;
constexpr const char* kBlackCaption = "Examine black Chains";
constexpr const char* kOpenCaption = "Look for isolated squares";

// The grid's cells reach row and column 54: a row of them with its margin
// fits a word.
constexpr int kMaxSide = 54;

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
    // No chains yet: every span empty, cleared as bytes (a Span is two ints)
    // rather than one by one.
    room_.chainAt.resize(static_cast<std::size_t>(width_ * width_));
    std::memset(static_cast<void*>(room_.chainAt.data()), 0, room_.chainAt.size() * sizeof(Span));
}

bool GridCheck::groupCells(const Progress& progress)
{
    const int n = n_, w = width_;
    // Per phase, a word per row 0..N+1 with a bit per column 0..N+1: the
    // cells of the phase's kind (black, then open: letters count as open)
    // not yet grouped. The margin's bits stay clear, and a cell leaves its
    // word once grouped. The words are read and cleared three rows of three
    // cells at a time: under the sanitizers every look at a cell in memory
    // costs several tests, a look at a bit of a word none.
    std::uint64_t blackLeft[kMaxSide + 2] = {}, openLeft[kMaxSide + 2] = {};
    const std::uint64_t inGrid = ((std::uint64_t{1} << n) - 1) << 1;
    for (int r = 1; r <= n; ++r) {
        const std::string_view row = grid_.row(r);
        std::uint64_t black = 0;
        for (const char* at = row.data(), *end = at + n;
             (at = static_cast<const char*>(std::memchr(at, kBlackMark, static_cast<std::size_t>(end - at)))) != nullptr; ++at)
            black |= std::uint64_t{2} << (at - row.data());
        blackLeft[r] = black;
        openLeft[r] = ~black & inGrid;
    }
    // Every chain grows at the end of one list of members, each written
    // before it is read; beside each its row and column, for the words.
    if (room_.members.size() < static_cast<std::size_t>(n * n))
        room_.members.resize(static_cast<std::size_t>(n * n));
    if (room_.queue.size() < static_cast<std::size_t>(n * n))
        room_.queue.resize(static_cast<std::size_t>(n * n));
    int* const members = room_.members.data();
    int* const queue = room_.queue.data();
    Span* const chainAt = room_.chainAt.data();
    room_.seeds.clear();
    int count = 0;
    // The eight neighbours in the order they join, as row * 64 + column steps.
    constexpr int kSteps[8] = {-1, 1, 64, -64, 65, 63, -65, -63};

    for (std::uint64_t* const left : {blackLeft, openLeft}) {
        const char* caption = left == blackLeft ? kBlackCaption : kOpenCaption;
        progress.show(0, caption);
        // The cells are taken in reading order, the progress shown (and a
        // stop asked for) as every kProgressStep-th of them is reached: the
        // next cell still to group is looked for, and the steps up to it
        // shown before it is grouped.
        int shown = kProgressStep;
        const auto reach = [&](int done) {
            for (; shown <= done; shown += kProgressStep) {
                progress.show(shown, caption);
                if (progress.stopRequested())
                    return false;
            }
            return true;
        };
        for (int r = 1; r <= n; ++r)
            for (std::uint64_t ahead = left[r]; ahead != 0; ahead = left[r] & ~((std::uint64_t{2} << std::countr_zero(ahead)) - 1)) {
                const int c = std::countr_zero(ahead);
                if (!reach((r - 1) * n + c))
                    return false;
                const int first = count;
                queue[count] = r * 64 + c;
                members[count++] = r * w + c;
                left[r] &= ~(std::uint64_t{1} << c);
                for (int i = first; i < count; ++i) {
                    const int at = queue[i], mr = at / 64, mc = at % 64;
                    // Columns mc - 1, mc and mc + 1 of the rows above, at and below.
                    const std::uint64_t above = left[mr - 1] >> (mc - 1), here = left[mr] >> (mc - 1),
                                        below = left[mr + 1] >> (mc - 1);
                    // The neighbours still to group, bit k for kSteps[k]: all join.
                    unsigned joining = static_cast<unsigned>((here & 1) | (here >> 2 & 1) << 1 | (below >> 1 & 1) << 2 |
                                                             (above >> 1 & 1) << 3 | (below >> 2 & 1) << 4 |
                                                             (below & 1) << 5 | (above & 1) << 6 | (above >> 2 & 1) << 7);
                    if (joining == 0)
                        continue;
                    const std::uint64_t keep = ~(std::uint64_t{7} << (mc - 1));
                    left[mr - 1] &= keep;
                    left[mr] &= keep;
                    left[mr + 1] &= keep;
                    for (; joining != 0; joining &= joining - 1) {
                        const int next = at + kSteps[std::countr_zero(joining)];
                        queue[count] = next;
                        members[count++] = next / 64 * w + next % 64;
                    }
                }
                chainAt[r * w + c] = {first, count - first};
                room_.seeds.push_back(r * w + c);
            }
        if (!reach(n * n))
            return false;
    }
    return true;
}

bool GridCheck::showGrouping(int n, const Progress& progress)
{
    for (const char* caption : {kBlackCaption, kOpenCaption}) {
        progress.show(0, caption);
        for (int done = kProgressStep; done <= n * n; done += kProgressStep) {
            progress.show(done, caption);
            if (progress.stopRequested())
                return false;
        }
    }
    return true;
}

void GridCheck::findProblems(std::vector<CellGroup>& chains, std::vector<CellGroup>& regions) const
{
    const int n = n_, w = width_;
    // The groups' cells are read as rows and columns from the members'
    // places (row * 64 + column), not worked out from their codes.
    // Whether every cell of a group lies on one edge, looking at each cell
    // once for all four edges.
    auto onOneEdge = [n](const int* from, const int* end) {
        bool top = true, bottom = true, left = true, right = true;
        for (const int* k = from; k != end; ++k) {
            const int r = *k / 64, c = *k % 64;
            top = top && r == 1;
            bottom = bottom && r == n;
            left = left && c == 1;
            right = right && c == n;
        }
        return top || bottom || left || right;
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
    // Each group once, from its first cell: the lists are sorted at the end,
    // and no two groups sort alike (they share no cell), so the order they
    // are visited in leaves no trace. The border cells of each go to a list
    // as long as the grid has cells, kept with the room.
    const int* const members = room_.members.data();
    const int* const places = room_.queue.data();
    const Span* const spans = room_.chainAt.data();
    if (room_.edge.size() < static_cast<std::size_t>(n * n))
        room_.edge.resize(static_cast<std::size_t>(n * n));
    int* const edge = room_.edge.data();
    for (const int seed : room_.seeds) {
        const Span at = spans[seed];
        const int* const from = members + at.first;
        const int* const end = from + at.size;
        const int* const placeFrom = places + at.first;
        const int* const placeEnd = placeFrom + at.size;
        const bool black = grid_.row(*placeFrom / 64)[static_cast<std::size_t>(*placeFrom % 64 - 1)] == kBlackMark;
        if (black && (at.size <= 2 || onOneEdge(placeFrom, placeEnd)))
            continue;
        int h = 0;
        for (const int* k = placeFrom; k != placeEnd; ++k) {
            const int kr = *k / 64, kc = *k % 64;
            if (kr == 1 || kr == n || kc == 1 || kc == n)
                edge[h++] = *k;
        }
        if (black && h >= 2 && !onOneEdge(edge, edge + h))
            chains.push_back({h, w, {from, end}});
        else if (!black && h < openBorder)
            regions.push_back({h, w, {from, end}});
    }
    std::sort(chains.begin(), chains.end());
    std::sort(regions.begin(), regions.end());
}

std::vector<Cell> GridCheck::cellsOutsideClues() const
{
    // Per cell of the grid: 1 in an across slot, 2 in a down slot.
    std::vector<char>& inList = room_.inClue;
    inList.assign(57 * 57, 0);
    char* const in = inList.data();
    grid_.forEachSlotStart([&](int r, int c, int d) {
        const std::vector<Cell>& cells = grid_.slotCells(r, c, d);
        const char mark = d == 1 ? 1 : 2;
        for (const Cell *x = cells.data(), *end = x + cells.size(); x != end; ++x)
            if (x->row >= 1 && x->row <= n_ && x->col >= 1 && x->col <= n_)
                in[PuzzleGrid::index(x->row, x->col)] |= mark;
    });
    std::vector<Cell> outside;
    for (int r = 1; r <= n_; ++r) {
        const char* const row = grid_.row(r).data() - 1;
        const char* const marks = in + PuzzleGrid::index(r, 0);
        for (int c = 1; c <= n_; ++c)
            if (row[c] != kBlackMark && marks[c] != 3)
                outside.push_back({r, c});
    }
    return outside;
}

} // namespace crossword
