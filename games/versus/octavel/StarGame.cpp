/*
 * Keeps the ten-point position, judges human moves, detects a shut-in side and picks the
 * computer's moves. A turn runs ApplyMove, GameResult for the side to move next, FindEmptyPoints
 * and then ChooseReply, which reads the two stored empty points. The reply tries fixed patterns
 * around those points in order and falls back on random searches that loop until a draw accepts a
 * move.
 */
#include "games/versus/octavel/StarGame.h"

#include "platform/random.h"

#include <cstdio>
#include <cstdlib>

namespace octavel {

namespace {

constexpr int H = kHuman;
constexpr int C = kComputer;
constexpr int E = 0;

// Adding 8 steps back one place without dropping below 1: before(1) is 9, and before(3) is 11 - 9
// = 2. Meant for ring points, not the centre.
int before(int c) { return WrapRing(c + 8); }
int after(int c) { return WrapRing(c + 1); }
int twoBefore(int c) { return WrapRing(c + 7); }
int twoAfter(int c) { return WrapRing(c + 2); }
int threeBefore(int c) { return WrapRing(c + 6); }
int threeAfter(int c) { return WrapRing(c + 3); }

} // namespace

int WrapRing(int x)
{
    return x > 9 ? x - 9 : x;
}

int ClockRandomUpTo(int n)
{
    auto& random = platform::rng();
    random.seedFromClock();
    return static_cast<int>(n * random.next()) + 1;
}

std::string LogLine(int moveCount, bool human, Move move)
{
    char line[64];
    // Both texts are 16 characters long, so the points line up from row to row.
    std::snprintf(line, sizeof line, "%3d%s%d to %d", moveCount,
                  human ? ": your     move " : ": computer move ", move.from, move.to);
    return line;
}

StarGame::StarGame(RandomUpTo random) : random_(std::move(random))
{
    ResetBoard();
}

void StarGame::ResetBoard()
{
    board_ = {0, H, H, H, H, 0, C, C, C, C};
    moveCount_ = 0;
    FindEmptyPoints();
}

void StarGame::PlaceStones(const std::array<int, 10>& points)
{
    board_ = points;
}

void StarGame::FindEmptyPoints()
{
    int k = 0;
    // Ascending order puts an empty centre in the first entry; ChooseReply relies on this to take
    // the second as the ring point.
    for (int p = 0; p <= 9 && k < 2; ++p)
        if (at(p) == E)
            emptyPoints_[static_cast<size_t>(k++)] = p;
}

bool StarGame::IsLegalHumanMove(int from, int to) const
{
    if (from < 0 || from > 9 || to < 0 || to > 9)
        return false;
    if (at(from) != H || at(to) != E)
        return false;
    // Ring neighbours differ by 1, or by 8 where 9 meets 1.
    const int d = std::abs(from - to);
    return from == 0 || to == 0 || d == 1 || d == 8;
}

void StarGame::ApplyMove(int from, int to, int side)
{
    board_[static_cast<size_t>(from)] = 0;
    board_[static_cast<size_t>(to)] = side;
    ++moveCount_;
}

int StarGame::GameResult(int sideToMove) const
{
    const int centre = at(0);
    if (centre == E || centre == sideToMove)
        return 0;
    // The other side holds the centre here, so only a step along the ring can save the side to
    // move.
    for (int p = 1; p <= 9; ++p)
        if (at(p) == sideToMove && (at(before(p)) == E || at(after(p)) == E))
            return 0;
    return sideToMove == C ? -1 : 1;
}

bool StarGame::flank(int c, Move& out) const
{
    // Fills a gap between a human stone and two computer stones. From the start, human 2 to 0
    // leaves 5 empty between 4 and 6, 7, so 6 moves to 5.
    if (at(before(c)) == H && at(after(c)) == C && at(twoAfter(c)) == C) {
        out = {after(c), c};
        return true;
    }
    if (at(after(c)) == H && at(before(c)) == C && at(twoBefore(c)) == C) {
        out = {before(c), c};
        return true;
    }
    return false;
}

bool StarGame::pair(int c, Move& out) const
{
    if (at(after(c)) == C && at(twoAfter(c)) == C) {
        out = {after(c), c};
        return true;
    }
    if (at(before(c)) == C && at(twoBefore(c)) == C) {
        out = {before(c), c};
        return true;
    }
    return false;
}

bool StarGame::shift(int c, Move& out) const
{
    // With computer stones on both sides of c and the second empty point just beyond one of them,
    // that stone steps away from c.
    if (at(before(c)) == C && at(after(c)) == C && at(twoAfter(c)) == E) {
        out = {after(c), twoAfter(c)};
        return true;
    }
    if (at(after(c)) == C && at(before(c)) == C && at(twoBefore(c)) == E) {
        out = {before(c), twoBefore(c)};
        return true;
    }
    return false;
}

bool StarGame::exitRule(int c, Move& out) const
{
    if (at(before(c)) == H && at(after(c)) == H) {
        out = {0, c};
        return true;
    }
    return false;
}

Move StarGame::ChooseReply()
{
    const int e1 = emptyPoints_[0];
    const int e2 = emptyPoints_[1];
    Move m;
    if (e1 != 0 && flank(e1, m))
        return m;
    if (e2 != 0 && flank(e2, m))
        return m;

    const int centre = at(0);
    if (centre == H) {
        if (pair(e1, m) || pair(e2, m))
            return m;
        return ringSearch();
    }
    if (centre == C) {
        if (shift(e1, m) || shift(e2, m))
            return m;
        if (exitRule(e1, m) || exitRule(e2, m))
            return m;
        if (pair(e1, m) || pair(e2, m))
            return m;
        return ringSearch();
    }

    // The centre is empty; e is the one empty ring point.
    const int e = e2;
    if (at(before(e)) == C && at(after(e)) == C) {
        if (at(twoBefore(e)) == C)
            return {before(e), 0};
        if (at(twoAfter(e)) == C)
            return {after(e), 0};
    }
    if (at(twoBefore(e)) == H && at(before(e)) == C && at(after(e)) == H) {
        // All four human stones stand around e and its computer neighbour; that neighbour is then
        // barred from the centre.
        if (at(twoAfter(e)) == H && at(threeAfter(e)) == H)
            return openSearch(before(e));
        return {before(e), 0};
    }
    if (at(twoAfter(e)) == H && at(after(e)) == C && at(before(e)) == H) {
        if (at(twoBefore(e)) == H && at(threeBefore(e)) == H)
            return openSearch(after(e));
        return {after(e), 0};
    }
    return openSearch(-1);
}

Move StarGame::ringSearch()
{
    const int e1 = emptyPoints_[0];
    const int e2 = emptyPoints_[1];
    int c = e2;
    // Ends only when a computer stone can move and a draw accepts it, so GameResult must have
    // ruled out a shut-in computer.
    for (;;) {
        if (at(after(c)) == C && halfChance())
            return {after(c), c};
        if (at(before(c)) == C && halfChance())
            return {before(c), c};
        if (at(0) == C && halfChance())
            return {0, random_(2) == 1 ? e1 : e2};
        c = c == e1 ? e2 : e1;
    }
}

Move StarGame::openSearch(int barred)
{
    for (int k = 1;; k = k == 9 ? 1 : k + 1) {
        if (at(k) != C || !halfChance())
            continue;
        if (at(before(k)) == E && halfChance())
            return {k, before(k)};
        if (at(after(k)) == E && halfChance())
            return {k, after(k)};
        // The centre is not tested here, because callers come only while it is empty.
        if (k != barred && halfChance())
            return {k, 0};
    }
}

Move StarGame::ChooseOpening()
{
    // Needs the reset board. Draws 1 and 2 play 6 to 5 and leave the centre empty; a 3 sends one
    // of 6 to 9 to the centre, with point 5 still free for human stone 4.
    if (random_(3) <= 2)
        return {6, 5};
    return {random_(4) + 5, 0};
}

} // namespace octavel
