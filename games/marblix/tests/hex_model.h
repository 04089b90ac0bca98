// An independent model of the marble board for tests: cells on doubled
// coordinates (x, row), the playable hexagon by hex distance from the centre,
// and every legal move listed straight from the game's rules, without the
// engine's tables, runs or texts.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace hexmodel {

struct Coord {
    int x, row;
};

// Rows of 9, 8, 9, ... cells; odd rows start at x = 0, even rows at x = 1.
inline Coord coordOf(int cell)
{
    int start = 1;
    for (int row = 1; row <= 9; ++row) {
        const int n = row % 2 ? 9 : 8;
        if (cell < start + n)
            return {2 * (cell - start) + (row % 2 ? 0 : 1), row};
        start += n;
    }
    return {-100, -100};
}

inline int cellAt(int x, int row)
{
    if (row < 1 || row > 9)
        return 0;
    int start = 1;
    for (int r = 1; r < row; ++r)
        start += r % 2 ? 9 : 8;
    const int off = row % 2 ? 0 : 1;
    if ((x - off) % 2 != 0 || x < off)
        return 0;
    const int i = (x - off) / 2;
    if (i >= (row % 2 ? 9 : 8))
        return 0;
    return start + i;
}

inline int distance(int cell)
{
    const Coord c = coordOf(cell);
    const int dx = c.x - 8, dy = c.row - 5;
    const int q = (dx - dy) / 2, r = dy;
    return (std::abs(q) + std::abs(r) + std::abs(q + r)) / 2;
}

inline bool playable(int cell) { return cell >= 1 && cell <= 77 && distance(cell) <= 4; }

// The six directions in doubled coordinates.
// Direction d ^ 1 is the opposite of d; 0, 2 and 4 are the three axes.
constexpr std::array<std::array<int, 2>, 6> kDirs{{{2, 0}, {-2, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

inline int step(int cell, int dir)
{
    const Coord c = coordOf(cell);
    const int n = cellAt(c.x + kDirs[static_cast<std::size_t>(dir)][0], c.row + kDirs[static_cast<std::size_t>(dir)][1]);
    return playable(n) ? n : 0;
}

inline std::set<int> neighbours(int cell)
{
    std::set<int> out;
    for (int d = 0; d < 6; ++d)
        if (int n = step(cell, d))
            out.insert(n);
    return out;
}

// A move as the set of (piece, from, to) with to 0 for off the board, plus
// its kind: 's' step, 'r' row, 'd' ejecting push, 'i' push onto the edge,
// 'p' other push.
struct Move {
    char kind;
    std::vector<std::tuple<int, int, int>> parts;
    bool operator<(const Move& o) const { return std::tie(kind, parts) < std::tie(o.kind, o.parts); }
    bool operator==(const Move& o) const { return kind == o.kind && parts == o.parts; }
};

// whoat: cell -> piece (0 empty), cells 1..77.
inline std::set<Move> legalMoves(const std::array<int, 90>& whoat, int side)
{
    auto sideOf = [&](int cell) { return whoat[static_cast<std::size_t>(cell)] == 0 ? 0 : (whoat[static_cast<std::size_t>(cell)] >= 15 ? 2 : 1); };
    std::set<Move> out;
    auto add = [&](char kind, std::vector<std::tuple<int, int, int>> parts) {
        std::sort(parts.begin(), parts.end());
        out.insert(Move{kind, parts});
    };
    for (int c = 1; c <= 77; ++c) {
        if (!playable(c) || sideOf(c) != side)
            continue;
        for (int d = 0; d < 6; ++d) {
            const int n = step(c, d);
            if (n && sideOf(n) == 0)
                add('s', {{whoat[static_cast<std::size_t>(c)], c, n}});
        }
    }
    // Rows of 2 and 3 along each line direction (0, 2, 4 cover the three axes).
    for (int c = 1; c <= 77; ++c) {
        if (!playable(c) || sideOf(c) != side)
            continue;
        for (int axis : {0, 2, 4}) {
            std::vector<int> row{c};
            for (int len = 2; len <= 3; ++len) {
                const int next = step(row.back(), axis);
                if (!next || sideOf(next) != side)
                    break;
                row.push_back(next);
                for (int d = 0; d < 6; ++d) {
                    std::vector<std::tuple<int, int, int>> parts;
                    bool ok = true;
                    const bool inLine = d == axis || d == (axis ^ 1);
                    for (int cell : row) {
                        const int to = step(cell, d);
                        const bool member = std::find(row.begin(), row.end(), to) != row.end();
                        if (!to || (sideOf(to) != 0 && !(inLine && member))) {
                            ok = false;
                            break;
                        }
                        parts.emplace_back(whoat[static_cast<std::size_t>(cell)], cell, to);
                    }
                    if (ok)
                        add('r', parts);
                }
            }
        }
    }
    // Pushes: 2 own behind 1 opponent, 3 own behind 2 opponents, the cell
    // beyond the front empty or off the board; a third own marble behind a
    // push of one by two simply stays.
    const int opp = side == 1 ? 2 : 1;
    for (int c = 1; c <= 77; ++c) {
        if (!playable(c) || sideOf(c) != side)
            continue;
        for (int d = 0; d < 6; ++d) {
            for (int own = 2; own <= 3; ++own) {
                std::vector<int> line{c};
                bool ok = true;
                for (int i = 1; i < own && ok; ++i) {
                    const int n = step(line.back(), d);
                    ok = n && sideOf(n) == side;
                    if (ok)
                        line.push_back(n);
                }
                if (!ok)
                    continue;
                const int pushedCount = own - 1;
                std::vector<int> pushed;
                for (int i = 0; i < pushedCount && ok; ++i) {
                    const int n = step(i == 0 ? line.back() : pushed.back(), d);
                    ok = n && sideOf(n) == opp;
                    if (ok)
                        pushed.push_back(n);
                }
                if (!ok)
                    continue;
                const int beyond = step(pushed.back(), d);
                if (beyond && sideOf(beyond) != 0)
                    continue;
                // Own marbles further behind do not take part.
                std::vector<std::tuple<int, int, int>> parts;
                std::vector<int> all = line;
                all.insert(all.end(), pushed.begin(), pushed.end());
                for (std::size_t i = 0; i < all.size(); ++i) {
                    const int to = i + 1 < all.size() ? all[i + 1] : beyond;
                    parts.emplace_back(whoat[static_cast<std::size_t>(all[i])], all[i], to);
                }
                char kind = 'p';
                if (!beyond)
                    kind = 'd';
                else if (distance(beyond) == 4)
                    kind = 'i';
                add(kind, parts);
            }
        }
    }
    return out;
}

} // namespace hexmodel
