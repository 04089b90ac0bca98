#include "imaging/picture/img_process.h"

#include <algorithm>
#include <cmath>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/numeric.h"
#include "platform/random.h"
#include "platform/text.h"

namespace picture {

std::array<PaletteEntry, 256> ReducedPalette{};
bool PaletteReady = false;

void BuildCubePalette()
{
    static constexpr std::uint8_t kLevels[5] = {0, 64, 128, 192, 255};
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            for (int r = 0; r < 5; ++r)
                ReducedPalette[static_cast<std::size_t>(25 * b + 5 * g + r)] = {kLevels[r], kLevels[g], kLevels[b]};
}

void PreparePalette()
{
    if (PaletteReady)
        return;
    // A true-colour display offers no system palette: the colour cube serves.
    BuildCubePalette();
    PaletteReady = true;
}

int NearestPaletteIndex(int red, int green, int blue)
{
    int best = 765;
    int result = 1;
    for (int k = 1; k <= 256; ++k) {
        const PaletteEntry& e = ReducedPalette[static_cast<std::size_t>(k - 1)];
        if (e.red == red && e.green == green && e.blue == blue)
            return k;
        const int d = std::abs(e.green - green) + std::abs(e.blue - blue) + std::abs(e.red - red);
        if (d < best) {
            best = d;
            result = k;
        }
    }
    return result;
}

cImgProcess::cImgProcess(EffectHost* host)
    : host_(host)
{
    brightness_.resize(256 * 101);
    contrast_.resize(256 * 101);
    gamma_.resize(256 * 101);
    for (int v = 0; v < 256; ++v) {
        for (int i = 0; i <= 100; ++i) {
            const std::size_t at = static_cast<std::size_t>(v * 101 + i);
            brightness_[at] = static_cast<std::uint8_t>(clampByte(roundEven(v + 127.0 * i / 50 - 127)));
            contrast_[at] = static_cast<std::uint8_t>(clampByte(roundEven(v + (i - 50) * (v - 127.0) / (101 - i))));
            gamma_[at] = static_cast<std::uint8_t>(clampByte(roundEven(255 * std::pow(v / 255.0, std::pow(10.0, (50 - i) / 50.0)))));
        }
    }
    random_ = [] { return platform::rng().next(); };
}

double cImgProcess::parameter() const
{
    return host_ ? platform::leadingNumber(host_->ParameterText()) : 0.0;
}

void cImgProcess::applyTable(PixelBuffer& p, const std::vector<std::uint8_t>& table, std::int32_t amount,
                             std::int16_t clrIdx, const char* caption)
{
    if (clrIdx < 0 || clrIdx > 3)
        return;
    amount = std::clamp(amount, 0, 100);
    Progress progress(host_, p.ubound1(), caption);
    std::array<std::uint8_t, 256> map{};
    for (int v = 0; v < 256; ++v)
        map[static_cast<std::size_t>(v)] = table[static_cast<std::size_t>(v * 101 + amount)];
    const int first = clrIdx == 0 ? 0 : 3 - clrIdx;
    const int step = clrIdx == 0 ? 1 : 3;
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int i = first; i < 3 * p.width; i += step)
            q[i] = map[q[i]];
    }
}

void cImgProcess::ChangeBrightness(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, brightness_, a, c, "Brightness"); }
void cImgProcess::ChangeContrast(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, contrast_, a, c, "Contrast"); }
void cImgProcess::ChangeGamma(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, gamma_, a, c, "Gamma"); }

void cImgProcess::GrayScale(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1() / 3, "Gray Scale");
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int x = 0; x < p.width; ++x, q += 3) {
            // Integer form of (222 b + 707 g + 71 r) / 1000 rounded half to even.
            const int n = 222 * q[0] + 707 * q[1] + 71 * q[2];
            int g = n / 1000;
            const int rest = n % 1000;
            if (rest > 500 || (rest == 500 && (g & 1)))
                ++g;
            q[0] = q[1] = q[2] = static_cast<std::uint8_t>(g);
        }
    }
}

