// Echo, the two mosaics and the row and column waves.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include <QPainter>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/random.h"

namespace effects {
namespace {

// The 16-bit loop counters and arguments: a value outside that range makes
// the statement that takes it fail.
bool fits16(std::int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

// The tile sample: the tile's centre, or the nearest pixel inside the picture
// when the centre lies past its right or bottom edge.
std::int32_t sample(const PixelPlane& pic, std::int64_t x, std::int64_t y, std::int32_t previous)
{
    if (pic.width() < 1 || pic.height() < 1)
        return previous;
    // Tiles of 4 on a width of 10: the last one starts at 8, and its centre 10 is pulled back to
    // 9.
    return pic.get(std::clamp<std::int64_t>(x, 0, pic.width() - 1), std::clamp<std::int64_t>(y, 0, pic.height() - 1));
}

} // namespace

// The sizes compound, each copy being scaled from the one before: with W = 101 and shrink 10, a
// starts at 100 and the copies are 90, 81 and 73 wide, so even the first is smaller than the
// picture. With phasingOff the offset grows by dx, dy per copy; otherwise each copy has the same
// offset.
void EchoPicture(EffectFrame& f, int count, int shrink, int dx, int dy, bool phasingOff)
{
    picture::PictureBox& work = f.host().TempMem();
    picture::PictureBox& pic = f.host().Pic1();
    const int W = pic.width(), H = pic.height();
    work.resize(W, H);
    work.setPicture(pic.Image);
    std::int32_t a = work.width() - 1, b = work.height() - 1;
    StartProgress(f, static_cast<double>(count) - 1, "Echo");
    // Copies are drawn from this image, not from the one being painted, so earlier copies do not
    // reappear inside later ones.
    const QImage start = work.Picture;
    std::int32_t x = 0, y = 0;
    const int last = static_cast<int>(std::clamp<std::int64_t>(count - 1LL, -1, INT16_MAX));
    // One painter for all copies: each copy is the whole picture at whole
    // pixel positions, as the canvas's paintPicture draws it, without the
    // canvas taking a copy of the 12-megapixel source per call.
    std::optional<QPainter> painter;
    if (!pic.Image.isNull())
        painter.emplace(&pic.Image);
    for (int i = 0; i <= last; ++i) {
        const int e = phasingOff ? i : 0;
        // a and b: the product is a 32-bit integer, the division real.
        const std::int64_t pa = static_cast<std::int64_t>(a) * (100 - static_cast<std::int64_t>(shrink));
        const std::int64_t pb = static_cast<std::int64_t>(b) * (100 - static_cast<std::int64_t>(shrink));
        std::int32_t v = 0;
        // If the product leaves the int range or rounding fails, a keeps the previous copy's size.
        if (pa >= INT_MIN && pa <= INT_MAX && picture::round32(pa / 100.0, v))
            a = v;
        if (pb >= INT_MIN && pb <= INT_MAX && picture::round32(pb / 100.0, v))
            b = v;
        // (e + 1) * dx is a 16-bit product.
        const std::int64_t ox = static_cast<std::int64_t>(e + 1) * dx, oy = static_cast<std::int64_t>(e + 1) * dy;
        // Centre plus offset: W = 100, a = 90 and ox = 5 give 50 - 45 + 5 = 10. On failure x keeps
        // its last value.
        if (fits16(ox) && picture::round32(W / 2.0 - a / 2.0 + static_cast<double>(ox), v))
            x = v;
        if (fits16(oy) && picture::round32(H / 2.0 - b / 2.0 + static_cast<double>(oy), v))
            y = v;
        // A rectangle whose far edge would not fit an int is off any picture.
        const bool fits = static_cast<std::int64_t>(x) + a < INT_MAX && static_cast<std::int64_t>(y) + b < INT_MAX;
        if (a > 0 && b > 0 && fits && painter)
            painter->drawImage(QRect(x, y, a, b), start);
        f.host().SetProgressValue(i);
    }
    // The painter has to finish with the image before EndEffect refreshes the picture.
    painter.reset();
    f.EndEffect();
}

// Samples come from TempMem's image, the tiles are gathered in the red array, and the result goes
// back to TempMem, not Pic1. The red array holds whole packed colours here, not a red channel.
void MozaicPicture(EffectFrame& f, int x1, int y1, int x2, int y2, int size)
{
    const auto reds = f.reds();
    if (size < 1) {
        StartProgress(f, x2, "Mozaic");
        EndProgress(f);
        return;
    }
    f.clampRegion(x1, y1, x2, y2);
    const std::int64_t half = size / 2;
    StartProgress(f, x2, "Mozaic");
    // Has to precede InitializePixelArrays, which fills the channel arrays from Pic1.
    f.host().Pic1().setPicture(f.host().Tempmem2().Picture);
    f.InitializePixelArrays(x1, y1, x2, y2);
    PixelPlane work(f.host().TempMem().Image);
    std::int32_t c = 0;
    for (std::int64_t x = x1; x <= x2; x += size)
        for (std::int64_t y = y1; y <= y2; y += size) {
            c = sample(work, x + half, y + half, c);
            // Cuts the last tiles at the region's edge: 0 to 9 in steps of 4 gives 0-3, 4-7 and
            // 8-9.
            const std::int64_t xe = std::min<std::int64_t>(x + size - 1, x2), ye = std::min<std::int64_t>(y + size - 1, y2);
            for (std::int64_t j = y; j <= ye; ++j)
                for (std::int64_t i = x; i <= xe; ++i) {
                    std::size_t k = 0;
                    if (f.index(i, j, k))
                        reds[k] = c;
                }
        }
    // Writing waits until the tiles are done, because the samples are read from this same image.
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        std::size_t k = 0;
        if (f.index(x, y, k))
            work.set(x, y, static_cast<std::uint32_t>(reds[k]));
    });
    EndProgress(f);
}

