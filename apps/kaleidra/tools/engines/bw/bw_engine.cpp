/*
 * Turns a colour picture into a black-and-white or contour rendering held in byte buffers.
 * BitmapToDibArrays loads the picture, RunBwMethod picks the algorithm for a BwMethod, and
 * resultImage or tinted copies the outcome back to a QImage. The thresholds and divisors come from
 * a BwConstants, which InitDitherTables resets and ScaleForDarkness then adjusts in place. Buffer
 * rows count from 1 at the bottom of the picture, so loading and exporting both flip the row
 * order. Every method starts from a fresh black result, and the diffusion and cell methods also
 * rebuild the padded grey plane, so runs on the same source do not build on each other.
 */
#include "apps/kaleidra/tools/engines/bw/bw_engine.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/picture/parallel.h"
#include "platform/random.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

// Kernels in the methods' order; the weights of each add up to its initial divisor.
constexpr std::array<BwKernelEntry, 3> kFloydA{{{1, 0, 3}, {0, 1, 3}, {1, 1, 2}}};
constexpr std::array<BwKernelEntry, 4> kFloydB{{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}};
constexpr std::array<BwKernelEntry, 12> kStucki{{{1, 0, 8}, {2, 0, 4},
                                                 {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2},
                                                 {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4}, {1, 2, 2}, {2, 2, 1}}};
