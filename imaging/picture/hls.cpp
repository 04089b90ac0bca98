#include "imaging/picture/hls.h"

#include <algorithm>
#include <cmath>

#include "imaging/picture/numeric.h"

namespace picture {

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
