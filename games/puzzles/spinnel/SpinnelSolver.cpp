/*
 * Solves a board letter by letter in reading order. solve makes three passes and picks the
 * shortest; solvePass finds a letter that is not home, lifts it with raiseTile until it is at most
 * one row below its target row, and hands the last stretch to moveTileTo. The moves are made on
 * the board itself, which records them in the list given by recordInto.
 */
#include "games/puzzles/spinnel/SpinnelSolver.h"

#include "platform/random.h"
#include "platform/text.h"

#include <cmath>

namespace spinnel {

namespace {

// Rows: relative source 5..9; columns: relative target 0..4.
constexpr const char* kPlacement[5][5] = {
    {"0R", "0D,0D,1R,1L,2L", "0D,1R,1R,0R", "0L,2L,2R,2R,1R,0R", "0D,2L,3L,4R,4R,2R,1R,0R"},
    {"1L,1L", "1R", "0D,1R,0R", "1R,1R,2R,3R,2L,2R,3D",
     "3R,2R,1R,1R,2R,2R,2L,3L,3R,1D,3R,3R,0D,2D,3R,2R,0R"},
    {"1R,0R,0R", "2L,2L", "2R", "0D,2L,2R,1R,0R", "2R,2R,3R,3L,0D,2L,2R,2R,4L,2R,1R,0R,2D,3R,2R"},
    {"2R,1R,0D,0D", "2R,1R,1R", "3L,3L", "3R", "2D,3R,2R"},
    {"3R,2R,1R,0D,0D", "3R,2R,1D,1D", "3R,2D,2D", "4L,4L", "2D,3R,3D,3D,2R"},
};

// Home row of an identity; negative for the blanks.
int homeRow(char id)
{
    // A to E give 0 and P to T give 3; the blanks 1 to 5 give -4 or -3, so they do not pass for
    // tiles of a lower row.
    return static_cast<int>(std::floor((id - 65) / 5.0));
}

} // namespace

const char* placementEntry(int u, int v)
{
    return kPlacement[u - 5][v];
}

void raiseTile(Board& board, char identity)
{
    const int s = board.find(std::string(1, identity)).cell;
    if (s < 5)
        return;
    // a is the cell above the tile. Turning a left or right lifts the tile into a, and the
    // neighbour on that side goes down a row, so a neighbour that belongs lower is preferred. In
    // the edge columns just one way is possible.
    int a = s - 5;
    const int ra = a / 5;
    if (a == 9 || a == 14 || a == 19) {
        board.moveLeft(a);
    } else if (a == 5 || a == 10 || a == 15) {
        board.moveRight(a);
    } else {
        const char left = board.at(a - 1).id;
        const char right = board.at(a + 1).id;
        const bool leftBlank = left >= '1' && left <= '5';
        if (leftBlank || homeRow(left) > ra) {
            board.moveLeft(a);
        } else if (homeRow(right) > ra) {
            board.moveRight(a);
        } else {
            platform::rng().seedFromClock();
            const double u = platform::rng().next();
            const auto r = platform::roundHalfEven(10 * u + 1);
            // u = 0.3 gives 4 and goes right; u = 0.4 gives 5 and goes left.
            if (r >= 5)
                board.moveLeft(a);
            else
                board.moveRight(a);
        }
    }
}

void moveTileTo(Board& board, int s, int t)
{
    const int rs = s / 5, cs = s % 5, rt = t / 5, ct = t % 5;
    if (rs == rt) {
        if (ct > cs) {
            while (s < t) {
                int k = s;
                if (rs < 4)
                    board.moveRight(k);
                else
                    board.moveDown(k);
                ++s;
            }
        } else if (ct < cs) {
            while (t < s) {
                board.moveLeft(s);
                --s;
            }
        }
        return;
    }
    if (rs - rt != 1)
        return;
    // b is the first cell of the target row: from 13 to 7, b is 5, u is 8 and v is 2.
    const int b = 5 * rt;
    int u = s - b;
    const int v = t - b;
    // These moves bring the tile to u = 8 by turning the two rows below the target row, where a
    // shorter entry waits: from 6 to 4 takes 2 + 3 moves instead of 17. With b = 15 there is no
    // second row below.
    if (b != 15) {
        auto right = [&](int off) {
            int k = b + off;
            board.moveRight(k);
        };
        if (u == 6 && (v == 4 || v == 3)) {
            right(6);
            right(7);
            u = 8;
        } else if (u == 7 && (v == 3 || v == 4)) {
            right(7);
            u = 8;
        } else if (u == 9 && (v == 4 || v == 0)) {
            board.moveLeft(b + 9);
            u = 8;
        }
    }
    board.playMoveList(b, placementEntry(u, v));
}

void solvePass(Board& board, MoveList& moves)
{
    moves.clear();
    MoveList* const before = board.recordInto(&moves);
    for (int i = 1; i <= 20; ++i) {
        const char letter = static_cast<char>(64 + i);
        const int t = i - 1;
        if (board.at(t).id == letter)
            continue;
        const int rt = t / 5;
        Place p = board.find(std::string(1, letter));
        if (p.row - rt > 1) {
            // The raises stop one row below the target row, where the placement table takes over:
            // from row 4 to a target in row 1 there are two.
            for (int n = p.row - rt - 1; n > 0; --n)
                raiseTile(board, letter);
            p = board.find(std::string(1, letter));
        }
        const int s = p.cell;
        // A step from t + 1 to t brings the tile at t + 6 up to t + 1. So the next letter, when it
        // is beside that cell, is first pushed onto it: with A at 1 and B at 5, B goes to 6 and
        // both come home.
        if (s == t + 1 && s / 5 == rt) {
            const char next = static_cast<char>(65 + s);
            if (t + 5 < 20 && board.at(t + 5).id == next) {
                int k = t + 5;
                board.moveRight(k);
            }
            if (t + 7 < 20 && board.at(t + 7).id == next)
                board.moveLeft(t + 7);
        }
        moveTileTo(board, s, t);
        if (board.misplaced() == 0)
            break;
    }
    board.recordInto(before);
}

Solution solve(const Board& start)
{
    Solution out;
    size_t best = 9999;
    for (int p = 0; p < 3; ++p) {
        Board copy = start;
        copy.recordInto(nullptr);
        solvePass(copy, out.passes[static_cast<size_t>(p)]);
        if (out.passes[static_cast<size_t>(p)].size() < best) {
            best = out.passes[static_cast<size_t>(p)].size();
            out.chosen = p;
        }
    }
    return out;
}

} // namespace spinnel