constexpr std::array<BwKernelEntry, 7> kBurkes{{{1, 0, 8}, {2, 0, 4},
                                                {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}};
constexpr std::array<BwKernelEntry, 10> kSierra{{{1, 0, 5}, {2, 0, 3},
                                                 {-2, 1, 2}, {-1, 1, 4}, {0, 1, 5}, {1, 1, 4}, {2, 1, 2},
                                                 {-1, 2, 2}, {0, 2, 3}, {1, 2, 2}}};
constexpr std::array<BwKernelEntry, 12> kJarvis{{{1, 0, 7}, {2, 0, 5},
                                                 {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5}, {2, 1, 3},
                                                 {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5}, {1, 2, 3}, {2, 2, 1}}};

// The index selects both the divisor in BwConstants and the kernel in bwKernel, so the three
// orders must agree. -1 marks a method that does not diffuse, and callers test for it before
// indexing.
int diffusionIndex(BwMethod method)
{
    switch (method) {
    case BwMethod::FloydSteinbergA: return 0;
    case BwMethod::FloydSteinbergB: return 1;
    case BwMethod::Stucki: return 2;
    case BwMethod::Burkes: return 3;
    case BwMethod::Sierra: return 4;
    case BwMethod::JarvisEtAl: return 5;
    default: return -1;
    }
}

int roundEven(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// Either callback of the progress may be left empty; it is then skipped.
void start(const BwProgress& p, int rows, std::string_view caption)
{
    if (p.start)
        p.start(rows, caption);
}
void report(const BwProgress& p, int row)
{
    if (p.value)
        p.value(row);
}

// Rows first..last over the worker threads (each row's work independent of
// the others), progress after each row in order on the calling thread.
void eachRow(int first, int last, long rowCost, const BwProgress& progress, const std::function<void(int)>& row)
{
    if (last < first)
        return;
    // The tick goes out before the row's work, so a tick for row y is reported as y - 1 done. Rows
    // 1 to 3 thus report 1 and 2 here, and 3 after the call has returned.
    picture::parallelRows(first, last + 1, rowCost, [&](int a, int b, const picture::RowTick& tick) {
        for (int y = a; y < b; ++y) {
            tick(y);
            row(y);
        }
    }, [&](int y) {
        if (y > first)
            report(progress, y - 1);
    });
    report(progress, last);
}

// Real to integer, halves to even: the processor's rounding (its default
// mode is to nearest, ties to even) without a library call per value.
inline std::int32_t toNearestEven(double v)
{
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<std::int32_t>(std::lrint(v));
#endif
}

// The error diffusion over the grey levels, one kernel at compile time so
// the inner loop is unrolled with its weights as constants.
template <const auto& kernel>
void diffuse(int divisor, std::int32_t* grey, int greyStride, std::uint8_t* result, int w, int h, int mean,
             const BwProgress& progress)
{
    constexpr std::size_t N = kernel.size();
    std::array<std::ptrdiff_t, N> offset{};
    // Each kernel entry becomes one pointer distance. With a stride of 104, the entry (-1, 1) lies
    // 103 elements ahead.
    for (std::size_t i = 0; i < N; ++i)
        offset[i] = kernel[i].dx + static_cast<std::ptrdiff_t>(kernel[i].dy) * greyStride;
    // The reciprocal is rounded to float before it is widened, and the error below is rounded to
    // float again. For divisors such as 42 or 48 the value is inexact, so other types here could
    // move a sum across a half and change pixels.
    const float f = 1.0f / static_cast<float>(divisor);
    const double fd = f;
    // Rows must run in order on one thread, because each row reads levels that the rows before it
    // have already altered.
    for (int y = 1; y <= h; ++y) {
        std::int32_t* g = grey + static_cast<std::ptrdiff_t>(y + 1) * greyStride + 2;   // (1, y)
        std::uint8_t* out = result + static_cast<std::size_t>(y - 1) * 4 * w;
        for (int x = 0; x < w; ++x) {
            const int v = g[x];
            int o = 0;
            // The threshold is the mean grey of the whole picture, not a fixed middle value. A
            // level equal to the mean stays black.
            if (v > mean) {
                out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = 255;
                o = 255;
            }
            // The error is what the chosen output, 0 or 255, misses of the level. With level 100,
            // output 0 and divisor 16, the share is 6.25, and a neighbour of weight 7 and level
            // 100 becomes 143.75, rounded to 144.
            const double e = static_cast<float>((v - o) * fd);
            std::int32_t* here = g + x;
#pragma GCC unroll 12
            // Every kernel entry points to the right or to a later row, so a pixel's level is
            // final when it is read. Levels may leave 0 to 255 and are not clamped. Writes past
            // the picture's edge land in the margin, which saves a bounds test.
            for (std::size_t i = 0; i < N; ++i)
                here[offset[i]] = toNearestEven(here[offset[i]] + kernel[i].weight * e);
        }
        report(progress, y);
    }
}

struct PatternTable {
    BwMethod method;
    BwPatternSet set;
};

// Each string is one cell, row by row, and must hold cellWidth * cellHeight digits, since
// RunPatternMethod indexes it unchecked. The levels are painted over one another: in HalfTone1
// each adds a single pixel, so five levels reached light five of nine. The table lives as long as
// the program, so references into it stay valid.
const std::array<PatternTable, 4>& patternTables()
{
    static const std::array<PatternTable, 4> tables{{
        {BwMethod::HalfTone1, {3, 3, {"000000001", "100000000", "001000000", "000000100", "000000010",
                                      "000100000", "010000000", "000001000", "000010000"}}},
        {BwMethod::HalfTone2, {5, 5, {"0000000000001000000000000", "0000000000010100000000000",
                                      "0000000100000000010000000", "0000001010000000101000000",
                                      "0010000000100010000000100", "0010010001000001000100000",
                                      "0101000000000000000001010", "0000100000000000000010000",
                                      "1000000000000000000000001"}}},
        {BwMethod::Line, {3, 3, {"000000000", "000111000", "111000111"}}},
        {BwMethod::Line2, {3, 3, {"000010000", "000101000", "000000000", "001000100", "000000000",
                                  "010000010", "100000001", "100000001", "000000000"}}},
    }};
    return tables;
}

} // namespace

// Inverts both colours channel by channel, 0 becoming 255; a second call restores them.
void BwColourTable::invert()
{
    for (BwColour* c : {&dark, &light}) {
        c->blue = static_cast<std::uint8_t>(255 - c->blue);
        c->green = static_cast<std::uint8_t>(255 - c->green);
        c->red = static_cast<std::uint8_t>(255 - c->red);
    }
}

// An unlisted method gets the first entry, so the reference is always usable but does not prove
// that the method is known.
const BwMethodInfo& bwMethodInfo(BwMethod method)
{
    for (const BwMethodInfo& info : kBwMethods)
        if (info.method == method)
            return info;
    return kBwMethods.front();
}

std::optional<BwMethod> bwMethodByName(std::string_view name)
{
    for (const BwMethodInfo& info : kBwMethods)
        if (info.displayName == name)
            return info.method;
    return std::nullopt;
}

// Discards earlier darkness scaling; needed before a new factor is applied, as ScaleForDarkness
// overwrites its input.
void InitDitherTables(BwConstants& constants) { constants = BwConstants{}; }

float darknessFactor(int barValue) { return static_cast<float>(barValue / 33.33); }

// Changes only the values that the given method uses and returns false if it has none. Two calls
// in a row multiply both factors.
bool ScaleForDarkness(BwConstants& c, BwMethod method, float factor)
{
    const double k = factor;
    auto scale = [&](auto& table, std::size_t count) {
        // Thresholds keep their value at a factor of 2, not 1, because of the half. A bar of 50
        // gives about 1.5, which turns a threshold of 100 into 75.
        for (std::size_t i = 0; i < count; ++i)
            table[i] = roundEven(table[i] * k * 0.5);
    };
    if (const int d = diffusionIndex(method); d >= 0) {
        // Divisors keep their value at a factor of 1. A larger one passes on less of the error,
        // and a factor near 0 can round it to 0, which Diffuse handles.
        c.divisors[static_cast<std::size_t>(d)] = roundEven(k * c.divisors[static_cast<std::size_t>(d)]);
        return true;
    }
    switch (method) {
    // The factor is ignored here; the threshold is only capped. At 255 no grey exceeds it and the
    // result is all black.
    case BwMethod::BlackWhite: c.bwThreshold = std::min(c.bwThreshold, 255); return true;
    case BwMethod::HalfTone1:
    case BwMethod::HalfTone2: scale(c.halfToneLevels, 9); return true;
    case BwMethod::Line: scale(c.lineLevels, 3); return true;
    case BwMethod::Line2: scale(c.line2Levels, 7); return true;
    case BwMethod::Random: scale(c.randomLevels, 9); return true;
    default: return false;
    }
}

// Methods without a kernel get the empty list in the last slot.
const std::vector<BwKernelEntry>& bwKernel(BwMethod method)
{
    static const std::array<std::vector<BwKernelEntry>, 7> kernels{{
        {kFloydA.begin(), kFloydA.end()}, {kFloydB.begin(), kFloydB.end()}, {kStucki.begin(), kStucki.end()},
        {kBurkes.begin(), kBurkes.end()}, {kSierra.begin(), kSierra.end()}, {kJarvis.begin(), kJarvis.end()},
        {}}};
    const int d = diffusionIndex(method);
    return kernels[d < 0 ? 6 : static_cast<std::size_t>(d)];
}

const BwPatternSet& bwPatterns(BwMethod method)
{
    static const BwPatternSet none;
    for (const PatternTable& t : patternTables())
        if (t.method == method)
            return t.set;
    return none;
}

// ---- buffers

bool BwBuffers::BitmapToDibArrays(const QImage& picture)
{
    // Cleared first, so a rejected picture leaves empty buffers rather than the previous contents.
    clear();
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return false;
    // Colours as stored; an alpha channel is the reserved byte, never read.
    const QImage rgb = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    width_ = rgb.width();
    height_ = rgb.height();
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    source_.assign(rowBytes * static_cast<std::size_t>(height_), 0);
    result_.assign(source_.size(), 0);
    for (int y = 1; y <= height_; ++y) {
        // Row 1 is read from the picture's last scan line.
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(height_ - y));
        std::uint8_t* out = source_.data() + static_cast<std::size_t>(y - 1) * rowBytes;
        for (int x = 0; x < width_; ++x) {
            out[4 * x] = static_cast<std::uint8_t>(qBlue(in[x]));
            out[4 * x + 1] = static_cast<std::uint8_t>(qGreen(in[x]));
            out[4 * x + 2] = static_cast<std::uint8_t>(qRed(in[x]));
        }
    }
    return true;
}

