// Colour-space arithmetic. Two independent sets:
// - real HLS: hue in sixths of the colour circle (-1 up to 5; 0 red, 2 green,
//   4 blue), lightness and saturation 0..1;
// - scaled HLS on packed colours (red + 256 green + 65536 blue): hue 0..239
//   (160 for greys), saturation and luminance 0..240.
#pragma once

#include <cstdint>
#include <vector>

namespace picture {

void RGBToHLS(std::int32_t R, std::int32_t G, std::int32_t B, float& H, float& S, float& L);
void HLSToRGB(float H, float S, float L, std::int32_t& R, std::int32_t& G, std::int32_t& B);
float Max3(float a, float b, float c);
float Min3(float a, float b, float c);
// Whether the luminance-only filtering is available; our own scaled HLS
// conversion always provides it.
bool HasColorAdjustLuma();

std::int16_t GetRed(std::int32_t c);
std::int16_t GetGreen(std::int32_t c);
std::int16_t GetBlue(std::int32_t c);
std::int16_t MaxComponent(std::int32_t c);
std::int16_t MinComponent(std::int32_t c);
std::int16_t GetHue(std::int32_t c);
std::int16_t GetSaturation(std::int32_t c);
std::int16_t GetLuminance(std::int32_t c);
std::int32_t HlsToColor(std::int16_t hue, std::int16_t saturation, std::int16_t luminance);
std::int32_t ShiftLuminance(std::int32_t c, std::int16_t amount);

// GetHue, GetSaturation, GetLuminance and HlsToColor by tables, giving the
// very same numbers, for loops over pixels. Bytes b0, b1, b2 are a pixel as a
// PixelBuffer holds it (b0 the packed colour's low byte). Built once, on first
// use (a few milliseconds).
class HlsLookup {
    // Each channel of HlsToColor for a hue: q, or p + ((q - p) * m1) * m2.
    struct HueChannels {
        double m1[3], m2[3];
        bool takesQ[3];
        bool simple;              // exactly one channel each: q, p, between
        int qAt, pAt, midAt;
        double midM1, midM2;      // m1 and m2 of the channel between
    };

public:
    static const HlsLookup& get();

    // The tables as plain pointers. A pixel loop keeps its own copy, so the
    // bytes it stores cannot make it read them again.
    class View {
    public:
        int luminance(int b0, int b1, int b2) const { return lum_[max3(b0, b1, b2) + min3(b0, b1, b2)]; }
        int saturation(int b0, int b1, int b2) const { return sat_[max3(b0, b1, b2) << 8 | min3(b0, b1, b2)]; }
        int hue(int b0, int b1, int b2) const
        {
            int h, s;
            hueAndSaturation(b0, b1, b2, h, s);
            return h;
        }
        // Hue and saturation together, sharing the largest and smallest byte.
        // The hue depends on the differences from the smallest byte only.
        void hueAndSaturation(int b0, int b1, int b2, int& hue, int& saturation) const
        {
            const int mx = max3(b0, b1, b2), m = min3(b0, b1, b2);
            saturation = sat_[mx << 8 | m];
            const int i2 = (b0 - m) << 8 | (b1 - m);
            const int i1 = 65536 + ((b0 - m) << 8 | (b2 - m));
            const int i0 = 131072 + ((b1 - m) << 8 | (b2 - m));
            hue = hue_[b2 == m ? i2 : (b1 == m ? i1 : i0)];
        }
        // HlsToColor(hue, saturation, luminance) written as bytes out[0..2].
        void toBytes(int hue, int saturation, int luminance, std::uint8_t* out) const
        {
            if (static_cast<unsigned>(hue) > 255 || static_cast<unsigned>(saturation) - 1 > 239 ||
                static_cast<unsigned>(luminance) > 240) {
                owner_->toBytesRare(hue, saturation, luminance, out);
                return;
            }
            const HueChannels& c = channels_[hue];
            const double l = over240_[luminance];
            const double s = over240_[saturation];
            const double dark = l * (1 + s), light = l + s - l * s;
            const double q = luminance < 120 ? dark : light;   // l < 0.5
            const double p = 2 * l - q;
            if (c.simple) {
                // One channel q, one p, one between. All three lie within 0..1
                // but for the last bit, so no byte needs clamping.
                out[c.qAt] = static_cast<std::uint8_t>(static_cast<int>(q * 255));
                out[c.pAt] = static_cast<std::uint8_t>(static_cast<int>(p * 255));
                out[c.midAt] = static_cast<std::uint8_t>(static_cast<int>((p + (q - p) * c.midM1 * c.midM2) * 255));
                return;
            }
            for (int i = 0; i < 3; ++i)
                out[i] = byteOf(c.takesQ[i] ? q : p + (q - p) * c.m1[i] * c.m2[i]);
        }

    private:
        friend class HlsLookup;
        const std::uint8_t* lum_;
        const std::uint8_t* sat_;   // by largest << 8 | smallest
        const std::uint8_t* hue_;   // three tables, by which byte is smallest
        const HueChannels* channels_;
        const double* over240_;
        const HlsLookup* owner_;
    };
    View view() const
    {
        View v;
        v.lum_ = lum_;
        v.sat_ = sat_.data();
        v.hue_ = hue_.data();
        v.channels_ = channels_.data();
        v.over240_ = over240_;
        v.owner_ = this;
        return v;
    }

    int luminance(int b0, int b1, int b2) const { return view().luminance(b0, b1, b2); }
    int saturation(int b0, int b1, int b2) const { return view().saturation(b0, b1, b2); }
    int hue(int b0, int b1, int b2) const { return view().hue(b0, b1, b2); }
    void hueAndSaturation(int b0, int b1, int b2, int& hue, int& saturation) const
    {
        view().hueAndSaturation(b0, b1, b2, hue, saturation);
    }
    void toBytes(int hue, int saturation, int luminance, std::uint8_t* out) const
    {
        view().toBytes(hue, saturation, luminance, out);
    }
    // The luminances of n pixels (three bytes each), many at a time.
    static void luminances(const std::uint8_t* pixels, int n, std::uint8_t* lum);
    // Gives each of n pixels (three bytes each) the luminance lum[j], keeping
    // its hue and saturation: the bytes hueAndSaturation then toBytes give,
    // with the arithmetic done many pixels at a time.
    void setLuminances(std::uint8_t* pixels, const std::uint8_t* lum, int n) const;

private:
    HlsLookup();
    static int max3(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }
    static int min3(int a, int b, int c) { return a < b ? (a < c ? a : c) : (b < c ? b : c); }
    static std::uint8_t byteOf(double ch)
    {
        const int v = static_cast<int>(ch * 255);
        return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
    // Greys and values outside the tables.
    void toBytesRare(int hue, int saturation, int luminance, std::uint8_t* out) const;

    std::uint8_t lum_[511];
    std::vector<std::uint8_t> sat_;
    std::vector<std::uint8_t> hue_;
    std::vector<HueChannels> channels_;   // by hue 0..255
    // A simple hue's channels for setLuminances, by hue 0..255: the factor of
    // the channel between beside its 6, and a code: where q and p go (two
    // bits each; the channel between takes the third), whether the channel
    // between rises; or a mark for the others.
    double factors_[256];
    std::uint8_t codes_[256];
    double over240_[241];                 // n / 240.0
};

} // namespace picture
