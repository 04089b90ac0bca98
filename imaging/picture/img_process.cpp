#include "imaging/picture/img_process.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <tmmintrin.h>
#endif

#include "imaging/picture/effect_host.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/numeric.h"
#include "imaging/picture/parallel.h"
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

namespace {

struct ToneTables {
    std::vector<std::uint8_t> brightness, contrast, gamma;
    ToneTables()
        : brightness(256 * 101), contrast(256 * 101), gamma(256 * 101)
    {
        for (int v = 0; v < 256; ++v) {
            for (int i = 0; i <= 100; ++i) {
                const std::size_t at = static_cast<std::size_t>(v * 101 + i);
                brightness[at] = static_cast<std::uint8_t>(clampByte(roundEven(v + 127.0 * i / 50 - 127)));
                contrast[at] = static_cast<std::uint8_t>(clampByte(roundEven(v + (i - 50) * (v - 127.0) / (101 - i))));
                gamma[at] = static_cast<std::uint8_t>(clampByte(roundEven(255 * std::pow(v / 255.0, std::pow(10.0, (50 - i) / 50.0)))));
            }
        }
    }
};

const ToneTables& toneTables()
{
    static const ToneTables tables;
    return tables;
}

// Looks up bytes first, first + step, ... below `end` in the map. Kept from
// GCC's vectoriser: a table look-up gains nothing from assembling registers
// byte by byte. (The attribute is GCC's own; clang leaves such a loop alone
// by itself.)
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("no-tree-vectorize")))
#endif
void mapBytes(std::uint8_t* q, int first, int step, int end, const std::uint8_t* map)
{
    for (int i = first; i < end; i += step)
        q[i] = map[q[i]];
}

// Rows of a picture in chunks over the worker threads, progress as a plain
// row loop reports it.
void eachRow(const PixelBuffer& p, long rowCost, const Progress& progress, int total,
             const std::function<void(int first, int last)>& body)
{
    parallelRows(0, p.height, rowCost, [&](int first, int last, const RowTick& tick) {
        for (int y = first; y < last; ++y) {
            tick(y);
            body(y, y + 1);
        }
    }, [&](int y) { progress.part(y, total); });
}

} // namespace

cImgProcess::cImgProcess(EffectHost* host)
    : host_(host)
{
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
    const int bytes = 3 * p.width;
    eachRow(p, bytes, progress, p.height, [&](int y, int) { mapBytes(p.row(y), first, step, bytes, map.data()); });
}

void cImgProcess::ChangeBrightness(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, toneTables().brightness, a, c, "Brightness"); }
void cImgProcess::ChangeContrast(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, toneTables().contrast, a, c, "Contrast"); }
void cImgProcess::ChangeGamma(PixelBuffer& p, std::int32_t a, std::int16_t c) { applyTable(p, toneTables().gamma, a, c, "Gamma"); }

std::uint8_t cImgProcess::BrightnessTable(int v, int i) const { return toneTables().brightness[static_cast<std::size_t>(v * 101 + i)]; }
std::uint8_t cImgProcess::ContrastTable(int v, int i) const { return toneTables().contrast[static_cast<std::size_t>(v * 101 + i)]; }
std::uint8_t cImgProcess::GammaTable(int v, int i) const { return toneTables().gamma[static_cast<std::size_t>(v * 101 + i)]; }