void BwBuffers::clear()
{
    width_ = height_ = 0;
    source_.clear();
    result_.clear();
    grey_.clear();
    greyMargin_ = greyStride_ = 0;
    meanGrey_ = 0;
}

// Coordinates start at 1 and are not checked; x must lie in 1 to width, y in 1 to height.
BwColour BwBuffers::sourcePixel(int x, int y) const
{
    const std::uint8_t* p = source_.data() + (static_cast<std::size_t>(y - 1) * width_ + (x - 1)) * 4;
    return {p[0], p[1], p[2]};
}

BwColour BwBuffers::resultPixel(int x, int y) const
{
    const std::uint8_t* p = result_.data() + (static_cast<std::size_t>(y - 1) * width_ + (x - 1)) * 4;
    return {p[0], p[1], p[2]};
}

void BwBuffers::freshResult() { result_.assign(source_.size(), 0); }

void BwBuffers::setWhite(int x, int y)
{
    std::uint8_t* p = result_.data() + (static_cast<std::size_t>(y - 1) * width_ + (x - 1)) * 4;
    p[0] = p[1] = p[2] = 255;
}

int BwBuffers::greyLevel(int x, int y) const { return grey_[greyIndex(x, y)]; }

// Builds the grey plane with a zeroed border, so that kernels and cells may reach past the
// picture. It must run before each method that uses grey levels, since diffusion overwrites them.
void BwBuffers::PrepareGreyLevels(int margin)
{
    greyMargin_ = margin;
    greyStride_ = width_ + margin + 2;
    grey_.assign(static_cast<std::size_t>(greyStride_) * static_cast<std::size_t>(height_ + margin + 2), 0);
    std::int64_t sum = 0;
    for (int y = 1; y <= height_; ++y) {
        const std::uint8_t* s = source_.data() + static_cast<std::size_t>(y - 1) * width_ * 4;
        std::int32_t* g = grey_.data() + greyIndex(1, y);
        for (int x = 0; x < width_; ++x) {
            // The plain average is truncated: 10, 10 and 12 give 10.
            const int v = (s[4 * x] + s[4 * x + 1] + s[4 * x + 2]) / 3;
            g[x] = v;
            sum += v;
        }
    }
    meanGrey_ = empty() ? 0 : roundEven(static_cast<double>(sum) / (static_cast<double>(width_) * height_));
    freshResult();
}

