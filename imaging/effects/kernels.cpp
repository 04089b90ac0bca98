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
        // No yield happens inside the pass, so the bar's values are set
        // after it, in the column order the pass reports.
        for (int x = 1; x <= W - 2; ++x)
            host.SetProgressValue(x);
    }
    host.RefreshPic1();
    host.EndProgress();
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