void cImgProcess::BlackWhite(PixelBuffer& p)
{
    PixelBuffer result = p;
    GrayScale(p);
    Progress progress(host_, p.ubound1(), "Black and White");
    const int W = p.width, H = p.height;
    auto push = [&](int x, int y, int e, int weight) {
        std::uint8_t* q = p.row(y) + 3 * x;
        const int v = clampByte(q[0] + (weight * e) / 16);
        q[0] = q[1] = q[2] = static_cast<std::uint8_t>(v);
    };
    // Columns outer, rows inner: the order decides where the error lands.
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            const int g = p.row(y)[3 * x];
            int e;
            std::uint8_t* out = result.row(y) + 3 * x;
            if (g <= 128) {
                out[0] = out[1] = out[2] = 0;
                e = g <= 16 ? 0 : g;
            } else {
                out[0] = out[1] = out[2] = 255;
                e = 127 - g;
            }
            if (x + 1 < W)
                push(x + 1, y, e, 7);
            if (y < H - 1) {
                static constexpr int kWeights[3] = {3, 5, 1};
                for (int d = -1; d <= 1; ++d) {
                    const int c = x + d;
                    if (c >= 1 && c < W)   // groups that start after the row's first byte
                        push(c, y + 1, e, kWeights[d + 1]);
                }
            }
        }
        progress.value(3 * x);
    }
    p.bytes.swap(result.bytes);
}

void cImgProcess::Negative(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1(), "Negative");
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int i = 0; i < 3 * p.width; ++i)
            q[i] = static_cast<std::uint8_t>(255 - q[i]);
    }
}

void cImgProcess::Colourise(PixelBuffer& p, float, float)
{
    const float h = static_cast<float>(parameter()) / 20.0f;
    Progress progress(host_, p.ubound1(), "Colourise");
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int x = 0; x < p.width; ++x, q += 3) {
            float H, S, L;
            RGBToHLS(q[2], q[1], q[0], H, S, L);
            if (H == 0)
                S = 0.5f;
            std::int32_t r, g, b;
            HLSToRGB(h, S, L, r, g, b);
            q[2] = static_cast<std::uint8_t>(clampByte(r));
            q[1] = static_cast<std::uint8_t>(clampByte(g));
            q[0] = static_cast<std::uint8_t>(clampByte(b));
        }
    }
}

void cImgProcess::Fade(PixelBuffer& p, std::int32_t)
{
    const int a = std::clamp(roundEven(std::clamp(parameter(), -1e6, 1e6)), 0, 255);
    Progress progress(host_, p.ubound1(), "Fade");
    std::array<std::uint8_t, 256> map{};
    for (int b = 0; b < 256; ++b)
        map[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(std::min(255, ((255 - a) * b) / 255));
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int i = 0; i < 3 * p.width; ++i)
            q[i] = map[q[i]];
    }
}

void cImgProcess::AddNoise(PixelBuffer& p, std::int32_t lPercent)
{
    const int A = (128 * lPercent) / 100;
    const int H = A / 2;
    Progress progress(host_, p.ubound1(), "Add Noise");
    for (int y = 0; y < p.height; ++y) {
        progress.part(y, p.height);
        std::uint8_t* q = p.row(y);
        for (int x = 0; x < p.width; ++x, q += 3) {
            const double u = random_();
            if (lPercent >= 100 * u)
                continue;
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<std::uint8_t>(clampByte(roundEven(q[c] - H + random_() * A)));
        }
    }
}

