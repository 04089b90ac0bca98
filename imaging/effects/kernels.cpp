#include "imaging/effects/kernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace effects {
namespace {

struct KernelRow {
    std::array<float, 9> w;
    float divisor;
    float bias;
};

// 1/9 worked out in double and stored as a single.
constexpr float kNinth = static_cast<float>(1.0 / 9.0);

// In code order 0..20.
constexpr std::array<KernelRow, 21> kKernels = {{
    {{kNinth, kNinth, kNinth, kNinth, kNinth, kNinth, kNinth, kNinth, kNinth}, 1, 0},
    {{11, 11, 11, 11, 11, 11, 11, 11, 11}, 99, 0},
    {{10, 10, 10, 10, 20, 10, 10, 10, 10}, 100, 0},
    {{-1, 0, 1, -1, 0, 1, -1, 0, 1}, 1, 0},
    {{-1, -1, -1, 0, 0, 0, 1, 1, 1}, 1, 0},
    {{0, 1, 0, 0, 0, 0, 0, -1, 0}, 1, 127},  // North
    {{0, 0, 1, 0, 0, 0, -1, 0, 0}, 1, 127},  // NorthEast
    {{0, 0, 0, -1, 0, 1, 0, 0, 0}, 1, 127},  // East
    {{-1, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 127},  // SouthEast
    {{0, -1, 0, 0, 0, 0, 0, 1, 0}, 1, 127},  // South
    {{0, 0, -1, 0, 0, 0, 1, 0, 0}, 1, 127},  // SouthWest
    {{0, 0, 0, 1, 0, -1, 0, 0, 0}, 1, 127},  // West
    {{1, 0, 0, 0, 0, 0, 0, 0, -1}, 1, 127},  // NorthWest
    {{1, -2, 1, -2, 4, -2, 1, -2, 1}, 1, 0}, // Detect Heavy
    {{-1, -1, -1, -1, 8, -1, -1, -1, -1}, 1, 0},
    {{0, -1, 0, -1, 4, -1, 0, -1, 0}, 1, 0},
    {{0, -1, 0, -1, 10, -1, 0, -1, 0}, 6, 0},
    {{-1, -1, -1, -1, 9, -1, -1, -1, -1}, 1, 0},
    {{-1, 0, -1, 0, 7, 0, -1, 0, -1}, 3, 0},
    {{6, 12, 6, 12, 25, 12, 6, 12, 6}, 97, 0}, // Soften Light
    {{1, 2, 1, 2, 2, 2, 1, 2, 1}, 14, 0},
}};

// The pass in floats, one channel plane at a time.
void floatKernel3x3(QImage& image, const std::array<float, 9>& w, float divisor, float bias)
{
    const int W = image.width();
    const int H = image.height();
    // Float copies of the unfiltered rows, three kept (row y % 3), per
    // channel: every sum reads only pixels as they were.
    std::vector<float> planes(static_cast<std::size_t>(3 * 3 * W));
    int held[3] = {-1, -1, -1};
    auto plane = [&](int y, int c) -> const float* {
        const int slot = y % 3;
        float* base = planes.data() + static_cast<std::size_t>(slot * 3 * W);
        if (held[slot] != y) {
            const auto* in = reinterpret_cast<const std::uint8_t*>(image.constScanLine(y));
            for (int ch = 0; ch < 3; ++ch)
                for (int x = 0; x < W; ++x)
                    base[ch * W + x] = in[x * 4 + ch];
            held[slot] = y;
        }
        return base + c * W;
    };
    std::vector<float> acc(static_cast<std::size_t>(W));
    for (int y = 1; y <= H - 2; ++y) {
        for (int c = 0; c < 3; ++c) {
            // Row offset +1 (list positions 2, 5, 8) is the row above.
            const float* rowAt[3] = {plane(y + 1, c), plane(y, c), plane(y - 1, c)};
            float* s = acc.data();
            for (int x = 1; x <= W - 2; ++x)
                s[x] = w[0] * rowAt[0][x - 1];
            for (int i = 1; i < 9; ++i) {
                const float wi = w[static_cast<std::size_t>(i)];
                const float* src = rowAt[i % 3] + (i / 3 - 1);
                for (int x = 1; x <= W - 2; ++x)
                    s[x] += wi * src[x];
            }
            auto* out = reinterpret_cast<std::uint8_t*>(image.scanLine(y));
            for (int x = 1; x <= W - 2; ++x) {
                float v = s[x] / divisor + bias;
                if (v < 0)
                    v = 0;
                if (v > 255)
                    v = 255;
                // NaN (an infinite weight times 0) keeps the channel.
                if (v == v)
                    out[x * 4 + c] = static_cast<std::uint8_t>(std::nearbyint(v));
            }
        }
    }
}

// Rows 1..H-2 of the integer pass: each byte's weighted sum of the
// unfiltered bytes (offset by -low, in Sum's wrap-around arithmetic), looked
// up in the table; the fourth byte of each pixel stays.
template <class Sum, class Original>
void integerRows(QImage& image, const std::array<std::int32_t, 9>& k, std::int64_t low,
                 const std::vector<std::uint8_t>& table, Original& original)
{
    const int H = image.height();
    const std::size_t bytes = static_cast<std::size_t>(image.width()) * 4;
    std::vector<Sum> sums(bytes);
    const auto offset = static_cast<Sum>(-low);
    std::array<Sum, 9> weight{};
    for (std::size_t i = 0; i < 9; ++i)
        weight[i] = static_cast<Sum>(k[i]);
    for (int y = 1; y <= H - 2; ++y) {
        // Weight i reads row y + 1 - i % 3, column x + i / 3 - 1.
        const std::uint8_t* rowAt[3] = {original(y + 1), original(y), original(y - 1)};
        Sum* s = sums.data();
        const std::size_t first = 4, last = bytes - 4;
        // Columns x - 1, x, x + 1 of each row: bytes b - 4, b, b + 4.
        const std::uint8_t *r0 = rowAt[0], *r1 = rowAt[1], *r2 = rowAt[2];
        const Sum w0 = weight[0], w1 = weight[1], w2 = weight[2], w3 = weight[3], w4 = weight[4], w5 = weight[5],
                  w6 = weight[6], w7 = weight[7], w8 = weight[8];
        for (std::size_t b = first; b < last; ++b)
            s[b] = static_cast<Sum>(offset + w0 * r0[b - 4] + w1 * r1[b - 4] + w2 * r2[b - 4] + w3 * r0[b] +
                                    w4 * r1[b] + w5 * r2[b] + w6 * r0[b + 4] + w7 * r1[b + 4] + w8 * r2[b + 4]);
        auto* out = image.scanLine(y);
        for (std::size_t b = first; b < last; b += 4) {
            out[b] = table[s[b]];
            out[b + 1] = table[s[b + 1]];
            out[b + 2] = table[s[b + 2]];
        }
    }
}

// The same pass for whole-number weights whose sums stay exact in a float
// (below 2^24): each sum is then a whole number, so the float steps after it
// (divide, add the bias, clamp, round) are a table from sum to byte, built
// by those very steps; the sums are taken in integers over whole rows of
// bytes. False, doing nothing, for any other kernel.
bool integerKernel3x3(QImage& image, const std::array<float, 9>& w, float divisor, float bias)
{
    if (!std::isfinite(divisor) || !std::isfinite(bias))
        return false;
    std::array<std::int32_t, 9> k{};
    std::int64_t low = 0, high = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        if (w[i] != std::floor(w[i]) || std::fabs(w[i]) > 4096)
            return false;
        k[i] = static_cast<std::int32_t>(w[i]);
        (k[i] < 0 ? low : high) += static_cast<std::int64_t>(k[i]) * 255;
    }
    if (high - low >= (1 << 24) || high - low > (1 << 20))
        return false;
    std::vector<std::uint8_t> table(static_cast<std::size_t>(high - low + 1));
    for (std::int64_t sum = low; sum <= high; ++sum) {
        float v = static_cast<float>(sum) / divisor + bias;
        if (v < 0)
            v = 0;
        if (v > 255)
            v = 255;
        table[static_cast<std::size_t>(sum - low)] = static_cast<std::uint8_t>(std::nearbyint(v));
    }
    const int W = image.width();
    const std::size_t bytes = static_cast<std::size_t>(W) * 4;
    // The three unfiltered rows a row needs, row y in slot y % 3.
    std::vector<std::uint8_t> rows(3 * bytes);
    int held[3] = {-1, -1, -1};
    auto original = [&](int y) -> const std::uint8_t* {
        const int slot = y % 3;
        std::uint8_t* copy = rows.data() + static_cast<std::size_t>(slot) * bytes;
        if (held[slot] != y) {
            std::copy_n(image.constScanLine(y), bytes, copy);
            held[slot] = y;
        }
        return copy;
    };
    // Sums offset by -low lie in 0..high-low; in 16 bits when that fits (the
    // wrap-around of the steps between cancels out), else in 32.
    if (high - low <= 0xFFFF)
        integerRows<std::uint16_t>(image, k, low, table, original);
    else
        integerRows<std::uint32_t>(image, k, low, table, original);
    return true;
}
} // namespace

