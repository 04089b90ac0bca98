/*
 * Records the links of both sides and answers the player's links by pairing cells. A cell's state
 * is stored at the dot to its left, in o_ or x_, whichever side links through it, so one entry
 * settles who owns the crossing. ResetBoard comes first, then Opening, then CheckPlayerMove and
 * ComputerReply for each turn. The chain tests search the recorded links from edge to edge.
 */
#include "games/versus/spanwright/SpanBoard.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace spanwright {

namespace {

using Table = std::array<std::array<int, SpanBoard::kSize>, SpanBoard::kSize>;

// In columns 1 to 11 an O dot gets 3 where y < x, 1 where y is x + 1 or x + 3, and 2 above that;
// an X dot from row 3 up gets 3 as far as y = x + 1 and 2 above. O dot (1, 2) keeps 0, and the
// cell to its right is the one Opening takes.
Table buildPairCodes()
{
    Table t{};
    for (int p = 3; p <= 11; p += 2) {
        t[p][p + 1] = 1;
        t[p - 2][p + 1] = 1;
        for (int q = p + 3; q <= 12; q += 2) {
            t[p - 2][q] = 2;
            t[p - 1][q + 1] = 2;
            t[p - 1][q - 1] = 2;
        }
        for (int r = p; r >= 3; r -= 2) {
            t[p - 1][r] = 3;
            t[p][r - 1] = 3;
        }
    }
    return t;
}

bool isODot(Dot d)
{
    return d.x >= 1 && d.x <= 13 && d.x % 2 == 1 && d.y >= 2 && d.y <= 12 && d.y % 2 == 0;
}

// Whether the dots of one side that `link` joins connect the two lines that
// `onStart` and `onEnd` pick out.
bool joins(const std::vector<Dot>& dots, const std::function<std::vector<Dot>(Dot)>& neighbours,
           const std::function<bool(Dot)>& onStart, const std::function<bool(Dot)>& onEnd)
{
    // Dots are marked when queued, so each is visited once and loops of links end. The indexes are
    // unchecked: neighbours must stay within the table.
    std::array<std::array<bool, SpanBoard::kSize>, SpanBoard::kSize> seen{};
    std::vector<Dot> queue;
    for (const Dot d : dots)
        if (onStart(d)) {
            seen[d.x][d.y] = true;
            queue.push_back(d);
        }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Dot d = queue[i];
        if (onEnd(d))
            return true;
        for (const Dot n : neighbours(d))
            if (!seen[n.x][n.y]) {
                seen[n.x][n.y] = true;
                queue.push_back(n);
            }
    }
    return false;
}

} // namespace

int PairCode(int x, int y)
{
    static const Table table = buildPairCodes();
    if (x < 0 || x >= SpanBoard::kSize || y < 0 || y >= SpanBoard::kSize)
        return 0;
    return table[x][y];
}

char RowLetter(int y)
{
    // In ASCII, y = 13 gives 65, "A", and y = 1 gives 77, "M".
    return static_cast<char>(78 - y);
}

std::string MoveLine(int count, const Link& link, bool computer)
{
    char buf[64];
    // The remainder keeps the count to three digits, so 1000 prints as 000.
    std::snprintf(buf, sizeof buf, "%03d%s %d,%c to  %d,%c", count % 1000, computer ? " COMP:" : " USER:", link.a.x,
                  RowLetter(link.a.y), link.b.x, RowLetter(link.b.y));
    return buf;
}

void SpanBoard::ResetBoard()
{
    o_ = {};
    x_ = {};
    for (int x = 1; x <= 13; x += 2)
        for (int y = 2; y <= 12; y += 2)
            o_[x][y] = 1;
    for (int x = 2; x <= 12; x += 2)
        for (int y = 1; y <= 13; y += 2)
            x_[x][y] = 1;
}

bool SpanBoard::CheckPlayerMove(const Link& m)
{
    const auto [x1, y1] = m.a;
    const auto [x2, y2] = m.b;
    // Links along column 1 or 13 are refused; PlayerChain already counts all dots there as start
    // or end.
    if (x1 == x2 && (x1 == 1 || x1 == 13 || x2 == 13 || y1 == y2))
        return false;
    if (!isODot(m.a) || !isODot(m.b))
        return false;
    if (x1 == x2) {
        if (std::abs(y2 - y1) != 2)
            return false;
        const int y = std::min(y1, y2);
        // For (3, 4) to (3, 6) the cell is (3, 5), kept at the X dot (2, 5).
        const int s = x_[x1 - 1][y + 1];
        if (s == 2 || s == 3)
            return false;
        x_[x1 - 1][y + 1] = 3;
        return true;
    }
    if (y1 == y2 && std::abs(x2 - x1) == 2) {
        const int x = std::min(x1, x2);
        const int s = o_[x][y1];
        if (s == 2 || s == 3)
            return false;
        o_[x][y1] = 2;
        return true;
    }
    return false;
}

