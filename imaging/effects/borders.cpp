// Borders: rings drawn on the overlay mask and mixed onto Pic1. Rectangular
// ring k is the outline (k, k)..(W-1-k, H-1-k); elliptical ring k has the
// radius R - k on the picture's proportions, so the band fills the corners
// outside the inscribed ellipse.
#include <algorithm>
#include <cmath>

#include <QPainter>

#include "imaging/effects/drawing.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/effects.h"

namespace effects {
namespace {

std::uint32_t notBlack(std::uint32_t c) { return (c & 0xFFFFFF) == 0 ? 65793u : c & 0xFFFFFF; }

enum class Shape { Rectangle, Ellipse };
enum class Rings { Solid, OneWay, Symmetric };

struct Border {
    Shape shape;
    Rings rings;
    const char* caption;
};

// The running colour of the gradient rings, single precision as the rings
// have always stepped.
struct RingGradient {
    float r, g, b, dr = 0, dg = 0, db = 0;
    RingGradient(std::uint32_t first, std::uint32_t second, int distance, float scale)
        : r(static_cast<float>(redOf(first))), g(static_cast<float>(greenOf(first))), b(static_cast<float>(blueOf(first)))
    {
        if (distance != 0) {
            dr = scale * static_cast<float>(redOf(second) - redOf(first)) / static_cast<float>(distance);
            dg = scale * static_cast<float>(greenOf(second) - greenOf(first)) / static_cast<float>(distance);
            db = scale * static_cast<float>(blueOf(second) - blueOf(first)) / static_cast<float>(distance);
        }
    }
    std::optional<std::uint32_t> colour() const { return composeReal(r, g, b); }
    void step()
    {
        r += dr;
        g += dg;
        b += db;
    }
};

void run(EffectFrame& f, const Border& kind, int distance, double opacity, std::uint32_t first,
         std::uint32_t second, bool reduced)
{
    // The distance is a 16-bit setting; clamping it keeps the ring loops finite.
    distance = std::clamp(distance, -32768, 32767);
    first = notBlack(first);
    second = notBlack(second);
    picture::EffectHost& host = f.host();
    const int W = host.Pic1().width(), H = host.Pic1().height();
    const bool rect = kind.shape == Shape::Rectangle;
    if (rect) {
        picture::PictureBox& keep = host.Tempmem2();
        keep.resize(W, H);
        keep.setPicture(host.Pic1().Image);
    }
    PrepareOverlayMask(f);
    const double aspect = W > 0 ? static_cast<double>(H) / W : 0;
    std::int32_t outer = 0;
    picture::round32(H >= W ? H / 2.0 + distance : W / 2.0 + distance, outer);
    f.BeginEffect();
    StartProgress(f, kind.rings == Rings::Symmetric ? distance / 2.0 : distance - 1.0, kind.caption);

    QImage& mask = host.TempMem().Image;
    const double maxSide = std::max(W, H);
    auto ring = [&](int k, std::uint32_t colour) {
        if (rect) {
            if (k < maxSide) // farther rings lie wholly off the picture
                drawBox(mask, k, k, W - 1 - k, H - 1 - k, colour);
            return;
        }
        const double r = static_cast<double>(outer) - k;
        // A ring round the whole picture (every corner inside it) shows nothing.
        const double rx = aspect <= 1 ? r : r / aspect, ry = aspect <= 1 ? r * aspect : r;
        const double hx = W / 2.0 + 1, hy = H / 2.0 + 1;
        if (rx > 2 && ry > 2 && (hx * hx) / ((rx - 2) * (rx - 2)) + (hy * hy) / ((ry - 2) * (ry - 2)) < 1)
            return;
        drawEllipse(mask, W / 2.0, H / 2.0, r, colour, aspect, 2);
    };

    switch (kind.rings) {
    case Rings::Solid:
        for (int k = 0; k <= distance - 1; ++k) {
            ring(k, first);
            host.SetProgressValue(k);
        }
        break;
    case Rings::OneWay: {
        RingGradient g(first, second, distance, 1.0f);
        for (int k = 0; k <= distance - 1; ++k) {
            if (auto c = g.colour())
                ring(k, *c);
            g.step();
            host.SetProgressValue(k);
        }
        break;
    }
    case Rings::Symmetric: {
        RingGradient g(first, second, distance, 2.0f);
        std::int32_t last = 0;
        picture::round32(distance / 2.0, last);
        for (int k = 0; k <= last; ++k) {
            if (auto c = g.colour()) {
                ring(k, *c);
                ring(distance - k, *c);
            }
            g.step();
            host.SetProgressValue(k);
        }
        break;
    }
    }

    MixObject(f, 0, 0, W, H, opacity, first);
    // A band that leaves no room inside keeps the picture as it is under it.
    const int innerW = W - 2 * distance, innerH = H - 2 * distance;
    if (rect && reduced && innerW > 0 && innerH > 0 && !host.Tempmem2().Picture.isNull()) {
        QPainter p(&host.Pic1().Image);
        p.drawImage(QRect(distance, distance, innerW, innerH), host.Tempmem2().Picture);
    }
    f.EndEffect();
}

} // namespace

void SBorder(EffectFrame& f, int distance, double opacity, std::uint32_t colour, bool reduced)
{
    run(f, {Shape::Rectangle, Rings::Solid, "SBorder"}, distance, opacity, colour, colour, reduced);
}

void GBorder1(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second, bool reduced)
{
    run(f, {Shape::Rectangle, Rings::OneWay, "GBorder1"}, distance, opacity, first, second, reduced);
}

void GBorder2(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second, bool reduced)
{
    run(f, {Shape::Rectangle, Rings::Symmetric, "GBorder2"}, distance, opacity, first, second, reduced);
}

void CBorder(EffectFrame& f, int distance, double opacity, std::uint32_t colour)
{
    run(f, {Shape::Ellipse, Rings::Solid, "CBorder"}, distance, opacity, colour, colour, false);
}

void GCBorder1(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second)
{
    run(f, {Shape::Ellipse, Rings::OneWay, "GCBorder1"}, distance, opacity, first, second, false);
}

void GCBorder2(EffectFrame& f, int distance, double opacity, std::uint32_t first, std::uint32_t second)
{
    run(f, {Shape::Ellipse, Rings::Symmetric, "GCBorder2"}, distance, opacity, first, second, false);
}

} // namespace effects
