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

void ColourImage::line(Pt a, Pt b, Colour c)
{
    // Bresenham; far-off points are clipped pixel by pixel, and the boards
    // are small enough that this never costs much.
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    for (int guard = 0; guard < 100000; ++guard) {
        set(x, y, c);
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
    int minY = pts[0].y, maxY = pts[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    minY = std::max(minY, 0);
    maxY = std::min(maxY, h_ - 1);
    std::vector<double> xs;
    for (int y = minY; y <= maxY; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const Pt a = pts[i], b = pts[(i + 1) % n];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            int from = static_cast<int>(std::ceil(xs[k] - 0.5));
            int to = static_cast<int>(std::ceil(xs[k + 1] - 0.5)) - 1;
            from = std::max(from, 0);
            to = std::min(to, w_ - 1);
            for (int x = from; x <= to; ++x)
                px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)] = fill;
        }
    }
    frame(pts, n, outline);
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
