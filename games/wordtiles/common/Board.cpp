/*
 * Places the 64 tiles in a square or staggered arrangement and keeps, for each tile, the list of
 * neighbours still shown. layOut sets the arrangement, so it must run before buildNeighbours,
 * which picks the matching base lists and copies them to the live ones. After tiles are shown or
 * hidden, refreshNeighbourLists brings the live lists up to date. Tiles are numbered from 1 down
 * each column, so ±1 is a step within a column and ±8 a step to the next one.
 */
#include "games/wordtiles/common/Board.h"

#include "platform/text.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace wordtiles {

NeighbourEntries::NeighbourEntries(std::initializer_list<int> tiles)
{
    for (const int t : tiles)
        push_back(t);
}

void NeighbourEntries::push_back(int tile)
{
    // The array has a fixed size; without this check a ninth entry would be written past its end.
    if (count_ == kMax)
        throw std::out_of_range("a tile has at most eight neighbours");
    items_[count_++] = tile;
}

bool operator==(const NeighbourEntries& a, const NeighbourEntries& b)
{
    // The form with both ends also compares lengths, so a list does not equal a longer one that
    // starts the same way. Order counts.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const NeighbourEntries& a, const std::vector<int>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool NeighbourList::contains(int tile) const
{
    return std::find(entries.begin(), entries.end(), tile) != entries.end();
}

// Entries 2 and 9 give " 2, 9,": a space before each number and a comma after each, the last
// included. An empty list gives an empty string.
std::string NeighbourList::text() const
{
    std::string out;
    for (const int e : entries)
        out += " " + std::to_string(e) + ",";
    return out;
}

Board::Board() = default;

// Sets positions and shows the tiles; the neighbour lists are not touched here.
void Board::layOut(Arrangement arrangement)
{
    arrangement_ = arrangement;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const int t = slotTile(c, r);
            int top = kBoardTop + (r - 1) * kTileSize;
            // Odd columns hang half a tile lower. The half is added as a double and rounded once
            // at the end, so an odd tile size does not lose its .5 to integer division.
            if (arrangement == Arrangement::Staggered && c % 2 == 1)
                top = static_cast<int>(platform::roundHalfEven(kBoardTop + (r - 1) * kTileSize + kTileSize / 2.0));
            left_[static_cast<std::size_t>(t)] = kBoardLeft + (c - 1) * kTileSize;
            top_[static_cast<std::size_t>(t)] = top;
            tile(t).shown = true;
        }
    }
    // The bottom tiles of columns 1, 3, 5 and 7, which the lower columns have no room for. This
    // must follow the loop, which has just shown every tile.
    if (arrangement == Arrangement::Staggered)
        for (const int t : {8, 24, 40, 56})
            tile(t).shown = false;
    for (int k = 1; k <= 8; ++k)
        drop(k).shown = true;
}

namespace {

using NeighbourTable = std::array<NeighbourList, kTileCount + 1>;
using TileSets = std::array<std::uint64_t, kTileCount + 1>;

// Tile 1 is bit 0 and tile 64 is bit 63, so a set of tiles fits one word. t must be 1 to 64, or
// the shift is undefined.
constexpr std::uint64_t tileBit(int t) { return std::uint64_t{1} << (t - 1); }

NeighbourTable neighbourTable(Arrangement arrangement)
{
    NeighbourTable table{};
    auto build = [&table](int t, std::initializer_list<int> offsets, bool rangeTest) {
        auto& list = table[static_cast<std::size_t>(t)].entries;
        // Lets a later pass replace a list instead of adding to it.
        list.clear();
        for (const int o : offsets) {
            const int j = t + o;
            if (!rangeTest || (j >= 1 && j <= kTileCount))
                list.push_back(j);
        }
    };
    if (arrangement == Arrangement::Square) {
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
        // No range test is needed here: each case names only offsets that stay on the board, and
        // none leads to a hidden bottom tile.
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
                // Even columns sit half a tile higher, so a tile touches rows r-1 and r beside it:
                // tile 12 (column 2, row 4) has 3, 4, 19 and 20. Odd columns touch rows r and r+1,
                // so tile 19 lists 12 in return.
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
    return table;
}

// Turns the table round: the set for tile j holds every tile whose list names j, that is, the
// lists to redo when j comes or goes.
TileSets listedIn(const NeighbourTable& table)
{
    TileSets sets{};
    for (int t = 1; t <= kTileCount; ++t)
        for (const int j : table[static_cast<std::size_t>(t)].entries)
            sets[static_cast<std::size_t>(j)] |= tileBit(t);
    return sets;
}

struct Neighbours {
    // Must stay declared before listedIn, which is built from it; members are initialised in
    // declaration order.
    NeighbourTable lists;
    TileSets listedIn;
    explicit Neighbours(Arrangement a) : lists(neighbourTable(a)), listedIn(wordtiles::listedIn(lists)) {}
};

} // namespace

void Board::buildNeighbours()
{
    // The lists depend on the arrangement alone: worked out once for each.
    static const Neighbours square(Arrangement::Square);
    static const Neighbours staggered(Arrangement::Staggered);
    const Neighbours& n = arrangement_ == Arrangement::Square ? square : staggered;
    base_ = n.lists;
    listedIn_ = n.listedIn;
    live_ = base_;
    liveShown_ = ~std::uint64_t{0}; // live lists as long as the base ones: every tile counts as shown
}

void Board::refreshNeighbourLists()
{
    // Called after every fall and drop, when only a few tiles came or went.
    const Tile* tiles = tiles_.data();
    std::uint64_t shown = 0;
    for (int t = 1; t <= kTileCount; ++t)
        shown |= tiles[t].shown ? tileBit(t) : 0;
    std::uint64_t stale = 0;
    // The XOR leaves a bit for each tile whose state changed, and changed & (changed - 1) clears
    // the lowest one per turn. If only tile 10 fell in the square arrangement, bit 9 is set and
    // the eight lists naming tile 10 become stale.
    for (std::uint64_t changed = shown ^ liveShown_; changed != 0; changed &= changed - 1)
        stale |= listedIn_[static_cast<std::size_t>(std::countr_zero(changed) + 1)];
    liveShown_ = shown;
    // Plain indexing: every base entry is a tile number, and a live list
    // never outgrows its base list.
    const NeighbourList* base = base_.data();
    NeighbourList* live = live_.data();
    for (; stale != 0; stale &= stale - 1) {
        const int t = std::countr_zero(stale) + 1;
        const NeighbourEntries& from = base[t].entries;
        NeighbourEntries& to = live[t].entries;
        std::size_t n = 0;
        // Each entry is written, but n moves on only if the tile is shown, so the next entry
        // overwrites a hidden one. With 9 hidden, 2, 9, 10 becomes 2, 10 and the count 2. Base
        // order is kept.
        for (std::size_t k = 0; k < from.count_; ++k) {
            const int j = from.items_[k];
            to.items_[n] = j;
            n += (shown & tileBit(j)) != 0 ? 1 : 0;
        }
        to.count_ = n;
    }
}

// Only hides; the live lists still name these tiles until refreshNeighbourLists runs.
void Board::clear()
{
    for (int t = 1; t <= kTileCount; ++t)
        tile(t).shown = false;
    for (int k = 1; k <= 8; ++k)
        drop(k).shown = false;
}

// Matches the four tiles that layOut hides in the staggered arrangement.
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
