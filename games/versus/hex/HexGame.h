// Hex on a rhombus of hexagons: N cells a row, N rows (square) or N - 1 rows.
// Cells are numbered from 1 row by row; each row lies half a cell left of
// the row above. Green (side 0, the human) joins left and right; red (side
// 1, the computer) joins top and bottom. This holds the layout (cell
// positions in pixels), the stone groups and win test, and the computer's
// choice; the window only draws it and forwards clicks. No widgets here.
#pragma once

#include "platform/units.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hex {

inline constexpr int kGreen = 0;
inline constexpr int kRed = 1;
inline constexpr int kNoStone = -1;
inline constexpr int kMaxCells = 484;
inline constexpr int kMaxLinks = 484;
inline constexpr int kMinSize = 5;
inline constexpr int kMaxSize = 21;
inline constexpr int kStartSize = 11;

// Neighbour entries, in this order: up-left, down-right, up-right,
// down-left, left, right; 0 where the neighbour is off the board.
using Neighbours = std::array<int, 6>;

enum Edge { kLeftEdge = 0, kRightEdge = 1, kTopEdge = 2, kBottomEdge = 3 };

struct Link {
    int cell = 0;
    int g = 0;
    int h = 0;
    bool operator==(const Link&) const = default;
};

// Whole-pixel upper-left corner of a cell's hexagon.
struct CellPos {
    int x = 0;
    int y = 0;
};

// The hexagon's corners relative to its position, in pixels.
inline constexpr int kHexCorners[6][2] = {{0, 0}, {14, -7}, {27, 0}, {27, 14}, {14, 21}, {0, 14}};
inline constexpr double kHalfWidth = 13.5;
inline constexpr double kUnit = 14;
using platform::kTwipsPerPixel;

// The group tables a try can save and restore.
struct GroupTables {
    std::array<int, kMaxCells + 1> cellGroup{};
    std::array<std::vector<std::vector<int>>, 2> groups; // [side][slot], slot 0 unused
    std::vector<Link> links;
};

class HexGame {
public:
    HexGame();

    // A fresh board of the current shape: layout, neighbours, edges, empty
    // group tables, the pairing on the smaller shape. A new board is a new
    // game, so the influence values and both move lists start afresh too.
    void BuildBoard(int size);

    int size() const { return size_; }
    bool square() const { return square_; }
    void setSquare(bool square) { square_ = square; }
    int cellCount() const { return cellCount_; }

    const Neighbours& neighbours(int cell) const { return neighbours_[static_cast<size_t>(cell)]; }
    bool isNeighbour(int cell, int other) const;
    const std::vector<int>& edge(Edge e) const { return edges_[e]; }
    bool onEdge(Edge e, int cell) const;
    CellPos position(int cell) const { return pos_[static_cast<size_t>(cell)]; }
    // The window's client size in pixels for this board.
    int fitWidth() const;
    int fitHeight() const;
    // The cell whose rectangle between its upright sides holds (x, y) twips; 0 when none.
    int CellAt(double xTwips, double yTwips) const;

    // --- stones and groups ---
    int owner(int cell) const { return owner_[static_cast<size_t>(cell)]; }
    bool isEmpty(int cell) const { return cell >= 1 && cell <= cellCount_ && owner(cell) == kNoStone; }
    int group(int cell) const { return tables_.cellGroup[static_cast<size_t>(cell)]; }
    const std::vector<int>& groupCells(int side, int slot) const { return tables_.groups[side][static_cast<size_t>(slot)]; }
    int groupCount(int side) const { return static_cast<int>(tables_.groups[side].size()) - 1; }
    const std::vector<Link>& links() const { return tables_.links; }
    const std::vector<int>& moves(int side) const { return moves_[side]; }

    void JoinGroups(int cell, int side);
    // Adds the stone to the groups, its owner and the side's move list. The
    // caller makes sure the cell is empty.
    void PlaceStone(int cell, int side);
    GroupTables SaveGroups() const { return tables_; }
    void RestoreGroups(const GroupTables& t) { tables_ = t; }
    // The first group of `side` that touches both its edges, if any.
    std::optional<int> FindWinningGroup(int side) const;
    // Empty cells that would join two groups of `side`, added to links().
    void FindLinks(int side);
    void clearLinks() { tables_.links.clear(); }

    // --- the computer ---
    int influence(int cell) const { return influence_[static_cast<size_t>(cell)]; }
    void setInfluence(int cell, int value) { influence_[static_cast<size_t>(cell)] = value; }
    int pairId(int cell) const { return pairId_[static_cast<size_t>(cell)]; }
    void SpreadInfluence(int cell, int weight);
    // The forced-cell search and the bonuses; the forced cell, or
    // cellCount() + 1 when there is none.
    int EvaluateCells();
    // Red's reply to green's stone on `lastClicked`; the cell played, 0 when none.
    int ComputerMove(int lastClicked);
    // Red's first stone on the square board; the cell played.
    int ComputerOpening();

private:
    void buildNeighbours();
    void BuildPairs();
    int tryStone(int cell, int side);
    bool groupTouches(int side, int slot, Edge e) const;

    int size_ = kStartSize;
    bool square_ = true;
    int cellCount_ = 0;
    std::array<Neighbours, kMaxCells + 1> neighbours_{};
    std::array<CellPos, kMaxCells + 1> pos_{};
    std::array<std::vector<int>, 4> edges_;
    std::array<int, kMaxCells + 1> owner_{};
    GroupTables tables_;
    std::array<std::vector<int>, 2> moves_;
    std::array<int, kMaxCells + 1> influence_{};
    std::array<int, kMaxCells + 1> pairId_{};
};

} // namespace hex