void BwBuffers::BlackAndWhite(int threshold, const BwProgress& progress)
{
    freshResult();
    start(progress, height_, "Black and White");
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    // Each row writes only its own part of the result, so the rows can be shared among threads.
    eachRow(1, height_, static_cast<long>(rowBytes), progress, [&](int y) {
        const std::uint8_t* s = source_.data() + static_cast<std::size_t>(y - 1) * rowBytes;
        std::uint8_t* r = result_.data() + static_cast<std::size_t>(y - 1) * rowBytes;
        for (int x = 0; x < width_; ++x)
            if ((s[4 * x] + s[4 * x + 1] + s[4 * x + 2]) / 3 > threshold)
                r[4 * x] = r[4 * x + 1] = r[4 * x + 2] = 255;
    });
}

void BwBuffers::Contour(const BwProgress& progress)
{
    freshResult();
    start(progress, height_ - 1, "Contour");
    // Signed, because it is negated below to reach the row before.
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width_) * 4;
    // The outermost rows and columns lack a full set of neighbours and stay black. A picture under
    // three rows high has no inner row, and eachRow returns at once.
    eachRow(2, height_ - 1, static_cast<long>(rowBytes) * 3, progress, [&](int y) {
        const std::uint8_t* s = source_.data() + (y - 1) * rowBytes;
        std::uint8_t* r = result_.data() + (y - 1) * rowBytes;
        for (int x = 1; x + 1 < width_; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::uint8_t* p = s + 4 * x + c;
                const int around = p[-4] + p[4] + p[-rowBytes - 4] + p[-rowBytes] + p[-rowBytes + 4] +
                                   p[rowBytes - 4] + p[rowBytes] + p[rowBytes + 4];
                // Even areas come out as 255, and a channel darker than its surroundings drops. A
                // value of 100 among eight of 110 gives 800 - 880 + 255 = 175. Brighter values are
                // clamped to 255.
                r[4 * x + c] = static_cast<std::uint8_t>(std::clamp(8 * p[0] - around + 255, 0, 255));
            }
    });
}

