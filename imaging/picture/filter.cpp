#include "imaging/picture/filter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "imaging/picture/effect_host.h"
#include "platform/files.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/numeric.h"
#include "platform/text.h"
#include "imaging/picture/parallel.h"

namespace picture {

bool LumaFiltering = false;

namespace {

// Compass masks e0..e8 by direction; element (i, j) = e[(i + 1) * 3 + (j + 1)].
constexpr int kCompass[8][9] = {
    {1, 1, 1, 0, 0, 0, -1, -1, -1},   // west
    {0, 1, 1, -1, 0, 1, -1, -1, 0},   // north-west
    {-1, 0, 1, -1, 0, 1, -1, 0, 1},   // north
    {-1, -1, 0, -1, 0, 1, 0, 1, 1},   // north-east
    {-1, -1, -1, 0, 0, 0, 1, 1, 1},   // east
    {0, -1, -1, 1, 0, -1, 1, 1, 0},   // south-east
    {1, 0, -1, 1, 0, -1, 1, 0, -1},   // south
    {1, 1, 0, 1, 0, -1, 0, -1, -1},   // south-west
};

} // namespace

cFilter::cFilter(EffectHost* host)
    : host_(host)
{
    setKernelSize(3);
    setFilterPower(1);
    setGaussian_SD(0.7f);
    setBPP(4);
    LumaFiltering = HasColorAdjustLuma();
}

void cFilter::setKernelSize(std::int32_t v)
{
    // Sizes come from the settings file: below 1 would make the passes write
    // outside the picture, and a huge one asks for a kernel beyond memory.
    v = std::clamp(v, 0, kMaxKernelSize);
    if (v % 2 == 0)
        ++v;
    size_ = v;
    half_ = v / 2;
}

namespace {

// One kernel kind's element values for a kernel of half size R (side KS).
struct KernelShape {
    int fType;
    int R, KS;
    double fp, sd, S;
    double airyScale;
    const std::vector<double>& flt; // the user kernel's own numbers
    double previous = 0;            // the last finite user number, for gaps

    double value(int i, int j, std::size_t index)
    {
        const double r = std::sqrt(static_cast<double>(i * i + j * j));
        double v = 0;
        switch (fType) {
        case kBox: v = fp; break;
        case kDisc: v = r < R ? 2 * fp : (r == R ? fp : 0); break;
        case kGaussian: v = S * std::exp(-(i * i + j * j) / (2 * sd * sd)); break;
        case kCone: v = r < R ? static_cast<float>((1 - static_cast<float>(r) / R) * fp * KS) : 0.0f; break;
        case kPyramid:
            v = static_cast<float>(static_cast<float>((R - std::abs(i)) * (R - std::abs(j))) * fp * KS / (R * R));
            break;
        case kAiry: {
            const double t = r == 0 ? 0.00001 : r * kPi / R;
            double a = 2 * fp * BesselJ1(t) / t;
            if (a < 0)
                a = 0;
            v = a * airyScale;
            break;
        }
        case kSinc:
        case kSinc2: {
            const double t = r == 0 ? 0.00001 : r * kPi / R;
            double a = 2 * fp * std::sin(t) / t;
            if (a < 0)
                a = 0;
            v = a * 2 * KS;
            break;
        }
        case kInverseSquare: {
            const float d = (i == 0 && j == 0) ? 0.001f : static_cast<float>(i * i + j * j);
            v = static_cast<float>(2 * fp * KS / d);
            break;
        }
        case kNarrowGaussian: v = S * std::exp(-static_cast<double>(R) * (i * i + j * j)); break;
        case kExponential: v = S * sd * std::exp(-sd * r) / 2; break;
        case kUserKernel: {
            if (index < flt.size() && std::isfinite(flt[index]))
                previous = flt[index];
            v = static_cast<double>(roundEven(std::clamp(previous, -2147483648.0, 2147483647.0)));
            break;
        }
        default: break;
        }
        return v;
    }
};

} // namespace

// The scale that keeps the bell kinds' elements whole numbers: the kernel
// shrinks until it stays within 16 bits. 0 for the other kinds; none when no
// size will do.
std::optional<double> cFilter::fitBellScale(int fType)
{
    const double sd = sd_;
    auto scaleOf = [&](int R) -> double {
        switch (fType) {
        case kGaussian: return std::exp(R * R / (2 * sd * sd));
        case kNarrowGaussian: return std::exp(static_cast<double>(R) * R);
        case kExponential: return 2 * std::exp(R * sd) / sd;
        default: return 0;
        }
    };
    double S = 0;
    if (fType == kGaussian || fType == kNarrowGaussian || fType == kExponential) {
        S = scaleOf(half_);
        while (S > 65535 && size_ > 1) {
            setKernelSize(size_ - 2);
            S = scaleOf(half_);
        }
        if (!(S <= 65535) || !std::isfinite(S))
            return std::nullopt;
    }
    return S;
}

bool cFilter::PrepareKernel(int fType, bool bReverse, std::vector<double>& flt, int)
{
    if (fType < 1 || fType > 12)
        return false;
    const std::optional<double> S = fitBellScale(fType);
    if (!S)
        return false;
    const int R = half_;
    const int KS = size_;
    if (R == 0 && (fType == kCone || fType == kPyramid || fType == kAiry || fType == kSinc || fType == kSinc2))
        return false;

    const double airyScale = 2.6389378290156 / std::fabs(2 * BesselJ1(2.6389377));
    KernelShape shape{fType, R, KS, static_cast<double>(power_), static_cast<double>(sd_), *S, airyScale, flt};
    std::vector<std::int32_t> k(static_cast<std::size_t>(KS) * KS, 0);
    double weight = 0;
    for (int i = -R; i <= R; ++i) {
        for (int j = -R; j <= R; ++j) {
            const std::size_t index = static_cast<std::size_t>((i + R) * KS + (j + R));
            const double v = shape.value(i, j, index);
            if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
                return false;
            const std::int32_t e = roundEven(v);
            k[index] = bReverse ? -e : e;
            weight = std::nearbyint(weight + v);   // half to even, kept as a real until checked
        }
    }
    // Sums and weights must stay 32-bit numbers, whatever power the settings give.
    if (std::fabs(weight) > 2147483647.0)
        return false;
    if (bReverse) {
        std::int32_t& centre = k[static_cast<std::size_t>(R * KS + R)];
        const double sharpened = centre + 2 * weight;
        if (std::fabs(sharpened) > 2147483647.0)
            return false;
        centre = static_cast<std::int32_t>(sharpened);
    }
    kernel_ = std::move(k);
    kernelSize_ = KS;
    weight_ = static_cast<std::int32_t>(weight);
    if (weight_ == 0)
        weight_ = 1;
    if (fType != kUserKernel)
        flt.assign(kernel_.begin(), kernel_.end());
    return true;
}

void cFilter::Convolve(PixelBuffer& picture, int psf, std::vector<double>& flt)
{
    convolveKind(picture, psf, flt, false);
}

void cFilter::DeConvolve(PixelBuffer& picture, int psf, std::vector<double>& flt)
{
    convolveKind(picture, psf, flt, true);
}

void cFilter::convolveKind(PixelBuffer& picture, int psf, std::vector<double>& flt, bool reverse)
{
    if (psf < 1 || psf > 16)
        return;
    if (psf <= 12) {
        std::vector<double> copy = flt;
        if (!PrepareKernel(psf, reverse, copy))
            return;
    }
    if (picture.empty())
        return;
    if (bpp_ < 4)
        byteConvolution(picture);
    else if (LumaFiltering && size_ > 3)
        lumaConvolution(picture);
    else
        colourConvolution(picture, "Standard Filter");
}

namespace {

// One non-zero kernel element: the derived row it reads (0..2R), the offset
// within that row, and its weight.
struct Tap {
    int row;
    int offset;
    std::int32_t c;
};

// How a convolution sum becomes a byte: the sum divided by the weight
// (truncating toward zero), plus the bias, kept within 0..top.
struct Finish {
    std::int32_t weight = 1, bias = 0, top = 255;
    bool fast = true;          // weight 1, or a positive weight without bias
    float weightF = 1;
    std::int32_t limit = 0;    // sums at or past weight * (top + 1) all give top

