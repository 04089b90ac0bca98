// A plain colour picture for the board: pixels of 0x00BBGGRR colours, filled
// polygons drawn without smoothing, so every pixel holds an exact palette
// colour. The board picture and the hit-colour surface are both drawn here;
// the window only shows the first. Std-only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tangram {

using Colour = std::uint32_t;

struct Pt {
    int x = 0;
    int y = 0;
    bool operator==(const Pt&) const = default;
};

// The classic 16-colour palette, 0 black to 15 white.
Colour paletteColour(int index);

class ColourImage {
public:
    ColourImage(int width, int height, Colour back);
    int width() const { return w_; }
    int height() const { return h_; }
    // Off the picture: `outside` (the background when not given).
    Colour at(int x, int y) const;
    void set(int x, int y, Colour c); // clipped
    void clear(Colour c);
    // The polygon through `n` points: inside pixels (centre inside) take
    // `fill`, then the closed outline is drawn in `outline`. Clipped.
    void polygon(const Pt* pts, int n, Colour fill, Colour outline);
    // The outline only (transparent fill).
    void frame(const Pt* pts, int n, Colour outline);
    // A rectangle outline through two corners, both included.
    void box(int x1, int y1, int x2, int y2, Colour c);
    void line(Pt a, Pt b, Colour c); // both ends included
    const std::vector<Colour>& pixels() const { return px_; }

private:
    int w_, h_;
    std::vector<Colour> px_;
};

// What polygon(pts, n, ...) leaves at pixel (x, y) of a `width` x `height`
// picture: untouched, its fill, or its outline. Computed for that pixel
// alone, as the drawing would set it, so one pixel can be asked without
// drawing a whole picture.
enum class PolygonPixel { None, Fill, Outline };
PolygonPixel polygonPixel(const Pt* pts, int n, int width, int height, int x, int y);

// Whether the pixel centre (x + 0.5, y + 0.5) lies strictly inside the
// polygon (a centre on an edge is outside): two pieces that only touch share
// no such pixel.
bool strictlyInside(const Pt* pts, int n, int x, int y);

} // namespace tangram
