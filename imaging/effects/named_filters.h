// The named filter engine: forty numbered filters run on a picture's pixels
// as two arrays of 32-bit pixels (the picture's RGB32 rows: byte 0 blue,
// 1 green, 2 red, the fourth byte never changed). The picture is read into
// both arrays and written back from the work array once, whatever its size;
// between runs the arrays shrink to a token size. Coordinates in the filters'
// formulas are 1-based (column 1 is the left, row 1 the top). Progress goes to
// the host's bar: the filter's title with the count H + 1, then the row
// number after each row of a main pass.
//
// A call made while another runs (a host calling back from its progress)
// does nothing. Strengths outside a filter's domain (a zero divisor, a
// Gamma of 0 or below, a block size below 1) leave the picture unchanged.
// Whatever happens inside a filter, the busy flag and the arrays are
// released before the call returns or throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include <QImage>

#include "imaging/picture/effect_host.h"

namespace effects {

// Values the filters read from the tool windows at their start.
struct NamedFilterSettings {
    std::int32_t fadeColour = 0;   // frame 48's colour swatch, 0x00BBGGRR
    std::int32_t scopeValue = 30;  // the scope bar's Value
    std::int32_t scopeMax = 50;    // the scope bar's Max
    std::int32_t intensity = 255;  // the intensity bar's Value (1..255)
    double crossX = 0;             // X1 of the crosshair line xcross, picture pixels
    double crossY = 0;             // Y1 of the crosshair line ycross
    std::int32_t bwThreshold = 128; // the black-and-white window's level
};

// The named filters, numbered as in the table below (1..40).
enum class NamedFilter : int {
    Sharpen = 1, Negative, ReduceNoise, Diffuse, Smooth, EdgeEnhance, Contour, Emboss, EmbossMore, Engrave,
    EngraveMore, GrayScale, Relief, Brightness, Pixelize, Swapbank, Contrast, NearestColorBW, EnhancedDiffusionBW,
    OrderedDitherBW, FloydSteinbergBW, BurkeBW, StukiBW, WaterColor, Dilate, Erode, ConnectedContour, Stretch,
    AddDarkNoise, Saturation, Gamma, AddBrightNoise, FadeRightDown, FadeBottomLeft, FadeBottomHalf, FadeRightHalf,
    FadeCentreOut, FadeCentreDown, SpotlightDown, SpotlightCircle,
};

// The number table: the title each filter shows on the progress bar, and
// whether the strength is handed on to it.
struct NamedFilterEntry {
    std::string_view title;
    bool takesStrength;
};
inline constexpr int kNamedFilterCount = 40;
extern const std::array<NamedFilterEntry, kNamedFilterCount> kNamedFilters;
// The title of a filter, empty for a number outside 1..40.
std::string_view NamedFilterTitle(NamedFilter filter);

// Splits 0x00BBGGRR into red = colour mod 256 (with the colour's sign),
// green = bits 8..15 and blue = bits 16..23.
void SplitColor(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue);

// Sorts list[first..last] ascending in place: quicksort whose pivots come
// from the program's generator (one draw per partition), leaving the other
// positions alone.
void SortLongs(std::int32_t* list, int first, int last);

// The fourth smallest of eight values: what SortLongs leaves at list[4] of
// list[1..8], found by a fixed network of comparisons, so it draws nothing
// from the generator. The first three layers of an eight-input sorting
// network, then only the comparisons that reach the fourth place.
template <class T>
constexpr T FourthSmallestOfEight(T a0, T a1, T a2, T a3, T a4, T a5, T a6, T a7)
{
    auto order = [](T& lo, T& hi) {
        const T l = lo < hi ? lo : hi;
        hi = lo < hi ? hi : lo;
        lo = l;
    };
    order(a0, a2), order(a1, a3), order(a4, a6), order(a5, a7);
    order(a0, a4), order(a1, a5), order(a2, a6), order(a3, a7);
    order(a0, a1), order(a2, a3), order(a4, a5), order(a6, a7);
    // Places 3 and 4 after (2,4) (3,5), then (1,4) (3,6), then (3,4).
    const T p4 = a2 < a4 ? a4 : a2;
    const T p3 = a3 < a5 ? a3 : a5;
    const T q4 = a1 < p4 ? p4 : a1;
    const T q3 = p3 < a6 ? p3 : a6;
    return q3 < q4 ? q3 : q4;
}

class NamedFilterEngine {
public:
    explicit NamedFilterEngine(picture::EffectHost& host) : host_(&host) {}

    // Runs `filter` on `image` (Pic1's image) with `strength`. A number
    // outside 1..40 reads and writes the picture back unchanged.
    void RunNamedFilter(NamedFilter filter, QImage& image, std::int32_t strength);
    // The same for a filter given by its number in the table (1..40).
    void RunNamedFilter(int number, QImage& image, std::int32_t strength)
    {
        RunNamedFilter(static_cast<NamedFilter>(number), image, strength);
    }

    bool FilterBusy() const { return busy_; }
    // Pixels each array holds now (4 between runs).
    std::size_t arrayPixels() const { return work_.size(); }

    // What the fades, spotlights and black-and-white filters read besides
    // the strength, as the windows last set it.
    const NamedFilterSettings& settings() const { return settings_; }
    void setSettings(const NamedFilterSettings& s) { settings_ = s; }
    // The crosshair, in picture pixels, read by the filters centred on it.
    void setCross(double x, double y)
    {
        settings_.crossX = x;
        settings_.crossY = y;
    }

private:
    NamedFilterSettings settings_;
    picture::EffectHost* host_;
    bool busy_ = false;
    // Picture-sized only during a run; filled by the read, so never cleared.
    class Pixels {
    public:
        std::uint32_t* data() const { return data_.get(); }
        std::size_t size() const { return size_; }
        void resize(std::size_t n)
        {
            data_.reset();
            data_ = std::make_unique_for_overwrite<std::uint32_t[]>(n);
            size_ = n;
        }
        void shrink()
        {
            data_ = std::make_unique<std::uint32_t[]>(4);
            size_ = 4;
        }

    private:
        std::unique_ptr<std::uint32_t[]> data_ = std::make_unique<std::uint32_t[]>(4);
        std::size_t size_ = 4;
    };
    Pixels work_, source_;
    std::array<std::int32_t, 766> table_{};
};

} // namespace effects