namespace {

// Integer form of (222 b + 707 g + 71 r) / 1000 rounded half to even, for
// pixels [from, width) of a row.
void greyPixels(std::uint8_t* row, int from, int width)
{
    std::uint8_t* q = row + 3 * from;
    for (int x = from; x < width; ++x, q += 3) {
        const int n = 222 * q[0] + 707 * q[1] + 71 * q[2];
        int g = n / 1000;
        const int rest = n - 1000 * g;
        g += rest > 500 || (rest == 500 && (g & 1));
        q[0] = q[1] = q[2] = static_cast<std::uint8_t>(g);
    }
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Byte shuffles that take channel c of 16 pixels out of three registers
// ([c][s]: from register s), and that spread 16 grey bytes back over three.
struct GreyMasks {
    alignas(16) std::uint8_t take[3][3][16];
    alignas(16) std::uint8_t spread[3][16];
    constexpr GreyMasks()
        : take{}, spread{}
    {
        for (int c = 0; c < 3; ++c)
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 16; ++k) {
                    const int in = 3 * k + c;
                    take[c][s][k] = static_cast<std::uint8_t>(in / 16 == s ? in % 16 : 0x80);
                }
        for (int r = 0; r < 3; ++r)
            for (int i = 0; i < 16; ++i)
                spread[r][i] = static_cast<std::uint8_t>((16 * r + i) / 3);
    }
};
constexpr GreyMasks kGrey;

// 16 pixels at a time: the sums in 32 bits, the quotient by 1000 from a
// float division (a sum below 2^18 divides to within 2^-16 of the true
// quotient, which lies 1/1000 or more from the next whole number), then the
// remainder decides the rounding as in greyPixels.
__attribute__((target("ssse3"))) void greyRowSsse3(std::uint8_t* row, int width)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bg = _mm_set1_epi32(222 | 707 << 16);
    const __m128i rw = _mm_set1_epi32(71);
    const __m128i thousand = _mm_set1_epi32(1000);
    const __m128i half = _mm_set1_epi32(500);
    const __m128i one = _mm_set1_epi32(1);
    const __m128 thousandF = _mm_set1_ps(1000.0f);
    auto load = [](const std::uint8_t* m) { return _mm_load_si128(reinterpret_cast<const __m128i*>(m)); };
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        std::uint8_t* q = row + 3 * x;
        __m128i v[3], ch[3];
        for (int s = 0; s < 3; ++s)
            v[s] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * s));
        for (int c = 0; c < 3; ++c)
            ch[c] = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v[0], load(kGrey.take[c][0])), _mm_shuffle_epi8(v[1], load(kGrey.take[c][1]))),
                                 _mm_shuffle_epi8(v[2], load(kGrey.take[c][2])));
        __m128i words[2];
        for (int h = 0; h < 2; ++h) {
            const __m128i b = h ? _mm_unpackhi_epi8(ch[0], zero) : _mm_unpacklo_epi8(ch[0], zero);
            const __m128i g = h ? _mm_unpackhi_epi8(ch[1], zero) : _mm_unpacklo_epi8(ch[1], zero);
            const __m128i r = h ? _mm_unpackhi_epi8(ch[2], zero) : _mm_unpacklo_epi8(ch[2], zero);
            __m128i grey[2];
            for (int part = 0; part < 2; ++part) {
                const __m128i pairs = part ? _mm_unpackhi_epi16(b, g) : _mm_unpacklo_epi16(b, g);
                const __m128i reds = part ? _mm_unpackhi_epi16(r, zero) : _mm_unpacklo_epi16(r, zero);
                const __m128i n = _mm_add_epi32(_mm_madd_epi16(pairs, bg), _mm_madd_epi16(reds, rw));
                const __m128i quotient = _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n), thousandF));
                const __m128i rest = _mm_sub_epi32(n, _mm_madd_epi16(quotient, thousand));
                const __m128i odd = _mm_cmpeq_epi32(_mm_and_si128(quotient, one), one);
                const __m128i up = _mm_or_si128(_mm_cmpgt_epi32(rest, half), _mm_and_si128(_mm_cmpeq_epi32(rest, half), odd));
                grey[part] = _mm_sub_epi32(quotient, up);
            }
            words[h] = _mm_packs_epi32(grey[0], grey[1]);
        }
        const __m128i greys = _mm_packus_epi16(words[0], words[1]);
        for (int r = 0; r < 3; ++r)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(q + 16 * r), _mm_shuffle_epi8(greys, load(kGrey.spread[r])));
    }
    greyPixels(row, x, width);
}
#endif

void greyRow(std::uint8_t* row, int width)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (__builtin_cpu_supports("ssse3")) {
        greyRowSsse3(row, width);
        return;
    }