bool SpanBoard::CellTaken(Dot c) const
{
    // Cell (4, 6) is read from O dot (3, 6), and cell (5, 7) from X dot (4, 7).
    const int s = (c.x % 2 == 0) ? OLinkState(c.x - 1, c.y) : XLinkState(c.x - 1, c.y);
    return s == 2 || s == 3;
}

bool SpanBoard::TakeCell(Dot c, bool computer)
{
    if (c.x < 2 || c.x > 12 || c.y < 2 || c.y > 12 || (c.x + c.y) % 2 != 0 || CellTaken(c))
        return false;
    if (c.x % 2 == 0) // even cell: the player's row link or the computer's column link
        o_[c.x - 1][c.y] = computer ? 3 : 2;
    else // odd cell: the player's column link or the computer's row link
        x_[c.x - 1][c.y] = computer ? 2 : 3;
    return true;
}

Link SpanBoard::Opening()
{
    // Written without a check, so the board must be freshly reset.
    o_[1][2] = 3;
    return {{2, 1}, {2, 3}};
}

std::optional<Link> SpanBoard::ComputerReply(const Link& move)
{
    const auto [x1, y1] = move.a;
    const auto [x2, y2] = move.b;
    // P, Q become the left or lower end, so the direction of the drag does not affect the reply.
    const bool lowerIsSecond = x1 > x2 || (x1 == x2 && y1 > y2);
    const int P = lowerIsSecond ? x2 : x1;
    const int Q = lowerIsSecond ? y2 : y1;
    if (PairCode(P, Q) == 0)
        return std::nullopt;
    const bool column = x1 == x2;
    int c = PairCode(P, Q);
    if (column) {
        // A column link's cell belongs to the X dot up and to the left, so that dot's code
        // decides.
        const int above = PairCode(P - 1, Q + 1);
        if (above >= 1 && above <= 3)
            c = above;
    }
    if (c != 2 && c != 3)
        c = 1;
    Link reply;
    // Partners answer each other: (3, 2) to (5, 2) takes cell (4, 2) and has code 3, so the reply
    // is (2, 3) to (4, 3) through (3, 3); had the player taken (3, 3), the reply would go through
    // (4, 2).
    if (c == 3)
        reply = column ? Link{{P + 1, Q - 1}, {P + 1, Q + 1}} : Link{{P - 1, Q + 1}, {P + 1, Q + 1}};
    else if (c == 2)
        reply = column ? Link{{P - 1, Q + 1}, {P - 1, Q + 3}} : Link{{P + 1, Q - 1}, {P + 3, Q - 1}};
    else
        reply = P == Q - 1 ? Link{{P - 1, Q - 1}, {P - 1, Q + 1}} : Link{{P + 3, Q - 1}, {P + 3, Q + 1}};
    if (!TakeCell(CellOf(reply), true))
        return std::nullopt;
    return reply;
}

bool SpanBoard::ComputerChain() const
{
    std::vector<Dot> dots;
    for (int x = 2; x <= 12; x += 2)
        for (int y = 1; y <= 13; y += 2)
            dots.push_back({x, y});
    auto neighbours = [this](Dot d) {
        std::vector<Dot> out;
        // No upper bound is needed: x_[12] is never set to 2, as TakeCell stops at column 12.
        if (XLinkState(d.x, d.y) == 2)
            out.push_back({d.x + 2, d.y});
        if (d.x >= 4 && XLinkState(d.x - 2, d.y) == 2)
            out.push_back({d.x - 2, d.y});
        // The cell above is kept at the O dot to its left. After Opening, o_[1][2] is 3, which
        // leads from (2, 1) to (2, 3).
        if (d.y <= 11 && OLinkState(d.x - 1, d.y + 1) == 3)
            out.push_back({d.x, d.y + 2});
        if (d.y >= 3 && OLinkState(d.x - 1, d.y - 1) == 3)
            out.push_back({d.x, d.y - 2});
        return out;
    };
    return joins(dots, neighbours, [](Dot d) { return d.y == 1; }, [](Dot d) { return d.y == 13; });
}

bool SpanBoard::PlayerChain() const
{
    std::vector<Dot> dots;
    for (int x = 1; x <= 13; x += 2)
        for (int y = 2; y <= 12; y += 2)
            dots.push_back({x, y});
    auto neighbours = [this](Dot d) {
        std::vector<Dot> out;
        if (d.x <= 11 && OLinkState(d.x, d.y) == 2)
            out.push_back({d.x + 2, d.y});
        if (d.x >= 3 && OLinkState(d.x - 2, d.y) == 2)
            out.push_back({d.x - 2, d.y});
        if (d.y <= 10 && XLinkState(d.x - 1, d.y + 1) == 3)
            out.push_back({d.x, d.y + 2});
        if (d.y >= 4 && XLinkState(d.x - 1, d.y - 1) == 3)
            out.push_back({d.x, d.y - 2});
        return out;
    };
    return joins(dots, neighbours, [](Dot d) { return d.x == 1; }, [](Dot d) { return d.x == 13; });
}

} // namespace spanwright