    // For the 16-bit path: sums 0..limit divided as (sum * magic) >> (16 + shift),
    // checked against the true quotient for every such sum.
    bool magicOk = false;
    std::uint16_t magic = 0;
    int shift = 0;

    Finish(std::int32_t w, std::int32_t b, std::int32_t t)
        : weight(w), bias(b), top(t)
    {
        fast = w == 1 || (w > 1 && w < 65536 && b == 0);
        weightF = static_cast<float>(w);
        limit = w > 1 && w < 65536 ? w * (t + 1) : 0;
        if (fast && w > 1 && limit <= 32767) {
            const auto uw = static_cast<std::uint32_t>(w);
            for (shift = 0; shift < 16 && !magicOk; ++shift) {
                const std::uint32_t m = ((1u << (16 + shift)) + uw - 1) / uw;
                if (m > 65535)
                    break;
                magicOk = true;
                for (std::uint32_t v = 0; v <= static_cast<std::uint32_t>(limit) && magicOk; ++v)
                    magicOk = ((v * m) >> (16 + shift)) == v / uw;
                magic = static_cast<std::uint16_t>(m);
            }
            --shift;
        }
    }
    // The plain arithmetic, for sums the fast steps do not cover.
    int exact(std::int64_t s) const
    {
        const std::int64_t v = std::clamp<std::int64_t>(s / weight + bias, -1, top + 1);
        return static_cast<int>(std::clamp<std::int64_t>(v, 0, top));
    }
    template <typename Acc>
    void run(const Acc* acc, std::uint8_t* out, int n) const
    {
        if constexpr (sizeof(Acc) > 4) {
            for (int j = 0; j < n; ++j)
                out[j] = static_cast<std::uint8_t>(exact(acc[j]));
        } else if (!fast) {
            for (int j = 0; j < n; ++j)
                out[j] = static_cast<std::uint8_t>(exact(acc[j]));
        } else if (weight == 1) {
            // 16- and 32-bit sums leave room for the bias.
            const int b = bias, t = top;
            for (int j = 0; j < n; ++j) {
                int v = static_cast<int>(acc[j]) + b;
                v = v < 0 ? 0 : v;
                v = v > t ? t : v;
                out[j] = static_cast<std::uint8_t>(v);
            }
        } else {
            // Negative sums truncate to 0 or below, so they give 0. Below the
            // limit the sums are under 2^24 and the quotient under 2^9: a float
            // quotient then truncates to the integer one, since a true quotient
            // lies at least 1 / weight (over 2^-17) below the next integer.
            const int lim = limit, t = top;
            const float w = weightF;
            for (int j = 0; j < n; ++j) {
                int v = static_cast<int>(acc[j]);
                v = v < 0 ? 0 : v;
                v = v > lim ? lim : v;
                int q = static_cast<int>(static_cast<float>(v) / w);
                q = q > t ? t : q;
                out[j] = static_cast<std::uint8_t>(q);
            }
        }
    }
};

// Sums of the taps over n positions from `at` of the derived rows.
template <typename Acc>
void addTap(Acc* __restrict acc, const std::uint8_t* __restrict src, Acc c, int n)
{
    for (int j = 0; j < n; ++j)
        acc[j] = static_cast<Acc>(acc[j] + c * static_cast<Acc>(src[j]));
}

template <typename Acc>
void accumulate(const std::vector<Tap>& taps, const std::uint8_t* const* rows, int at, int n, Acc* acc)
{
    std::fill_n(acc, n, Acc(0));
    for (const Tap& t : taps)
        addTap(acc, rows[t.row] + at + t.offset, static_cast<Acc>(t.c), n);
}

constexpr int kBlock = 1024;   // positions summed at a time, so the sums stay in the first cache

// The narrowest sum that holds every result of a kernel: 16 bits wrap on the
// way harmlessly when the whole sum fits.
enum class SumWidth { k16, k32, k64 };
SumWidth widthFor(const std::vector<Tap>& taps, int largest)
{
    std::int64_t pos = 0, neg = 0;
    for (const Tap& t : taps)
        (t.c > 0 ? pos : neg) += std::abs(static_cast<std::int64_t>(t.c)) * largest;
    if (pos <= 32767 && neg <= 32768)
        return SumWidth::k16;
    if (pos <= 2147483647 - 256 && neg <= 2147483647 - 256)
        return SumWidth::k32;
    return SumWidth::k64;
}

#if defined(__SSE2__)
// 16-bit sums of all taps for 16 positions at a time, finished in place:
// the same numbers as the plain loops, a register at a time.
bool convolveSpan16(const std::vector<Tap>& taps, const Finish& finish, const std::uint8_t* const* rows, int from,
                    int to, std::uint8_t* out)
{
    if (!finish.fast || (finish.weight > 1 && !finish.magicOk) || taps.size() > 64)
        return false;
    const __m128i zero = _mm_setzero_si128();
    const std::size_t count = taps.size();
    const std::uint8_t* base[64];
    __m128i weights[64];
    bool one[64];
    for (std::size_t t = 0; t < count; ++t) {
        base[t] = rows[taps[t].row] + taps[t].offset;
        weights[t] = _mm_set1_epi16(static_cast<std::int16_t>(taps[t].c));
        one[t] = taps[t].c == 1;
    }
    const bool divide = finish.weight > 1;
    const __m128i bias = _mm_set1_epi16(static_cast<std::int16_t>(finish.bias));
    const __m128i limit = _mm_set1_epi16(static_cast<std::int16_t>(std::min(finish.limit, 32767)));
    const __m128i magic = _mm_set1_epi16(static_cast<std::int16_t>(finish.magic));
    const __m128i shift = _mm_cvtsi32_si128(finish.shift);
    const __m128i top = _mm_set1_epi8(static_cast<char>(finish.top));
    int at = from;
    for (; at + 16 <= to; at += 16) {
        __m128i lo = zero, hi = zero;
        for (std::size_t t = 0; t < count; ++t) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(base[t] + at));
            __m128i vl = _mm_unpacklo_epi8(v, zero), vh = _mm_unpackhi_epi8(v, zero);
            if (!one[t]) {
                vl = _mm_mullo_epi16(vl, weights[t]);
                vh = _mm_mullo_epi16(vh, weights[t]);
            }
            lo = _mm_add_epi16(lo, vl);
            hi = _mm_add_epi16(hi, vh);
        }
        if (divide) {
            // Below 0 gives 0, past the limit the top; between, the quotient.
            lo = _mm_min_epi16(_mm_max_epi16(lo, zero), limit);
            hi = _mm_min_epi16(_mm_max_epi16(hi, zero), limit);
            lo = _mm_srl_epi16(_mm_mulhi_epu16(lo, magic), shift);
            hi = _mm_srl_epi16(_mm_mulhi_epu16(hi, magic), shift);
        } else {
            lo = _mm_adds_epi16(lo, bias);
            hi = _mm_adds_epi16(hi, bias);
        }
        // Packing clamps to 0..255; then no more than the top.
        const __m128i bytes = _mm_min_epu8(_mm_packus_epi16(lo, hi), top);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (at - from)), bytes);
    }
    if (at < to) {
        alignas(64) std::int16_t acc[16];
        const int n = to - at;
        std::fill_n(acc, n, std::int16_t{0});
        for (std::size_t t = 0; t < count; ++t)
            for (int j = 0; j < n; ++j)
                acc[j] = static_cast<std::int16_t>(acc[j] + taps[t].c * base[t][at + j]);
        finish.run(acc, out + (at - from), n);
    }
    return true;
}
#endif