#endif
    greyPixels(row, 0, width);
}

} // namespace

void cImgProcess::GrayScale(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1() / 3, "Gray Scale");
    eachRow(p, 3L * p.width, progress, p.height, [&](int y, int) { greyRow(p.row(y), p.width); });
}

void cImgProcess::BlackWhite(PixelBuffer& p)
{
    GrayScale(p);
    Progress progress(host_, p.ubound1(), "Black and White");
    const int W = p.width, H = p.height;
    // Columns outer, rows inner: the order decides where the error lands.
    // Each pixel is finished where it lies: the errors only ever reach pixels
    // not yet finished, but for the one down and to the left, which is
    // finished already and whose share is lost; only the first byte of a
    // pixel waiting its turn is read.
    auto push = [](std::uint8_t* q, int e, int weight) { q[0] = static_cast<std::uint8_t>(clampByte(q[0] + (weight * e) / 16)); };
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* q = p.row(y) + 3 * x;
            const int g = q[0];
            int e;
            if (g <= 128) {
                q[0] = q[1] = q[2] = 0;
                e = g <= 16 ? 0 : g;
            } else {
                q[0] = q[1] = q[2] = 255;
                e = 127 - g;
            }
            if (x + 1 < W)
                push(q + 3, e, 7);
            if (y < H - 1) {
                std::uint8_t* below = p.row(y + 1) + 3 * x;
                if (x >= 1)   // groups that start after the row's first byte
                    push(below, e, 5);
                if (x + 1 < W)
                    push(below + 3, e, 1);
            }
        }
        progress.value(3 * x);
    }
}

void cImgProcess::Negative(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1(), "Negative");
    const int bytes = 3 * p.width;
    eachRow(p, bytes, progress, p.height, [&p, bytes](int y, int) {
        // 255 - b is b with every bit turned, so eight bytes turn at once.
        std::uint8_t* q = p.row(y);
        int i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, q + i, 8);
            w = ~w;
            std::memcpy(q + i, &w, 8);
        }
        for (; i < bytes; ++i)
            q[i] = static_cast<std::uint8_t>(255 - q[i]);
    });
}

void cImgProcess::Colourise(PixelBuffer& p, float, float)
{
    const float h = static_cast<float>(parameter()) / 20.0f;
    Progress progress(host_, p.ubound1(), "Colourise");
    // The new colour depends on the largest and smallest byte only, and on
    // whether the hue came out 0 (grey, or red largest with green = blue),
    // which sets the saturation to one half.
    auto colourOf = [h](int mx, int mn, bool hueZero) {
        float H, S, L;
        RGBToHLS(mx, mn, mn, H, S, L);   // the same S and L as any colour with these extremes
        if (hueZero)
            S = 0.5f;
        std::int32_t r, g, b;
        HLSToRGB(h, S, L, r, g, b);
        return static_cast<std::uint32_t>(clampByte(b) | clampByte(g) << 8 | clampByte(r) << 16);
    };
    auto hueZero = [](int r, int g, int b, int mx, int mn) { return mx == mn || (r == mx && g == b); };
    const bool tabled = static_cast<std::int64_t>(p.width) * p.height > 131072;
    std::vector<std::uint32_t> table;
    if (tabled) {
        table.resize(2 * 65536);
        parallelRows(0, 256, 256 * 64, [&](int first, int last, const RowTick&) {
            for (int mx = first; mx < last; ++mx)
                for (int mn = 0; mn <= mx; ++mn)
                    for (int zero = 0; zero < 2; ++zero)
                        table[static_cast<std::size_t>(zero << 16 | mx << 8 | mn)] = colourOf(mx, mn, zero != 0);
        });
    }
    const int width = p.width;
    const std::uint32_t* colours = table.data();
    eachRow(p, 3L * width * (tabled ? 4 : 40), progress, p.height, [&p, &colourOf, width, colours, tabled, hueZero](int y, int) {
        std::uint8_t* q = p.row(y);
        for (int x = 0; x < width; ++x, q += 3) {
            const int r = q[2], g = q[1], b = q[0];
            const int mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
            const bool zero = hueZero(r, g, b, mx, mn);
            const std::uint32_t c = tabled ? colours[static_cast<std::size_t>(zero << 16 | mx << 8 | mn)] : colourOf(mx, mn, zero);
            q[0] = static_cast<std::uint8_t>(c);
            q[1] = static_cast<std::uint8_t>(c >> 8);
            q[2] = static_cast<std::uint8_t>(c >> 16);
        }
    });
}

