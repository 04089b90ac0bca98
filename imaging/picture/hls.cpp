#include "imaging/picture/hls.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "imaging/picture/numeric.h"

namespace picture {

namespace {
// Bits of a hue's code for HlsLookup::setLuminances beside where q and p go.
constexpr std::uint8_t kRising = 16, kNotSimple = 32;
} // namespace

float Max3(float a, float b, float c) { return std::max(a, std::max(b, c)); }
float Min3(float a, float b, float c) { return std::min(a, std::min(b, c)); }

void RGBToHLS(std::int32_t R, std::int32_t G, std::int32_t B, float& H, float& S, float& L)
{
    const float r = R / 255.0f, g = G / 255.0f, b = B / 255.0f;
    const float M = Max3(r, g, b), m = Min3(r, g, b);
    L = (M + m) / 2;
    if (M == m) {
        S = 0;
        H = 0;
        return;
    }
    const float d = M - m;
    S = L <= 0.5f ? d / (M + m) : d / (2 - M - m);
    if (r == M)
        H = (g - b) / d;
    else if (g == M)
        H = 2 + (b - r) / d;
    else
        H = 4 + (r - g) / d;
}

void HLSToRGB(float H, float S, float L, std::int32_t& R, std::int32_t& G, std::int32_t& B)
{
    float r, g, b;
    if (S == 0) {
        r = g = b = L;
    } else {
        const float m = L <= 0.5f ? L * (1 - S) : L - S * (1 - L);
        const float M = 2 * L - m;
        if (H < 1) {
            r = M;
            if (H < 0) {
                g = m;
                b = m - H * (M - m);
            } else {
                b = m;
                g = m + H * (M - m);
            }
        } else if (H < 3) {
            g = M;
            if (H < 2) {
                b = m;
                r = m - (H - 2) * (M - m);
            } else {
                r = m;
                b = m + (H - 2) * (M - m);
            }
        } else {
            b = M;
            if (H < 4) {
                r = m;
                g = m - (H - 4) * (M - m);
            } else {
                g = m;
                r = m + (H - 4) * (M - m);
            }
        }
    }
    R = roundEven(r * 255.0);
    G = roundEven(g * 255.0);
    B = roundEven(b * 255.0);
}

bool HasColorAdjustLuma() { return true; }

std::int16_t GetRed(std::int32_t c) { return static_cast<std::int16_t>(c < 256 ? c : c % 256); }
std::int16_t GetGreen(std::int32_t c)
{
    if (c < 256)
        return 0;
    if (c >= 65536)
        c %= 65536;
    return static_cast<std::int16_t>(c / 256);
}
std::int16_t GetBlue(std::int32_t c) { return static_cast<std::int16_t>(c < 65536 ? 0 : c / 65536); }

std::int16_t MaxComponent(std::int32_t c) { return std::max(GetRed(c), std::max(GetGreen(c), GetBlue(c))); }
std::int16_t MinComponent(std::int32_t c) { return std::min(GetRed(c), std::min(GetGreen(c), GetBlue(c))); }

std::int16_t GetLuminance(std::int32_t c)
{
    const int mx = MaxComponent(c), mn = MinComponent(c);
    return static_cast<std::int16_t>(((mx + mn) * 240 + 255) / 510);
}

std::int16_t GetSaturation(std::int32_t c)
{
    const int mx = MaxComponent(c), mn = MinComponent(c);
    if (mx == mn)
        return 0;
    const double l = ((mx + mn) * 240.0 + 255) / 510;
    const double s = l <= 120 ? ((mx - mn) * 240.0 + 0.5) / (mx + mn) : ((mx - mn) * 240.0 + 0.5) / (510 - mx - mn);
    return static_cast<std::int16_t>(roundEven(s));
}

std::int16_t GetHue(std::int32_t c)
{
    const int mx = MaxComponent(c), mn = MinComponent(c);
    if (mx == mn)
        return 160;
    const int r = GetRed(c), g = GetGreen(c), b = GetBlue(c);
    const double d = mx - mn;
    const double rd = ((mx - r) * 239.0 / 6 + 0.5) / d;
    const double gd = ((mx - g) * 239.0 / 6 + 0.5) / d;
    const double bd = ((mx - b) * 239.0 / 6 + 0.5) / d;
    double h;
    if (r == mx)
        h = bd - gd;
    else if (g == mx)
        h = 239.0 / 3 + rd - bd;
    else
        h = 478.0 / 3 + gd - rd;
    if (h < 0)
        h += 239;
    return static_cast<std::int16_t>(roundEven(h));
}

std::int32_t HlsToColor(std::int16_t hue, std::int16_t saturation, std::int16_t luminance)
{
    const double h = hue / 239.0, s = saturation / 240.0, l = luminance / 240.0;
    double ch[3];
    if (s == 0) {
        ch[0] = ch[1] = ch[2] = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        const double ts[3] = {h + 1.0 / 3, h, h - 1.0 / 3};
        for (int i = 0; i < 3; ++i) {
            double t = ts[i];
            if (t < 0)
                t += 1;
            if (t > 1)
                t -= 1;
            if (6 * t < 1)
                ch[i] = p + (q - p) * 6 * t;
            else if (2 * t < 1)
                ch[i] = q;
            else if (3 * t < 2)
                ch[i] = p + (q - p) * (2.0 / 3 - t) * 6;
            else
                ch[i] = p;
        }
    }
    int v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = static_cast<int>(ch[i] * 255);
        if (v[i] < 0)
            v[i] = 0;
        if (v[i] > 255)
            v[i] = 255;
    }
    return v[0] + 256 * v[1] + 65536 * v[2];
}

