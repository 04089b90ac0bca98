/*
 * Carries an effect from source picture to finished result and supplies the reads and blurs it can
 * build on. run and runBlend wrap the inputs as Source, have makeResult allocate a separate
 * picture, let the body fill it, and move it into dest only on success. The seed, the progress
 * receiver and the last hundredth told are module-wide: callRandom reads the seed at each call,
 * and rowsDone, fed by the row loops, drives the receiver.
 */
#include "apps/kaleidra/outside/pixels.h"

namespace kaleidra::outside {

namespace {
std::uint32_t gSeed = platform::Random::kStartState;
std::function<void(double)> gProgress;
// -1 equals no real share, so the first report, 0, gets through.
int gShownHundredth = -1;
}

void SetEffectSeed(std::uint32_t seed) { gSeed = seed; }
std::uint32_t EffectSeed() { return gSeed; }

void SetEffectProgress(std::function<void(double)> report)
{
    gProgress = std::move(report);
    gShownHundredth = -1;
}

} // namespace kaleidra::outside

namespace kaleidra::outside::detail {

void rowsDone(int done, int total)
{
    if (!gProgress || total <= 0)
        return;
    // Widened before the multiplication, as done * 100 would overflow int beyond about 21 million
    // rows. The division truncates: of 300 rows, 2 done gives 0 and 3 gives 1.
    const int hundredth = static_cast<int>(static_cast<long long>(done) * 100 / total);
    // Tests for a different hundredth, not a larger one, so a new pass falling from 100 back to 0
    // is told.
    if (hundredth == gShownHundredth)
        return;
    gShownHundredth = hundredth;
    gProgress(static_cast<double>(done) / total);
}

QRgb Source::sample(double x, double y) const
{
    // std::clamp lets NaN through, and casting NaN to int is undefined, so this test must come
    // first.
    if (!std::isfinite(x) || !std::isfinite(y))
        return at(0, 0);
    x = std::clamp(x, 0.0, static_cast<double>(w_ - 1));
    y = std::clamp(y, 0.0, static_cast<double>(h_ - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // In the last column or row the neighbour is the pixel itself, which keeps the read inside the
    // picture.
    const int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
    const double fx = x - x0, fy = y - y0;
    if (fx == 0 && fy == 0)
        return at(x0, y0);
    const QRgb a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    // With fx = 0.25 and fy = 0.5, a top pair 100, 200 gives 125; a bottom pair giving 165 makes
    // the result 145.
    auto lerp = [&](int pa, int pb, int pc, int pd) {
        const double top = pa + (pb - pa) * fx, bottom = pc + (pd - pc) * fx;
        return round255(top + (bottom - top) * fy);
    };
    return qRgb(lerp(qRed(a), qRed(b), qRed(c), qRed(d)), lerp(qGreen(a), qGreen(b), qGreen(c), qGreen(d)),
                lerp(qBlue(a), qBlue(b), qBlue(c), qBlue(d)));
}

void Source::addSample(double x, double y, double& r, double& g, double& b) const
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        x = 0;
        y = 0;
    }
    x = std::clamp(x, 0.0, static_cast<double>(w_ - 1));
    y = std::clamp(y, 0.0, static_cast<double>(h_ - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, w_ - 1), y1 = std::min(y0 + 1, h_ - 1);
    const double fx = x - x0, fy = y - y0;
    // The four weights sum to 1, so each call adds one whole pixel's worth and the caller divides
    // by its number of calls.
    const double wa = (1 - fx) * (1 - fy), wb = fx * (1 - fy), wc = (1 - fx) * fy, wd = fx * fy;
    const QRgb a = at(x0, y0), bb = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    r += wa * qRed(a) + wb * qRed(bb) + wc * qRed(c) + wd * qRed(d);
    g += wa * qGreen(a) + wb * qGreen(bb) + wc * qGreen(c) + wd * qGreen(d);
    b += wa * qBlue(a) + wb * qBlue(bb) + wc * qBlue(c) + wd * qBlue(d);
}

namespace {
bool makeResult(const Source& s, QImage& out, Status& status)
{
    if (s.empty()) {
        status = kStatusNoPicture;
        return false;
    }
    out = QImage(s.width(), s.height(), QImage::Format_RGB32);
    if (out.isNull()) {
        status = kStatusNoMemory;
        return false;
    }
    return true;
}
} // namespace

void run(QImage& dest, const QImage& src, Status& status, const Body& body)
{
    // Source holds its own QImage, so dest and src may be the same object.
    const Source s(src);
    QImage out;
    if (!makeResult(s, out, status))
        return;
    if (!body(s, out)) {
        status = kStatusBadArgument;
        return;
    }
    dest = std::move(out);
    status = kStatusDone;
}

void runBlend(QImage& dest, const QImage& blend, const QImage& src, Status& status, const BlendBody& body)
{
    const Source s(src);
    // makeResult checks only the source, so the body itself must cope with an empty or smaller
    // blend picture.
    const Source b(blend);
    QImage out;
    if (!makeResult(s, out, status))
        return;
    if (!body(s, b, out)) {
        status = kStatusBadArgument;
        return;
    }
    dest = std::move(out);
    status = kStatusDone;
}

void copySource(const Source& s, QImage& out)
{
    for (int y = 0; y < s.height(); ++y)
        std::copy_n(s.line(y), s.width(), outLine(out, y));
}

platform::Random callRandom(std::string_view effect)
{
    std::uint32_t h = 2166136261u; // FNV-1a of the name, folded into the seed
    for (char c : effect)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Folding the top byte onto the lowest lets all 32 hash bits count before the mask keeps 24.
    // The seed's own top byte is dropped.
    return platform::Random((EffectSeed() ^ h ^ (h >> 24)) & 0xFFFFFF);
}

// Needs x0 <= x1 and y0 <= y1. The divisor counts only the clipped box: columns -2..2 become 0..2,
// so three columns are averaged.
QRgb boxMean(const Source& s, int x0, int y0, int x1, int y1)
{
    x0 = std::clamp(x0, 0, s.width() - 1);
    x1 = std::clamp(x1, 0, s.width() - 1);
    y0 = std::clamp(y0, 0, s.height() - 1);
    y1 = std::clamp(y1, 0, s.height() - 1);
    std::int64_t r = 0, g = 0, b = 0;
    for (int y = y0; y <= y1; ++y) {
        const QRgb* in = s.line(y);
        for (int x = x0; x <= x1; ++x) {
            r += qRed(in[x]);
            g += qGreen(in[x]);
            b += qBlue(in[x]);
        }
    }
    const double n = static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1);
    return qRgb(round255(r / n), round255(g / n), round255(b / n));
}

// Returns a null picture when the result cannot be allocated, so callers must check. Two one-way
// passes at radius 10 cost 42 reads a pixel instead of 441.
QImage gaussian(const Source& s, int radius)
{
    const int w = s.width(), h = s.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    if (radius <= 0) {
        copySource(s, out);
        return out;
    }
    const double sigma = std::max(0.5, radius / 2.0);
    std::vector<double> k(2 * radius + 1);
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += k[i + radius] = std::exp(-(i * i) / (2 * sigma * sigma));
    // Weights summing to 1 keep flat areas at their own colour. Radius 1 gives about 0.107, 0.787,
    // 0.107.
    for (double& v : k)
        v /= total;
    // Rows into a real buffer, then columns; edges repeat the edge pixel.
    std::vector<float> tmp(static_cast<std::size_t>(w) * h * 3);
    const long cost = static_cast<long>(w) * (2 * radius + 1);
    forRows(h, cost, [&](int y) {
        const QRgb* in = s.line(y);
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int i = -radius; i <= radius; ++i) {
                const QRgb p = in[std::clamp(x + i, 0, w - 1)];
                r += k[i + radius] * qRed(p);
                g += k[i + radius] * qGreen(p);
                b += k[i + radius] * qBlue(p);
            }
            float* t = &tmp[(static_cast<std::size_t>(y) * w + x) * 3];
            t[0] = static_cast<float>(r);
            t[1] = static_cast<float>(g);
            t[2] = static_cast<float>(b);
        }
    });
    const Rows rows(out);
    // Reads up to radius rows above and below in tmp, so the row pass must be complete first.
    // Rounding waits until here, so it happens once.
    forRows(h, cost, [&](int y) {
        QRgb* o = rows(y);
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0;
            for (int i = -radius; i <= radius; ++i) {
                const float* t = &tmp[(static_cast<std::size_t>(std::clamp(y + i, 0, h - 1)) * w + x) * 3];
                r += k[i + radius] * t[0];
                g += k[i + radius] * t[1];
                b += k[i + radius] * t[2];
            }
            o[x] = qRgb(round255(r), round255(g), round255(b));
        }
    });
    return out;
}

} // namespace kaleidra::outside::detail
