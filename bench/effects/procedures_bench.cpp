// The blends, deformations, edges, tones and papers on the 12-megapixel bench
// picture, in milliseconds per megapixel ("ms/MP"), each beside a reference:
// the same formula in one plain scanline loop (drawn effects: the same shapes
// by QPainter on a plain image, then one blend loop). Each pair is run once
// before timing and its pixels compared; "equal" is the share that match.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/support/bench_picture.h"
#include "bench/support/per_megapixel.h"
#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/random.h"

namespace {

using effects::EffectFrame;
using picture::roundEven;

// The reference loops only read this picture and draw or write on their own copies, so it stays
// the same for every case and for the comparison.
const QImage& source() { return benchsupport::benchPicture(); }
using benchsupport::benchMegapixels;

// The main window after a load with the options window open: arrays filled,
// TempMem and Tempmem2 holding the picture.
struct Setup {
    // host must stay declared before frame: members are built in declaration order, and frame is
    // constructed from host.
    picture::HeadlessHost host;
    EffectFrame frame{host};
    Setup()
    {
        host.Pic1().setPicture(source());
        frame.ResizePixelArrays();
        frame.SetWorkRegionWhole();
        host.Tempmem2().setPicture(source());
        reset();
    }
    // Effects change the pictures they work on, so without this step a second run would start from
    // the first run's result. Tempmem2 is filled once in the constructor and is not refreshed
    // here.
    void reset()
    {
        // copy() makes a deep copy now. A plain assignment would share the pixels, and the first
        // write would have to detach them inside the timed effect.
        host.Pic1().Image = source().copy();
        host.TempMem().setPicture(source());
        frame.BeginEffect();
    }
    int x2() const { return frame.region().x2; }
    int y2() const { return frame.region().y2; }
};

// Built on the first call, then shared by all cases. Registration does not call it, so the
// pictures are loaded only once a benchmark runs.
Setup& setup()
{
    static Setup s;
    return s;
}

// Pairs an effect run on the shared Setup with a reference that takes no state and returns a new
// image.
struct Case {
    const char* name;
    bool toWork; // the result lands in TempMem
    std::function<void(Setup&)> ours;
    std::function<QImage()> reference;
};

// The colour number holds red in its lowest byte, while QRgb holds it above green and blue.
// 0x600000 therefore has red 0, green 0 and blue 96, a dark blue.
QRgb rgbOf(std::uint32_t c) { return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// Components of the picture, row by row.
struct Planes {
    int w, h;
    std::vector<std::int32_t> r, g, b;
    // The cast comes before the multiplication, so the row offset is computed in std::size_t and
    // not in int.
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * w + x; }
};
// The image must have 32 bits per pixel, because its lines are read as QRgb. The signed 32-bit
// planes can hold values outside 0 to 255 while an effect is being worked out.
Planes planes(const QImage& image)
{
    Planes p{image.width(), image.height(), {}, {}, {}};
    const std::size_t n = static_cast<std::size_t>(p.w) * p.h;
    p.r.resize(n);
    p.g.resize(n);
    p.b.resize(n);
    for (int y = 0; y < p.h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < p.w; ++x) {
            p.r[p.at(x, y)] = qRed(line[x]);
            p.g[p.at(x, y)] = qGreen(line[x]);
            p.b[p.at(x, y)] = qBlue(line[x]);
        }
    }
    return p;
}

// Non-black mask pixels mixed in at opacity/10.
QImage blendMask(const QImage& mask, double opacity)
{
    // Black stands for "nothing drawn here", so a shape painted in pure black would leave the
    // picture as it is. With opacity 5 the factor a is 0.5, and a component of 100 under a mask
    // value of 200 becomes 150.
    QImage out = source().copy();
    const double a = opacity / 10;
    for (int y = 0; y < out.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((m[x] & 0xFFFFFF) != 0)
                o[x] = qRgb(roundEven(qRed(o[x]) * (1 - a) + a * qRed(m[x])), roundEven(qGreen(o[x]) * (1 - a) + a * qGreen(m[x])),
                            roundEven(qBlue(o[x]) * (1 - a) + a * qBlue(m[x])));
    }
    return out;
}

