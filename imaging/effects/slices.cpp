// Flash, flag and slices: columns 0..x2-1 and rows 0..y2-1 from the arrays
// to TempMem.
#include <climits>
#include <cmath>

#include "imaging/effects/effect_math.h"
#include "imaging/effects/effect_procedures.h"

namespace effects {

bool FlashLevel(std::int32_t red, std::int32_t green, std::int32_t blue, float scale, std::int32_t& level)
{
    if (scale == 0)
        return false;
    const double sum = static_cast<double>(red) + green + blue;
    return picture::round32(sum / static_cast<double>(scale), level);
}

bool FlashPicture(EffectFrame& f, int /*x1*/, int /*y1*/, int x2, int y2, std::int32_t level)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    int x1 = 0, y1 = 0;
    f.clampRegion(x1, y1, x2, y2);
    const float scale = static_cast<float>(level / 10.0);
    StartProgress(f, y2, "Flash");
    PixelPlane work(f.host().TempMem().Image);
    for (std::int64_t y = 0; y <= static_cast<std::int64_t>(y2) - 1; ++y) {
        for (std::int64_t x = 0; x <= static_cast<std::int64_t>(x2) - 1; ++x) {
            std::size_t i = 0;
            if (!f.index(x, y, i))
                continue;
            std::int32_t grey = 0;
            if (!FlashLevel(reds[i], greens[i], blues[i], scale, grey)) {
                EndProgress(f);
                return false;
            }
            if (auto c = composeLong(grey, grey, grey))
                work.set(x, y, *c);
        }
        f.host().SetProgressValue(static_cast<double>(y));
    }
    EndProgress(f);
    return true;
}

namespace {

// The shared shift rule: a counter advanced at each outer step (wrapping
// from 30 to 0 for the slices), shift = round(sin(k / period) * level). The
// period comes from y2 for all three; a period of 0 (y2 of 3 or less) keeps
// the shift at 0, and a shift that does not fit keeps the last one.
void displace(EffectFrame& f, int x2, int y2, std::int32_t level, const char* title, bool wraps, bool columns)
{
    const auto reds = f.reds(), greens = f.greens(), blues = f.blues();
    int x1 = 0, y1 = 0;
    f.clampRegion(x1, y1, x2, y2);
    const std::int64_t period = static_cast<std::int64_t>(std::floor(y2 / 3.14961));
    StartProgress(f, columns ? x2 : y2, title);
    PixelPlane work(f.host().TempMem().Image);
    std::int64_t k = 0;
    std::int32_t shift = 0;
    const std::int64_t outerEnd = static_cast<std::int64_t>(columns ? x2 : y2) - 1;
    const std::int64_t innerEnd = static_cast<std::int64_t>(columns ? y2 : x2) - 1;
    for (std::int64_t o = 0; o <= outerEnd; ++o) {
        ++k;
        if (wraps && k == 30)
            k = 0;
        if (period != 0)
            picture::round32(std::sin(static_cast<double>(k) / static_cast<double>(period)) * level, shift);
        for (std::int64_t n = 0; n <= innerEnd; ++n) {
            const std::int64_t x = columns ? o : n, y = columns ? n : o;
            std::size_t i = 0;
            if (!f.index(x, y, i))
                continue;
            if (auto c = composeLong(reds[i], greens[i], blues[i]))
                work.set(x - shift, y, *c);
        }
        f.host().SetProgressValue(static_cast<double>(o));
    }
    EndProgress(f);
}

} // namespace

void FlagPicture(EffectFrame& f, int, int, int x2, int y2, std::int32_t level)
{
    displace(f, x2, y2, level, "Flag", false, false);
}

void HorzSlice(EffectFrame& f, int, int, int x2, int y2, std::int32_t level)
{
    displace(f, x2, y2, level, "Horz Slice", true, false);
}

void VertSlice(EffectFrame& f, int, int, int x2, int y2, std::int32_t level)
{
    displace(f, x2, y2, level, "Vert Slice", true, true);
}

} // namespace effects
