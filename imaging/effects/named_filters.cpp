/*
 * Runs one numbered picture filter on a QImage: the number picks a title and a strength flag from
 * a table and a routine from a switch. The pixels are copied into two arrays, so that a routine
 * can read the picture as it was in one while it writes the other, which is then copied back into
 * the image. The arrays, the lookup table and the busy flag belong to the engine and are shared by
 * its runs, so one run must finish with them before the next begins. Colour splitting and a
 * randomised sort stand beside the engine as free functions.
 */
#include "imaging/effects/named_filters.h"

#include <cmath>
#include <cstring>

#include "imaging/effects/named_filter_run.h"
#include "platform/random.h"

namespace effects {

// Entry i describes filter number i + 1, so the order must follow the enum's numbers: "Fade Right
// Down" at index 32 is number 33. The flag decides whether the caller's strength or 0 is handed
// on.
const std::array<NamedFilterEntry, kNamedFilterCount> kNamedFilters = {{
    {"Sharpen", true},
    {"Negative", false},
    {"Reduce Noise", false},
    {"Diffuse", true},
    {"Smooth", false},
    {"Edge Enhance", true},
    {"Contour", true},
    {"Emboss", true},
    {"Emboss More", true},
    {"Engrave", true},
    {"Engrave More", true},
    {"Gray Scale", false},
    {"Relief", false},
    {"Brightness", true},
    {"Pixelize", true},
    {"Swapbank", true},
    {"Contrast", true},
    {"Nearest Color B&W", true},
    {"Enhanced Diffusion B&W", false},
    {"Ordered Dither B&W", false},
    {"Floyd Steinberg B&W", true},
    {"Burke B&W", true},
    {"Stuki B&W", true},
    {"Water Color", false},
    {"Dilate", false},
    {"Erode", false},
    {"Connected Contour", false},
    {"Stretch", false},
    {"Add Dark Noise", true},
    {"Saturation", true},
    {"Gamma", true},
    {"Add Bright Noise", true},
    {"Fade Right Down", false},
    {"Fade Bottom Left", false},
    {"Fade Bottom Half", false},
    {"Fade Right Half", false},
    {"Fade Centre Out", false},
    {"Fade Centre Down", false},
    {"Spotlight Down", false},
    {"Spotlight Circle", false},
}};

// A number outside the table gives an empty title instead of an out-of-range read.
std::string_view NamedFilterTitle(NamedFilter filter)
{
    const int number = static_cast<int>(filter);
    return number >= 1 && number <= kNamedFilterCount ? kNamedFilters[static_cast<std::size_t>(number - 1)].title
                                                      : std::string_view();
}

// Red sits in the lowest byte: 0x030201 gives red 1, green 2, blue 3.
void SplitColor(std::int32_t colour, std::int32_t& red, std::int32_t& green, std::int32_t& blue)
{
    red = colour % 256;
    green = static_cast<std::int32_t>((static_cast<std::uint32_t>(colour) >> 8) & 0xFFu);
    blue = static_cast<std::int32_t>((static_cast<std::uint32_t>(colour) >> 16) & 0xFFu);
}

// Quicksort in place, ascending, with both bounds inclusive; an empty or one-element range returns
// without drawing a random number.
void SortLongs(std::int32_t* list, int first, int last)
{
    while (last > first) {
        // The pivot position from one draw; in double the position stays
        // inside first..last for every value the generator gives.
        const double r = platform::rng().next();
        // With first 2, last 5 and a draw of 0.6 this is floor(4 * 0.6 + 2) = 4.
        const int p = static_cast<int>(std::floor((last - first + 1) * r + first));
        const std::int32_t v = list[p];
        // Moving the first value into the pivot's place leaves a hole at lo, and v is held aside
        // until its final position is found. For 3, 1, 2 with pivot 2 the list becomes 3, 1, 3,
        // then 1, 1, 3, and v closes the hole: 1, 2, 3.
        list[p] = list[first];
        int lo = first;
        int hi = last;
        for (;;) {
            while (list[hi] >= v && hi > lo)
                --hi;
            if (hi <= lo) {
                list[lo] = v;
                break;
            }
            list[lo] = list[hi];
            ++lo;
            while (list[lo] < v && lo < hi)
                ++lo;
            if (lo >= hi) {
                lo = hi;
                list[hi] = v;
                break;
            }
            // The hole is back at lo. The value now at hi is not below v, so the next downward
            // scan passes over it; values equal to v therefore end up on the right.
            list[hi] = list[lo];
        }
        // The left part first, then the right, as two recursive calls would:
        // the draws come in the same order.
        SortLongs(list, first, lo - 1);
        first = lo + 1;
    }
}

namespace {

using named::FilterRun;

void runFilter(NamedFilter filter, const FilterRun& r, std::int32_t s)
{
    using namespace named;
    switch (filter) {
    case NamedFilter::Sharpen: Sharpen(r, s); break;
    case NamedFilter::Negative: Negative(r); break;
    case NamedFilter::ReduceNoise: ReduceNoise(r); break;
    case NamedFilter::Diffuse: Diffuse(r, s); break;
    case NamedFilter::Smooth: Smooth(r); break;
    case NamedFilter::EdgeEnhance: EdgeEnhance(r, s); break;
    case NamedFilter::Contour: Contour(r, s); break;
    case NamedFilter::Emboss: Emboss(r, s); break;
    case NamedFilter::EmbossMore: EmbossMore(r, s); break;
    case NamedFilter::Engrave: Engrave(r, s); break;
    case NamedFilter::EngraveMore: EngraveMore(r, s); break;
    case NamedFilter::GrayScale: GrayScale(r); break;
    case NamedFilter::Relief: Relief(r); break;
    case NamedFilter::Brightness: Brightness(r, s); break;
    case NamedFilter::Pixelize: Pixelize(r, s); break;
    case NamedFilter::Swapbank: Swapbank(r, s); break;
    case NamedFilter::Contrast: Contrast(r, s); break;
    case NamedFilter::NearestColorBW: NearestColorBW(r); break;
    case NamedFilter::EnhancedDiffusionBW: EnhancedDiffusionBW(r); break;
    case NamedFilter::OrderedDitherBW: OrderedDitherBW(r); break;
    case NamedFilter::FloydSteinbergBW: FloydSteinbergBW(r, s); break;
    case NamedFilter::BurkeBW: BurkeBW(r, s); break;
    case NamedFilter::StukiBW: StukiBW(r, s); break;
    case NamedFilter::WaterColor: WaterColor(r); break;
    case NamedFilter::Dilate: Dilate(r); break;
    case NamedFilter::Erode: Erode(r); break;
    case NamedFilter::ConnectedContour: ConnectedContour(r); break;
    case NamedFilter::Stretch: Stretch(r); break;
    case NamedFilter::AddDarkNoise: AddDarkNoise(r); break;
    case NamedFilter::Saturation: Saturation(r, s); break;
    case NamedFilter::Gamma: Gamma(r, s); break;
    case NamedFilter::AddBrightNoise: AddBrightNoise(r); break;
    // The four linear fades share one routine, which tells them apart by the number.
    case NamedFilter::FadeRightDown:
    case NamedFilter::FadeBottomLeft:
    case NamedFilter::FadeBottomHalf:
    case NamedFilter::FadeRightHalf: LinearFade(r, static_cast<int>(filter)); break;
    case NamedFilter::FadeCentreOut: CentreFade(r, false); break;
    case NamedFilter::FadeCentreDown: CentreFade(r, true); break;
    case NamedFilter::SpotlightDown: SpotlightDown(r); break;
    case NamedFilter::SpotlightCircle: SpotlightCircle(r); break;
    default: break;
    }
}

// Layouts of four bytes per pixel that are processed as stored, without conversion; premultiplied
// colours are not divided out first.
bool isPixelLayout(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void NamedFilterEngine::RunNamedFilter(NamedFilter filter, QImage& image, std::int32_t strength)
{
    const int number = static_cast<int>(filter);
    // A request arriving while a run is under way, for instance from a host call, returns with its
    // image untouched; otherwise it would resize the arrays in use.
    if (busy_)
        return;
    busy_ = true;
    picture::EffectHost& host = *host_;

    // Released on every way out, a throwing filter or host included.
    struct Release {
        NamedFilterEngine& e;
        // On the normal path the same release has already happened before the last EndProgress.
        ~Release()
        {
            e.work_.shrink();
            e.source_.shrink();
            e.busy_ = false;
        }
    } release{*this};

    host.EndProgress();
    if (!image.isNull() && !isPixelLayout(image.format()))
        image = image.convertToFormat(QImage::Format_RGB32);
    // A null image gives 0 by 0: the copies and the filter are skipped, but the progress calls
    // still run.
    const int W = image.width();
    const int H = image.height();
    const std::size_t n = static_cast<std::size_t>(W) * static_cast<std::size_t>(H);
    work_.resize(n);
    source_.resize(n);

    const bool hide = host.CrosshairVisible();
    if (hide)
        host.SetCrosshairVisible(false);
    // 32-bit rows carry no padding: a row is W pixels.
    for (int y = 0; y < H; ++y)
        std::memcpy(work_.data() + static_cast<std::size_t>(y) * W, image.constScanLine(y), static_cast<std::size_t>(W) * 4);
    // Both arrays start equal, so pixels that a filter leaves alone come back unchanged.
    std::memcpy(source_.data(), work_.data(), n * 4);
    if (hide)
        host.SetCrosshairVisible(true);

    if (number >= 1 && number <= kNamedFilterCount) {
        host.StartProgress(static_cast<double>(H) + 1, NamedFilterTitle(filter));
        if (n > 0) {
            // The run holds bare pointers into the arrays, which stay valid because the busy flag
            // keeps them from being resized meanwhile.
            const FilterRun r{W, H, work_.data(), source_.data(), &table_, &settings_, &host};
            runFilter(filter, r, kNamedFilters[static_cast<std::size_t>(number - 1)].takesStrength ? strength : 0);
        }
        host.EndProgress();
    }

    // Not reached if the filter throws, so the image then keeps its old pixels. scanLine detaches
    // a shared QImage, so other copies of it keep theirs too.
    for (int y = 0; y < H; ++y)
        std::memcpy(image.scanLine(y), work_.data() + static_cast<std::size_t>(y) * W, static_cast<std::size_t>(W) * 4);
    // Arrays and flag go back before the last progress reset, which may let
    // a new request in.
    work_.shrink();
    source_.shrink();
    busy_ = false;
    host.EndProgress();
}

} // namespace effects