// Red is the lowest byte: kFirst is red 192, green 64, blue 32, and kSecond is red 32, green 128,
// blue 192.
constexpr std::uint32_t kFirst = 0x2040C0, kSecond = 0xC08020, kInk = 0x600000;

QImage refGCircle1()
{
    const int w = source().width(), h = source().height();
    QImage mask(w, h, QImage::Format_RGB32);
    mask.fill(Qt::black);
    // Half the diagonal, so the outermost ring reaches the corners of the picture.
    const int R = roundEven(std::sqrt((w / 2.0) * (w / 2.0) + (h / 2.0) * (h / 2.0)));
    float r = kFirst & 255, g = (kFirst >> 8) & 255, b = (kFirst >> 16) & 255;
    const double dr = ((kSecond & 255) - r) / R, dg = (((kSecond >> 8) & 255) - g) / R, db = (((kSecond >> 16) & 255) - b) / R;
    QPainter p(&mask);
    // Rings go from the outside in, radius R down to 1, with the colour moving from kFirst towards
    // kSecond. The radius shrinks by 1 while the pen is 2 wide, so neighbouring rings overlap and
    // each later ring paints over part of the one before.
    for (int i = 0; i < R; ++i) {
        QPen pen(QColor(roundEven(r), roundEven(g), roundEven(b)), 2);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.drawEllipse(QPointF(w / 2, h / 2), R - i, R - i);
        // The sum is narrowed to float at each step, and that rounding carries into the next ring.
        // Computing the colour directly from i could round differently and lower the "equal"
        // share.
        r = static_cast<float>(r + dr);
        g = static_cast<float>(g + dg);
        b = static_cast<float>(b + db);
    }
    p.end();
    return blendMask(mask, 5);
}

QImage refEcho(int count, int shrink)
{
    const QImage& in = source();
    QImage out = in.copy();
    QPainter p(&out);
    const int W = in.width(), H = in.height();
    int a = W - 1, b = H - 1;
    // Each size is taken from the rounded size before it, not from the original: a side of 100
    // shrunk by 10 percent goes to 90, 81 and then 73. The unchanged source is drawn every time,
    // so no copy contains earlier copies, and the smaller ones land on top.
    for (int i = 0; i < count; ++i) {
        a = roundEven(a * (100 - shrink) / 100.0);
        b = roundEven(b * (100 - shrink) / 100.0);
        // A shrink of 100 brings both sides to 0, and nothing is drawn then.
        if (a > 0 && b > 0)
            p.drawImage(QRectF(roundEven(W / 2.0 - a / 2.0), roundEven(H / 2.0 - b / 2.0), a, b), in);
    }
    return out;
}

QImage refMozaic2(int size)
{
    platform::Random rng;
    Planes p = planes(source());
    const int w = p.w, h = p.h, half = size / 2;
    std::vector<std::int32_t>* ch[3] = {&p.r, &p.g, &p.b};
    // Tiles are walked column by column, and so are the pixels inside them. The order decides
    // which pixel gets which random number, so swapping loops would change the result.
    for (int x = 0; x < w; x += size)
        for (int y = 0; y < h; y += size) {
            // The sample is clamped to the last column and row for tiles cut off by the picture's
            // edge. It is read before the tile's own pixels are changed.
            const std::size_t s = p.at(std::min(x + half, w - 1), std::min(y + half, h - 1));
            const std::int32_t tile[3] = {p.r[s], p.g[s], p.b[s]};
            for (int i = x; i < x + size && i < w; ++i)
                for (int j = y; j < y + size && j < h; ++j) {
                    const std::size_t k = p.at(i, j);
                    // Border pixels keep their own colour plus noise, and only inner pixels take
                    // the tile colour. With size 2 each pixel is a border pixel, so the tile
                    // colour is never used; with size 4 the inner 2 by 2 pixels take it.
                    if (i == x || i == x + size - 1 || j == y || j == y + size - 1) {
                        // Draws one random number per component, in the order red, green, blue.
                        // Only the lower limit is applied here; values above 255 stay in the
                        // planes until the output loop cuts them.
                        for (auto* c : ch)
                            (*c)[k] = std::max(roundEven((*c)[k] - (rng.next() * 10 - 5)), 0);
                    } else {
                        for (int n = 0; n < 3; ++n)
                            (*ch[n])[k] = tile[n];
                    }
                }
        }
    QImage out(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(std::min(p.r[p.at(x, y)], 255), std::min(p.g[p.at(x, y)], 255), std::min(p.b[p.at(x, y)], 255));
    }
    return out;
}

