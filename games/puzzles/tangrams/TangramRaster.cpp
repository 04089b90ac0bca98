#include "games/puzzles/tangrams/TangramRaster.h"

#include "platform/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tangram {

Colour paletteColour(int index)
{
    return platform::paletteColour(index);
}

ColourImage::ColourImage(int width, int height, Colour back)
    : w_(std::max(0, width)), h_(std::max(0, height)),
      px_(static_cast<std::size_t>(w_) * static_cast<std::size_t>(h_), back)
{
}

Colour ColourImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return 0xFFFFFFFFu;
    return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
}

void ColourImage::set(int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = c;
}

void ColourImage::clear(Colour c)
{
    std::fill(px_.begin(), px_.end(), c);
}

namespace {

// The pixels of a line from `a` to `b`, both ends included, in drawing order;
// stops early when `visit` returns true. Bresenham; far-off points are
// clipped pixel by pixel by the caller, and the boards are small enough that
// this never costs much. Every pixel lies in the box of the two ends.
template <class Visit> bool walkLine(Pt a, Pt b, Visit visit)
{
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    for (int guard = 0; guard < 100000; ++guard) {
        if (visit(x, y))
            return true;
        if (x == b.x && y == b.y)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return false;
}

// The rows a polygon's fill covers in a picture `height` high.
void fillRows(const Pt* pts, int n, int height, int& minY, int& maxY)
{
    minY = pts[0].y;
    maxY = pts[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    minY = std::max(minY, 0);
    maxY = std::min(maxY, height - 1);
}

// The edge crossings of row `y`'s centre line, sorted: the fill spans run
// between crossings 0 and 1, 2 and 3, ...
void rowCrossings(const Pt* pts, int n, int y, std::vector<double>& xs)
{
    const double yc = y + 0.5;
    xs.clear();
    for (int i = 0; i < n; ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % n];
        if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
            xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / double(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
}

// The pixels from and to (both included) of the span between two crossings,
// clipped to a picture `width` wide.
void spanPixels(double from, double to, int width, int& first, int& last)
{
    first = std::max(static_cast<int>(std::ceil(from - 0.5)), 0);
    last = std::min(static_cast<int>(std::ceil(to - 0.5)) - 1, width - 1);
}

} // namespace

void ColourImage::line(Pt a, Pt b, Colour c)
{
    walkLine(a, b, [&](int x, int y) {
        set(x, y, c);
        return false;
    });
}

void ColourImage::frame(const Pt* pts, int n, Colour outline)
{
    for (int i = 0; i < n; ++i)
        line(pts[i], pts[(i + 1) % n], outline);
}

void ColourImage::polygon(const Pt* pts, int n, Colour fill, Colour outline)
{
    if (n < 3)
        return;
    int minY = 0, maxY = 0;
    fillRows(pts, n, h_, minY, maxY);
    std::vector<double> xs;
    for (int y = minY; y <= maxY; ++y) {
        rowCrossings(pts, n, y, xs);
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            int from = 0, to = 0;
            spanPixels(xs[k], xs[k + 1], w_, from, to);
            for (int x = from; x <= to; ++x)
                px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = fill;
        }
    }
    frame(pts, n, outline);
}

PolygonPixel polygonPixel(const Pt* pts, int n, int width, int height, int x, int y)
{
    if (n < 3 || x < 0 || y < 0 || x >= width || y >= height)
        return PolygonPixel::None;
    // The outline is drawn over the fill.
    for (int i = 0; i < n; ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % n];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
            continue;
        if (walkLine(a, b, [&](int px, int py) { return px == x && py == y; }))
            return PolygonPixel::Outline;
    }
    int minY = 0, maxY = 0;
    fillRows(pts, n, height, minY, maxY);
    if (y < minY || y > maxY)
        return PolygonPixel::None;
    std::vector<double> xs;
    rowCrossings(pts, n, y, xs);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
        int from = 0, to = 0;
        spanPixels(xs[k], xs[k + 1], width, from, to);
        if (from <= x && x <= to)
            return PolygonPixel::Fill;
    }
    return PolygonPixel::None;
}

void ColourImage::box(int x1, int y1, int x2, int y2, Colour c)
{
    const Pt p[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    frame(p, 4, c);
}

bool strictlyInside(const Pt* pts, int n, int x, int y)
{
    // Doubled coordinates keep the centre on whole numbers.
    const long long cx = 2LL * x + 1, cy = 2LL * y + 1;
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const long long ax = 2LL * pts[i].x, ay = 2LL * pts[i].y;
        const long long bx = 2LL * pts[(i + 1) % n].x, by = 2LL * pts[(i + 1) % n].y;
        const long long cross = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        if (cross == 0 && std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy
            && cy <= std::max(ay, by))
            return false;
        if ((ay > cy) != (by > cy)) {
            const double xi = ax + double(cy - ay) * double(bx - ax) / double(by - ay);
            if (cx < xi)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace tangram