// A tile's outer ring keeps the picture's own pixels with each channel jittered, while its inside
// takes the sampled colour. Sizes 1 and 2 have no inside, so the whole region is jittered; size 3
// leaves one flat pixel per full tile.
void Mozaic2(EffectFrame& f, int x1, int y1, int x2, int y2, int size)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    if (size < 1) {
        f.host().SetBusyPointer(true);
        StartProgress(f, x2, "Moziac2");
        f.EndEffect();
        return;
    }
    f.clampRegion(x1, y1, x2, y2);
    const std::int64_t half = size / 2;
    f.BeginEffect();
    StartProgress(f, x2, "Moziac2");
    PixelPlane pic(f.host().Pic1().Image);
    platform::Random& rng = platform::rng();
    const auto arrays = f.channels();
    // Taken after BeginEffect, which leaves the last pixel of a non-empty picture here.
    std::int32_t c = f.lastColour();
    for (std::int64_t x = x1; x <= x2; x += size)
        for (std::int64_t y = y1; y <= y2; y += size) {
            c = sample(pic, x + half, y + half, c);
            f.setLastColour(c);
            const Components p = splitColour(c);
            const std::int32_t tile[3] = {p.r, p.g, p.b};
            // The uncut edges: a tile cut short by the region gets no right or bottom ring there.
            const std::int64_t xr = x + size - 1, yb = y + size - 1;
            const std::int64_t xe = std::min<std::int64_t>(xr, x2), ye = std::min<std::int64_t>(yb, y2);
            for (std::int64_t i = x; i <= xe; ++i)
                for (std::int64_t j = y; j <= ye; ++j) {
                    std::size_t k = 0;
                    const bool inside = f.index(i, j, k);
                    if (i == x || i == xr || j == y || j == yb) {
                        for (const auto& a : arrays) {
                            // Drawn before the inside test, so a ring pixel uses three random
                            // numbers even when it lies outside the arrays. With u = 0.9 the shift
                            // is 4, and a channel of 100 becomes 96.
                            const double u = rng.next();
                            std::int32_t v = 0;
                            if (inside && picture::round32(a[k] - (u * 10 - 5), v))
                                a[k] = std::max(v, 0);
                        }
                    } else if (inside) {
                        for (int n = 0; n < 3; ++n)
                            arrays[n][k] = tile[n];
                    }
                }
        }
    forColumns(f, x1, x2, y1, y2, [&](std::int64_t x, std::int64_t y) {
        std::size_t k = 0;
        if (!f.index(x, y, k))
            return;
        if (auto v = composeLong(reds[k], greens[k], blues[k]))
            pic.set(x, y, *v);
    });
    f.EndEffect();
}

namespace {

// The waves' shared steps; `rows` picks EffectX (rows shifted sideways).
void wave(EffectFrame& f, int amplitude, float frequency, int mode, bool rows)
{
    const picture::PictureBox& box = f.host().Pic1();
    const int along = rows ? box.width() : box.height();   // pixels in one line
    const int lines = rows ? box.height() : box.width();   // lines to shift
    f.resetLine(static_cast<std::size_t>(along) + 1);
    const auto line = f.line();
    f.BeginEffect();
    const float fr = frequency / 10.0f;
    StartProgress(f, static_cast<double>(lines) - 1, rows ? "Effect X" : "Effect Y");
    float shift = 0;
    PixelPlane pic(f.host().Pic1().Image);
    // Lines past index 32767 stay as they are; an empty picture gives -1 and no pass.
    const int end = std::min(lines - 1, static_cast<int>(INT16_MAX));
    for (int l = 0; l <= end; ++l) {
        // Degrees to radians with 3.14 for pi; the angle is a single.
        const float angle = static_cast<float>(static_cast<float>(static_cast<float>(l) * fr) / 180.0f * 3.14);
        if (mode == 0 || mode == 1) {
            const double s = std::cos(static_cast<double>(angle)) * amplitude;
            shift = static_cast<float>(mode == 1 ? std::fabs(s) : s);
        }
        // Buffers the line first, since the fill below overwrites it in the picture.
        if (rows)
            ReadPictureRow(f, l);
        else
            ReadPictureColumn(f, l);
        auto put = [&](std::int64_t along, std::int32_t c) {
            if (rows)
                pic.set(along, l, static_cast<std::uint32_t>(c));
            else
                pic.set(l, along, static_cast<std::uint32_t>(c));
        };
        if (along > 0) {
            // Colour for the gap the shift opens: the last pixel when shifting left or up,
            // otherwise the first. With a shift of 2.6, pixel 0 lands on 3 and positions 0 to 2
            // keep the fill.
            const std::int32_t fill = line[shift < 0 ? static_cast<std::size_t>(along - 1) : 0];
            for (int i = 0; i <= along; ++i)
                put(i, fill);
            for (int i = 0; i <= along - 1; ++i) {
                std::int32_t t = 0;
                if (picture::round32(static_cast<float>(static_cast<float>(i) + shift), t))
                    put(t, line[static_cast<std::size_t>(i)]);
            }
        }
        f.host().SetProgressValue(l);
    }
    f.EndEffect();
}

} // namespace

void EffectX(EffectFrame& f, int amplitude, float frequency, int mode) { wave(f, amplitude, frequency, mode, true); }

void EffectY(EffectFrame& f, int amplitude, float frequency, int mode) { wave(f, amplitude, frequency, mode, false); }

} // namespace effects