QImage refEffectX(int amplitude, float frequency)
{
    QImage out = source().copy();
    const int w = out.width();
    std::vector<QRgb> row(static_cast<std::size_t>(w));
    const float f = frequency / 10.0f;
    for (int y = 0; y < out.height(); ++y) {
        // At frequency 10 the angle is y degrees turned into radians with 3.14. Row 0 shifts by
        // the full amplitude to the right and row 180 by almost as much to the left. The float
        // casts fix where rounding happens, which can decide the target column.
        const float angle = static_cast<float>(static_cast<float>(static_cast<float>(y) * f) / 180.0f * 3.14);
        const float shift = static_cast<float>(std::cos(static_cast<double>(angle)) * amplitude);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // The row is saved first because the shifted pixels overwrite the line they come from.
        std::copy(line, line + w, row.begin());
        // The shift leaves a gap on one side, filled with the nearest edge pixel: the last one
        // when moving left, the first one otherwise. With a shift of 50, columns 0 to 49 keep the
        // first pixel's colour.
        std::fill(line, line + w, shift < 0 ? row[static_cast<std::size_t>(w - 1)] : row[0]);
        for (int x = 0; x < w; ++x) {
            const int t = roundEven(static_cast<float>(static_cast<float>(x) + shift));
            if (t >= 0 && t < w)
                line[t] = row[static_cast<std::size_t>(x)];
        }
    }
    return out;
}

QImage ref3DFade(int depth, std::uint32_t colour)
{
    QImage out = source().copy();
    const int w = out.width(), h = out.height();
    // The weight of ring k, stepped as the rings are walked.
    std::vector<double> weight(static_cast<std::size_t>(depth) + 1);
    // The weight falls by repeated subtraction, which keeps the accumulated rounding that 1 - k /
    // depth would not have. At depth 400 it starts at 1 and is about 0.5 at ring 200.
    double f = 1;
    for (int k = 0; k <= depth; ++k, f -= 1.0 / depth)
        weight[static_cast<std::size_t>(k)] = f;
    const int fr = colour & 255, fg = (colour >> 8) & 255, fb = (colour >> 16) & 255;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // The ring number is the distance to the nearest edge, 0 on the outermost pixels. The
            // table has depth + 1 entries, so ring depth is the last one that may be looked up.
            const int k = std::min({x, y, w - 1 - x, h - 1 - y});
            if (k > depth)
                continue;
            const double a = weight[static_cast<std::size_t>(k)];
            const QRgb c = line[x];
            // Weight 1 gives the fade colour itself. At 0.5, a red of 100 fading to 192 becomes
            // 100 - 50 + 96 = 146.
            line[x] = qRgb(roundEven(qRed(c) - qRed(c) * a + a * fr), roundEven(qGreen(c) - qGreen(c) * a + a * fg),
                           roundEven(qBlue(c) - qBlue(c) * a + a * fb));
        }
    }
    return out;
}

QImage refCircularEdge(int size)
{
    // Averages are read from these planes and not from the painted image, so circles already drawn
    // do not affect later colours.
    const Planes p = planes(source());
    QImage out = source().copy();
    QPainter painter(&out);
    // size must be at least 2: below that r is negative and the samples reach coordinates left of
    // and above the picture.
    const double r = size / 2.0 - 1;
    const int x2 = p.w - 1, y2 = p.h - 1;
    for (double X = r; X <= x2 - r; X += size)
        for (double Y = r; Y <= y2 - r; Y += size) {
            std::int64_t sum[3] = {0, 0, 0};
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) {
                    // Twenty-five points spread from X - r to X + r, likewise in Y. With size 3, r
                    // is 0.5 and the first columns are 0, 0.25, 0.5, 0.75 and 1, which round to
                    // columns 0 and 1 only, so the same pixel counts several times.
                    const std::size_t k = p.at(roundEven(X - r + a * (r / 2)), roundEven(Y - r + b * (r / 2)));
                    sum[0] += p.r[k];
                    sum[1] += p.g[k];
                    sum[2] += p.b[k];
                }
            QPen pen(QColor(roundEven(sum[0] / 25.0), roundEven(sum[1] / 25.0), roundEven(sum[2] / 25.0)), 1);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            // The two size arguments are radii, so each circle is twice as wide as the step
            // between centres and later circles overlap earlier ones.
            painter.drawEllipse(QPointF(X - r, Y - r), size, size);
        }
    return out;
}

