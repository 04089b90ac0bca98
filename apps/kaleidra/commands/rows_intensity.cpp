// The Intensity menu's rows: brightness, contrast, sharpness and blur.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

// Menu name of all the rows below; Blur and Soften, as second strings, are submenus within it.
constexpr const char* I = "Intensity";

// The first letters of a name do not tell how an item runs: mnuBrightness is an Outside row and
// dnuContrast an Options row, so the kind decides. Diffuse appears here as mnuDiffuse, an Options
// row, and in the Effects menu as dnuDiffuse, an Outside row with effect 18; the two are separate
// items. In the Soften rows the value is the kernel code and does not follow the index: Light has
// index 2, title Soften 2 and code 19.
constexpr MenuRow kIntensityRows[] = {
    {I, "", "AntiAlias", "dnuAlias", -1, "dnuAlias", Kind::Outside, Op::None, 4},
    {I, "Blur", "Blur Normal", "mnuBlurNormal", -1, "mnuBlurNormal", Kind::Options},
    {I, "Blur", "SmartBlur", "dnuSmartBlur", -1, "dnuSmartBlur", Kind::Outside, Op::None, 44},
    {I, "Blur", "More Blur", "dnuMoreBlur", -1, "dnuMoreBlur", Kind::Outside, Op::None, 45},
    {I, "Blur", "Softner Blur", "dnuSoftnerBlur", -1, "dnuSoftnerBlur", Kind::Outside, Op::None, 46},
    {I, "Blur", "Motion Blur", "dnuMotionBlur", -1, "dnuMotionBlur", Kind::Outside, Op::None, 47},
    {I, "Blur", "Far Blur", "dnuFarBlur", -1, "dnuFarBlur", Kind::Outside, Op::None, 50},
    {I, "Blur", "Radial Blur", "dnuRadialBlur", -1, "dnuRadialBlur", Kind::Outside, Op::None, 51},
    {I, "Blur", "Zoom Blur", "dnuZoomBlur", -1, "dnuZoomBlur", Kind::Outside, Op::None, 52},
    {I, "", "Brightness", "mnuBrightness", -1, "mnuBrightness", Kind::Outside, Op::None, 1},
    {I, "", "Contrast", "dnuContrast", -1, "dnuContrast", Kind::Options},
    {I, "", "Diffuse", "mnuDiffuse", -1, "mnuDiffuse", Kind::Options},
    {I, "", "Dilate", "mnuDilate", -1, "mnuDilate", Kind::NamedFilter, Op::None, number(FilterAction::Dilate)},
    {I, "", "Erode", "mnuErode", -1, "mnuErode", Kind::NamedFilter, Op::None, number(FilterAction::Erode)},
    {I, "", "Fade", "mnuFadeAll", -1, "mnuFadeAll", Kind::Options},
    {I, "", "Hue Adjust", "dnuHue", -1, "dnuHue", Kind::Outside, Op::None, 37},
    {I, "", "Saturation", "dnuSaturation", -1, "dnuSaturation", Kind::Outside, Op::None, 35},
    {I, "", "Sharpening", "mnuSharpen2", -1, "mnuSharpen2", Kind::Outside, Op::None, 3},
    {I, "", "Smooth", "mnuSmoothen", -1, "mnuSmoothen", Kind::NamedFilter, Op::None, number(FilterAction::Smooth)},
    {I, "Soften", "Heavy", "mnuSoften2", 0, "mnuSoften2", Kind::Kernel, Op::None, 1, -1, "Soften 0"},
    {I, "Soften", "Medium", "mnuSoften2", 1, "mnuSoften2", Kind::Kernel, Op::None, 2, -1, "Soften 1"},
    {I, "Soften", "Light", "mnuSoften2", 2, "mnuSoften2", Kind::Kernel, Op::None, 19, -1, "Soften 2"},
    {I, "", "Unsharp Mask", "dnuUnsharpMask", -1, "dnuUnsharpMask", Kind::Outside, Op::None, 65},
};

} // namespace

// Hands out the static table without copying it; the span's length follows the array.
std::span<const MenuRow> intensityRows() { return kIntensityRows; }

} // namespace kaleidra