bool SelectKernel(std::vector<float>& weights, float& divisor, float& bias, int code)
{
    if (code < 0 || code > 20)
        return false;
    const KernelRow& k = kKernels[static_cast<std::size_t>(code)];
    weights.assign(k.w.begin(), k.w.end());
    divisor = k.divisor;
    bias = k.bias;
    return true;
}

void ApplyKernel3x3(picture::EffectHost& host, const std::vector<float>& weights, float divisor, float bias)
{
    QImage& image = host.Pic1().Image;
    const int W = image.width();
    const int H = image.height();
    if (weights.size() >= 9 && divisor != 0 && !std::isnan(divisor) && W >= 3 && H >= 3 && image.depth() == 32) {
        std::array<float, 9> w{};
        std::copy_n(weights.begin(), 9, w.begin());
        if (!integerKernel3x3(image, w, divisor, bias))
            floatKernel3x3(image, w, divisor, bias);
        // No yield happens inside the pass, so the bar's values are set
        // after it, in the column order the pass reports.
        for (int x = 1; x <= W - 2; ++x)
            host.SetProgressValue(x);
    }
    host.RefreshPic1();
}

void ApplyKernelFilter(picture::EffectHost& host, int code)
{
    std::vector<float> weights;
    float divisor = 0, bias = 0;
    if (!SelectKernel(weights, divisor, bias, code))
        return;
    ApplyKernel3x3(host, weights, divisor, bias);
}

} // namespace effects
