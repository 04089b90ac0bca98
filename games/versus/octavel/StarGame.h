// The nine-point star game: a centre point 0 joined to the ring 1..9, four
// stones a side (human 1, computer -1, empty 0), so two points are always
// empty. The rules, the game-over test and the computer's ordered reply
// rules; no widgets. Random draws go through RandomUpTo so tests can script
// them.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace octavel {

inline constexpr int kHuman = 1;
inline constexpr int kComputer = -1;

struct Move {
    int from = 0;
    int to = 0;
    bool operator==(const Move&) const = default;
};

// x - 9 when x is above 9: arguments lie between 2 and 17.
int WrapRing(int x);

// The production draw: reseeds the program's generator from the clock
// (which mixes, never restarts), then int(n * r) + 1.
int ClockRandomUpTo(int n);

// One log line: "  1: your     move 4 to 5" or "  2: computer move 6 to 5".
std::string LogLine(int moveCount, bool human, Move move);

class StarGame {
public:
    // RandomUpTo(n): a whole number from 1 to n.
    using RandomUpTo = std::function<int(int)>;

    explicit StarGame(RandomUpTo random = ClockRandomUpTo);

    // The opening position, no move made yet.
    void ResetBoard();
    // Any position, for a game set up by hand; the move count is kept.
    void PlaceStones(const std::array<int, 10>& points);
    void FindEmptyPoints();
    bool IsLegalHumanMove(int from, int to) const;
    // Moves a stone and counts the move.
    void ApplyMove(int from, int to, int side);

    // -1 when the human has won, 1 when the computer has, 0 while the game
    // goes on. The side to move is the one tested: it loses when the other
    // side holds the centre and none of its ring stones has an empty ring
    // neighbour. (Testing the side without the centre whoever is to move
    // would end the game on the mover's own move.)
    int GameResult(int sideToMove) const;

    // The computer's reply; needs FindEmptyPoints after the human's move
    // and a computer able to move.
    Move ChooseReply();
    Move ChooseOpening();

    // Point 0 (the centre) first: kHuman, kComputer or 0 for empty.
    const std::array<int, 10>& board() const { return board_; }
    // The two empty points as FindEmptyPoints last found them.
    const std::array<int, 2>& emptyPoints() const { return emptyPoints_; }
    // Moves made since the board was reset.
    int moveCount() const { return moveCount_; }

private:
    bool halfChance() { return random_(4) <= 2; }
    int at(int point) const { return board_[static_cast<size_t>(point)]; }
    bool flank(int c, Move& out) const;
    bool pair(int c, Move& out) const;
    bool shift(int c, Move& out) const;
    bool exitRule(int c, Move& out) const;
    Move ringSearch();
    Move openSearch(int barred);

    RandomUpTo random_;
    std::array<int, 10> board_{};
    std::array<int, 2> emptyPoints_{};
    int moveCount_ = 0;
};

} // namespace octavel