QImage refContrast(int level)
{
    QImage out = source().copy();
    // Needs 64 bits: 12 million pixels at up to 255 each can add up to about 3.06 billion, more
    // than a 32-bit int holds.
    std::int64_t sum = 0;
    for (int y = 0; y < out.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width(); ++x)
            sum += (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3;
    }
    const std::int64_t mean = sum / (static_cast<std::int64_t>(out.width()) * out.height());
    const float s = static_cast<float>((level + 100.0) / 100.0);
    std::array<int, 256> table{};
    // Values are spread away from the mean and may leave 0 to 255. At level 50 the scale is 1.5,
    // so with a mean of 100 an input of 200 gives 250, 240 gives 310 and 20 gives -20.
    for (int i = 0; i < 256; ++i)
        table[static_cast<std::size_t>(i)] = roundEven((static_cast<double>(i) - mean) * s + mean);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int R = table[static_cast<std::size_t>(qRed(line[x]))], G = table[static_cast<std::size_t>(qGreen(line[x]))],
                B = table[static_cast<std::size_t>(qBlue(line[x]))];
            auto off = [](int v) { return v < 0 || v > 255; };
            // Half of what a component has beyond the range is passed to the other two, until all
            // fit. Red 200, green 250, blue 310 becomes 227, 277, 255, then 238, 255, 266, and
            // ends at 246, 255, 255. Integer halving drops the remainder, so the excess dies out.
            // The order blue, green, red affects the result.
            while (off(B) || off(G) || off(R)) {
                if (B <= 0 && G <= 0 && R <= 0) B = G = R = 0;
                if (B >= 255 && G >= 255 && R >= 255) B = G = R = 255;
                if (B < 0) { G += B / 2; R += B / 2; B = 0; }
                if (B > 255) { G += (B - 255) / 2; R += (B - 255) / 2; B = 255; }
                if (G < 0) { B += G / 2; R += G / 2; G = 0; }
                if (G > 255) { B += (G - 255) / 2; R += (G - 255) / 2; G = 255; }
                if (R < 0) { G += R / 2; B += R / 2; R = 0; }
                if (R > 255) { G += (R - 255) / 2; B += (R - 255) / 2; R = 255; }
            }
            line[x] = qRgb(R, G, B);
        }
    }
    return out;
}

// The blur as written: columns outer over the row-major components, in
// place, each pass over the whole inside.
QImage refBlur(int passes)
{
    // Because the blur works in place, each sum mixes pixels already blurred in this pass (the
    // column to the left and the pixel above) with ones not yet reached. Swapping the x and y
    // loops would change which are which, and so the picture.
    Planes p = planes(source());
    for (auto* c : {&p.r, &p.g, &p.b})
        for (int pass = 0; pass < passes; ++pass)
            for (int x = 1; x < p.w - 1; ++x)
                for (int y = 1; y < p.h - 1; ++y) {
                    int s = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            s += (*c)[p.at(x + dx, y + dy)];
                    (*c)[p.at(x, y)] = roundEven(std::abs(s) / 9.0);
                }
    // The outermost pixels are read by the sums but never written, so the output starts as a copy
    // of the source and only the inside is replaced. A mean of nine components cannot exceed 255,
    // so no clamping is needed.
    QImage out = source().copy();
    for (int y = 1; y < p.h - 1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 1; x < p.w - 1; ++x)
            line[x] = qRgb(p.r[p.at(x, y)], p.g[p.at(x, y)], p.b[p.at(x, y)]);
    }
    return out;
}