// What a tap costs beside a run, as measured in the picture benchmark: the
// 16-bit register loop takes a tap for a fifth of a run, the other tap loops
// for about three runs.
double tapCost(const std::vector<Tap>& taps, SumWidth width, const Finish& finish)
{
    const bool registers = width == SumWidth::k16 && finish.fast && (finish.weight == 1 || finish.magicOk) && taps.size() <= 64;
    return registers ? 0.2 : 3.0;
}

// Sums and finishes positions [from, to) of one output row into out.
void convolveSpan(const std::vector<Tap>& taps, SumWidth width, const Finish& finish, const std::uint8_t* const* rows,
                  int from, int to, std::uint8_t* out)
{
#if defined(__SSE2__)
    if (width == SumWidth::k16 && convolveSpan16(taps, finish, rows, from, to, out))
        return;
#endif
    alignas(64) std::int64_t acc64[kBlock];
    for (int at = from; at < to; at += kBlock) {
        const int n = std::min(kBlock, to - at);
        std::uint8_t* o = out + (at - from);
        if (width == SumWidth::k16) {
            auto* acc = reinterpret_cast<std::int16_t*>(acc64);
            accumulate(taps, rows, at, n, acc);
            finish.run(acc, o, n);
        } else if (width == SumWidth::k32) {
            auto* acc = reinterpret_cast<std::int32_t*>(acc64);
            accumulate(taps, rows, at, n, acc);
            finish.run(acc, o, n);
        } else {
            accumulate(taps, rows, at, n, acc64);
            finish.run(acc64, o, n);
        }
    }
}

