/*
 * Makes random tangram shapes by joining the seven pieces corner to corner on a pixel grid, and
 * writes distinct ones to a shapes file. makeShape places the pieces one by one, scores the
 * possible places, and moves the result to a TangramBoard for the final checks. It gives nothing
 * when a seed leads nowhere, and writeShapesFile then goes on to the next seed. The random choices
 * come from a generator seeded by the argument, so they do not depend on the program's shared one.
 */
#include "games/puzzles/tangrams/ShapeMaker.h"

#include "platform/files.h"
#include "platform/random.h"

#include <algorithm>
#include <set>
#include <vector>

namespace tangram {

namespace {

constexpr int kWork = 900; // working grid, pixels
constexpr int kFirstPieceAt = 400; // where the first piece goes on the working grid

struct Mask {
    std::vector<Pt> inside; // pixels strictly inside, relative to the origin
};

Mask maskOf(const Outline& o)
{
    Mask m;
    const Pt* pts = o.points.data();
    for (int y = 0; y < o.extentH + 1; ++y)
        for (int x = 0; x < o.extentW + 1; ++x)
            if (strictlyInside(pts, 4, x, y))
                m.inside.push_back({x, y});
    return m;
}

} // namespace

bool piecesOverlap(const TangramBoard& t)
{
    // The grid is three boards wide and high, and positions are shifted by one board, so a piece
    // hanging over any side by less than a board can still be judged.
    std::vector<int> seen(static_cast<std::size_t>(kBoardWidth * 3) * (kBoardHeight * 3), -1);
    for (int p = 0; p < kPieces; ++p) {
        const auto pts = t.placed(p);
        const Outline& o = t.outlineOf(p);
        for (int y = pts[0].y - o.points[0].y; y <= pts[0].y - o.points[0].y + o.extentH; ++y) {
            for (int x = pts[0].x - o.points[0].x; x <= pts[0].x - o.points[0].x + o.extentW; ++x) {
                if (!strictlyInside(pts.data(), 4, x, y))
                    continue;
                const int gx = x + kBoardWidth, gy = y + kBoardHeight;
                if (gx < 0 || gy < 0 || gx >= kBoardWidth * 3 || gy >= kBoardHeight * 3)
                    return true; // too far off to judge: count it as bad
                int& cell = seen[static_cast<std::size_t>(gy) * (kBoardWidth * 3) + static_cast<std::size_t>(gx)];
                if (cell >= 0 && cell != p)
                    return true;
                cell = p;
            }
        }
    }
    return false;
}

std::optional<TangramBoard> makeShape(const Geometry& g, unsigned seed)
{
    platform::Random rnd(seed & 0xFFFFFF);
    // Turns a random fraction into an index from 0 to n - 1: 0.6 with n = 4 gives 2. The min keeps
    // a product that reaches n in range.
    auto pick = [&](int n) { return std::min(n - 1, static_cast<int>(rnd.next() * n)); };

    std::array<std::array<Mask, kOrients>, kPieces> masks;
    for (int p = 0; p < kPieces; ++p)
        for (int o = 0; o < orientCount(p); ++o)
            masks[p][o] = maskOf(g.at(p, o));

    std::vector<char> occ(static_cast<std::size_t>(kWork) * kWork, 0);
    auto cell = [&](int x, int y) -> char& { return occ[static_cast<std::size_t>(y) * kWork + static_cast<std::size_t>(x)]; };
    std::array<int, kPieces> px{}, py{}, po{};
    std::vector<Pt> corners;
    int minX = kWork, minY = kWork, maxX = 0, maxY = 0;

    auto put = [&](int p, int x, int y, int o) {
        px[p] = x;
        py[p] = y;
        po[p] = o;
        for (Pt q : masks[p][o].inside)
            cell(x + q.x, y + q.y) = 1;
        for (int j = 0; j < 4; ++j) {
            const Pt v = g.at(p, o).points[j];
            corners.push_back({x + v.x, y + v.y});
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + g.at(p, o).extentW);
        maxY = std::max(maxY, y + g.at(p, o).extentH);
    };

    std::array<int, kPieces> order{0, 1, 2, 3, 4, 5, 6};
    // Shuffles from the back: each place swaps with itself or an earlier one, so every piece stays
    // in the order exactly once.
    for (int i = kPieces - 1; i > 0; --i)
        std::swap(order[i], order[pick(i + 1)]);
    const bool compact = rnd.next() < 0.6;

    put(order[0], kFirstPieceAt, kFirstPieceAt, pick(orientCount(order[0])));
    for (int i = 1; i < kPieces; ++i) {
        const int p = order[i];
        struct Cand {
            int x, y, o;
            double score;
        };
        std::vector<Cand> cands;
        for (int o = 0; o < orientCount(p); ++o) {
            const Outline& ol = g.at(p, o);
            for (Pt v : corners) {
                for (int j = 0; j < 3; ++j) {
                    // Puts point j of the new piece on an existing corner v: with v at x = 400 and
                    // the point at 30, the piece starts at 370. The border test after it matters
                    // because cell() checks no range and the contact count reads one pixel beyond
                    // the piece.
                    const int x = v.x - ol.points[j].x, y = v.y - ol.points[j].y;
                    if (x < 1 || y < 1 || x + ol.extentW >= kWork - 1 || y + ol.extentH >= kWork - 1)
                        continue;
                    bool clash = false;
                    int contact = 0;
                    for (Pt q : masks[p][o].inside) {
                        const int ax = x + q.x, ay = y + q.y;
                        if (cell(ax, ay)) {
                            clash = true;
                            break;
                        }
                        // A pixel adds 1 if any of its four neighbours is taken, however many are.
                        // Places with fewer than 12 such pixels are dropped.
                        contact += cell(ax + 1, ay) | cell(ax - 1, ay) | cell(ax, ay + 1) | cell(ax, ay - 1);
                    }
                    if (clash || contact < 12)
                        continue;
                    const int w = std::max(maxX, x + ol.extentW) - std::min(minX, x);
                    const int h = std::max(maxY, y + ol.extentH) - std::min(minY, y);
                    // Compact shapes pay for the area of the new bounding box: 200 by 150 costs
                    // 300. Otherwise grow is negative and a long side earns points: 200 gives -50,
                    // which raises the score by 50.
                    const double grow = compact ? double(w) * h / 100.0 : -double(std::max(w, h)) / 4.0;
                    cands.push_back({x, y, o, contact - grow + rnd.next() * 40});
                }
            }
        }
        if (cands.empty())
            return std::nullopt;
        std::sort(cands.begin(), cands.end(), [](const Cand& a, const Cand& b) { return a.score > b.score; });
        const Cand& c = cands[static_cast<std::size_t>(pick(static_cast<int>(std::min<std::size_t>(3, cands.size()))))];
        // put() adds to corners, so it may run only after the loop over corners has ended.
        put(p, c.x, c.y, c.o);
    }
    if (maxX - minX > 300 || maxY - minY > 300)
        return std::nullopt;

    TangramBoard t(g);
    for (int p = 0; p < kPieces; ++p) {
        t.setOrientation(p, po[p]);
        // Moves the bounding box's top left to 35, 35 and takes off the board's origin: with minX
        // = 380, a piece at 420 goes to 75 - originX().
        t.placePiece(p, px[p] - minX + 35 - t.originX(), py[p] - minY + 35 - t.originY());
    }
    const auto box = t.outlineBox();
    if (box.maxX - box.minX > kMaxBox || box.maxY - box.minY > kMaxBox)
        return std::nullopt;
    if (t.findIsolated(t.hitSurface()) != -1 || t.density(box) < 30 || piecesOverlap(t))
        return std::nullopt;
    return t;
}

bool writeShapesFile(const std::filesystem::path& path, int count, std::string* error)
{
    if (const platform::WriteResult written = platform::writeLines(path, emptyShapesFile()); !written) {
        if (error)
            *error = "cannot write " + path.string() + " (" + written.reason() + ")";
        return false;
    }
    const auto geo = readGeometry(makeHeader());
    if (!geo.geometry) {
        if (error)
            *error = geo.error;
        return false;
    }
    std::set<std::vector<int>> seen;
    int written = 0;
    for (unsigned seed = 1; written < count && seed < 100000; ++seed) {
        // The product is cut to 24 bits in makeShape, so seed 2119 gives 16780361 - 16777216 =
        // 3145. As 7919 is odd, no two seeds in this range give the same state.
        auto shape = makeShape(*geo.geometry, seed * 7919u);
        if (!shape)
            continue;
        const Record r = shape->record(written + 1);
        std::vector<int> key;
        // The first three entries stay out of the key, so shapes that differ only there count as
        // duplicates and are skipped.
        for (std::size_t i = 3; i < r.size(); ++i)
            key.push_back(static_cast<int>(r[i]));
        if (!seen.insert(key).second)
            continue;
        if (!appendRecord(path, r, error))
            return false;
        // Counted only after the record has been appended, so the numbers given to record() run
        // from 1 without gaps.
        ++written;
    }
    // When the seeds run out this is a failure, yet the shapes already appended stay in the file.
    if (written < count) {
        if (error)
            *error = "only " + std::to_string(written) + " shapes could be made";
        return false;
    }
    return true;
}

} // namespace tangram