void cImgProcess::Fade(PixelBuffer& p, std::int32_t)
{
    const int a = std::clamp(roundEven(std::clamp(parameter(), -1e6, 1e6)), 0, 255);
    Progress progress(host_, p.ubound1(), "Fade");
    std::array<std::uint8_t, 256> map{};
    for (int b = 0; b < 256; ++b)
        map[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(std::min(255, ((255 - a) * b) / 255));
    const int bytes = 3 * p.width;
    eachRow(p, bytes, progress, p.height, [&](int y, int) { mapBytes(p.row(y), 0, 1, bytes, map.data()); });
}

void cImgProcess::AddNoise(PixelBuffer& p, std::int32_t lPercent)
{
    const int A = (128 * lPercent) / 100;
    const int H = A / 2;
    Progress progress(host_, p.ubound1(), "Add Noise");
    // Each pixel draws a varying count of numbers, so the rows follow one
    // another. The program's generator is stepped here directly.
    auto noise = [&](auto&& draw) {
        for (int y = 0; y < p.height; ++y) {
            progress.part(y, p.height);
            std::uint8_t* q = p.row(y);
            for (int x = 0; x < p.width; ++x, q += 3) {
                const double u = draw();
                if (lPercent >= 100 * u)
                    continue;
                for (int c = 0; c < 3; ++c)
                    q[c] = static_cast<std::uint8_t>(clampByte(roundEven(q[c] - H + draw() * A)));
            }
        }
    };
    if (programRandom_) {
        std::uint32_t state = platform::rng().state();
        noise([&state] {
            state = static_cast<std::uint32_t>((static_cast<std::uint64_t>(state) * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFF);
            return state / 16777216.0;
        });
        platform::rng().setState(state);
    } else {
        noise(random_);
    }
}

namespace {

// The colour cube of BuildCubePalette, followed by black entries: the nearest
// entry then comes byte by byte.
bool paletteIsCube()
{
    static constexpr std::uint8_t kLevels[5] = {0, 64, 128, 192, 255};
    for (int i = 0; i < 256; ++i) {
        const PaletteEntry& e = ReducedPalette[static_cast<std::size_t>(i)];
        const PaletteEntry want = i < 125 ? PaletteEntry{kLevels[i % 5], kLevels[i / 5 % 5], kLevels[i / 25]} : PaletteEntry{};
        if (e.red != want.red || e.green != want.green || e.blue != want.blue)
            return false;
    }
    return true;
}

// For each byte, the first cube level nearest to it: with distances summed
// over the bytes, the first entry at the smallest distance takes the first
// nearest level of each byte (the entry number grows with each level), and
// the black entries after the cube repeat the first one.
std::array<std::uint8_t, 256> cubeLevels()
{
    static constexpr int kLevels[5] = {0, 64, 128, 192, 255};
    std::array<std::uint8_t, 256> level{};
    for (int v = 0; v < 256; ++v) {
        int best = 0;
        for (int i = 1; i < 5; ++i)
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v))
                best = i;
        level[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(best);
    }
    return level;
}

} // namespace

void cImgProcess::ReduceColors(PixelBuffer& p, bool DiffuseError)
{
    Progress progress(host_, p.ubound1(), "Reduce Color");
    const int W = p.width, H = p.height;
    const bool cube = paletteIsCube();
    static const std::array<std::uint8_t, 256> level = cubeLevels();
    // Large pictures with another palette remember each colour's nearest entry.
    std::vector<std::uint16_t> memo;
    if (!cube && static_cast<std::int64_t>(W) * H > 262144)
        memo.assign(std::size_t{1} << 24, 0);
    auto nearest = [&](int r, int g, int b) {
        if (cube)
            return 1 + 25 * level[static_cast<std::size_t>(b)] + 5 * level[static_cast<std::size_t>(g)] + level[static_cast<std::size_t>(r)];
        if (memo.empty())
            return NearestPaletteIndex(r, g, b);
        std::uint16_t& m = memo[static_cast<std::size_t>(r | (g << 8) | (b << 16))];
        if (m == 0)
            m = static_cast<std::uint16_t>(NearestPaletteIndex(r, g, b));
        return static_cast<int>(m);
    };
    auto add = [](std::uint8_t* q, const int d[3], int w) {
        for (int c = 0; c < 3; ++c)
            q[c] = static_cast<std::uint8_t>(clampByte(q[c] + (w * d[c]) / 16));
    };
    // Each pixel is finished where it lies: the errors reach only pixels not
    // yet finished, but for the one down and to the left, finished already,
    // whose share is lost.
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            std::uint8_t* q = p.row(y) + 3 * x;
            const int k = nearest(q[2], q[1], q[0]);
            const PaletteEntry& e = ReducedPalette[static_cast<std::size_t>(k - 1)];
            const int d[3] = {q[0] - e.blue, q[1] - e.green, q[2] - e.red};   // blue, green, red
            q[0] = e.blue;
            q[1] = e.green;
            q[2] = e.red;
            if (!DiffuseError)
                continue;
            if (std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2]) <= 3 || x + 1 >= W || y + 1 >= H)
                continue;
            add(q + 3, d, 7);
            std::uint8_t* below = p.row(y + 1) + 3 * x;
            if (x >= 1)
                add(below, d, 4);
            add(below + 3, d, 1);
        }
        progress.value(3 * x);
    }
    // Row padding comes out cleared.
    for (int y = 0; y < H; ++y)
        std::fill(p.row(y) + 3 * W, p.row(y) + p.rowBytes, std::uint8_t{0});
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
    const int rowBytes = p.rowBytes;
    // Each row takes blocks from its own copy as it was.
    parallelRows(0, p.height, rowBytes, [&](int first, int last, const RowTick& tick) {
        std::vector<std::uint8_t> src(static_cast<std::size_t>(rowBytes));
        for (int y = first; y < last; ++y) {
            tick(y);
            std::uint8_t* dst = p.row(y);
            std::memcpy(src.data(), dst, src.size());
            for (int c = 48; c <= ub1 - 48; c += s) {
                const int from = c - 48 + (c % 96);
                const int n = std::min({s, rowBytes - c, rowBytes - from});
                std::memcpy(dst + c, src.data() + from, static_cast<std::size_t>(std::max(0, n)));
            }
        }
    }, [&](int y) { progress.part(y, p.height); });
}

