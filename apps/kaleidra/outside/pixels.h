// What the outside effects share: the source as a clamped-reading RGB32
// picture, the call wrapper that turns a body's answer into the status, the
// per-call generator and small colour arithmetic. Internal to the module.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <QImage>

#include "apps/kaleidra/outside/gpx.h"
#include "imaging/picture/numeric.h"
#include "imaging/picture/parallel.h"
#include "platform/random.h"

namespace kaleidra::outside::detail {

inline int clamp255(int v) { return picture::clampByte(v); }
inline int round255(double v) { return v <= 0 ? 0 : (v >= 255 ? 255 : picture::roundEven(v)); }
inline std::int32_t clampInt(std::int64_t v, std::int64_t lo, std::int64_t hi)
{
    return static_cast<std::int32_t>(std::clamp(v, lo, hi));
}
// A real argument: NaN has no nearest value, so the caller refuses it;
// infinities clamp like any other number out of range.
inline bool number(double v) { return !std::isnan(v); }
inline double clampReal(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

inline int redOf(QRgb p) { return qRed(p); }
inline int greenOf(QRgb p) { return qGreen(p); }
inline int blueOf(QRgb p) { return qBlue(p); }
inline QRgb rgb(int r, int g, int b) { return qRgb(clamp255(r), clamp255(g), clamp255(b)); }
// Rec. 601 weights, the usual grey of an RGB pixel.
inline double luma(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }
inline int lumaByte(QRgb p) { return round255(luma(p)); }
// 0x00BBGGRR colour argument as a pixel.
inline QRgb fromColourValue(std::int32_t c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline QRgb mix(QRgb a, QRgb b, double t) // t = 0 gives a, 1 gives b
{
    return qRgb(round255(qRed(a) + (qRed(b) - qRed(a)) * t), round255(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                round255(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

// The source in RGB32; reads off the picture take the nearest edge pixel.
class Source {
public:
    explicit Source(const QImage& image)
        : img_(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32)),
          w_(img_.width()), h_(img_.height()), bits_(img_.constBits()), bpl_(img_.bytesPerLine())
    {
    }
    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return img_.isNull() || w_ < 1 || h_ < 1; }
    const QRgb* line(int y) const { return reinterpret_cast<const QRgb*>(bits_ + static_cast<qsizetype>(y) * bpl_); }
    QRgb at(int x, int y) const { return line(y)[x] | 0xFF000000u; }
    QRgb clamped(long long x, long long y) const
    {
        return at(static_cast<int>(std::clamp<long long>(x, 0, w_ - 1)),
                  static_cast<int>(std::clamp<long long>(y, 0, h_ - 1)));
    }
    // Bilinear read at a real position (pixel centres at whole numbers); NaN
    // or far-off positions take the nearest edge.
    QRgb sample(double x, double y) const;
    // The same read, unrounded, added to r, g and b (for means of many reads).
    void addSample(double x, double y, double& r, double& g, double& b) const;
    const QImage& image() const { return img_; }

private:
    QImage img_;
    int w_, h_;
    const uchar* bits_; // the rows, kept so a read costs no call into QImage
    qsizetype bpl_;
};

inline QRgb* outLine(QImage& out, int y) { return reinterpret_cast<QRgb*>(out.scanLine(y)); }

// The rows of a result picture, taken once so that worker threads write
// their own rows without calling into QImage.
class Rows {
public:
    explicit Rows(QImage& img) : bits_(img.bits()), bpl_(img.bytesPerLine()) {}
    QRgb* operator()(int y) const { return reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * bpl_); }

private:
    uchar* bits_;
    qsizetype bpl_;
};

// Tells the progress receiver (SetEffectProgress) that `done` of the pass's
// `total` rows are finished; this thread only.
void rowsDone(int done, int total);

// row(y) for rows 0..h-1, spread over the picture library's worker threads.
// Progress follows the rows finished, told from this thread.
// Only for passes whose every row depends on the source alone (no generator,
// no carried state), so the result is the same on any number of threads.
// rowCost is about the reads one row takes; small jobs stay on this thread.
template <class RowFn>
void forRows(int h, long rowCost, RowFn&& row)
{
    picture::parallelRows(
        0, h, rowCost,
        [&](int first, int last, const picture::RowTick& tick) {
            for (int y = first; y < last; ++y) {
                tick(y);
                row(y);
            }
        },
        [h](int y) { rowsDone(y, h); });
    rowsDone(h, h);
}

// Runs one effect: checks the source, makes the result picture and hands
// both to `body`; `body` returns false to refuse its arguments. The result
// replaces dest only when everything went well.
using Body = std::function<bool(const Source&, QImage&)>;
void run(QImage& dest, const QImage& src, Status& status, const Body& body);
// As run, with the blend picture as a second source.
using BlendBody = std::function<bool(const Source&, const Source&, QImage&)>;
void runBlend(QImage& dest, const QImage& blend, const QImage& src, Status& status, const BlendBody& body);

// Every pixel through fn(pixel) -> pixel, in reading order on this thread
// (for functions that draw from a generator).
template <class Fn>
void mapPixelsInOrder(const Source& s, QImage& out, Fn&& fn)
{
    for (int y = 0; y < s.height(); ++y) {
        rowsDone(y, s.height());
        const QRgb* in = s.line(y);
        QRgb* o = outLine(out, y);
        for (int x = 0; x < s.width(); ++x)
            o[x] = fn(in[x] | 0xFF000000u) | 0xFF000000u;
    }
    rowsDone(s.height(), s.height());
}

// Every pixel through fn(pixel) -> pixel, rows shared over the workers: fn
// must depend on its pixel alone.
template <class Fn>
void mapPixels(const Source& s, QImage& out, Fn&& fn)
{
    const Rows rows(out);
    forRows(s.height(), s.width(), [&](int y) {
        const QRgb* in = s.line(y);
        QRgb* o = rows(y);
        for (int x = 0; x < s.width(); ++x)
            o[x] = fn(in[x] | 0xFF000000u) | 0xFF000000u;
    });
}

// Copies the source into out unchanged.
void copySource(const Source& s, QImage& out);

// A generator restarted for this call from the module seed and the effect's
// name, so two effects with one seed do not share a pattern.
platform::Random callRandom(std::string_view effect);

// Mean of each channel over the box x0..x1 by y0..y1 (inclusive), clipped
// to the picture.
QRgb boxMean(const Source& s, int x0, int y0, int x1, int y1);

// A separable Gaussian blur of the source with the given radius (sigma =
// radius / 2); radius 0 gives the source.
QImage gaussian(const Source& s, int radius);

} // namespace kaleidra::outside::detail
