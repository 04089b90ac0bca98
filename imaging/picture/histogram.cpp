#include "imaging/picture/histogram.h"

#include <algorithm>
#include <mutex>

#include "imaging/picture/numeric.h"
#include "imaging/picture/parallel.h"

namespace picture {

namespace {

// Kept from GCC's vectoriser: a table look-up gains nothing from assembling
// registers byte by byte. (The attribute is GCC's own; clang leaves such a
// loop alone by itself.)
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
void mapLevels(std::uint8_t* q, int n, const std::uint8_t* map)
{
    for (int i = 0; i < n; ++i)
        q[i] = map[q[i]];
}

} // namespace

std::int64_t cHistogram::BuildHistogram(const PixelBuffer& p, Histogram& h, std::int32_t htType) const
{
    h.fill(0);
    if (p.empty())
        return 0;
    if (bpp_ <= 3) {
        for (std::uint8_t b : p.bytes)
            ++h[b];
        return static_cast<std::int64_t>(p.bytes.size());
    }
    // The mean level of each sum of three bytes, rounded half to even.
    static const std::array<std::uint8_t, 766> mean = [] {
        std::array<std::uint8_t, 766> m{};
        for (int sum = 0; sum <= 765; ++sum)
            m[static_cast<std::size_t>(sum)] = static_cast<std::uint8_t>(roundEven(sum / 3.0));
        return m;
    }();
    // Counts per chunk of rows, added up at the end: sums of whole numbers,
    // the same in any order.
    std::mutex lock;
    parallelRows(0, p.height, 3L * p.width, [&](int first, int last, const RowTick&) {
        std::array<std::uint32_t, 4 * 256> counts{};   // four tables, so runs of one level do not wait on each other
        for (int y = first; y < last; ++y) {
            const std::uint8_t* q = p.row(y);
            for (int x = 0; x < p.width; ++x, q += 3) {
                int level = 0;
                switch (htType) {
                case 0: level = q[0]; break;
                case 1: level = q[1]; break;
                case 2: level = q[2]; break;
                case 3: level = mean[static_cast<std::size_t>(q[0] + q[1] + q[2])]; break;
                case 4: level = std::max(q[0], std::max(q[1], q[2])); break;
                default: level = 0; break;
                }
                ++counts[static_cast<std::size_t>((x & 3) << 8 | level)];
            }
        }
        std::lock_guard<std::mutex> guard(lock);
        for (int i = 0; i < 4 * 256; ++i)
            h[static_cast<std::size_t>(i & 255)] += counts[static_cast<std::size_t>(i)];
    });
    return static_cast<std::int64_t>(p.width) * p.height;
}

int cHistogram::HistogramLevel(const Histogram& h, double percent, std::int64_t total)
{
    if (total <= 0)
        return 0;
    std::int64_t sum = 0;
    const float limit = static_cast<float>(percent / 100.0);
    for (int level = 1; level <= 255; ++level) {
        sum += h[static_cast<std::size_t>(level)];
        if (static_cast<float>(static_cast<double>(sum) / static_cast<double>(total)) > limit)
            return level;
    }
    return 0;
}

void cHistogram::applyMap(PixelBuffer& p, const std::array<std::uint8_t, 256>& map) const
{
    if (bpp_ <= 3) {
        for (auto& b : p.bytes)
            b = map[b];
        return;
    }
    const int bytes = 3 * p.width;
    parallelRows(0, p.height, bytes, [&](int first, int last, const RowTick&) {
        for (int y = first; y < last; ++y)
            mapLevels(p.row(y), bytes, map.data());
    });
}

void cHistogram::StretchHisto(PixelBuffer& p, std::int32_t delta, float& StretchFactor, std::int32_t htType)
{
    if (StretchFactor > 1 || StretchFactor < 0)
        StretchFactor = 1;
    Histogram h;
    const std::int64_t total = BuildHistogram(p, h, htType);
    if (total == 0)
        return;
    // A constant channel (a killed colour, a flat picture) has no range to
    // stretch: it is left as it is rather than shifted to black.
    if (std::count_if(h.begin(), h.end(), [](std::int64_t n) { return n > 0; }) <= 1)
        return;
    const int lo = HistogramLevel(h, delta, total);
    const int hi = HistogramLevel(h, 100 - delta, total);
    const double g = roundEven(std::floor((lo - hi + 255) * static_cast<double>(StretchFactor)) + (hi - lo));
    const float factor = lo < hi ? static_cast<float>(g / (hi - lo)) : 1.0f;
    std::array<std::uint8_t, 256> map{};
    for (int b = 0; b < 256; ++b)
        map[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(clampByte(roundEven((b - lo) * static_cast<double>(factor))));
    applyMap(p, map);
}

void cHistogram::EqualizeHisto(PixelBuffer& p, std::int32_t htType)
{
    Histogram h;
    const std::int64_t total = BuildHistogram(p, h, htType);
    if (total == 0)
        return;
    std::array<std::uint8_t, 256> map{};
    std::int64_t cum = 0;
    for (int b = 0; b < 256; ++b) {
        cum += h[static_cast<std::size_t>(b)];
        map[static_cast<std::size_t>(b)] =
            static_cast<std::uint8_t>(clampByte(roundEven(static_cast<double>(cum) * 255.0 / static_cast<double>(total))));
    }
    applyMap(p, map);
}

} // namespace picture