void cImgProcess::Melt(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1(), "Melt");
    parallelRows(0, p.height / 2, 6L * p.width, [&](int first, int last, const RowTick& tick) {
        for (int i = first; i < last; ++i) {
            tick(i);
            const int y = 2 * i;
            std::uint8_t* lower = p.row(y);
            std::uint8_t* upper = p.row(y + 1);
            for (int x = 0; x < p.width; ++x)
                if (p.value(x, y) < p.value(x, y + 1))
                    std::swap_ranges(lower + 3 * x, lower + 3 * x + 3, upper + 3 * x);
        }
    }, [&](int i) { progress.part(2 * i, p.height); });
}

namespace {

// One row of the relief: each pixel as a packed colour less the packed colour
// two pixels on in `down`, plus mid-grey, within 0..0xFFFFFF. Plain loops for
// the compiler to vectorise; `row` and `down` are different rows.
__attribute__((target_clones("avx2", "default"))) void reliefRow(std::uint8_t* __restrict row,
                                                                const std::uint8_t* __restrict down, int n)
{
    for (int x = 0; x < n; ++x) {
        const std::uint8_t* a = row + 3 * x;
        const std::uint8_t* b = down + 3 * (x + 2);
        const std::int32_t v = (a[0] | a[1] << 8 | a[2] << 16) - (b[0] | b[1] << 8 | b[2] << 16) + 8421504;
        const std::int32_t c = std::clamp(v, 0, 16777215);
        row[3 * x] = static_cast<std::uint8_t>(c);
        row[3 * x + 1] = static_cast<std::uint8_t>(c >> 8);
        row[3 * x + 2] = static_cast<std::uint8_t>(c >> 16);
    }
}

} // namespace

