#include "games/crossword/GridCheck.h"

#include "platform/text.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace crossword {

namespace {

std::string chainText(const std::vector<int>& codes)
{
    std::string s;
    for (int code : codes)
        s += zeroPadded(code, 3) + ',';
    return s;
}

// A field of an entry the check wrote itself.
int fieldNumber(std::string_view s) { return platform::leadingNumberInRange<int>(s).value.value_or(0); }

} // namespace

GridCheck::GridCheck(const PuzzleGrid& grid)
    : grid_(grid), n_(grid.size()), width_(grid.size() + 2),
      chainAt_(static_cast<std::size_t>((grid.size() + 2) * (grid.size() + 2)))
{
}

bool GridCheck::groupCells(const Progress& progress)
{
    const int n = n_, w = width_;
    // The check's own copy: letters count as open cells.
    std::vector<char> check(static_cast<std::size_t>(w * w), '\0');
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            check[static_cast<std::size_t>(r * w + c)] = grid_.cell(r, c) == kBlackMark ? '.' : ' ';
    std::vector<bool> taken(static_cast<std::size_t>(w * w), false);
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
                if (check[static_cast<std::size_t>(code)] != marker || taken[static_cast<std::size_t>(code)])
                    continue;
                std::vector<int> chain{code};
                taken[static_cast<std::size_t>(code)] = true;
                for (std::size_t i = 0; i < chain.size(); ++i)
                    for (int step : around) {
                        const int next = chain[i] + step;
                        if (next < 0 || next >= w * w || check[static_cast<std::size_t>(next)] != marker ||
                            taken[static_cast<std::size_t>(next)])
                            continue;
                        taken[static_cast<std::size_t>(next)] = true;
                        chain.push_back(next);
                    }
                chainAt_[static_cast<std::size_t>(code)] = std::move(chain);
            }
    }
    return true;
}

void GridCheck::findProblems(std::vector<std::string>& chains, std::vector<std::string>& regions) const
{
    const int n = n_, w = width_;
    auto rowOf = [&](int code) { return code / w; };
    auto colOf = [&](int code) { return code % w; };
    auto onOneEdge = [&](const std::vector<int>& chain) {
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
    int openBorder = 0;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if ((r == 1 || r == n || c == 1 || c == n) && grid_.cell(r, c) != kBlackMark)
                ++openBorder;

    chains.clear();
    regions.clear();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            const auto& chain = chainAt_[static_cast<std::size_t>(r * w + c)];
            if (chain.empty())
                continue;
            const bool black = grid_.cell(r, c) == kBlackMark;
            if (black && (onOneEdge(chain) || chain.size() <= 2))
                continue;
            std::vector<int> edge;
            for (int k : chain)
                if (isBorder(k))
                    edge.push_back(k);
            const int h = static_cast<int>(edge.size());
            if (black && h >= 2 && !onOneEdge(edge))
                chains.push_back(zeroPadded(h, 3) + "," + chainText(chain));
            else if (!black && h < openBorder)
                regions.push_back(zeroPadded(h, 3) + "," + chainText(chain));
        }
    std::sort(chains.begin(), chains.end());
    std::sort(regions.begin(), regions.end());
}

std::vector<std::string> GridCheck::cellsOutsideClues() const
{
    std::set<std::pair<int, int>> across, down;
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c) {
            for (const Cell& x : grid_.slotCells(r, c, 1))
                across.insert({x.row, x.col});
            for (const Cell& x : grid_.slotCells(r, c, 0))
                down.insert({x.row, x.col});
        }
    std::vector<std::string> outside;
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c)
            if (grid_.cell(r, c) != kBlackMark && (!across.count({r, c}) || !down.count({r, c})))
                outside.push_back(cellKey(r, c));
    return outside;
}

std::vector<Cell> GridCheck::entryCells(const std::string& entry) const
{
    // "hhh," then one code a field; codes reach four digits on large grids.
    std::vector<Cell> cells;
    std::size_t at = entry.find(',');
    while (at != std::string::npos && at + 1 < entry.size()) {
        const std::size_t next = entry.find(',', at + 1);
        const int code = fieldNumber(std::string_view(entry).substr(at + 1, next - at - 1));
        if (code / width_ >= 1 && code % width_ >= 1)
            cells.push_back({code / width_, code % width_});
        at = next;
    }
    return cells;
}

} // namespace crossword