void cImgProcess::ReduceColors(PixelBuffer& p, bool DiffuseError)
{
    PixelBuffer result = p;
    std::fill(result.bytes.begin(), result.bytes.end(), 0);
    Progress progress(host_, p.ubound1(), "Reduce Color");
    const int W = p.width, H = p.height;
    // Large pictures remember each colour's nearest entry.
    std::vector<std::uint16_t> memo;
    if (static_cast<std::int64_t>(W) * H > 262144)
        memo.assign(std::size_t{1} << 24, 0);
    auto nearest = [&](int r, int g, int b) {
        if (memo.empty())
            return NearestPaletteIndex(r, g, b);
        std::uint16_t& m = memo[static_cast<std::size_t>(r | (g << 8) | (b << 16))];
        if (m == 0)
            m = static_cast<std::uint16_t>(NearestPaletteIndex(r, g, b));
        return static_cast<int>(m);
    };
    auto add = [&](int x, int y, const int d[3], int w) {
        std::uint8_t* q = p.row(y) + 3 * x;
        for (int c = 0; c < 3; ++c)
            q[c] = static_cast<std::uint8_t>(clampByte(q[c] + (w * d[c]) / 16));
    };
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* q = p.row(y) + 3 * x;
            const int k = nearest(q[2], q[1], q[0]);
            const PaletteEntry& e = ReducedPalette[static_cast<std::size_t>(k - 1)];
            std::uint8_t* out = result.row(y) + 3 * x;
            out[0] = e.blue;
            out[1] = e.green;
            out[2] = e.red;
            if (!DiffuseError)
                continue;
            const int d[3] = {q[0] - e.blue, q[1] - e.green, q[2] - e.red};   // blue, green, red
            if (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]) <= 3 || x + 1 >= W || y + 1 >= H)
                continue;
            add(x + 1, y, d, 7);
            static constexpr int kWeights[3] = {2, 4, 1};
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = x + dx;
                if (c >= 1 && c < W)
                    add(c, y + 1, d, kWeights[dx + 1]);
            }
        }
        progress.value(3 * x);
    }
    p.bytes.swap(result.bytes);
}

void cImgProcess::BathRoom(PixelBuffer& p)
{
    const double value = parameter();
    const double width = std::floor(std::clamp(value * 4, -1.0, static_cast<double>(p.rowBytes)));
    const int s = static_cast<int>(width);
    // A block narrower than one byte would never advance: nothing to shift.
    if (s < 1 || p.empty())
        return;
    const int ub1 = p.ubound1();
    Progress progress(host_, ub1, "Bathroom");
    PixelBuffer result = p;
    for (int y = 0; y < p.height; ++y) {
        const std::uint8_t* src = p.row(y);
        std::uint8_t* dst = result.row(y);
        for (int c = 48; c <= ub1 - 48; c += s) {
            const int from = c - 48 + (c % 96);
            const int n = std::min({s, p.rowBytes - c, p.rowBytes - from});
            std::copy(src + from, src + from + n, dst + c);
        }
        progress.part(y, p.height);
    }
    p.bytes.swap(result.bytes);
}

void cImgProcess::Melt(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1(), "Melt");
    for (int y = 0; y + 1 < p.height; y += 2) {
        progress.part(y, p.height);
        std::uint8_t* lower = p.row(y);
        std::uint8_t* upper = p.row(y + 1);
        for (int x = 0; x < p.width; ++x)
            if (p.value(x, y) < p.value(x, y + 1))
                std::swap_ranges(lower + 3 * x, lower + 3 * x + 3, upper + 3 * x);
    }
}

void cImgProcess::Relief(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1() - 6, "Relief");
    for (int y = 0; y + 2 < p.height; ++y) {
        progress.part(y, p.height);
        for (int x = 0; x + 2 < p.width; ++x) {
            const std::int32_t v = p.value(x, y) - p.value(x + 2, y + 2) + 8421504;
            p.setValue(x, y, std::clamp(v, 0, 16777215));
        }
    }
}