void cImgProcess::Relief(PixelBuffer& p)
{
    Progress progress(host_, p.ubound1() - 6, "Relief");
    const int rows = p.height - 2;
    if (rows <= 0)
        return;
    // Row y takes row y + 2 as it was; a chunk keeps the two rows past its
    // end before any chunk starts.
    const RowSplit split = splitRows(0, rows, 3L * p.width);
    std::vector<std::vector<std::uint8_t>> after(static_cast<std::size_t>(split.chunks()));
    for (int i = 0; i + 1 < split.chunks(); ++i) {
        const int end = split.chunkEnd(i);
        after[static_cast<std::size_t>(i)].assign(p.row(end), p.row(end) + 2 * static_cast<std::size_t>(p.rowBytes));
    }
    runRows(split, [&](int first, int last, const RowTick& tick) {
        const int chunk = (first - split.begin) / split.chunkRows;
        for (int y = first; y < last; ++y) {
            tick(y);
            const std::uint8_t* down = y + 2 < last || last == rows
                ? p.row(y + 2)
                : after[static_cast<std::size_t>(chunk)].data() + static_cast<std::size_t>(y + 2 - last) * p.rowBytes;
            reliefRow(p.row(y), down, p.width - 2);
        }
    }, [&](int y) { progress.part(y, p.height); });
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
    const int columns = W >= n ? (W - n) / n + 1 : 0;
    parallelRows(0, columns, 3L * H * n, [&](int first, int last, const RowTick& tick) {
        for (int i = first; i < last; ++i) {
            tick(i);
            const int bx = i * n;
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
        }
    }, [&](int i) {
        // The bar moves after each column of blocks.
        if (i > 0)
            progress.value((i - 1) * n);
    });
    if (columns > 0)
        progress.value((columns - 1) * n);
}

void cImgProcess::radialWarp(PixelBuffer& p, int kind, double rMax, double koeff, std::int32_t colour, const char* caption)
{
    const int W3 = p.width - 1, H1 = p.height - 1;
    if (p.empty() || W3 < 0 || H1 < 0)
        return;
    Progress progress(host_, p.ubound1(), caption);
    PixelBuffer result;
    result.width = p.width;
    result.height = p.height;
    result.rowBytes = p.rowBytes;
    result.bytes = takeSpare(p.bytes.size());
    const double cx = W3 / 2.0, cy = H1 / 2.0;
    const std::uint8_t back[3] = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                                  static_cast<std::uint8_t>(colour >> 16)};
    parallelRows(0, H1 + 1, 60L * p.width, [&](int first, int last, const RowTick& tick) {
        for (int j = first; j < last; ++j) {
            tick(j);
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
            // Row padding comes out cleared.
            std::fill(out + 3 * p.width, out + p.rowBytes, std::uint8_t{0});
        }
    }, [&](int j) { progress.part(j, H1 + 1); });
    p.bytes.swap(result.bytes);
    keepSpare(std::move(result.bytes));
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

