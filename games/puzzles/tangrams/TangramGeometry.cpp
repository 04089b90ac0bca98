/*
 * Turns the first 63 lines of a shapes file into a table of outlines, extents, turn shifts and
 * start places, and can write such lines itself from one description per piece. Reading flattens
 * the lines into one stream of numbers, checks their count and ranges, and hands over the table
 * once the whole of it is filled; otherwise it gives a reason. Writing runs the other way: each
 * piece is turned into a code, its middle is compared with that of the code before, and the
 * difference is worded so that reading yields the same pixels.
 */
#include "games/puzzles/tangrams/TangramGeometry.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tangram {

namespace {

// Asked before each cast to int, because casting a double that int cannot hold is undefined. Both
// comparisons are false for NaN, so NaN is refused as well. The ends are exact: 32767.4 fails
// although it would round to 32767.
bool fits16(double v)
{
    return v >= -32768.0 && v <= 32767.0;
}

// Rounding to a 16-bit integer as the file's integer fields are read.
int toInt16(double v)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // Callers test the range first.
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

std::optional<double> numberField(std::string_view text)
{
    return platform::realNumber(text);
}

GeometryRead readGeometry(const std::vector<std::string>& lines)
{
    GeometryRead out;
    if (lines.size() < static_cast<std::size_t>(kHeaderLines)) {
        out.error = "the piece geometry needs 63 lines, the file has " + std::to_string(lines.size());
        return out;
    }
    // 14 start coordinates and 7 * 8 * 18 = 1008 outline numbers make 1022.
    constexpr std::size_t kNeeded = 2 * kPieces + kPieces * kOrients * 18;
    std::vector<double> values;
    values.reserve(kNeeded);
    for (int i = 0; i < kHeaderLines; ++i) {
        const std::string_view line = lines[static_cast<std::size_t>(i)];
        std::size_t start = 0;
        while (true) {
            std::size_t comma = line.find(',', start);
            const std::string_view item = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            auto v = numberField(item);
            if (!v) {
                out.error = "line " + std::to_string(i + 1) + " holds \"" + std::string(item) + "\" where a number belongs";
                return out;
            }
            values.push_back(*v);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // The count covers the stream as a whole. The loops below walk it with k and make no bounds
    // test of their own, so this check must come before them.
    if (values.size() != kNeeded) {
        out.error = "the piece geometry holds " + std::to_string(values.size()) + " values, not "
                    + std::to_string(kNeeded);
        return out;
    }
    Geometry g;
    std::size_t k = 0;
    for (int p = 0; p < kPieces; ++p) {
        const double a = values[k++], b = values[k++];
        const double x = kStartOrigin + kUnitLength * a, y = kStartOrigin + kUnitLength * b;
        if (!fits16(x) || !fits16(y)) {
            out.error = "start place of piece " + std::to_string(p) + " is out of range";
            return out;
        }
        g.homeX[p] = toInt16(x);
        g.homeY[p] = toInt16(y);
        g.homeOrient[p] = 0;
    }
    // These replace zeros the loop above wrote, so they have to follow it.
    g.homeOrient[1] = 2;
    g.homeOrient[2] = 1;
    for (int p = 0; p < kPieces; ++p) {
        for (int o = 0; o < kOrients; ++o) {
            // Set back by one so that the indexes match field numbers counted from 1. k is at
            // least 14 here, so the pointer stays within the vector. Fields 1, 5 and 6 are not
            // used: piece and code follow from the place in the stream.
            const double* f = &values[k] - 1; // f[1]..f[18]
            k += 18;
            // A negative field 2 marks an outline measured in diagonal units. Extents and points
            // then scale by 34 instead of 24, while the turn shifts below scale by 24 in both
            // cases.
            const int s = f[2] < 0 ? kDiagonalUnit : kUnitLength;
            Outline& ol = g.outline[p][o];
            for (int j = 7; j <= 16; ++j) {
                if (!fits16(f[j]) || !fits16(s * std::nearbyint(f[j]))) {
                    out.error = "an outline point of piece " + std::to_string(p) + " is out of range";
                    return out;
                }
            }
            const double w = std::floor(s * f[3]), h = std::floor(s * f[4]);
            const double tx = std::floor(f[17] * kUnitLength);
            const double ty = std::floor(static_cast<double>(static_cast<float>(f[18])) * kUnitLength);
            if (!fits16(w) || !fits16(h) || !fits16(tx) || !fits16(ty)) {
                out.error = "an extent or turn shift of piece " + std::to_string(p) + " is out of range";
                return out;
            }
            ol.extentW = static_cast<int>(w);
            ol.extentH = static_cast<int>(h);
            ol.turnX = static_cast<int>(tx);
            ol.turnY = static_cast<int>(ty);
            for (int j = 0; j < 5; ++j)
                ol.points[j] = {s * toInt16(f[7 + 2 * j]), s * toInt16(f[8 + 2 * j])};
        }
    }
    out.geometry = g;
    return out;
}

// ---- our own header -------------------------------------------------------

namespace {

// Each piece in its first code, in diagonal units (34 px): the even codes are
// quarter turns of it in those units, the odd codes eighth turns, which land
// on whole plain units (24 px).
struct Shape {
    std::vector<Pt> corners;
    bool mirrors; // codes 4..7 are the mirror image (the parallelogram)
};

const std::array<Shape, kPieces>& shapes()
{
    static const std::array<Shape, kPieces> s = {{
        {{{0, 0}, {2, 0}, {0, 2}}, false},         // 0 large triangle
        {{{0, 0}, {2, 0}, {0, 2}}, false},         // 1 large triangle
        {{{0, 0}, {1, 0}, {0, 1}}, false},         // 2 small triangle
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false}, // 3 square
        {{{0, 0}, {1, 0}, {0, 1}}, false},         // 4 small triangle
        {{{0, 0}, {2, 0}, {1, 1}}, false},         // 5 medium triangle
        {{{0, 0}, {1, 0}, {2, 1}, {1, 1}}, true},  // 6 parallelogram
    }};
    return s;
}

// One turn sends (x, y) to (-y, x), so (2, 0) becomes (0, 2): clockwise on the screen, where y
// grows downward. The mask keeps the count in 0..3.
Pt quarter(Pt p, int turns)
{
    for (int i = 0; i < (turns & 3); ++i)
        p = {-p.y, p.x};
    return p;
}

struct Oriented {
    std::vector<Pt> corners; // in units, smallest x and y 0
    bool diagonal;           // units of 34 px
};

// Mirrors first, then makes turn / 2 quarter turns, then an eighth turn when the turn is odd. Code
// 6 of the parallelogram is its mirror image with turn 2, so one quarter turn.
Oriented orient(int piece, int code)
{
    const Shape& sh = shapes()[static_cast<std::size_t>(piece)];
    int turn = code;
    bool mirror = false;
    if (sh.mirrors) {
        mirror = code >= 4;
        turn = code % 4;
    }
    Oriented out;
    out.diagonal = (turn % 2) == 0;
    for (Pt p : sh.corners) {
        if (mirror)
            p.x = -p.x;
        p = quarter(p, turn / 2);
        // This turns by 45 degrees and stretches by the square root of 2, which the smaller unit
        // takes back: (2, 0) is 68 px long in 34 px units, and (2, 2) in 24 px units is 67.9 px.
        if (!out.diagonal)
            p = {p.x - p.y, p.x + p.y}; // an eighth turn, in plain units
        out.corners.push_back(p);
    }
    int mx = out.corners[0].x, my = out.corners[0].y;
    for (Pt p : out.corners) {
        mx = std::min(mx, p.x);
        my = std::min(my, p.y);
    }
    for (Pt& p : out.corners)
        p = {p.x - mx, p.y - my};
    return out;
}

// Middle of the corners in pixels, rounded, so the shifts of a full turn
// add up to nothing.
Pt middle(const Oriented& o)
{
    const int s = o.diagonal ? kDiagonalUnit : kUnitLength;
    double x = 0, y = 0;
    for (Pt p : o.corners) {
        x += p.x * s;
        y += p.y * s;
    }
    const double n = static_cast<double>(o.corners.size());
    return {static_cast<int>(std::lround(x / n)), static_cast<int>(std::lround(y / n))};
}

// For 9 pixels the text is 9.5 / 24 = 0.395833, which reads back as 9.499992 and floors to 9. For
// -5 it is -4.5 / 24 = -0.1875, which floors back to -5.
std::string shiftText(int pixels)
{
    // Read back as Int(value * 24): half a pixel above the shift lands on it.
    return platform::fixedText((pixels + 0.5) / kUnitLength, 6);
}

// Start places in plain units from the start origin.
constexpr std::array<std::array<int, 2>, kPieces> kStartPlaces = {{
    {-3, -3}, {1, -3}, {-3, 1}, {0, 1}, {2, 1}, {5, -3}, {4, 2},
}};

} // namespace

std::vector<std::string> makeHeader()
{
    std::vector<std::string> lines;
    for (const auto& s : kStartPlaces)
        lines.push_back(std::to_string(s[0]) + "," + std::to_string(s[1]));
    for (int p = 0; p < kPieces; ++p) {
        const int n = orientCount(p);
        for (int o = 0; o < kOrients; ++o) {
            // Codes the square does not take repeat its two outlines.
            const int code = o % n;
            const Oriented ori = orient(p, code);
            // Code 0 follows code 7, or code 1 for the square. The shift is the previous middle
            // minus this one: for piece 0 in code 0 that is (32 - 23, 48 - 23) = (9, 25).
            const Oriented prev = orient(p, (code + n - 1) % n);
            const Pt m = middle(ori), mp = middle(prev);
            int w = 0, h = 0;
            for (Pt c : ori.corners) {
                w = std::max(w, c.x);
                h = std::max(h, c.y);
            }
            std::vector<Pt> pts = ori.corners;
            if (pts.size() == 3)
                pts.push_back(pts[2]); // a triangle repeats a corner
            // Closing the outline brings each piece to five points: 3 + 1 + 1 for a triangle, 4 +
            // 1 for the others. With six fields before them and two after, a line has the 18
            // values readGeometry counts on.
            pts.push_back(pts[0]);
            std::string line = std::to_string(p) + "," + (ori.diagonal ? "-1" : "1") + "," + std::to_string(w)
                               + "," + std::to_string(h) + "," + std::to_string(o) + ",0";
            for (Pt c : pts)
                line += "," + std::to_string(c.x) + "," + std::to_string(c.y);
            line += "," + shiftText(mp.x - m.x) + "," + shiftText(mp.y - m.y);
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace tangram