void cImgProcess::Pixelize(PixelBuffer& p, std::int32_t nSize)
{
    const std::string text = host_ ? host_->ParameterText() : std::string();
    (void)nSize;   // the text always reads as a number; nSize stays for callers
    std::int32_t n = roundEven(std::clamp(platform::leadingNumber(text), -1e6, 1e6));
    if (n < 1)
        n = 3;
    const int W = p.width, H = p.height;
    Progress progress(host_, std::max(0, W - n), "Pixalize");
    for (int bx = 0; bx + n <= W; bx += n) {
        for (int by = 0; by + n <= H; by += n) {
            int sum[3] = {0, 0, 0};
            for (int y = by; y < by + n; ++y) {
                const std::uint8_t* q = p.row(y) + 3 * (bx + n - 1);
                for (int c = 0; c < 3; ++c)
                    sum[c] += q[c];
            }
            std::uint8_t colour[3];
            for (int c = 0; c < 3; ++c)
                colour[c] = static_cast<std::uint8_t>(clampByte(roundEven(static_cast<double>(sum[c]) / n)));
            for (int y = by; y < by + n; ++y) {
                std::uint8_t* q = p.row(y) + 3 * bx;
                for (int x = 0; x < n; ++x, q += 3)
                    std::copy(colour, colour + 3, q);
            }
        }
        progress.value(bx);
    }
}

void cImgProcess::radialWarp(PixelBuffer& p, int kind, double rMax, double koeff, std::int32_t colour, const char* caption)
{
    const int W3 = p.width - 1, H1 = p.height - 1;
    if (p.empty() || W3 < 0 || H1 < 0)
        return;
    Progress progress(host_, p.ubound1(), caption);
    PixelBuffer result = p;
    std::fill(result.bytes.begin(), result.bytes.end(), 0);
    const double cx = W3 / 2.0, cy = H1 / 2.0;
    const std::uint8_t back[3] = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                                  static_cast<std::uint8_t>(colour >> 16)};
    for (int j = 0; j <= H1; ++j) {
        progress.part(j, H1 + 1);
        std::uint8_t* out = result.row(j);
        const int dy = roundEven(cy - j);
        for (int i = 0; i <= W3; ++i) {
            const int dx = roundEven(cx - i);
            const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
            std::uint8_t* q = out + 3 * i;
            if (!(r < rMax)) {
                std::copy(back, back + 3, q);
                continue;
            }
            double theta = PointAngle(dy, dx);
            double m = r;
            if (kind == 0)
                m = std::sqrt(rMax * r);
            else if (kind == 1)
                m = static_cast<double>(r) * r / rMax;
            else
                theta += r / koeff;
            const double sxf = cx + m * std::cos(theta);
            const double syf = cy - m * std::sin(theta);
            const int sx = std::isfinite(sxf) ? std::clamp(roundEven(std::clamp(sxf, -1e9, 1e9)), 0, W3) : 0;
            const int sy = std::isfinite(syf) ? std::clamp(roundEven(std::clamp(syf, -1e9, 1e9)), 0, H1) : 0;
            const std::uint8_t* s = p.row(sy) + 3 * sx;
            std::copy(s, s + 3, q);
        }
    }
    p.bytes.swap(result.bytes);
}

void cImgProcess::Caricature(PixelBuffer& p, std::int32_t rMax, std::int32_t& TranspColor)
{
    if (TranspColor < 0)
        TranspColor = TranslateColor(TranspColor);
    if (rMax == 0)
        rMax = roundEven(std::sqrt(static_cast<double>(p.width - 1) * (p.width - 1) + static_cast<double>(p.height - 1) * (p.height - 1)) / 2);
    radialWarp(p, 0, rMax, 100, TranspColor, "Caricture");
}

void cImgProcess::FishEye(PixelBuffer& p, std::int32_t rMax, std::int32_t& TranspColor)
{
    if (TranspColor < 0)
        TranspColor = TranslateColor(TranspColor);
    if (rMax == 0)
        rMax = roundEven(std::sqrt(static_cast<double>(p.width - 1) * (p.width - 1) + static_cast<double>(p.height - 1) * (p.height - 1)) / 2);
    radialWarp(p, 1, rMax, 100, TranspColor, "Fish Eye");
}