namespace {

// Swaps pixels k and W-1-k of a row for k from `from` on, up to the middle.
void reversePixels(std::uint8_t* row, int from, int width)
{
    std::uint8_t* a = row + 3 * from;
    std::uint8_t* b = row + 3 * (width - 1 - from);
    for (; a < b; a += 3, b -= 3) {
        const std::uint8_t t0 = a[0], t1 = a[1], t2 = a[2];
        a[0] = b[0];
        a[1] = b[1];
        a[2] = b[2];
        b[0] = t0;
        b[1] = t1;
        b[2] = t2;
    }
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Shuffles that reverse the order of 16 three-byte pixels held in three
// registers: output register r takes from input register s with mask [r][s].
struct ReverseMasks {
    alignas(16) std::uint8_t m[3][3][16];
    constexpr ReverseMasks()
        : m{}
    {
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s)
                for (int i = 0; i < 16; ++i) {
                    const int out = 16 * r + i;
                    const int in = 3 * (15 - out / 3) + out % 3;
                    m[r][s][i] = static_cast<std::uint8_t>(in / 16 == s ? in % 16 : 0x80);
                }
    }
};
constexpr ReverseMasks kReverse;

__attribute__((target("ssse3"))) void reverse48(const std::uint8_t* in, std::uint8_t* out)
{
    __m128i v[3], o[3];
    for (int s = 0; s < 3; ++s)
        v[s] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * s));
    for (int r = 0; r < 3; ++r) {
        o[r] = _mm_setzero_si128();
        for (int s = 0; s < 3; ++s)
            o[r] = _mm_or_si128(o[r], _mm_shuffle_epi8(v[s], _mm_load_si128(reinterpret_cast<const __m128i*>(kReverse.m[r][s]))));
    }
    for (int r = 0; r < 3; ++r)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * r), o[r]);
}

// Blocks of 16 pixels from both ends trade places, each reversed, until
// fewer than 32 pixels are left in the middle; those go one by one.
__attribute__((target("ssse3"))) void reverseRowSsse3(std::uint8_t* row, int width)
{
    int k = 0;
    for (; width - 2 * k >= 32; k += 16) {
        std::uint8_t* front = row + 3 * k;
        std::uint8_t* back = row + 3 * (width - k - 16);
        alignas(16) std::uint8_t f[48], b[48];
        reverse48(front, f);
        reverse48(back, b);
        std::memcpy(front, b, 48);
        std::memcpy(back, f, 48);
    }
    reversePixels(row, k, width);
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

void reverseRow(std::uint8_t* row, int width)
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (hasSsse3()) {
        reverseRowSsse3(row, width);
        return;
    }
#endif
    reversePixels(row, 0, width);
}

} // namespace

void cImgProcess::Flip(PixelBuffer& p, std::int32_t Direction)
{
    const int W = p.width, H = p.height;
    if (Direction != 0) {
        // Pixels trade places along each row; the padding stays.
        parallelRows(0, H, 3L * W, [&](int first, int last, const RowTick&) {
            for (int y = first; y < last; ++y)
                reverseRow(p.row(y), W);
        });
    } else {
        // Whole rows, padding included, trade places.
        const std::size_t n = static_cast<std::size_t>(p.rowBytes);
        parallelRows(0, H / 2, 2L * p.rowBytes, [&](int first, int last, const RowTick&) {
            for (int y = first; y < last; ++y)
                std::swap_ranges(p.row(y), p.row(y) + n, p.row(H - 1 - y));
        });
    }
}

void cImgProcess::Rotate(PixelBuffer& p, std::int32_t Direction)
{
    const int C = p.width, N = p.height;
    PixelBuffer result;
    result.width = N;
    result.height = C;
    result.rowBytes = ScanLineBytes(N);
    result.bytes = takeSpare(static_cast<std::size_t>(result.rowBytes) * C);
    // Tiles of source rows, so the columns read stay in the cache while each
    // new row is written.
    constexpr int kTile = 64;
    parallelRows(0, C, 3L * N, [&](int first, int last, const RowTick&) {
        for (int j0 = 0; j0 < N; j0 += kTile) {
            const int j1 = std::min(N, j0 + kTile);
            for (int i = first; i < last; ++i) {
                std::uint8_t* out = result.row(i);
                if (Direction != 0) {
                    // new (column j, row i) = old (column C - 1 - i, row j)
                    const int from = 3 * (C - 1 - i);
                    for (int j = j0; j < j1; ++j) {
                        const std::uint8_t* s = p.row(j) + from;
                        std::uint8_t* d = out + 3 * j;
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                    }
                } else {
                    // new (column N - 1 - j, row i) = old (column i, row j)
                    for (int j = j0; j < j1; ++j) {
                        const std::uint8_t* s = p.row(j) + 3 * i;
                        std::uint8_t* d = out + 3 * (N - 1 - j);
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                    }
                }
            }
        }
        for (int i = first; i < last; ++i)
            std::fill(result.row(i) + 3 * N, result.row(i) + result.rowBytes, std::uint8_t{0});
    });
    std::swap(p, result);
    keepSpare(std::move(result.bytes));
}

