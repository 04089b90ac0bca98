// The filter actions: what a number names when a menu row, a quick fix or
// the Action Options window (through a filter action request) asks for a
// named filter at a strength. RunFilterAction looks each one up in the
// dispatch table, which gives its named filter and strength.
#pragma once

namespace kaleidra {

enum class FilterAction : int {
    None = 0,
    Dilate = 2,
    Erode = 3,
    ConnectedContour = 4,
    Stretch = 5,
    Gamma = 8,            // strength 90
    Sharpen = 9,          // strength 2
    Smooth = 12,
    EdgeEnhance = 13,     // strength 100 minus the Action Options slider
    Relief = 17,
    MakeBrighter = 18,    // Brightness, strength 10
    MakeDarker = 19,      // Brightness, strength -10
    Negative = 21,
    MoreContrast = 23,    // Contrast, strength 10
    LessContrast = 24,    // Contrast, strength -10
    NearestColorBW = 25,  // threshold colour grey 180
    EnhancedDiffusionBW = 26,
    OrderedDitherBW = 27,
    WaterColor = 31,
    FadeRightDown = 33,
    FadeBottomLeft = 34,
    FadeBottomHalf = 35,
    FadeRightHalf = 36,
    FadeCentreOut = 37,
    FadeCentreDown = 38,
    SpotlightDown = 39,
    SpotlightCircle = 40,
    ReduceNoise = 41,
};

// The action's number, as a menu row's value holds it.
constexpr int number(FilterAction action) { return static_cast<int>(action); }

} // namespace kaleidra
