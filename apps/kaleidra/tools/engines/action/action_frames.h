// The action options window's data, free of widgets: its 52 parameter frames
// (sliders with ranges, steps and the values each opening sets; colour
// swatches; check boxes), the value-label formats, and the effect numbers
// with the menu commands that ask for them, their titles and slider ranges.
// The window builds itself from these tables, the menu wiring reads
// kActionEffects, and the preview reads the fade caption table.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "apps/kaleidra/host/filter_actions.h"
#include "apps/kaleidra/host/requests.h"
#include "apps/kaleidra/tools/engines/action/action_rows.h"

namespace kaleidra {

// The slider arrays are ActionControl::HScroll1 to HScroll14 (the names the
// preview rows read them by); HScroll2 and HScroll3 are single sliders.
using Bar = ActionControl;
inline constexpr int kBarArrays = 14;
constexpr int barNumber(Bar bar) { return static_cast<int>(bar) - static_cast<int>(Bar::HScroll1); }
// Members of each array (HScroll14 uses only 6 and 7).
inline constexpr std::array<int, kBarArrays> kBarSizes = {5, 1, 1, 22, 14, 6, 6, 11, 17, 2, 4, 4, 2, 8};

// What an activation does to a slider.
enum class Reset : std::uint8_t {
    Opening,      // set to its opening value
    PictureSize,  // the size pair: range 0..3 x size, value the picture size
    Opener,       // set by the opener only (the strength, scope and intensity)
    Kept,         // never: keeps what the user last set (the 3D border pair)
};

struct SliderSpec {
    int frame;
    const char* caption;  // the caption label's text; empty where none
    Bar bar;
    int index;
    int min, max, small, large;
    int opening;          // also the created value
    Reset reset;
};

// The row of a slider; nullptr for a member that does not exist.
const SliderSpec* findSlider(Bar bar, int index);
// All rows of one frame.
std::span<const SliderSpec> frameSliders(int frame);

// The value label of a slider: its value (divided by 10 for the alpha and
// wave sliders) in the array's digit pattern, "%" after the colour sliders.
std::string valueLabelText(Bar bar, int value);

// Colour swatches: Label9 (line, border, mix or background colour), the
// gradient pairs Ficolor/SColor with their strip Grad1 and swap button, and
// Lab(3), the fade colour.
enum class SwatchKind : std::uint8_t { Label9, Gradient, Lab3 };
struct SwatchSpec {
    int frame;
    SwatchKind kind;
    int index;            // the Label9 member, the gradient index, or 3
    const char* caption;  // Label8(index), "First Color" or "Color"
};

inline constexpr int kGradients = 12;
inline constexpr int kLabel9Count = 20;
// Design colours (0x00BBGGRR), kept until the window is made again.
inline constexpr std::int32_t kLabel9Colour = 0xC00000;
inline constexpr std::int32_t kFirstColour = 0x008000;
inline constexpr std::int32_t kSecondColour = 0x00FFFF;
inline constexpr std::int32_t kFadeColour = 0x000000;

// The check boxes: Check1, Check2, Check3(0), Check3(1); cleared at each activation.
struct CheckSpec {
    int frame;
    const char* name;
    const char* caption;
};
inline constexpr std::array<CheckSpec, 4> kChecks = {{
    {9, "Check1", "Reverse blinds"},
    {8, "Check2", "Reverse blinds"},
    {36, "Check3(0)", "Vertical gradient"},
    {37, "Check3(1)", "Vertical gradient"},
}};

inline constexpr int kFrameCount = 52;

// The frame an effect number brings to the front: the number up to 51, 51
// above it, none (-1) for a negative number.
constexpr int frameForNumber(int number) { return number < 0 ? -1 : number > 51 ? 51 : number; }

// The slider value the opener sets from a range: Int((min + max) / 2 +
// (max - min) x 0.1) in double precision.
inline int openingValue(int maximum, int minimum)
{
    return static_cast<int>(std::floor((minimum + maximum) / 2.0 + (maximum - minimum) * 0.1));
}

// Numbers 79 to 83 show the background colour row with the slider locked;
// 91 shows it with the slider at 2 and the colour RGB(1, 1, 1).
constexpr bool backgroundRowShown(int number) { return (number >= 79 && number <= 83) || number == 91; }
constexpr bool strengthLocked(int number) { return number >= 79 && number <= 83; }
inline constexpr int kSketchStrength = 2;
inline constexpr std::int32_t kSketchBackground = 0x010101;

// One menu command that opens the window; its caption and place are the
// menu rows'.
struct ActionEffect {
    int number;
    const char* menu;       // the main window's menu control
    int menuIndex;          // its index in a control array, -1 for none
    const char* title;      // handed to the opener; the frame shows title " Scale"
    int maximum, minimum;
    bool copiesToDummy;     // Pic1's image into Dummy before opening
    int pictureOperation;   // the picture operation Show runs (72, 88), 0 for none
    FilterAction fade = FilterAction::None; // number 48: the fade or spotlight TriggerAG runs
};
// The opening of the Action Options window the row asks for.
inline ActionOptionsRequest optionsRequest(const ActionEffect& effect)
{
    return {effect.title, effect.number, effect.maximum, effect.minimum, effect.fade, effect.pictureOperation};
}
// The first menu row of a number; nullptr for a number no menu asks for.
const ActionEffect* findActionEffect(int number);

// Whether the crosshair shows for the fade frame running this action: the
// spotlights only.
constexpr bool showsCrosshair(FilterAction fade)
{
    return fade == FilterAction::SpotlightDown || fade == FilterAction::SpotlightCircle;
}

// --- The tables ---

inline constexpr SliderSpec kSliders[] = {
    {0, "Red", Bar::HScroll1, 0, -100, 100, 1, 10, 0, Reset::Opening},
    {0, "Green", Bar::HScroll1, 1, -100, 100, 1, 10, 0, Reset::Opening},
    {0, "Blue", Bar::HScroll1, 2, -100, 100, 1, 10, 0, Reset::Opening},
    {1, "", Bar::HScroll1, 3, -100, 100, 1, 10, 0, Reset::Opening},
    {2, "Width", Bar::HScroll2, 0, 0, 0, 1, 10, 0, Reset::PictureSize},
    {2, "Height", Bar::HScroll3, 0, 0, 0, 1, 10, 0, Reset::PictureSize},
    {3, "", Bar::HScroll1, 4, 1, 50, 1, 10, 1, Reset::Opening},
    {4, "", Bar::HScroll4, 0, 1, 16, 1, 2, 5, Reset::Opening},
    {5, "", Bar::HScroll4, 1, 1, 16, 1, 2, 5, Reset::Opening},
    {6, "", Bar::HScroll4, 2, 1, 10, 1, 2, 5, Reset::Opening},
    {7, "", Bar::HScroll4, 3, 1, 25, 1, 2, 5, Reset::Opening},
    {8, "", Bar::HScroll4, 4, 1, 249, 1, 10, 10, Reset::Opening},
    {9, "", Bar::HScroll4, 5, 1, 249, 1, 10, 10, Reset::Opening},
    {10, "", Bar::HScroll4, 6, 2, 248, 2, 10, 20, Reset::Opening},
    {11, "", Bar::HScroll4, 7, 2, 248, 2, 10, 20, Reset::Opening},
    {12, "Distance", Bar::HScroll4, 8, 2, 248, 2, 10, 10, Reset::Opening},
    {12, "Alpha blend", Bar::HScroll5, 0, 1, 10, 1, 1, 5, Reset::Opening},
    {13, "Distance", Bar::HScroll4, 9, 2, 248, 2, 10, 10, Reset::Opening},
    {13, "Alpha blend", Bar::HScroll5, 1, 1, 10, 1, 1, 5, Reset::Opening},
    {14, "Distance", Bar::HScroll4, 10, 1, 248, 1, 10, 10, Reset::Opening},
    {14, "Alpha blend", Bar::HScroll5, 2, 1, 10, 1, 1, 5, Reset::Opening},
    {15, "Distance", Bar::HScroll4, 11, 1, 248, 1, 10, 10, Reset::Opening},
    {15, "Alpha blend", Bar::HScroll5, 3, 1, 10, 1, 1, 5, Reset::Opening},
    {16, "Distance", Bar::HScroll4, 12, 1, 248, 1, 10, 10, Reset::Opening},
    {16, "Alpha blend", Bar::HScroll5, 4, 1, 10, 1, 1, 5, Reset::Opening},
    {17, "Distance", Bar::HScroll4, 13, 1, 248, 1, 10, 10, Reset::Opening},
    {17, "Alpha blend", Bar::HScroll5, 5, 1, 10, 1, 1, 5, Reset::Opening},
    {18, "Distance", Bar::HScroll4, 14, 1, 248, 1, 10, 10, Reset::Opening},
    {18, "Alpha blend", Bar::HScroll5, 6, 1, 10, 1, 1, 5, Reset::Opening},
    {19, "Distance", Bar::HScroll4, 15, 1, 248, 1, 10, 10, Reset::Opening},
    {19, "Alpha blend", Bar::HScroll5, 7, 1, 10, 1, 1, 5, Reset::Opening},
    {20, "Distance", Bar::HScroll7, 0, 1, 248, 1, 10, 20, Reset::Opening},
    {20, "Amplitude", Bar::HScroll4, 16, 1, 248, 1, 10, 30, Reset::Opening},
    {20, "Wave", Bar::HScroll6, 0, 1, 25, 1, 1, 5, Reset::Opening},
    {20, "Alpha blend", Bar::HScroll5, 8, 1, 10, 1, 1, 5, Reset::Opening},
    {21, "Distance", Bar::HScroll7, 1, 1, 248, 1, 10, 20, Reset::Opening},
    {21, "Amplitude", Bar::HScroll4, 17, 1, 248, 1, 10, 30, Reset::Opening},
    {21, "Wave", Bar::HScroll6, 1, 1, 25, 1, 1, 5, Reset::Opening},
    {21, "Alpha blend", Bar::HScroll5, 9, 1, 10, 1, 1, 5, Reset::Opening},
    {22, "Distance", Bar::HScroll7, 2, 1, 248, 1, 10, 20, Reset::Opening},
    {22, "Amplitude", Bar::HScroll4, 18, 1, 248, 1, 10, 30, Reset::Opening},
    {22, "Wave", Bar::HScroll6, 2, 1, 25, 1, 1, 5, Reset::Opening},
    {22, "Alpha blend", Bar::HScroll5, 10, 1, 10, 1, 1, 5, Reset::Opening},
    {23, "Distance", Bar::HScroll7, 3, 1, 248, 1, 10, 20, Reset::Opening},
    {23, "Amplitude", Bar::HScroll4, 19, 1, 248, 1, 10, 30, Reset::Opening},
    {23, "Wave", Bar::HScroll6, 3, 1, 25, 1, 1, 5, Reset::Opening},
    {23, "Alpha blend", Bar::HScroll5, 11, 1, 10, 1, 1, 5, Reset::Opening},
    {24, "Distance", Bar::HScroll7, 4, 1, 248, 1, 10, 20, Reset::Opening},
    {24, "Amplitude", Bar::HScroll4, 20, 1, 248, 1, 10, 30, Reset::Opening},
    {24, "Wave", Bar::HScroll6, 4, 1, 25, 1, 1, 5, Reset::Opening},
    {24, "Alpha blend", Bar::HScroll5, 12, 1, 10, 1, 1, 5, Reset::Opening},
    {25, "Distance", Bar::HScroll7, 5, 1, 248, 1, 10, 20, Reset::Opening},
    {25, "Amplitude", Bar::HScroll4, 21, 1, 248, 1, 10, 30, Reset::Opening},
    {25, "Wave", Bar::HScroll6, 5, 1, 25, 1, 1, 5, Reset::Opening},
    {25, "Alpha blend", Bar::HScroll5, 13, 1, 10, 1, 1, 5, Reset::Opening},
    {26, "Distance", Bar::HScroll8, 0, 1, 400, 1, 10, 20, Reset::Opening},
    {26, "Alpha blend", Bar::HScroll9, 0, 1, 10, 1, 1, 5, Reset::Opening},
    {27, "Distance", Bar::HScroll8, 1, 1, 400, 1, 10, 20, Reset::Opening},
    {27, "Alpha blend", Bar::HScroll9, 1, 1, 10, 1, 1, 5, Reset::Opening},
    {28, "Distance", Bar::HScroll8, 2, 1, 400, 1, 10, 20, Reset::Opening},
    {28, "Alpha blend", Bar::HScroll9, 2, 1, 10, 1, 1, 5, Reset::Opening},
    {29, "Distance", Bar::HScroll8, 3, 1, 400, 1, 10, 20, Reset::Opening},
    {29, "Alpha blend", Bar::HScroll9, 3, 1, 10, 1, 1, 5, Reset::Opening},
    {30, "Distance", Bar::HScroll8, 4, 1, 400, 1, 10, 20, Reset::Opening},
    {30, "Alpha blend", Bar::HScroll9, 4, 1, 10, 1, 1, 5, Reset::Opening},
    {31, "Distance", Bar::HScroll8, 5, 1, 400, 1, 10, 20, Reset::Opening},
    {31, "Alpha blend", Bar::HScroll9, 5, 1, 10, 1, 1, 5, Reset::Opening},
    {32, "Distance", Bar::HScroll8, 6, 1, 400, 1, 10, 20, Reset::Opening},
    {32, "Alpha blend", Bar::HScroll9, 6, 1, 10, 1, 1, 5, Reset::Opening},
    {33, "Distance", Bar::HScroll8, 7, 1, 400, 1, 10, 20, Reset::Opening},
    {33, "Alpha blend", Bar::HScroll9, 7, 1, 10, 1, 1, 5, Reset::Opening},
    {34, "Distance", Bar::HScroll8, 8, 1, 400, 1, 10, 20, Reset::Opening},
    {34, "Alpha blend", Bar::HScroll9, 8, 1, 10, 1, 1, 5, Reset::Opening},
    {35, "Alpha blend", Bar::HScroll9, 9, 1, 10, 1, 1, 5, Reset::Opening},
    {36, "Alpha blend", Bar::HScroll9, 10, 1, 10, 1, 1, 5, Reset::Opening},
    {37, "Alpha blend", Bar::HScroll9, 11, 1, 10, 1, 1, 5, Reset::Opening},
    {38, "Alpha blend", Bar::HScroll9, 12, 1, 10, 1, 1, 5, Reset::Opening},
    {39, "Alpha blend", Bar::HScroll9, 13, 1, 10, 1, 1, 5, Reset::Opening},
    {40, "Alpha blend", Bar::HScroll9, 14, 1, 10, 1, 1, 5, Reset::Opening},
    {41, "Alpha blend", Bar::HScroll9, 15, 1, 10, 1, 1, 5, Reset::Opening},
    {42, "Width", Bar::HScroll10, 0, 2, 50, 1, 1, 8, Reset::Opening},
    {43, "Width", Bar::HScroll10, 1, 2, 50, 1, 1, 8, Reset::Opening},
    {44, "Amplitude", Bar::HScroll11, 0, 1, 200, 1, 10, 50, Reset::Opening},
    {44, "Wave", Bar::HScroll12, 0, 1, 250, 1, 10, 10, Reset::Opening},
    {45, "Amplitude", Bar::HScroll11, 1, 1, 200, 1, 10, 50, Reset::Opening},
    {45, "Wave", Bar::HScroll12, 1, 1, 250, 1, 10, 10, Reset::Opening},
    {46, "Amplitude", Bar::HScroll11, 2, 1, 200, 1, 10, 50, Reset::Opening},
    {46, "Wave", Bar::HScroll12, 2, 1, 250, 1, 10, 10, Reset::Opening},
    {47, "Amplitude", Bar::HScroll11, 3, 1, 200, 1, 10, 50, Reset::Opening},
    {47, "Wave", Bar::HScroll12, 3, 1, 250, 1, 10, 10, Reset::Opening},
    // Created values only: the opener gives scope and intensity theirs.
    {48, "Scope", Bar::HScroll13, 0, 1, 50, 1, 10, 30, Reset::Opener},
    {48, "Intensity", Bar::HScroll13, 1, 1, 255, 1, 10, 255, Reset::Opener},
    {49, "Tyle X", Bar::HScroll14, 6, 1, 10, 1, 1, 3, Reset::Opening},
    {49, "Tyle Y", Bar::HScroll14, 7, 1, 10, 1, 1, 3, Reset::Opening},
    {50, "Distance", Bar::HScroll8, 9, 1, 400, 1, 10, 10, Reset::Kept},
    {50, "Alpha blend", Bar::HScroll9, 16, 1, 10, 1, 1, 1, Reset::Kept},
    {51, "", Bar::HScroll8, 10, 1, 255, 1, 10, 128, Reset::Opener},
};

inline constexpr SwatchSpec kSwatches[] = {
    {12, SwatchKind::Label9, 0, "Line Color"},   {13, SwatchKind::Label9, 1, "Line Color"},
    {14, SwatchKind::Label9, 2, "Line Color"},   {15, SwatchKind::Label9, 3, "Line Color"},
    {16, SwatchKind::Label9, 4, "Line Color"},   {17, SwatchKind::Label9, 5, "Line Color"},
    {18, SwatchKind::Label9, 6, "Line Color"},   {19, SwatchKind::Label9, 7, "Line Color"},
    {20, SwatchKind::Label9, 8, "Line Color"},   {21, SwatchKind::Label9, 9, "Line Color"},
    {22, SwatchKind::Label9, 10, "Line Color"},  {23, SwatchKind::Label9, 11, "Line Color"},
    {24, SwatchKind::Label9, 12, "Line Color"},  {25, SwatchKind::Label9, 13, "Line Color"},
    {26, SwatchKind::Label9, 14, "Border Color"}, {27, SwatchKind::Label9, 15, "Border Color"},
    {28, SwatchKind::Gradient, 0, "First Color"}, {29, SwatchKind::Gradient, 1, "First Color"},
    {30, SwatchKind::Gradient, 2, "First Color"}, {31, SwatchKind::Gradient, 3, "First Color"},
    {32, SwatchKind::Label9, 16, "Border Color"},
    {33, SwatchKind::Gradient, 4, "First Color"}, {34, SwatchKind::Gradient, 5, "First Color"},
    {35, SwatchKind::Label9, 17, "Mix Color"},
    {36, SwatchKind::Gradient, 6, "First Color"}, {37, SwatchKind::Gradient, 7, "First Color"},
    {38, SwatchKind::Gradient, 8, "First Color"}, {39, SwatchKind::Gradient, 9, "First Color"},
    {40, SwatchKind::Gradient, 10, "First Color"}, {41, SwatchKind::Gradient, 11, "First Color"},
    {48, SwatchKind::Lab3, 3, "Color"},
    {50, SwatchKind::Label9, 18, "Border Color"},
    {51, SwatchKind::Label9, 19, "Background Color"},
};

inline constexpr const char* kFrameCaptions[kFrameCount] = {
    "Adjust Colors", "Adjust Brightness", "Adjust", "Adjust Contrast", "Adjust diffusing", "Adjust eroding",
    "Adjust blowing", "Adjust fog", "Horizontal blinds", "Vertical blinds", "Bumped horizontal blinds",
    "Bumped vertical blinds", "Add horizontal lines", "Add vertical lines", "Add squares", "Add boxes",
    "Add circles", "Add diagonal right lines", "Add diagonal left lines", "Add crossed lines",
    "Add horizontal wave lines", "Add vertical wave lines", "Add abs horizontal wave lines",
    "Add abs vertical wave lines", "Abs hor. wave lines reversed", "Abs vert. wave lines reversed",
    "Solid border", "Solid border reduced", "Gradient border 1", "Gradient border 1 reduced",
    "Gradient border 2", "Gradient border 2 reduced", "Solid circular border", "Gradient circular border 1",
    "Gradient circular border 2", "Solid color", "Gradient color 1", "Gradient color 2", "Box gradient 1",
    "Box gradient 2", "Circular gradient 1", "Circular gradient 2", "Mozaic", "Blurred mozaic", "Wave X",
    "Absolute wave X", "Wave Y", "Absolute wave Y", "Adjust selection", "Tile picture", "3D Border",
    "Adjust Emboss",
};

// In the order of the main window's menus; numbers as the opener gets them.
inline constexpr ActionEffect kActionEffects[] = {
    {0, "mnuColAdjust", -1, "Addjust Color", 0, 0, false, 0},
    {4, "mnuDiffuse", -1, "Diffuse Picture", 0, 0, false, 0},
    {5, "mnuFilterErode", -1, "Erode", 0, 0, false, 0},
    {6, "mnuFilterBlow", -1, "Blow", 0, 0, false, 0},
    {7, "mnuAddFog", -1, "Add Fog", 0, 0, false, 0},
    {8, "mnuEffBlinds", 0, "Blinds", 0, 0, true, 0},
    {9, "mnuEffBlinds", 1, "Blinds", 0, 0, true, 0},
    {10, "mnuEffBlinds", 2, "Blinds", 0, 0, true, 0},
    {11, "mnuEffBlinds", 3, "Blinds", 0, 0, true, 0},
    {12, "mnuEffLines", 0, "Lines", 0, 0, true, 0},
    {13, "mnuEffLines", 1, "Lines", 0, 0, true, 0},
    {14, "mnuEffLines", 2, "Lines", 0, 0, true, 0},
    {15, "mnuEffLines", 3, "Lines", 0, 0, true, 0},
    {16, "mnuEffLines", 4, "Lines", 0, 0, true, 0},
    {17, "mnuEffLines", 5, "Lines", 0, 0, true, 0},
    {18, "mnuEffLines", 6, "Lines", 0, 0, true, 0},
    {19, "mnuEffLines", 7, "Lines", 0, 0, true, 0},
    {20, "mnuEffLines", 8, "Lines", 0, 0, true, 0},
    {21, "mnuEffLines", 9, "Lines", 0, 0, true, 0},
    {22, "mnuEffLines", 10, "Lines", 0, 0, true, 0},
    {23, "mnuEffLines", 11, "Lines", 0, 0, true, 0},
    {24, "mnuEffLines", 12, "Lines", 0, 0, true, 0},
    {25, "mnuEffLines", 13, "Lines", 0, 0, true, 0},
    {26, "mnuBorder", 0, "Borders", 0, 0, true, 0},
    {27, "mnuBorder", 1, "Borders", 0, 0, true, 0},
    {28, "mnuBorder", 2, "Borders", 0, 0, true, 0},
    {29, "mnuBorder", 3, "Borders", 0, 0, true, 0},
    {30, "mnuBorder", 4, "Borders", 0, 0, true, 0},
    {31, "mnuBorder", 5, "Borders", 0, 0, true, 0},
    {32, "mnuBorder", 6, "Borders", 0, 0, true, 0},
    {33, "mnuBorder", 7, "Borders", 0, 0, true, 0},
    {34, "mnuBorder", 8, "Borders", 0, 0, true, 0},
    {35, "mnuMix", 0, "Mix", 0, 0, false, 0},
    {36, "mnuMix", 1, "Mix", 0, 0, false, 0},
    {37, "mnuMix", 2, "Mix", 0, 0, false, 0},
    {38, "mnuMix", 3, "Mix", 0, 0, false, 0},
    {39, "mnuMix", 4, "Mix", 0, 0, false, 0},
    {40, "mnuMix", 5, "Mix", 0, 0, false, 0},
    {41, "mnuMix", 6, "Mix", 0, 0, false, 0},
    {42, "mnuMozaic", -1, "Mozaic", 0, 0, false, 0},
    {43, "mnuBlurredMozaic", -1, "Blurred Mozaic", 0, 0, false, 0},
    {44, "mnuWaveX", -1, "Wave X", 0, 0, false, 0},
    {45, "mnuAbsWaveX", -1, "Abs Wave X", 0, 0, false, 0},
    {46, "mnuWaveY", -1, "Wave Y", 0, 0, false, 0},
    {47, "mnuAbsWaveY", -1, "Abs Wave Y", 0, 0, false, 0},
    {48, "mnuFadeRightDown", -1, "Fade Right Down", 50, 1, true, 0, FilterAction::FadeRightDown},
    {48, "mnuFadeBottomLeft", -1, "Fade Bottom Left", 50, 1, true, 0, FilterAction::FadeBottomLeft},
    {48, "mnuFadeBottomHalf", -1, "Fade Bottom Half", 50, 1, true, 0, FilterAction::FadeBottomHalf},
    {48, "mnuFadeRightHalf", -1, "Fade Right Half", 50, 1, true, 0, FilterAction::FadeRightHalf},
    {48, "mnuFadeCentreOut", -1, "Fade Centre Out", 50, 1, true, 0, FilterAction::FadeCentreOut},
    {48, "mnuFadeCentreDown", -1, "Fade Centre Down", 50, 1, true, 0, FilterAction::FadeCentreDown},
    {48, "mnuSpotLightDown", -1, "Spotlight Down", 200, 1, true, 0, FilterAction::SpotlightDown},
    {48, "mnuSpotLightCircle", -1, "Spotlight Circle", 200, 1, true, 0, FilterAction::SpotlightCircle},
    {49, "mnuTile", -1, "Tile", 0, 0, false, 0},
    {50, "mnu3DBorder", -1, "3D Border", 0, 0, false, 0},
    {51, "mnuFilterEmboss", -1, "Emboss", 255, 1, false, 0},
    {53, "mnuGrayScale", -1, "Gray Scale", 200, 1, false, 0},
    {54, "mnuPhotoNegative", -1, "Photo Negative", 255, 1, false, 0},
    {55, "mnuAquaNegative", -1, "Aqua Negative", 100, 1, false, 0},
    {56, "mnuAquaLines", -1, "Aqua Lines", 100, 10, false, 0},
    {57, "mnuBurn", -1, "Burn", 100, 32, false, 0},
    {58, "mnuFilterEngrave", -1, "Engrave", 255, 1, false, 0},
    {59, "mnuFilterFreeze", -1, "Freeze", 100, 1, false, 0},
    {60, "mumosaic", -1, "Mosaic", 20, 1, false, 0},
    {61, "mnuFilterNeon", -1, "Neon Picture", 100, 1, false, 0},
    {62, "mnuSolarize", -1, "Solarize", 255, 1, false, 0},
    {63, "mnuAquaLinesel", -1, "Aquarel Picture", 100, 1, false, 0},
    {64, "mnuBrown", -1, "Brown Picture", 255, 1, false, 0},
    {65, "mnuDarkMoon", -1, "Dark Moon", 128, 1, false, 0},
    {66, "mnuFlame", -1, "Flame Picture", 100, 1, false, 0},
    {67, "mnuLiquid", -1, "Liquid Picture", 255, 1, false, 0},
    {68, "mnuh2o", -1, "H2O Picture", 100, 1, false, 0},
    {70, "mnuWetPaper", -1, "Wet Paper", 255, 1, false, 0},
    {71, "mnuYellow", -1, "Yellow", 180, 40, false, 0},
    {72, "mnuFadeAll", -1, "Fade Picture", 200, -200, false, 9},
    {72, "mnuBathroom", -1, "Bathroom", 8, 1, false, 7},
    {72, "mnuPixelize", -1, "Pixelize", 50, 1, false, 13},
    {73, "dnuContrast", -1, "Contrast Picture", 600, -600, false, 0},
    {75, "mnuLighten", -1, "Darken/Lighten", 200, -200, false, 0},
    {77, "mnuCir", -1, "Edge Circular", 28, 3, false, 0},
    {78, "mnuRect", -1, "Edge Circular", 28, 3, false, 0},
    {79, "mnuContour", -1, "Contour Picture", 100, 60, false, 0},
    {80, "mnuEmboss", -1, "Emboss Edge", 100, 1, false, 0},
    {81, "mnuEmbossMore", -1, "Emboss Edge More", 100, 1, false, 0},
    {82, "mnuEngrave", -1, "Engrave Edge", 100, 1, false, 0},
    {83, "mnuEngraveMore", -1, "Engrave Edge More", 100, 1, false, 0},
    {84, "mnuFlash", -1, "Flash Picture", 100, 1, false, 0},
    {85, "mnuflag", -1, "Flag Picture", 100, 1, false, 0},
    {86, "mnuSliceHV", 0, "Horz Slice", 100, 1, false, 0},
    {87, "mnuSliceHV", 1, "Vert Slice", 100, 1, false, 0},
    {88, "mnuColourise", -1, "Colorise", 100, 1, false, 5},
    {89, "mnustrata", -1, "Stratize", 100, -100, false, 0},
    {90, "mnuRetro", -1, "Retro Paper", 100, 1, false, 0},
    {91, "mnuSketch", -1, "Sketch Picture", 100, 1, true, 0},
    {92, "mnuEdgeEnh", -1, "Enhance Edge", 100, 1, false, 0},
    {93, "mnuBlurNormal", -1, "Blur Picture", 10, 1, false, 0},
};

} // namespace kaleidra