std::int32_t ShiftLuminance(std::int32_t c, std::int16_t amount)
{
    int l = GetLuminance(c) + amount;
    if (l > 240)
        l = 240;
    if (l < 0)
        l = 0; // a negative luminance gives black either way
    return HlsToColor(GetHue(c), GetSaturation(c), static_cast<std::int16_t>(l));
}

const HlsLookup& HlsLookup::get()
{
    static const HlsLookup tables;
    return tables;
}

HlsLookup::HlsLookup()
    : sat_(65536), hue_(3 * 65536), channels_(256)
{
    for (int sum = 0; sum <= 510; ++sum)
        lum_[sum] = static_cast<std::uint8_t>(GetLuminance(sum - sum / 2 + 257 * 256 * (sum / 2)));   // largest + smallest = sum
    for (int mx = 0; mx < 256; ++mx)
        for (int mn = 0; mn <= mx; ++mn)
            sat_[static_cast<std::size_t>(mx << 8 | mn)] = static_cast<std::uint8_t>(GetSaturation(mx + 257 * 256 * mn));
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const std::size_t i = static_cast<std::size_t>(x << 8 | y);
            hue_[i] = static_cast<std::uint8_t>(GetHue(x + 256 * y));             // third byte smallest (0)
            hue_[65536 + i] = static_cast<std::uint8_t>(GetHue(x + 65536 * y));   // second byte 0
            hue_[131072 + i] = static_cast<std::uint8_t>(GetHue(256 * x + 65536 * y));
        }
    // The same steps as HlsToColor, taken once per hue.
    for (int hue = 0; hue < 256; ++hue) {
        const double h = hue / 239.0;
        const double ts[3] = {h + 1.0 / 3, h, h - 1.0 / 3};
        HueChannels& c = channels_[static_cast<std::size_t>(hue)];
        for (int i = 0; i < 3; ++i) {
            double t = ts[i];
            if (t < 0)
                t += 1;
            if (t > 1)
                t -= 1;
            c.takesQ[i] = false;
            if (6 * t < 1) {
                c.m1[i] = 6;
                c.m2[i] = t;
            } else if (2 * t < 1) {
                c.takesQ[i] = true;
                c.m1[i] = c.m2[i] = 0;
            } else if (3 * t < 2) {
                c.m1[i] = 2.0 / 3 - t;
                c.m2[i] = 6;
            } else {
                c.m1[i] = c.m2[i] = 0;   // p + 0 is p
            }
        }
        int qs = 0, ps = 0, mids = 0;
        for (int i = 0; i < 3; ++i) {
            if (c.takesQ[i]) {
                ++qs;
                c.qAt = i;
            } else if (c.m1[i] == 0 && c.m2[i] == 0) {
                ++ps;
                c.pAt = i;
            } else {
                ++mids;
                c.midAt = i;
            }
        }
        c.simple = qs == 1 && ps == 1 && mids == 1;
        if (c.simple) {
            c.midM1 = c.m1[c.midAt];
            c.midM2 = c.m2[c.midAt];
        }
    }
    for (int n = 0; n <= 240; ++n)
        over240_[n] = n / 240.0;
    for (std::size_t hue = 0; hue < 256; ++hue) {
        const HueChannels& c = channels_[hue];
        // The channel between rises (6 times t) or falls ((2/3 - t) times 6).
        const bool rising = c.simple && c.midM1 == 6;
        factors_[hue] = !c.simple ? 0 : rising ? c.midM2 : c.midM1;
        codes_[hue] = !c.simple ? kNotSimple : static_cast<std::uint8_t>(c.qAt | c.pAt << 2 | (rising ? kRising : 0));
    }
}

