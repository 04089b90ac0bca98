/*
 * Answers lookups on the constant tables in the header by walking them from the front, so row
 * order decides what is found. Nothing here changes state. The slider lookups hand out pointers or
 * spans into the table itself, and label text is built from a per-array format.
 */
#include "apps/kaleidra/tools/engines/action/action_frames.h"

#include <algorithm>

#include "platform/text.h"

namespace kaleidra {

namespace {

// Rows must stay grouped by frame in frame order: frameSliders hands out a
// contiguous run.
constexpr bool slidersInFrameOrder()
{
    for (std::size_t i = 1; i < std::size(kSliders); ++i)
        if (kSliders[i].frame < kSliders[i - 1].frame)
            return false;
    return true;
}
static_assert(slidersInFrameOrder());

struct LabelFormat {
    const char* pattern;
    bool tenths;
    const char* suffix;
};
// By slider array, HScroll1 to HScroll14.
constexpr LabelFormat kLabelFormats[kBarArrays] = {
    {"000", false, "%"}, {"000", false, ""}, {"000", false, ""}, {"00", false, ""},  {"0.0", true, ""},
    {"00", false, ""},   {"000", false, ""}, {"000", false, ""}, {"0.0", true, ""},  {"00", false, ""},
    {"000", false, ""},  {"00.0", true, ""}, {"000", false, ""}, {"00", false, ""},
};

} // namespace

const SliderSpec* findSlider(Bar bar, int index)
{
    for (const auto& s : kSliders)
        if (s.bar == bar && s.index == index)
            return &s;
    return nullptr;
}

// A frame without rows, such as -1, yields an empty span, because both searches then stop at the
// table's end.
std::span<const SliderSpec> frameSliders(int frame)
{
    const auto first =
        std::find_if(std::begin(kSliders), std::end(kSliders), [&](const SliderSpec& s) { return s.frame == frame; });
    const auto last = std::find_if(first, std::end(kSliders), [&](const SliderSpec& s) { return s.frame != frame; });
    return {first, last};
}

std::string valueLabelText(Bar bar, int value)
{
    const int n = barNumber(bar);
    if (n < 0 || n >= kBarArrays)
        return platform::plainNumberText(value);
    const LabelFormat& f = kLabelFormats[n];
    // Sliders hold whole numbers, so a stored 5 in a tenths array is shown as 0.5.
    const double shown = f.tenths ? value / 10.0 : value;
    return platform::formatNumber(shown, f.pattern) + f.suffix;
}

// Numbers 48 and 72 stand on several rows; by number alone they give "Fade Right Down" and "Fade
// Picture".
const ActionEffect* findActionEffect(int number)
{
    for (const auto& e : kActionEffects)
        if (e.number == number)
            return &e;
    return nullptr;
}

} // namespace kaleidra