void BwBuffers::Diffuse(BwMethod method, int divisor, const BwProgress& progress)
{
    // Two is the furthest any kernel reaches.
    PrepareGreyLevels(2);
    start(progress, height_, bwMethodInfo(method).progressCaption);
    // A zero divisor has no reciprocal; the result then stays black and no row is reported.
    if (empty() || divisor == 0)
        return;
    std::int32_t* g = grey_.data();
    std::uint8_t* r = result_.data();
    switch (method) {
    case BwMethod::FloydSteinbergA: diffuse<kFloydA>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    case BwMethod::FloydSteinbergB: diffuse<kFloydB>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    case BwMethod::Stucki: diffuse<kStucki>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    case BwMethod::Burkes: diffuse<kBurkes>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    case BwMethod::Sierra: diffuse<kSierra>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    case BwMethod::JarvisEtAl: diffuse<kJarvis>(divisor, g, greyStride_, r, width_, height_, meanGrey_, progress); break;
    default: break;
    }
}

// Always divides by the full cell size, so zeros from the margin darken cells that overhang the
// picture. One remaining column of grey 90 in a 3 by 3 cell averages 270 / 9 = 30.
int BwBuffers::CellAverage(int y0, int x0, int cellWidth, int cellHeight) const
{
    long sum = 0;
    for (int y = y0; y < y0 + cellHeight; ++y) {
        const std::int32_t* g = grey_.data() + greyIndex(x0, y);
        for (int x = 0; x < cellWidth; ++x)
            sum += g[x];
    }
    return static_cast<int>(sum / (cellWidth * cellHeight));
}

void BwBuffers::RunPatternMethod(BwMethod method, const std::array<int, 9>& thresholds, int levelCount,
                                 const BwProgress& progress)
{
    const BwPatternSet& set = bwPatterns(method);
    // A cell five wide that starts on the last column reads four columns beyond it, which this
    // margin covers.
    PrepareGreyLevels(6);
    start(progress, height_, "Do Pattern");
    const int cw = set.cellWidth, ch = set.cellHeight;
    if (cw == 0 || empty())
        return;
    levelCount = std::min<int>(levelCount, static_cast<int>(set.levels.size()));
    for (int y0 = 1; y0 <= height_; y0 += ch) {
        for (int x0 = 1; x0 <= width_; x0 += cw) {
            const int avg = CellAverage(y0, x0, cw, ch);
            // An entirely dark cell stays black even where scaling has brought a threshold down to
            // 0.
            if (avg == 0)
                continue;
            for (int l = 0; l < levelCount; ++l) {
                // Continues rather than stops, so the thresholds need not be sorted; each level
                // reached adds its pattern.
                if (avg < thresholds[static_cast<std::size_t>(l)])
                    continue;
                const std::string_view bits = set.levels[static_cast<std::size_t>(l)];
                for (int y = y0; y < y0 + ch && y <= height_; ++y)
                    for (int x = x0; x < x0 + cw && x <= width_; ++x)
                        if (bits[static_cast<std::size_t>((y - y0) * cw + (x - x0))] == '1')
                            setWhite(x, y);
            }
        }
        report(progress, y0);
    }
}