namespace {

constexpr int kSpan = 256;   // pixels a step of setLuminances takes, its arrays in the first cache

// Each step below is a plain loop over arrays, for the compiler to vectorise,
// and built for wider vectors too where the processor has them.

// a or b by a condition, by bits.
inline double pick(bool first, double a, double b)
{
    const std::uint64_t m = -static_cast<std::uint64_t>(first);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & m) | (std::bit_cast<std::uint64_t>(b) & ~m));
}

// The largest and smallest byte of each pixel, and where its saturation and
// hue stand in their tables (as View::hueAndSaturation finds them).
__attribute__((target_clones("avx2", "default"))) void tableIndices(const std::uint8_t* __restrict px, int n,
                                                                   std::int32_t* __restrict satAt,
                                                                   std::int32_t* __restrict hueAt)
{
    for (int j = 0; j < n; ++j) {
        const std::int32_t b0 = px[3 * j], b1 = px[3 * j + 1], b2 = px[3 * j + 2];
        const std::int32_t mx = std::max(b0, std::max(b1, b2)), m = std::min(b0, std::min(b1, b2));
        satAt[j] = mx << 8 | m;
        const std::int32_t i2 = (b0 - m) << 8 | (b1 - m);
        const std::int32_t i1 = 65536 + ((b0 - m) << 8 | (b2 - m));
        const std::int32_t i0 = 131072 + ((b1 - m) << 8 | (b2 - m));
        hueAt[j] = b2 == m ? i2 : (b1 == m ? i1 : i0);
    }
}

// The three channel bytes of toBytes' simple hues for pixels given as hue,
// saturation << 8, luminance << 16 and the hue's code << 24: q by the lighter
// or darker formula, p, and the channel between, each in the byte of a packed
// pixel the code says. The operations and their order are toBytes' own, so
// the bytes are the same; a pixel toBytes would take elsewhere (a hue that is
// not simple, a luminance past 240) is marked in `rare` and left to the
// caller; the result says whether there is any. Choices are made with masks,
// as branches would keep the loop from vectorising.
__attribute__((target_clones("avx2", "default"))) bool simpleBytes(
    const std::uint32_t* __restrict hsl, int n, const double* __restrict factors, std::uint32_t* __restrict out,
    std::uint32_t* __restrict rare)
{
    std::uint32_t any = 0;
    for (int j = 0; j < n; ++j) {
        const std::uint32_t h = hsl[j] & 255, sat = hsl[j] >> 8 & 255, L = hsl[j] >> 16 & 255, code = hsl[j] >> 24;
        rare[j] = static_cast<std::uint32_t>(L > 240) | code >> 5;
        any |= rare[j];
        // n / 240.0 as the table holds it, divided here, as loads by index cost more.
        const double l = static_cast<double>(std::min(L, 240u)) / 240.0;
        const double s = static_cast<double>(sat) / 240.0;
        const double dark = l * (1 + s), light = l + s - l * s;
        const double q = pick(L < 120, dark, light);   // l below 0.5
        const double p = 2 * l - q;
        // The channel between: ((q - p) * 6) * t rising, ((q - p) * (2/3 - t)) * 6 falling.
        const double f = factors[h];
        const double mid = p + pick(code & kRising, (q - p) * 6 * f, (q - p) * f * 6);
        const auto qb = static_cast<std::uint32_t>(static_cast<std::int32_t>(q * 255));
        const auto pb = static_cast<std::uint32_t>(static_cast<std::int32_t>(p * 255));
        const auto mb = static_cast<std::uint32_t>(static_cast<std::int32_t>(mid * 255));
        const std::uint32_t toQ = 0xFFu << 8 * (code & 3), toP = 0xFFu << 8 * (code >> 2 & 3);
        out[j] = (qb * 0x010101u & toQ) | (pb * 0x010101u & toP) | (mb * 0x010101u & ~(toQ | toP));
    }
    return any != 0;
}

