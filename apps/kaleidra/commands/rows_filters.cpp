// The Filters and SpecialFilters menus' rows. Every SpecialFilters item
// opens the action options window on its own frame.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

// Shared first string of the kFiltersRows entries. These rows are spread over six kinds, so which
// of the later fields matter has to be read from each row's kind.
constexpr const char* F = "Filters";
// Submenu of the three Hold rows. They share one name and differ by index and operation; their
// value stays at -1 because takesMode is false for them.
constexpr const char* ESC = "Emboss Special Color";
// Submenu of the eight compass rows, which go clockwise from North at index 0 to NorthWest at
// index 7.
constexpr const char* ESD = "Emboss Special Directional";

// What the value means depends on the kind. A Procedure row's value reaches the engine just for
// the operations takesMode accepts, here Spotted with 6; the other Procedure rows carry -1. The
// PictureFilter rows use index and value together: Rank Max sends filter 6 and reads the third
// saved step through its index 2, so neither can be renumbered alone. In the Enhance and Water
// Color rows the item's name and the recorded name differ in case, and the recorded one is what
// goes to BeginAction.
constexpr MenuRow kFiltersRows[] = {
    {F, "", "Charcoal", "mnuCharcoal", -1, "mnuCharcoal", Kind::Procedure, Op::CharcoalPicture, -1},
    {F, ESC, "Hold red", "mnuEmbossSpecial", 0, "mnuEmbossSpecial", Kind::Procedure, Op::HoldRed, -1},
    {F, ESC, "Hold green", "mnuEmbossSpecial", 1, "mnuEmbossSpecial", Kind::Procedure, Op::HoldGreen, -1},
    {F, ESC, "Hold blue", "mnuEmbossSpecial", 2, "mnuEmbossSpecial", Kind::Procedure, Op::HoldBlue, -1},
    // Kernel code index + 5; the progress title carries the code.
    {F, ESD, "North", "mnuEmbossDirectional", 0, "mnuEmbossDirectional", Kind::Kernel, Op::None, 5, -1, "Emboss 5"},
    {F, ESD, "NorthEast", "mnuEmbossDirectional", 1, "mnuEmbossDirectional", Kind::Kernel, Op::None, 6, -1,
     "Emboss 6"},
    {F, ESD, "East", "mnuEmbossDirectional", 2, "mnuEmbossDirectional", Kind::Kernel, Op::None, 7, -1, "Emboss 7"},
    {F, ESD, "SouthEast", "mnuEmbossDirectional", 3, "mnuEmbossDirectional", Kind::Kernel, Op::None, 8, -1,
     "Emboss 8"},
    {F, ESD, "South", "mnuEmbossDirectional", 4, "mnuEmbossDirectional", Kind::Kernel, Op::None, 9, -1, "Emboss 9"},
    {F, ESD, "SouthWest", "mnuEmbossDirectional", 5, "mnuEmbossDirectional", Kind::Kernel, Op::None, 10, -1,
     "Emboss 10"},
    {F, ESD, "West", "mnuEmbossDirectional", 6, "mnuEmbossDirectional", Kind::Kernel, Op::None, 11, -1, "Emboss 11"},
    {F, ESD, "NorthWest", "mnuEmbossDirectional", 7, "mnuEmbossDirectional", Kind::Kernel, Op::None, 12, -1,
     "Emboss 12"},
    {F, "", "Enhance Details", "mnuenhanced", 0, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter, 7},
    {F, "", "Enhance Edge", "mnuenhanced", 1, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter, 8},
    {F, "", "Enhance Focus", "mnuenhanced", 2, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter, 9},
    {F, "", "Heat", "mnuheatcolor", -1, "mnuheatcolor", Kind::MainFilter, Op::HeatFilter},
    {F, "", "Purple Rain", "mnuPurpleRain", -1, "mnuPurpleRain", Kind::Procedure, Op::PurpleRain, -1},
    {F, "Rank", "Medium", "mnuRank", 0, "mnuRank", Kind::PictureFilter, Op::RankFilter, 4},
    {F, "Rank", "Min", "mnuRank", 1, "mnuRank", Kind::PictureFilter, Op::RankFilter, 5},
    {F, "Rank", "Max", "mnuRank", 2, "mnuRank", Kind::PictureFilter, Op::RankFilter, 6},
    {F, "", "Reduce Noise", "mnuReduceNoise", -1, "mnuReduceNoise", Kind::NamedFilter, Op::None, number(FilterAction::ReduceNoise)},
    {F, "", "Relief", "dnuRelief", -1, "dnuRelief", Kind::PictureOp, Op::None, 14},
    {F, "", "Spooky", "mnuSpooky", -1, "mnuSpooky", Kind::Procedure, Op::SpookyPicture, -1},
    {F, "", "Spotted", "mnuSpotted", -1, "mnuSpotted", Kind::Procedure, Op::ColorEffect, 6},
    {F, "", "Total Eclipse", "mnuTotalEclipse", -1, "mnuTotalEclipse", Kind::Procedure, Op::TotalEclipse, -1},
    {F, "", "Unreal", "mnuUnreal", -1, "mnuUnreal", Kind::Procedure, Op::UnrealPicture, -1},
    {F, "", "Water Color", "mnuaqua", -1, "mnuAqua", Kind::NamedFilter, Op::None, number(FilterAction::WaterColor)},
    {F, "", "X-Noise", "mnuxnoise", -1, "mnuxnoise", Kind::MainFilter, Op::XNoiseFilter},
};