// The kernel's non-zero elements, row offset l outer; `step` bytes a pixel.
std::vector<Tap> tapsOf(const std::vector<std::int32_t>& kernel, int KS, int step, std::int64_t* absSum = nullptr)
{
    const int R = KS / 2;
    std::vector<Tap> taps;
    std::int64_t sum = 0;
    for (int l = -R; l <= R; ++l)
        for (int k = -R; k <= R; ++k) {
            const std::int32_t c = kernel[static_cast<std::size_t>((k + R) * KS + (l + R))];
            if (c != 0)
                taps.push_back({l + R, step * k, c});
            sum += std::abs(static_cast<std::int64_t>(c));
        }
    if (absSum)
        *absSum = sum;
    return taps;
}

// Sums along the kernel's rows by runs: each run of equal non-zero weights
// in a kernel row costs two reads of the row's running totals, whatever its
// length, where a tap costs one read each. The totals wrap in 16 or 32 bits;
// wrapping is harmless when the whole sum fits, as sums and differences
// taken modulo 2^16 (2^32) are then the true ones.
class RunSums {
    struct Run {
        int row, from, to;   // its sum at position p: totals[p + to] - totals[p + from] of derived row `row`
    };
    struct Group {
        std::int32_t c;      // the weight every run of the group shares
        std::size_t first, last;
    };

public:
    // None when the runs would cost more than the taps (`tapCost` is what a
    // tap costs relative to a run) or the sums need more than 32 bits.
    static std::optional<RunSums> plan(const std::vector<std::int32_t>& kernel, int KS, int step, int top, double tapCost)
    {
        const int R = KS / 2;
        RunSums r;
        r.step_ = step;
        std::vector<std::pair<std::int32_t, Run>> runs;
        std::int64_t pos = 0, neg = 0, taps = 0;
        for (int l = -R; l <= R; ++l)
            for (int k = -R; k <= R;) {
                auto at = [&](int i) { return kernel[static_cast<std::size_t>((i + R) * KS + (l + R))]; };
                const std::int32_t c = at(k);
                if (c == 0) {
                    ++k;
                    continue;
                }
                int e = k;
                while (e < R && at(e + 1) == c)
                    ++e;
                runs.push_back({c, {l + R, step * k, step * (e + 1)}});
                (c > 0 ? pos : neg) += std::abs(static_cast<std::int64_t>(c)) * top * (e - k + 1);
                taps += e - k + 1;
                k = e + 1;
            }
        std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (r.groups_.empty() || r.groups_.back().c != runs[i].first)
                r.groups_.push_back({runs[i].first, i, i});
            r.groups_.back().last = i + 1;
            r.runs_.push_back(runs[i].second);
        }
        if (runs.empty() || static_cast<double>(r.runs_.size() + r.groups_.size()) >= tapCost * static_cast<double>(taps))
            return std::nullopt;
        if (neg == 0 && pos <= 65535) {
            r.wide_ = false;
            r.signed_ = false;
        } else if (pos <= 32767 && neg <= 32768) {
            r.wide_ = false;
            r.signed_ = true;
        } else if (pos <= 2147483647 - 256 && neg <= 2147483647 - 256) {
            r.wide_ = true;
        } else {
            return std::nullopt;
        }
        return r;
    }

    // Bytes of the running totals of a row of len values.
    int derivedBytes(int len) const { return (len + step_ + kChunkRoom) * (wide_ ? 4 : 2); }
    void totals(const std::uint8_t* v, int len, std::uint8_t* d) const
    {
        if (wide_)
            totalsOf(v, len, reinterpret_cast<std::uint32_t*>(d));
        else
            totalsOf(v, len, reinterpret_cast<std::uint16_t*>(d));
    }
    // The kernel's sums at positions [at, at + n), n up to kRunBlock, into
    // out, which has room for n rounded up to a whole chunk.
    void sums(const std::uint8_t* const* rows, int at, int n, std::int32_t* out) const;
    // The sums in sizes of T, for the clones below.
    template <typename T>
    void sumsOf(const std::uint8_t* const* rows, int at, int n, std::int32_t* __restrict out) const;