QImage refSketch(int threshold, std::uint32_t ink)
{
    const QImage& in = source();
    const int w = in.width(), h = in.height();
    std::vector<int> sum(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < w; ++x)
            sum[static_cast<std::size_t>(y) * w + x] = qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
    }
    // Only the neighbour's grey is rounded, so a and b are not interchangeable. At threshold 12,
    // sums of 300 and 264 differ by exactly 12 and leave the pixel white; 300 and 260 compare 100
    // with 87 and draw ink.
    auto steps = [&](std::size_t a, std::size_t b) {
        return std::fabs(sum[a] / 3.0 - roundEven(sum[b] / 3.0)) > threshold;
    };
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            // The last row has no pixel below and the last column none to the right, so the bottom
            // right pixel always stays white.
            if ((y < h - 1 && steps(i, i + static_cast<std::size_t>(w))) || (x < w - 1 && steps(i, i + 1)))
                line[x] = rgbOf(ink);
        }
    }
    return out;
}

std::vector<Case>& cases()
{
    // The registered benchmarks keep references to these elements, so the list must not grow or be
    // reordered after registration. Both sides of a case repeat the same arguments and have to be
    // changed together.
    static std::vector<Case> list = {
        {"GCircle1", false, [](Setup& s) { effects::GCircle1(s.frame, 5, kFirst, kSecond); }, refGCircle1},
        {"EchoPicture", false, [](Setup& s) { effects::EchoPicture(s.frame, 50, 10, 0, 0, false); }, [] { return refEcho(50, 10); }},
        {"Mozaic2", false,
         [](Setup& s) {
             // Without this the shared generator would continue from where the last run stopped,
             // and every run would draw different noise.
             platform::rng().setState(platform::Random::kStartState);
             effects::Mozaic2(s.frame, 0, 0, s.x2(), s.y2(), 2);
         },
         [] { return refMozaic2(2); }},
        {"EffectX", false, [](Setup& s) { effects::EffectX(s.frame, 50, 10, 0); }, [] { return refEffectX(50, 10); }},
        {"Image3DFade", true, [](Setup& s) { effects::Image3DFade(s.frame, s.host.TempMem(), 400, kFirst, 0); },
         [] { return ref3DFade(400, kFirst); }},
        {"CircularEdge", true, [](Setup& s) { effects::CircularEdge(s.frame, 0, 0, s.x2(), s.y2(), 3); },
         [] { return refCircularEdge(3); }},
        {"ContrastTone", true, [](Setup& s) { effects::ContrastTone(s.frame, 0, 0, s.x2(), s.y2(), 50); },
         [] { return refContrast(50); }},
        {"BlurPicture", true, [](Setup& s) { effects::BlurPicture(s.frame, 0, 0, s.x2(), s.y2(), 10); },
         [] { return refBlur(10); }},
        {"SketchPaper", true, [](Setup& s) { effects::SketchPaper(s.frame, 0, 0, s.x2(), s.y2(), 12, kInk); },
         [] { return refSketch(12, kInk); }},
    };
    return list;
}

double agreement(const Case& c)
{
    Setup& s = setup();
    s.reset();
    c.ours(s);
    // Effects that leave their result in TempMem are read from there, the others from Pic1.
    const QImage ours = c.toWork ? s.host.TempMem().Image : s.host.Pic1().Image;
    const QImage ref = c.reference();
    if (ours.size() != ref.size())
        return 0;
    long same = 0;
    for (int y = 0; y < ref.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(ours.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(ref.constScanLine(y));
        // The top byte is masked off, so a difference in alpha alone does not count as a mismatch.
        for (int x = 0; x < ref.width(); ++x)
            same += (a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF);
    }
    return same / (benchMegapixels() * 1e6);
}

// The initialiser runs before main and registers two benchmarks per case, "/ours" and
// "/reference". The bool only gives the lambda something to initialise.
const bool registered = [] {
    for (Case& c : cases()) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/ours").c_str(), [&c](benchmark::State& state) {
            Setup& s = setup();
            benchsupport::timePerMegapixel(state, [&s] { s.reset(); }, [&] { c.ours(s); });
            // The comparison makes its own reset and runs outside the timed call, so it adds
            // nothing to the measured time.
            state.counters["equal"] = agreement(c);
        })->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark((std::string(c.name) + "/reference").c_str(), [&c](benchmark::State& state) {
            // No reset is needed, since a reference builds its result from the source picture.
            // Passing the pixel pointer to DoNotOptimize keeps the compiler from dropping the
            // unused image.
            benchsupport::timePerMegapixel(state, [] {}, [&] { benchmark::DoNotOptimize(c.reference().constBits()); });
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    return true;
}();

} // namespace
