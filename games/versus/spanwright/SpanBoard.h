// The connection board: O dots of the player (x odd, y even), X dots of the
// computer (x even, y odd) on 13 x 13 cells, x from the left and y from the
// bottom, both 1 to 13. A link joins two own dots two cells apart in a row or
// a column and takes the cell between them, which then carries no other link.
//
// Each dot's entry holds the state of the cell to its right: 1 free,
// 2 a horizontal link from this dot, 3 a vertical link through that cell by
// the other side. Non-dot entries read 0. Std-only.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace spanwright {

struct Dot {
    int x = 0;
    int y = 0;
    bool operator==(const Dot&) const = default;
};

// A move: end 1 and end 2 as the mover gave them.
struct Link {
    Dot a;
    Dot b;
    bool operator==(const Link&) const = default;
};

// The reply code at a dot (0 to 3), built by rule; 0 outside 0..20.
int PairCode(int x, int y);

// The move list's line: count in three digits, the side, both ends.
std::string MoveLine(int count, const Link& link, bool computer);

// The row letter of board row y: "A" is the top row (y = 13).
char RowLetter(int y);

class SpanBoard {
public:
    static constexpr int kSize = 21;

    // Sets every dot's entry to free.
    void ResetBoard();

    int OLinkState(int x, int y) const { return inRange(x, y) ? o_[x][y] : 0; }
    int XLinkState(int x, int y) const { return inRange(x, y) ? x_[x][y] : 0; }

    // Checks the player's link and records it when valid; an invalid link
    // changes nothing.
    bool CheckPlayerMove(const Link& move);

    // The computer's opening: X(2, 1) to X(2, 3), recorded.
    Link Opening();

    // The computer's answer to the player's valid `move`: the link through
    // the partner of the cell the player took. Oriented by the move itself;
    // nullopt (no move) where the table gives no answer or the cell is taken.
    std::optional<Link> ComputerReply(const Link& move);

    // The cell a link runs through (the middle of its ends).
    static Dot CellOf(const Link& link) { return {(link.a.x + link.b.x) / 2, (link.a.y + link.b.y) / 2}; }
    // Whether a cell (x, y in 1..13, not a dot) carries a link.
    bool CellTaken(Dot cell) const;
    // Records the link of `computer` or the player through a free cell
    // (x and y of equal parity, 2 to 12); false, and no change, otherwise.
    bool TakeCell(Dot cell, bool computer);

    // The computer's X links join the bottom row to the top row.
    bool ComputerChain() const;
    // The player's O links join column 1 to column 13.
    bool PlayerChain() const;

private:
    static bool inRange(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

    std::array<std::array<int, kSize>, kSize> o_{};
    std::array<std::array<int, kSize>, kSize> x_{};
};

} // namespace spanwright