// Shared first string of the kSpecialFiltersRows entries; it stands apart from F because these
// rows form a menu of their own.
constexpr const char* S = "SpecialFilters";

// All these rows have kind Options and index -1, so they end at the kind and leave the later
// fields at their defaults. actionEffectFor must find an entry for a row; without one
// RunMenuCommand returns before it records the action. Captions and names do not always match:
// MoonLight is mnuDarkMoon and Aquarel is mnuAquaLinesel, so go by the name when looking for an
// item.
constexpr MenuRow kSpecialFiltersRows[] = {
    {S, "", "Aqua Lines", "mnuAquaLines", -1, "mnuAquaLines", Kind::Options},
    {S, "", "Aqua Negative", "mnuAquaNegative", -1, "mnuAquaNegative", Kind::Options},
    {S, "", "Aquarel", "mnuAquaLinesel", -1, "mnuAquaLinesel", Kind::Options},
    {S, "", "Blow", "mnuFilterBlow", -1, "mnuFilterBlow", Kind::Options},
    {S, "", "Brown", "mnuBrown", -1, "mnuBrown", Kind::Options},
    {S, "", "Burn", "mnuBurn", -1, "mnuBurn", Kind::Options},
    {S, "", "Emboss", "mnuFilterEmboss", -1, "mnuFilterEmboss", Kind::Options},
    {S, "", "Engrave", "mnuFilterEngrave", -1, "mnuFilterEngrave", Kind::Options},
    {S, "", "Erode", "mnuFilterErode", -1, "mnuFilterErode", Kind::Options},
    {S, "", "Flame", "mnuFlame", -1, "mnuFlame", Kind::Options},
    {S, "", "Flash", "mnuFlash", -1, "mnuFlash", Kind::Options},
    {S, "", "Freeze", "mnuFilterFreeze", -1, "mnuFilterFreeze", Kind::Options},
    {S, "", "H2O", "mnuh2o", -1, "mnuh2o", Kind::Options},
    {S, "", "Liquid", "mnuLiquid", -1, "mnuLiquid", Kind::Options},
    {S, "", "MoonLight", "mnuDarkMoon", -1, "mnuDarkMoon", Kind::Options},
    {S, "", "Mosaic Smooth", "mumosaic", -1, "mumosaic", Kind::Options},
    {S, "", "Neon", "mnuFilterNeon", -1, "mnuFilterNeon", Kind::Options},
    {S, "", "Photo Negative", "mnuPhotoNegative", -1, "mnuPhotoNegative", Kind::Options},
    {S, "", "Retro", "mnuRetro", -1, "mnuRetro", Kind::Options},
    {S, "", "Sketch", "mnuSketch", -1, "mnuSketch", Kind::Options},
    {S, "", "Solarize", "mnuSolarize", -1, "mnuSolarize", Kind::Options},
    {S, "", "Wet Paper", "mnuWetPaper", -1, "mnuWetPaper", Kind::Options},
    {S, "", "Yellow", "mnuYellow", -1, "mnuYellow", Kind::Options},
};

} // namespace

// A view of the static array, good for the whole run; no rows are copied.
std::span<const MenuRow> filtersRows() { return kFiltersRows; }
// Kept apart from filtersRows so that each menu can be walked by itself, in its own order.
std::span<const MenuRow> specialFiltersRows() { return kSpecialFiltersRows; }

} // namespace kaleidra