void cImgProcess::Swirle(PixelBuffer& p, float Koeff, float rMax, std::int32_t TranspColor)
{
    if (TranspColor < 0)
        TranspColor = TranslateColor(TranspColor);
    if (rMax == 0)
        rMax = static_cast<float>(std::sqrt(static_cast<double>(p.width - 1) * (p.width - 1) + static_cast<double>(p.height - 1) * (p.height - 1)) / 2);
    if (Koeff == 0)
        Koeff = 100;
    radialWarp(p, 2, rMax, Koeff, TranspColor, "Swirl");
}

void cImgProcess::Flip(PixelBuffer& p, std::int32_t Direction)
{
    PixelBuffer result = p;
    if (Direction != 0) {
        for (int y = 0; y < p.height; ++y) {
            const std::uint8_t* src = p.row(y);
            std::uint8_t* dst = result.row(y);
            for (int x = 0; x < p.width; ++x)
                std::copy(src + 3 * x, src + 3 * x + 3, dst + 3 * (p.width - 1 - x));
        }
    } else {
        for (int y = 0; y < p.height; ++y)
            std::copy(p.row(y), p.row(y) + p.rowBytes, result.row(p.height - 1 - y));
    }
    p.bytes.swap(result.bytes);
}

void cImgProcess::Rotate(PixelBuffer& p, std::int32_t Direction)
{
    const int C = p.width, N = p.height;
    PixelBuffer result = PixelBuffer::padded(N, C);
    for (int i = 0; i < C; ++i) {
        std::uint8_t* out = result.row(i);
        for (int j = 0; j < N; ++j) {
            const std::uint8_t* s;
            std::uint8_t* d;
            if (Direction != 0) {
                s = p.row(j) + 3 * (C - 1 - i);
                d = out + 3 * j;
            } else {
                // new (column N - 1 - j', row i') = old (column i', row j')
                s = p.row(j) + 3 * i;
                d = out + 3 * (N - 1 - j);
            }
            std::copy(s, s + 3, d);
        }
    }
    p = std::move(result);
}

void cImgProcess::Resample(std::int32_t W, std::int32_t H, PixelBuffer& from)
{
    if (W < 1 || H < 1 || from.empty() || from.width < 1)
        return;
    const int sw = from.width, sh = from.height;
    const double xr = static_cast<double>(sw) / W;
    const double yr = static_cast<double>(sh) / H;
    PixelBuffer result = PixelBuffer::padded(W, H);
    std::vector<int> x0s(static_cast<std::size_t>(W)), x1s(static_cast<std::size_t>(W));
    std::vector<double> fxs(static_cast<std::size_t>(W));
    for (int j = 0; j < W; ++j) {
        const double sx = j * xr;
        const int x0 = std::min(static_cast<int>(std::floor(sx)), sw - 1);
        x0s[static_cast<std::size_t>(j)] = x0;
        x1s[static_cast<std::size_t>(j)] = std::min(x0 + 1, sw - 1);
        fxs[static_cast<std::size_t>(j)] = sx - x0;
    }
    for (int i = 0; i < H; ++i) {
        const double sy = i * yr;
        const int y0 = std::min(static_cast<int>(std::floor(sy)), sh - 1);
        const int y1 = std::min(y0 + 1, sh - 1);
        const double fy = sy - y0;
        const std::uint8_t* r0 = from.row(y0);
        const std::uint8_t* r1 = from.row(y1);
        std::uint8_t* out = result.row(i);
        for (int j = 0; j < W; ++j) {
            const int a = 3 * x0s[static_cast<std::size_t>(j)], b = 3 * x1s[static_cast<std::size_t>(j)];
            const double fx = fxs[static_cast<std::size_t>(j)];
            for (int c = 0; c < 3; ++c) {
                const int left = roundEven((1 - fy) * r0[a + c] + fy * r1[a + c]);
                const int right = roundEven((1 - fy) * r0[b + c] + fy * r1[b + c]);
                out[3 * j + c] = static_cast<std::uint8_t>(clampByte(roundEven((1 - fx) * left + fx * right)));
            }
        }
    }
    from = std::move(result);
}

} // namespace picture
