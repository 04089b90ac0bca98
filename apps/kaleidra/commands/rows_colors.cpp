// The Colors menu's rows: the single commands, then the items of the
// indexed submenus.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

// The menu field of every row in this table. It is the menu bar's text, not a control name, so the
// lookups by control and by recorded name don't depend on it.
constexpr const char* C = "Colors";

// Control and recorded name are separate keys, and both are compared with letter case. Auto
// Balance is found by findMenuRow as "mnuAutobalance", the spelling the quick fix uses, but by
// Redo Last as "mnuAutoBalance"; Darken/Lighten differs in the same way. Items of an array share
// one recorded name and are told apart by index, while the last number is the mode passed on and
// need not follow the index. A record of "mnuSoft" with number 2 thus finds Orange, which runs
// ColorEffect with mode 10, while index 0, Red, has mode 3.
constexpr MenuRow kColorsRows[] = {
    {C, "", "Adjust Color", "mnuColAdjust", -1, "mnuColAdjust", Kind::Options},
    {C, "", "Auto Balance", "mnuAutobalance", -1, "mnuAutoBalance", Kind::PictureOp, Op::None, 1},
    {C, "", "Backdrop Removal", "mnuBackDropRemoval", -1, "mnuBackDropRemoval", Kind::Outside, Op::None, 13},
    {C, "", "Black and White", "mnuBlackWhite", -1, "mnuBlackWhite", Kind::Tool, Op::BlackWhite},
    {C, "", "Color Balance", "dnuColBalance", -1, "dnuColBalance", Kind::Outside, Op::None, 48},
    {C, "", "Color Effects", "mnuColEffects", -1, "mnuColEffects", Kind::Tool, Op::ColourEffects},
    {C, "", "Colorise", "mnuColourise", -1, "mnuColourise", Kind::Options},
    {C, "", "Darken/Lighten", "mnuLighten", -1, "mnulighten", Kind::Options},
    {C, "", "Find/Replace Color", "mnuFind_Replace", -1, "mnuFind_Replace", Kind::MainFilter, Op::FindReplace},
    {C, "", "Gamma Adjust", "dnuGamma", -1, "dnuGamma", Kind::Outside, Op::None, 5},
    {C, "", "Grayscale", "mnuGrayScale", -1, "mnuGrayScale", Kind::Options},
    {C, "", "Invertion Adjust", "dnuInvertion", -1, "dnuInvertion", Kind::Outside, Op::None, 7},
    {C, "", "Medium Tones", "dnuMediumTones", -1, "dnuMediumTones", Kind::Outside, Op::None, 55},
    {C, "", "Reduce Colors", "dnuReduceColors", -1, "dnuReduceColors", Kind::Outside, Op::None, 8},
    {C, "", "Shift Effect", "dnuShift", -1, "dnuShift", Kind::Outside, Op::None, 24},
    {C, "", "Stretch", "mnuStretch", -1, "mnuStretch", Kind::NamedFilter, Op::None, number(FilterAction::Stretch)},
    {C, "", "Stretch Histogram", "dnuStretchHisto", -1, "dnuStretchHisto", Kind::Outside, Op::None, 67},
    {C, "Tones", "Gray Tones", "dnuGrayScale", -1, "dnuGrayScale", Kind::Outside, Op::None, 6},
    {C, "Tones", "Sepia Effect", "dnuSepia", -1, "dnuSepia", Kind::Outside, Op::None, 11},
    {C, "Tones", "Ambient Light", "dnuAmbient", -1, "dnuAmbient", Kind::Outside, Op::None, 15},
    {C, "Tones", "Tone Adjust", "dnuTone", -1, "dnuTone", Kind::Outside, Op::None, 16},
    {C, "", "WebColors Mode", "dnuWebColors", -1, "dnuWebColors", Kind::Outside, Op::None, 53},

    {C, "Filter Color", "Red", "mnuFilterColor", 0, "mnuFilterColor", Kind::MainFilter, Op::RedFilter},
    {C, "Filter Color", "Green", "mnuFilterColor", 1, "mnuFilterColor", Kind::MainFilter, Op::GreenFilter},
    {C, "Filter Color", "Blue", "mnuFilterColor", 2, "mnuFilterColor", Kind::MainFilter, Op::BlueFilter},
    {C, "Filter Color", "Yellow", "mnuFilterColor", 3, "mnuFilterColor", Kind::MainFilter, Op::YellowFilter},
    {C, "Filter Color", "Cyan", "mnuFilterColor", 4, "mnuFilterColor", Kind::MainFilter, Op::CyanFilter},
    {C, "Filter Color", "Magenta", "mnuFilterColor", 5, "mnuFilterColor", Kind::MainFilter, Op::MagentaFilter},
    {C, "Filter Color", "Any Color", "mnuFilterColor", 6, "mnuFilterColor", Kind::MainFilter, Op::AnyColour},
    {C, "Hard colors", "Red", "mnuHard", 0, "mnuHard", Kind::Procedure, Op::ColorEffect, 4},
    {C, "Hard colors", "Green", "mnuHard", 1, "mnuHard", Kind::Procedure, Op::ColorEffect, 5},
    {C, "Hard colors", "Blue", "mnuHard", 2, "mnuHard", Kind::Procedure, Op::ColorEffect, 0},
    {C, "Hard colors", "Yellow", "mnuHard", 3, "mnuHard", Kind::Procedure, Op::ColorEffect, 8},
    {C, "Invert Component", "Red", "mnuInv", 0, "mnuInv", Kind::Procedure, Op::PhotoNegativeComp, 0},
    {C, "Invert Component", "Green", "mnuInv", 1, "mnuInv", Kind::Procedure, Op::PhotoNegativeComp, 1},
    {C, "Invert Component", "Blue", "mnuInv", 2, "mnuInv", Kind::Procedure, Op::PhotoNegativeComp, 2},
    {C, "Kill Component", "Red", "mnuKill", 0, "mnuKill", Kind::Procedure, Op::KillComponent, 0},
    {C, "Kill Component", "Green", "mnuKill", 1, "mnuKill", Kind::Procedure, Op::KillComponent, 1},
    {C, "Kill Component", "Blue", "mnuKill", 2, "mnuKill", Kind::Procedure, Op::KillComponent, 2},
    {C, "Soft Colors", "Red", "mnuSoft", 0, "mnuSoft", Kind::Procedure, Op::ColorEffect, 3},
    {C, "Soft Colors", "Green", "mnuSoft", 1, "mnuSoft", Kind::Procedure, Op::ColorEffect, 1},
    {C, "Soft Colors", "Orange", "mnuSoft", 2, "mnuSoft", Kind::Procedure, Op::ColorEffect, 10},
    {C, "Soft Colors", "Yellow", "mnuSoft", 3, "mnuSoft", Kind::Procedure, Op::ColorEffect, 9},
    {C, "Soft Colors", "Purple", "mnuSoft", 4, "mnuSoft", Kind::Procedure, Op::ColorEffect, 2},
    {C, "Swap Component", "RGB -> BGR", "mnuSwap", 0, "mnuSwap", Kind::Procedure, Op::SwapComponent, 0},
    {C, "Swap Component", "RGB -> BRG", "mnuSwap", 1, "mnuSwap", Kind::Procedure, Op::SwapComponent, 1},
    {C, "Swap Component", "RGB -> GBR", "mnuSwap", 2, "mnuSwap", Kind::Procedure, Op::SwapComponent, 2},
    {C, "Swap Component", "RGB -> GRB", "mnuSwap", 3, "mnuSwap", Kind::Procedure, Op::SwapComponent, 3},
    {C, "Swap Component", "RGB -> RBG", "mnuSwap", 4, "mnuSwap", Kind::Procedure, Op::SwapComponent, 4},
};

} // namespace

// The span takes its length from the array, so a new row needs no count changed elsewhere. The
// array lives as long as the program, so the span can't dangle. A control and index pair must stay
// unique across all menus, because findMenuRow stops at the first match and a later duplicate
// would never be found. An Options row has a further tie: its control and index must equal those
// of a kActionEffects entry, or actionEffectFor returns nullptr. Outside rows are tied by their
// number instead, so Gamma Adjust reaches its entry through 5 and not through "dnuGamma".
std::span<const MenuRow> colorsRows() { return kColorsRows; }

} // namespace kaleidra