void cImgProcess::Resample(std::int32_t W, std::int32_t H, PixelBuffer& from)
{
    if (W < 1 || H < 1 || from.empty() || from.width < 1)
        return;
    const int sw = from.width, sh = from.height;
    const double xr = static_cast<double>(sw) / W;
    const double yr = static_cast<double>(sh) / H;
    PixelBuffer result;
    result.width = W;
    result.height = H;
    result.rowBytes = ScanLineBytes(W);
    result.bytes = takeSpare(static_cast<std::size_t>(result.rowBytes) * H);
    std::vector<int> x0s(static_cast<std::size_t>(W)), x1s(static_cast<std::size_t>(W));
    std::vector<double> fxs(static_cast<std::size_t>(W));
    for (int j = 0; j < W; ++j) {
        const double sx = j * xr;
        const int x0 = std::min(static_cast<int>(std::floor(sx)), sw - 1);
        x0s[static_cast<std::size_t>(j)] = 3 * x0;
        x1s[static_cast<std::size_t>(j)] = 3 * std::min(x0 + 1, sw - 1);
        fxs[static_cast<std::size_t>(j)] = sx - x0;
    }
    // Where every column falls on a source column (a whole ratio, as halving
    // has) the weight of the right one is 0: the result is the left value,
    // and where a row falls on a source row too, the source byte itself.
    const bool wholeColumns = std::all_of(fxs.begin(), fxs.end(), [](double f) { return f == 0; });
    parallelRows(0, H, 6L * W, [&](int first, int last, const RowTick&) {
        const int* xa = x0s.data();
        const int* xb = x1s.data();
        const double* fx = fxs.data();
        for (int i = first; i < last; ++i) {
            const double sy = i * yr;
            const int y0 = std::min(static_cast<int>(std::floor(sy)), sh - 1);
            const int y1 = std::min(y0 + 1, sh - 1);
            const double fy = sy - y0;
            const std::uint8_t* r0 = from.row(y0);
            const std::uint8_t* r1 = from.row(y1);
            std::uint8_t* out = result.row(i);
            if (wholeColumns && fy == 0) {
                for (int j = 0; j < W; ++j) {
                    const std::uint8_t* s = r0 + xa[j];
                    out[3 * j] = s[0];
                    out[3 * j + 1] = s[1];
                    out[3 * j + 2] = s[2];
                }
            } else if (wholeColumns) {
                for (int j = 0; j < W; ++j)
                    for (int c = 0; c < 3; ++c)
                        out[3 * j + c] = static_cast<std::uint8_t>(
                            clampByte(roundEven((1 - fy) * r0[xa[j] + c] + fy * r1[xa[j] + c])));
            } else {
                for (int j = 0; j < W; ++j) {
                    const int a = xa[j], b = xb[j];
                    for (int c = 0; c < 3; ++c) {
                        const int left = roundEven((1 - fy) * r0[a + c] + fy * r1[a + c]);
                        const int right = roundEven((1 - fy) * r0[b + c] + fy * r1[b + c]);
                        out[3 * j + c] =
                            static_cast<std::uint8_t>(clampByte(roundEven((1 - fx[j]) * left + fx[j] * right)));
                    }
                }
            }
            std::fill(out + 3 * W, out + result.rowBytes, std::uint8_t{0});
        }
    });
    std::swap(from, result);
    keepSpare(std::move(result.bytes));
}

} // namespace picture
