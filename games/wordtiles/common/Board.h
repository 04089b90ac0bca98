// The board of the letter-tile games: 64 tile places in 8 columns of 8,
// numbered down each column (tile t stands in column (t-1)/8+1, row
// (t-1)%8+1), a drop row of 8 tiles above the columns and the letter pool.
// Tiles never move: letters, kinds and looks move from place to place, and
// an empty place is a hidden tile. Positions are in twips inside the board.
//
// Square: every place is used and a tile touches up to 8 others. Staggered:
// the odd columns stand half a tile lower and lose their bottom place (tiles
// 8, 24, 40, 56), so 60 tiles are used and a tile touches up to 6 others.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

namespace wordtiles {

constexpr int kTileCount = 64;
constexpr int kTileSize = 575;  // twips, width and height of a tile
constexpr int kBoardLeft = 75;
constexpr int kBoardTop = 750;
constexpr int kDropTop = 24;

enum class Arrangement { Staggered = 0, Square = 1 };

// A tile's kind; its number is what the games store for it.
enum TileKind : int { kPlain = 1, kDouble = 2, kTriple = 3, kQuadruple = 4, kRed = 9 };

// How a tile is painted: its kind's face with the plain letter colour, the
// selection colours, the hint/computer colours, or the plain face with the
// hint letter colour (what the hints window's Meaning leaves behind).
enum class Look { Normal, Selected, Lit, PlainLitLetter };

// The arrow a tile shows towards the next tile of a chain.
enum class Arrow { None, Up, Down, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

inline int tileColumn(int t) { return (t - 1) / 8 + 1; }
inline int tileRow(int t) { return (t - 1) % 8 + 1; }
inline int slotTile(int column, int row) { return (column - 1) * 8 + row; }

struct Tile {
    char letter = 'X';
    int kind = kPlain;
    bool shown = false;
    bool marked = false;  // in the current selection
    Look look = Look::Normal;
    Arrow arrow = Arrow::None;
};

struct DropTile {
    char letter = 'X';
    bool shown = false;
};

// Up to eight tile numbers held in place: the lists are rebuilt at every
// game's start and after every word, so they allocate nothing.
class NeighbourEntries {
public:
    static constexpr std::size_t kMax = 8;
    using value_type = int;
    using iterator = const int*;
    using const_iterator = const int*;

    NeighbourEntries() = default;
    NeighbourEntries(std::initializer_list<int> tiles);

    const int* begin() const { return items_; }
    const int* end() const { return items_ + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int operator[](std::size_t i) const { return items_[i]; }
    void clear() { count_ = 0; }
    void push_back(int tile);

    friend bool operator==(const NeighbourEntries& a, const NeighbourEntries& b);
    friend bool operator==(const NeighbourEntries& a, const std::vector<int>& b);

private:
    friend class Board; // refreshes the live lists in place
    int items_[kMax] = {};
    std::size_t count_ = 0;
};

// A tile's neighbours in their fixed order. As text each entry is a blank,
// the number and a comma (" 2, 9, 10,"); membership is by whole entry, so 1
// is not found in a list of 11 and 12.
struct NeighbourList {
    NeighbourEntries entries;
    bool contains(int tile) const;
    std::string text() const;
};

class Board {
public:
    Board();

    // Places every tile and the drop row for `arrangement`, shows them (the
    // Staggered board hides tiles 8, 24, 40, 56) and fills the position tables.
    void layOut(Arrangement arrangement);
    // Base and live neighbour lists of every tile for the laid-out arrangement.
    void buildNeighbours();
    // Each live list becomes its base list without the tiles now hidden.
    void refreshNeighbourLists();
    // Hides every tile and drop tile.
    void clear();

    Arrangement arrangement() const { return arrangement_; }
    // The bottom place of a column: 7 for the odd columns of a Staggered board.
    int lastRow(int column) const;

    Tile& tile(int t) { return tiles_.at(static_cast<std::size_t>(t)); }
    const Tile& tile(int t) const { return tiles_.at(static_cast<std::size_t>(t)); }
    Tile& at(int column, int row) { return tile(slotTile(column, row)); }
    const Tile& at(int column, int row) const { return tile(slotTile(column, row)); }
    DropTile& drop(int k) { return drops_.at(static_cast<std::size_t>(k)); }
    const DropTile& drop(int k) const { return drops_.at(static_cast<std::size_t>(k)); }

    const NeighbourList& base(int t) const { return base_.at(static_cast<std::size_t>(t)); }
    const NeighbourList& live(int t) const { return live_.at(static_cast<std::size_t>(t)); }
    bool isNeighbour(int of, int tile) const { return live(of).contains(tile); }

    int slotLeft(int column, int row) const { return left_.at(static_cast<std::size_t>(slotTile(column, row))); }
    int slotTop(int column, int row) const { return top_.at(static_cast<std::size_t>(slotTile(column, row))); }
    int dropHomeLeft(int k) const { return kBoardLeft + (k - 1) * kTileSize; }
    int dropHomeTop(int) const { return kDropTop; }

    // The letters still to come, head first.
    std::deque<char>& pool() { return pool_; }
    const std::deque<char>& pool() const { return pool_; }

    int shownTileCount() const;

private:
    Arrangement arrangement_ = Arrangement::Staggered;
    std::array<Tile, kTileCount + 1> tiles_{};
    std::array<DropTile, 9> drops_{};
    std::array<NeighbourList, kTileCount + 1> base_{};
    std::array<NeighbourList, kTileCount + 1> live_{};
    // For each tile, the tiles whose base lists name it (bit t-1 for tile t),
    // and which tiles the live lists took as shown: a refresh redoes only the
    // lists next to a tile shown or hidden since.
    std::array<std::uint64_t, kTileCount + 1> listedIn_{};
    std::uint64_t liveShown_ = 0;
    std::array<int, kTileCount + 1> left_{};
    std::array<int, kTileCount + 1> top_{};
    std::deque<char> pool_;
};

} // namespace wordtiles