void BwBuffers::RandomCells(const std::array<int, 9>& thresholds, platform::Random& rng, const BwProgress& progress)
{
    constexpr int cw = 3, ch = 3;
    // Seeding on each run restarts the sequence, so the dots repeat for the same input. It also
    // resets the caller's generator, or the shared one.
    rng.seed(8);
    PrepareGreyLevels(6);
    start(progress, height_, "Random");
    for (int y0 = 1; y0 <= height_; y0 += ch) {
        for (int x0 = 1; x0 <= width_; x0 += cw) {
            const int avg = CellAverage(y0, x0, cw, ch);
            if (avg == 0)
                continue;
            int level = 10;
            // Finds the first threshold above the average; 10 means that none is.
            for (int l = 1; l <= 9; ++l)
                if (avg < thresholds[static_cast<std::size_t>(l - 1)]) {
                    level = l;
                    break;
                }
            // The cell's brightness is judged by the threshold found, not by its average. With
            // thresholds 60 and 140, an average of 50 gets random dots while 90 turns fully white.
            if (level == 10 || thresholds[static_cast<std::size_t>(level - 1)] >= 128) {
                for (int y = y0; y < y0 + ch && y <= height_; ++y)
                    for (int x = x0; x < x0 + cw && x <= width_; ++x)
                        setWhite(x, y);
                continue;
            }
            // Eight draws may hit the same pixel twice, so at least one of the nine stays black.
            // Draws outside the picture are dropped but still taken, and changing the order of row
            // and column would change the pattern.
            for (int i = 0; i < 8; ++i) {
                const int r = rng.below(ch);
                const int c = rng.below(cw);
                if (x0 + c <= width_ && y0 + r <= height_)
                    setWhite(x0 + c, y0 + r);
            }
        }
        report(progress, y0);
    }
}

QImage BwBuffers::resultImage() const
{
    if (empty())
        return {};
    QImage image(width_, height_, QImage::Format_RGB32);
    for (int y = 1; y <= height_; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(height_ - y));
        const std::uint8_t* r = result_.data() + static_cast<std::size_t>(y - 1) * width_ * 4;
        for (int x = 0; x < width_; ++x)
            out[x] = qRgb(r[4 * x + 2], r[4 * x + 1], r[4 * x]);
    }
    return image;
}

// Works on a copy, so the stored result stays black and white. Testing blue is enough for methods
// that set all three channels together.
QImage BwBuffers::tinted(const BwColour& tint) const
{
    QImage image = resultImage();
    const QRgb colour = qRgb(tint.red, tint.green, tint.blue);
    for (int row = 0; row < image.height(); ++row) {
        auto* p = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < image.width(); ++x)
            if (qBlue(p[x]) == 255)
                p[x] = colour;
    }
    return image;
}

void RunBwMethod(BwBuffers& buffers, BwMethod method, const BwConstants& c, const BwProgress& progress,
                 platform::Random* rng)
{
    if (const int d = diffusionIndex(method); d >= 0) {
        buffers.Diffuse(method, c.divisors[static_cast<std::size_t>(d)], progress);
        return;
    }
    switch (method) {
    case BwMethod::BlackWhite: buffers.BlackAndWhite(c.bwThreshold, progress); break;
    case BwMethod::Contour: buffers.Contour(progress); break;
    case BwMethod::HalfTone1:
    case BwMethod::HalfTone2: buffers.RunPatternMethod(method, c.halfToneLevels, 9, progress); break;
    // The remaining six thresholds become 0, which any average would reach; the count of 3 keeps
    // them out of use.
    case BwMethod::Line: buffers.RunPatternMethod(method, {c.lineLevels[0], c.lineLevels[1], c.lineLevels[2]}, 3, progress); break;
    case BwMethod::Line2: buffers.RunPatternMethod(method, c.line2Levels, 9, progress); break;
    // Without a generator from the caller, the shared one is used.
    case BwMethod::Random: buffers.RandomCells(c.randomLevels, rng ? *rng : platform::rng(), progress); break;
    default: break;
    }
}

} // namespace kaleidra