private:
    template <typename T>
    void totalsOf(const std::uint8_t* v, int len, T* t) const
    {
        for (int j = 0; j < step_; ++j)
            t[j] = 0;
        for (int j = 0; j < len; ++j)
            t[j + step_] = static_cast<T>(t[j] + v[j]);
        std::fill_n(t + len + step_, kChunkRoom, t[len + step_ - 1]);
    }
    static constexpr int kChunkRoom = 64;   // a chunk's reach past the last position
    int step_ = 1;
    bool wide_ = false, signed_ = false;
    std::vector<Run> runs_;
    std::vector<Group> groups_;
};

// Positions a run loop takes at a time: a fixed count the compiler turns
// into whole vectors. Sums go on past the end of a span to the next whole
// chunk, into room the callers and the running totals keep for it.
constexpr int kChunk = 64;
constexpr int kRunBlock = 1024;

template <typename T>
__attribute__((always_inline)) inline void RunSums::sumsOf(const std::uint8_t* const* rows, int at, int n, std::int32_t* __restrict out) const
{
    for (int c0 = 0; c0 < n; c0 += kChunk) {
        alignas(64) T acc[kChunk] = {};
        for (const Group& g : groups_) {
            alignas(64) T part[kChunk] = {};
            for (std::size_t i = g.first; i < g.last; ++i) {
                const Run& r = runs_[i];
                const T* t = reinterpret_cast<const T*>(rows[r.row]) + at + c0;
                const T* __restrict hi = t + r.to;
                const T* __restrict lo = t + r.from;
                for (int j = 0; j < kChunk; ++j)
                    part[j] = static_cast<T>(part[j] + hi[j] - lo[j]);
            }
            const auto c = static_cast<std::uint32_t>(g.c);
            for (int j = 0; j < kChunk; ++j)
                acc[j] = static_cast<T>(acc[j] + c * part[j]);
        }
        std::int32_t* __restrict o = out + c0;
        if constexpr (sizeof(T) == 2) {
            if (signed_)
                for (int j = 0; j < kChunk; ++j)
                    o[j] = static_cast<std::int16_t>(acc[j]);
            else
                for (int j = 0; j < kChunk; ++j)
                    o[j] = acc[j];
        } else {
            for (int j = 0; j < kChunk; ++j)
                o[j] = static_cast<std::int32_t>(acc[j]);
        }
    }
}

// Built for wider vectors too where the processor has them. Each clone set
// is defined where it is first declared: clang 14 builds clones declared
// before their definition (as members were) so that the sums stay unwritten.
__attribute__((target_clones("avx2", "default")))
void runSums16(const RunSums& runs, const std::uint8_t* const* rows, int at, int n, std::int32_t* out)
{
    runs.sumsOf<std::uint16_t>(rows, at, n, out);
}

__attribute__((target_clones("avx2", "default")))
void runSums32(const RunSums& runs, const std::uint8_t* const* rows, int at, int n, std::int32_t* out)
{
    runs.sumsOf<std::uint32_t>(rows, at, n, out);
}

void RunSums::sums(const std::uint8_t* const* rows, int at, int n, std::int32_t* out) const
{
    if (wide_)
        runSums32(*this, rows, at, n, out);
    else
        runSums16(*this, rows, at, n, out);
}

NeighbourPass copyPass(int R, int bytes)
{
    NeighbourPass pass;
    pass.radius = R;
    pass.derivedBytes = bytes;
    pass.derive = [bytes](const std::uint8_t* o, std::uint8_t* d) { std::memcpy(d, o, static_cast<std::size_t>(bytes)); };
    return pass;
}

} // namespace