// GetLuminance's ((largest + smallest) * 240 + 255) / 510, with 15 taken out
// of both sides so the numbers stay within 16 bits.
__attribute__((target_clones("avx2", "default"))) void luminancesOf(const std::uint8_t* __restrict px, int n,
                                                                   std::uint8_t* __restrict lum)
{
    for (int j = 0; j < n; ++j) {
        const std::uint16_t b0 = px[3 * j], b1 = px[3 * j + 1], b2 = px[3 * j + 2];
        const auto sum = static_cast<std::uint16_t>(std::max(b0, std::max(b1, b2)) + std::min(b0, std::min(b1, b2)));
        lum[j] = static_cast<std::uint8_t>((16 * sum + 17) / 34);
    }
}

// Packed pixels back to three bytes each.
__attribute__((target_clones("avx2", "default"))) void unpack(const std::uint32_t* __restrict v, int n,
                                                             std::uint8_t* __restrict out)
{
    for (int j = 0; j < n; ++j) {
        out[3 * j] = static_cast<std::uint8_t>(v[j]);
        out[3 * j + 1] = static_cast<std::uint8_t>(v[j] >> 8);
        out[3 * j + 2] = static_cast<std::uint8_t>(v[j] >> 16);
    }
}

} // namespace

void HlsLookup::luminances(const std::uint8_t* pixels, int n, std::uint8_t* lum)
{
    luminancesOf(pixels, n, lum);
}

void HlsLookup::setLuminances(std::uint8_t* pixels, const std::uint8_t* lum, int n) const
{
    alignas(64) std::int32_t satAt[kSpan], hueAt[kSpan];
    alignas(64) std::uint32_t hsl[kSpan], packed[kSpan], rare[kSpan];
    const std::uint8_t* satTable = sat_.data();
    const std::uint8_t* hueTable = hue_.data();
    for (int at = 0; at < n; at += kSpan) {
        const int count = std::min(kSpan, n - at);
        std::uint8_t* px = pixels + 3 * at;
        tableIndices(px, count, satAt, hueAt);
        for (int j = 0; j < count; ++j) {
            const std::uint8_t hue = hueTable[hueAt[j]];
            hsl[j] = hue | satTable[satAt[j]] << 8 | static_cast<std::uint32_t>(lum[at + j]) << 16 |
                     static_cast<std::uint32_t>(codes_[hue]) << 24;
        }
        const bool anyRare = simpleBytes(hsl, count, factors_, packed, rare);
        unpack(packed, count, px);
        for (int j = 0; anyRare && j < count; ++j)
            if (rare[j])
                toBytes(static_cast<int>(hsl[j] & 255), static_cast<int>(hsl[j] >> 8 & 255), lum[at + j], px + 3 * j);
    }
}

void HlsLookup::toBytesRare(int hue, int saturation, int luminance, std::uint8_t* out) const
{
    if (saturation == 0 && luminance >= 0 && luminance <= 240) {
        out[0] = out[1] = out[2] = byteOf(over240_[luminance]);
        return;
    }
    const std::int32_t c = HlsToColor(static_cast<std::int16_t>(hue), static_cast<std::int16_t>(saturation),
                                      static_cast<std::int16_t>(luminance));
    out[0] = static_cast<std::uint8_t>(c);
    out[1] = static_cast<std::uint8_t>(c >> 8);
    out[2] = static_cast<std::uint8_t>(c >> 16);
}

} // namespace picture
