#include "games/wordtiles/common/Board.h"

#include "platform/text.h"

#include <algorithm>

namespace wordtiles {

bool NeighbourList::contains(int tile) const
{
    return std::find(entries.begin(), entries.end(), tile) != entries.end();
}

std::string NeighbourList::text() const
{
    std::string out;
    for (const int e : entries)
        out += " " + std::to_string(e) + ",";
    return out;
}

Board::Board() = default;

void Board::layOut(Arrangement arrangement)
{
    arrangement_ = arrangement;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const int t = slotTile(c, r);
            int top = kBoardTop + (r - 1) * kTileSize;
            if (arrangement == Arrangement::Staggered && c % 2 == 1)
                top = static_cast<int>(platform::roundHalfEven(kBoardTop + (r - 1) * kTileSize + kTileSize / 2.0));
            left_[static_cast<std::size_t>(t)] = kBoardLeft + (c - 1) * kTileSize;
            top_[static_cast<std::size_t>(t)] = top;
            tile(t).shown = true;
        }
    }
    if (arrangement == Arrangement::Staggered)
        for (const int t : {8, 24, 40, 56})
            tile(t).shown = false;
    for (int k = 1; k <= 8; ++k)
        drop(k).shown = true;
}

void Board::buildNeighbours()
{
    for (auto& list : base_)
        list.entries.clear();
    auto build = [this](int t, std::initializer_list<int> offsets, bool rangeTest) {
        auto& list = base_[static_cast<std::size_t>(t)].entries;
        list.clear();
        for (const int o : offsets) {
            const int j = t + o;
            if (!rangeTest || (j >= 1 && j <= kTileCount))
                list.push_back(j);
        }
    };
    if (arrangement_ == Arrangement::Square) {
        // Five passes; a later pass replaces the list an earlier one built.
        for (int t = 1; t <= 64; ++t)
            build(t, {-1, +1, -7, +7, -8, +8, -9, +9}, true);
        for (int t = 1; t <= 8; ++t)
            build(t, {-1, +1, +7, +8, +9}, true);
        for (int t = 57; t <= 64; ++t)
            build(t, {-1, +1, -7, -8, -9}, true);
        for (int t = 1; t <= 57; t += 8)
            build(t, {+1, -7, -8, +8, +9}, true);
        for (int t = 8; t <= 64; t += 8)
            build(t, {-1, +7, -8, +8, -9}, true);
    } else {
        for (int t = 1; t <= 64; ++t) {
            const int c = tileColumn(t);
            const int r = tileRow(t);
            if (c % 2 == 1 && r == 8)
                continue; // not on the board
            if (t == 1)
                build(t, {+1, +9, +8}, false);
            else if (t >= 2 && t <= 6)
                build(t, {+1, -1, +8, +9}, false);
            else if (t == 7)
                build(t, {+8, +9, -1}, false);
            else if (t == 57)
                build(t, {+1, -8}, false);
            else if (t >= 58 && t <= 63)
                build(t, {+1, -1, -9, -8}, false);
            else if (t == 64)
                build(t, {-1, -9}, false);
            else if (c % 2 == 0) { // columns 2, 4, 6
                if (r == 1)
                    build(t, {-8, +8, +1}, false);
                else if (r == 8)
                    build(t, {-1, -9, +7}, false);
                else
                    build(t, {-1, +1, -9, -8, +7, +8}, false);
            } else { // columns 3, 5, 7
                if (r == 1)
                    build(t, {+1, -7, -8, +8, +9}, false);
                else if (r == 7)
                    build(t, {-1, -7, -8, +8, +9}, false);
                else
                    build(t, {-1, +1, -7, -8, +8, +9}, false);
            }
        }
    }
    live_ = base_;
}

void Board::refreshNeighbourLists()
{
    for (int t = 1; t <= kTileCount; ++t) {
        auto& live = live_[static_cast<std::size_t>(t)].entries;
        live.clear();
        for (const int j : base(t).entries)
            if (tile(j).shown)
                live.push_back(j);
    }
}

void Board::clear()
{
    for (int t = 1; t <= kTileCount; ++t)
        tile(t).shown = false;
    for (int k = 1; k <= 8; ++k)
        drop(k).shown = false;
}

int Board::lastRow(int column) const
{
    return (arrangement_ != Arrangement::Square && column % 2 == 1) ? 7 : 8;
}

int Board::shownTileCount() const
{
    int n = 0;
    for (int t = 1; t <= kTileCount; ++t)
        n += tile(t).shown ? 1 : 0;
    return n;
}

} // namespace wordtiles