void cFilter::colourConvolution(PixelBuffer& picture, const char* caption)
{
    const int R = kernelSize_ / 2;
    const int KS = kernelSize_;
    const double max = picture.ubound1() - 3 * R - 3;
    Progress progress(host_, max, caption);
    const int W = picture.width, H = picture.height;
    const int from = 3 * R, to = 3 * (W - R);   // bytes of the pixels that change
    const std::vector<Tap> taps = tapsOf(kernel_, KS, 3);
    const bool allEqual = std::all_of(kernel_.begin(), kernel_.end(), [&](std::int32_t c) { return c == kernel_[0]; });
    const Finish finish(weight_, bias_, 255);
    const std::optional<RunSums> runs = RunSums::plan(kernel_, KS, 3, 255, tapCost(taps, widthFor(taps, 255), finish));
    NeighbourPass pass;
    if (to <= from) {
        pass = copyPass(R, 0);
        pass.apply = [](int, const std::uint8_t* const*, std::uint8_t*) {};
    } else if (allEqual && kernel_[0] != 0 && R > 0 && widthFor(taps, 255) != SumWidth::k16) {
        // Every element alike, sums too large for 16 bits: sums along each
        // row once, then sums of those.
        const std::int32_t c = kernel_[0];
        pass.radius = R;
        pass.derivedBytes = 2 * picture.rowBytes;
        pass.derive = [=](const std::uint8_t* o, std::uint8_t* d) {
            auto* sums = reinterpret_cast<std::uint16_t*>(d);
            for (int i = from; i < to; ++i)
                sums[i] = static_cast<std::uint16_t>(o[i - 3 * R] + o[i]);
            for (int k = -R + 1; k <= R; ++k)
                if (k != 0)
                    for (int i = from; i < to; ++i)
                        sums[i] = static_cast<std::uint16_t>(sums[i] + o[i + 3 * k]);
        };
        const bool fits = static_cast<std::int64_t>(KS) * KS * 255 * std::abs(static_cast<std::int64_t>(c)) < 2147483647 - 256;
        pass.apply = [=, &finish](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            alignas(64) std::int32_t acc[kBlock];
            alignas(64) std::int64_t wide[kBlock];
            for (int at = from; at < to; at += kBlock) {
                const int n = std::min(kBlock, to - at);
                const auto* first = reinterpret_cast<const std::uint16_t*>(rows[0]) + at;
                for (int i = 0; i < n; ++i)
                    acc[i] = first[i];
                for (int j = 1; j < KS; ++j) {
                    const auto* sums = reinterpret_cast<const std::uint16_t*>(rows[j]) + at;
                    for (int i = 0; i < n; ++i)
                        acc[i] += sums[i];
                }
                if (fits) {
                    if (c != 1)
                        for (int i = 0; i < n; ++i)
                            acc[i] *= c;
                    finish.run(acc, out + at, n);
                } else {
                    for (int i = 0; i < n; ++i)
                        wide[i] = static_cast<std::int64_t>(acc[i]) * c;
                    finish.run(wide, out + at, n);
                }
            }
        };
    } else if (runs) {
        const int len = picture.rowBytes;
        pass.radius = R;
        pass.derivedBytes = runs->derivedBytes(len);
        pass.derive = [&runs, len](const std::uint8_t* o, std::uint8_t* d) { runs->totals(o, len, d); };
        pass.apply = [&runs, &finish, from, to](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            alignas(64) std::int32_t acc[kRunBlock + kChunk];
            for (int at = from; at < to; at += kRunBlock) {
                const int n = std::min(kRunBlock, to - at);
                runs->sums(rows, at, n, acc);
                finish.run(acc, out + at, n);
            }
        };
    } else {
        const SumWidth width = widthFor(taps, 255);
        pass = copyPass(R, picture.rowBytes);
        pass.apply = [&taps, &finish, width, from, to](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            convolveSpan(taps, width, finish, rows, from, to, out + from);
        };
    }
    runNeighbourPass(picture, pass, static_cast<long>(taps.size() + 2) * 3 * W, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::lumaConvolution(PixelBuffer& picture)
{
    const int R = kernelSize_ / 2;
    const double max = picture.ubound1() / 3;
    Progress progress(host_, max, "Standard True Color");
    const HlsLookup& hls = HlsLookup::get();
    const int W = picture.width, H = picture.height;
    std::int64_t absSum = 0;
    const std::vector<Tap> taps = tapsOf(kernel_, kernelSize_, 1, &absSum);
    // Luminances are at most 240; sums beyond 2e9 are clamped there first.
    const bool clampsSums = absSum * 240 > 2000000000;
    const SumWidth width = widthFor(taps, 240);
    const Finish finish(weight_, bias_, 240);
    // Sums the clamp may touch stay with the taps.
    const std::optional<RunSums> runs =
        clampsSums ? std::nullopt : RunSums::plan(kernel_, kernelSize_, 1, 240, tapCost(taps, width, finish));
    NeighbourPass pass;
    pass.radius = R;
    pass.derivedBytes = runs ? runs->derivedBytes(W) : W;
    pass.derive = [&runs, W](const std::uint8_t* o, std::uint8_t* d) {
        std::uint8_t* lum = d;
        if (runs) {
            thread_local std::vector<std::uint8_t> spare;
            spare.resize(static_cast<std::size_t>(W));
            lum = spare.data();
        }
        HlsLookup::luminances(o, W, lum);
        if (runs)
            runs->totals(lum, W, d);
    };
    pass.apply = [&](int, const std::uint8_t* const* rows, std::uint8_t* out) {
        alignas(64) std::uint8_t lum[kBlock];
        alignas(64) std::int64_t wide[kBlock];
        for (int at = R; at < W - R; at += kBlock) {
            const int n = std::min(kBlock, W - R - at);
            if (runs) {
                auto* sums = reinterpret_cast<std::int32_t*>(wide);
                runs->sums(rows, at, n, sums);
                finish.run(sums, lum, n);
            } else if (clampsSums) {
                accumulate(taps, rows, at, n, wide);
                for (int j = 0; j < n; ++j)
                    lum[j] = static_cast<std::uint8_t>(finish.exact(std::clamp<std::int64_t>(wide[j], -2000000000, 2000000000)));
            } else {
                convolveSpan(taps, width, finish, rows, at, at + n, lum);
            }
            hls.setLuminances(out + 3 * at, lum, n);
        }
    };
    runNeighbourPass(picture, pass, static_cast<long>(W) * 24, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::byteConvolution(PixelBuffer& picture)
{
    const int R = kernelSize_ / 2;
    const double max = picture.ubound1() - R;
    Progress progress(host_, max, "Standard Palette");
    const int X = picture.rowBytes, H = picture.height;
    const std::vector<Tap> taps = tapsOf(kernel_, kernelSize_, 1);
    // Bytes as they come out: no weight, no bias.
    const Finish finish(1, 0, 255);
    const SumWidth width = widthFor(taps, 255);
    const std::optional<RunSums> runs = RunSums::plan(kernel_, kernelSize_, 1, 255, tapCost(taps, width, finish));
    NeighbourPass pass = copyPass(R, X);
    if (runs) {
        pass.derivedBytes = runs->derivedBytes(X);
        pass.derive = [&runs, X](const std::uint8_t* o, std::uint8_t* d) { runs->totals(o, X, d); };
        pass.apply = [&runs, &finish, R, X](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            alignas(64) std::int32_t acc[kRunBlock + kChunk];
            for (int at = R; at < X - R; at += kRunBlock) {
                const int n = std::min(kRunBlock, X - R - at);
                runs->sums(rows, at, n, acc);
                finish.run(acc, out + at, n);
            }
        };
    } else {
        pass.apply = [&taps, &finish, width, R, X](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            if (X - R > R)
                convolveSpan(taps, width, finish, rows, R, X - R, out + R);
        };
    }
    runNeighbourPass(picture, pass, static_cast<long>(taps.size() + 2) * X, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::RankFilter(PixelBuffer& picture, int fType)
{
    if (fType == 1) {
        std::vector<double> none;
        Convolve(picture, kBox, none);
        return;
    }
    if (picture.empty())
        return;
    if (bpp_ < 4)
        byteRank(picture, fType);
    else if (LumaFiltering && size_ > 3)
        lumaRank(picture, fType);
    else
        colourRank(picture, fType);
}

namespace {

// The smallest (or largest) byte of windows of 2R+1 bytes `step` apart along
// a row, for positions [from, to).
void rankAlong(const std::uint8_t* o, std::uint8_t* d, int from, int to, int R, int step, bool isMax)
{
    if (to <= from)
        return;
    std::memcpy(d + from, o + from - R * step, static_cast<std::size_t>(to - from));
    for (int k = -R + 1; k <= R; ++k) {
        const std::uint8_t* s = o + k * step;
        if (isMax)
            for (int i = from; i < to; ++i)
                d[i] = std::max(d[i], s[i]);
        else
            for (int i = from; i < to; ++i)
                d[i] = std::min(d[i], s[i]);
    }
}

// The same across K rows.
void rankAcross(const std::uint8_t* const* rows, int K, std::uint8_t* out, int from, int to, bool isMax)
{
    if (to <= from)
        return;
    std::memcpy(out + from, rows[0] + from, static_cast<std::size_t>(to - from));
    for (int j = 1; j < K; ++j) {
        const std::uint8_t* r = rows[j];
        if (isMax)
            for (int i = from; i < to; ++i)
                out[i] = std::max(out[i], r[i]);
        else
            for (int i = from; i < to; ++i)
                out[i] = std::min(out[i], r[i]);
    }
}

} // namespace

void cFilter::colourRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() - 3 * R;
    Progress progress(host_, max, "Rank Filter");
    const int W = picture.width, H = picture.height;
    const bool isMax = fType == 3, isMin = fType == 2;
    const int from = 3 * R, to = 3 * (W - R);
    NeighbourPass pass;
    pass.radius = R;
    if (isMax || isMin) {
        // Minimum and maximum split into a pass along the rows and one across.
        pass.derivedBytes = picture.rowBytes;
        pass.derive = [=](const std::uint8_t* o, std::uint8_t* d) { rankAlong(o, d, from, to, R, 3, isMax); };
        pass.apply = [=](int, const std::uint8_t* const* rows, std::uint8_t* out) {
            rankAcross(rows, 2 * R + 1, out, from, to, isMax);
        };
    } else {
        // Other kinds leave every window at its starting value.
        pass.derive = [](const std::uint8_t*, std::uint8_t*) {};
        pass.apply = [=](int, const std::uint8_t* const*, std::uint8_t* out) {
            if (to > from)
                std::memset(out + from, 255, static_cast<std::size_t>(to - from));
        };
    }
    runNeighbourPass(picture, pass, static_cast<long>(W) * 3 * 4, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::lumaRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() / 3;
    Progress progress(host_, max, "Standard True Color");
    const HlsLookup& hls = HlsLookup::get();
    const int W = picture.width, H = picture.height;
    const bool isMax = fType == 3;
    NeighbourPass pass;
    pass.radius = R;
    pass.derivedBytes = W;
    pass.derive = [W, R, isMax](const std::uint8_t* o, std::uint8_t* d) {
        // Luminances, then their rank along the row.
        thread_local std::vector<std::uint8_t> lum;
        lum.resize(static_cast<std::size_t>(W));
        HlsLookup::luminances(o, W, lum.data());
        rankAlong(lum.data(), d, R, W - R, R, 1, isMax);
    };
    pass.apply = [&hls, W, R, isMax](int, const std::uint8_t* const* rows, std::uint8_t* out) {
        alignas(64) std::uint8_t lum[kBlock];
        for (int at = R; at < W - R; at += kBlock) {
            const int n = std::min(kBlock, W - R - at);
            rankAcross(rows, 2 * R + 1, lum - at, at, at + n, isMax);
            for (int j = 0; j < n; ++j)
                lum[j] = std::min<std::uint8_t>(lum[j], 240);
            hls.setLuminances(out + 3 * at, lum, n);
        }
    };
    runNeighbourPass(picture, pass, static_cast<long>(W) * 24, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::byteRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() - R;
    Progress progress(host_, max, "Rank Palette");
    const int X = picture.rowBytes, H = picture.height;
    // Any kind but the maximum keeps the smallest byte here.
    const bool isMax = fType == 3;
    NeighbourPass pass;
    pass.radius = R;
    pass.derivedBytes = X;
    pass.derive = [=](const std::uint8_t* o, std::uint8_t* d) { rankAlong(o, d, R, X - R, R, 1, isMax); };
    pass.apply = [=](int, const std::uint8_t* const* rows, std::uint8_t* out) { rankAcross(rows, 2 * R + 1, out, R, X - R, isMax); };
    runNeighbourPass(picture, pass, static_cast<long>(X) * 4, [&](int y) { progress.part(y, H); });
    progress.value(max);
}

void cFilter::EdgeDetection(PixelBuffer& picture, int fltType, int direction, bool bGray)
{
    if (fltType < 13 || fltType > 16 || direction < 0 || direction > 7)
        return;
    setKernelSize(3);
    weight_ = 1;
    if ((fltType == 15 || fltType == 16) && direction == 1)
        direction = 6;
    std::array<int, 9> e{};
    std::copy(std::begin(kCompass[direction]), std::end(kCompass[direction]), e.begin());
    std::vector<std::int32_t> k(9);
    auto el = [&](int i, int j) -> std::int32_t& { return k[static_cast<std::size_t>((i + 1) * 3 + (j + 1))]; };
    for (int n = 0; n < 9; ++n)
        k[static_cast<std::size_t>(n)] = e[static_cast<std::size_t>(n)];
    if (fltType == 13) {
        for (auto& v : k)
            if (v == 0)
                v = 1;
        el(0, 0) = -2;
    } else if (fltType == 15) {
        if (direction == 0) {
            el(0, -1) = -2;
            el(0, 1) = 2;
        } else {
            el(-1, 0) = -2;
            el(1, 0) = 2;
        }
    }
    kernel_ = std::move(k);
    kernelSize_ = 3;
    if (bGray)
        bias_ = 128;
    if (!picture.empty())
        colourConvolution(picture, "Edge Detection");
    bias_ = 0;
}

// ---- "FltSet.dat" ----

std::string FilterSettings::bytes() const
{
    std::string out;
    auto put = [&](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    };
    for (auto v : FilterKinds) put(v);
    for (auto v : KernelSteps) put(v);
    for (auto v : FilterPowers) put(v);
    for (auto v : RankSteps) put(v);
    for (auto v : EnhanceSizes) put(v);
    put(UserKernelStep);
    for (auto v : UserKernel) put(v);
    return out;
}

std::string AddBackslash(const std::string& path)
{
    if (!path.empty() && path.back() == '\\')
        return path;
    return path + "\\";
}

platform::WriteResult SaveFilterSettings(const std::filesystem::path& programFolder, const FilterSettings& settings)
{
    return platform::OwnFile(programFolder, "FltSet.dat").write(settings.bytes());
}

int kernelSizeOfStep(std::int32_t step)
{
    return static_cast<int>(std::clamp<std::int64_t>(2 * std::int64_t{step} + 3, 3, cFilter::kMaxKernelSize));
}

FilterSettings FilterSettingsFromBytes(std::string_view data)
{
    constexpr int kMaxStep = 49;   // a 101 by 101 user kernel
    FilterSettings s;
    std::size_t pos = 0;
    auto get = [&](std::int32_t& v) {
        if (pos + 4 > data.size())
            return false;
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[pos + b])) << (8 * b);
        v = static_cast<std::int32_t>(u);
        pos += 4;
        return true;
    };
    bool ok = true;
    for (auto& v : s.FilterKinds) ok = ok && get(v);
    // The edge kind is 13 + this entry; any other value than the four kinds
    // is damage and keeps the default, so no sum of it can overflow.
    if (!platform::numberInRange<std::int32_t>(s.FilterKinds[3], 0, kEdgeKinds - 1))
        s.FilterKinds[3] = FilterSettings{}.FilterKinds[3];
    for (auto& v : s.KernelSteps) ok = ok && get(v);
    for (auto& v : s.FilterPowers) ok = ok && get(v);
    for (auto& v : s.RankSteps) ok = ok && get(v);
    for (auto& v : s.EnhanceSizes) ok = ok && get(v);
    std::int32_t step = 0;
    if (ok && get(step) && step >= 0 && step <= kMaxStep) {
        const auto side = static_cast<std::size_t>(kernelSizeOfStep(step));
        const std::size_t n = side * side;
        if (pos + 4 * n <= data.size()) {
            s.UserKernelStep = step;
            s.UserKernel.assign(n, 0);
            for (auto& v : s.UserKernel)
                get(v);
        }
    }
    return s;
}

bool LoadFilterSettings(const std::filesystem::path& programFolder, FilterSettings& settings)
{
    const auto path = platform::findFile(programFolder, "FltSet.dat");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        settings = FilterSettings{};
        return bool(SaveFilterSettings(programFolder, settings));
    }
    const auto data = platform::readBytes(path);
    if (!data)
        return false;
    settings = FilterSettingsFromBytes(*data);
    return true;
}

} // namespace picture
