// The Effects menu's rows, in the menu's order. The Options rows take their
// values from the action options table and the outside rows from the outside
// effect table; only the effect number is written here.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

// The first string of every row below, so the menu's name is spelled once. The second string is
// the submenu, empty for an item that sits directly in the menu, and the third is the caption:
// "Blinds", "Vertical" is the Vertical item inside the Blinds submenu, while "", "Melt" stands in
// the Effects menu itself.
constexpr const char* E = "Effects";

// The rows are positional: after the caption come the item's name, its index, the recorded name
// and the kind, then an operation and a value where the kind needs them. An index of -1 marks an
// item outside any indexed group. Items that share a name, such as the fourteen mnuEffLines rows,
// are told apart by the index, so it must stay unique within its group. Bumped Vertical, for
// example, is recorded as mnuEffBlinds with index 3; Melt is recorded as dnuMelt without an index
// and carries 25 as its effect number.
constexpr MenuRow kEffectsRows[] = {
    {E, "", "3D Border", "mnu3DBorder", -1, "mnu3DBorder", Kind::Options},
    {E, "", "Bathroom", "mnuBathroom", -1, "mnuBathroom", Kind::Options},
    {E, "", "Bevel", "mnuBevel", -1, "mnuBevel", Kind::Tool, Op::Bevel},
    {E, "Blinds", "Horizontal", "mnuEffBlinds", 0, "mnuEffBlinds", Kind::Options},
    {E, "Blinds", "Vertical", "mnuEffBlinds", 1, "mnuEffBlinds", Kind::Options},
    {E, "Blinds", "Bumped Horizontal", "mnuEffBlinds", 2, "mnuEffBlinds", Kind::Options},
    {E, "Blinds", "Bumped Vertical", "mnuEffBlinds", 3, "mnuEffBlinds", Kind::Options},
    {E, "Border", "Solid", "mnuBorder", 0, "mnuBorder", Kind::Options},
    {E, "Border", "Solid Reduced", "mnuBorder", 1, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient 1", "mnuBorder", 2, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient 1 Reduced", "mnuBorder", 3, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient 2", "mnuBorder", 4, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient 2 Reduced", "mnuBorder", 5, "mnuBorder", Kind::Options},
    {E, "Border", "Solid Circular", "mnuBorder", 6, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient Circular 1", "mnuBorder", 7, "mnuBorder", Kind::Options},
    {E, "Border", "Gradient Circular 2", "mnuBorder", 8, "mnuBorder", Kind::Options},
    {E, "", "Diffuse", "dnuDiffuse", -1, "dnuDiffuse", Kind::Outside, Op::None, 18},
    {E, "", "Fog Diffused", "dnuFog", -1, "dnuFog", Kind::Outside, Op::None, 54},
    {E, "", "Fog Lines", "mnuAddFog", -1, "mnuAddFog", Kind::Options},
    {E, "", "Fragment", "dnuFragment", -1, "dnuFragment", Kind::Outside, Op::None, 49},
    {E, "", "Frost Glass", "dnuFrostGlass", -1, "dnuFrostGlass", Kind::Outside, Op::None, 60},
    // Opening the submenu runs nothing; the name stays known to Redo Last.
    {E, "Light", "Light", "mnuFade", -1, "mnuFade", Kind::Submenu},
    {E, "Light", "Right Down", "mnuFadeRightDown", -1, "mnuFadeRightDown", Kind::Options},
    {E, "Light", "Bottom Left", "mnuFadeBottomLeft", -1, "mnuFadeBottomLeft", Kind::Options},
    {E, "Light", "Bottom Half", "mnuFadeBottomHalf", -1, "mnuFadeBottomHalf", Kind::Options},
    {E, "Light", "Right Half", "mnuFadeRightHalf", -1, "mnuFadeRightHalf", Kind::Options},
    {E, "Light", "Centre Out", "mnuFadeCentreOut", -1, "mnuFadeCentreOut", Kind::Options},
    {E, "Light", "Centre Down", "mnuFadeCentreDown", -1, "mnuFadeCentreDown", Kind::Options},
    {E, "Light", "Spot Light Down", "mnuSpotLightDown", -1, "mnuSpotLightDown", Kind::Options},
    {E, "Light", "Spot Light Circle", "mnuSpotLightCircle", -1, "mnuSpotLightCircle", Kind::Options},
    {E, "Lines", "Horizontal", "mnuEffLines", 0, "mnuEffLines", Kind::Options},
    {E, "Lines", "Vertical", "mnuEffLines", 1, "mnuEffLines", Kind::Options},
    {E, "Lines", "Squares", "mnuEffLines", 2, "mnuEffLines", Kind::Options},
    {E, "Lines", "Boxes", "mnuEffLines", 3, "mnuEffLines", Kind::Options},
    {E, "Lines", "Circles", "mnuEffLines", 4, "mnuEffLines", Kind::Options},
    {E, "Lines", "Diagonal Right", "mnuEffLines", 5, "mnuEffLines", Kind::Options},
    {E, "Lines", "Diagonal Left", "mnuEffLines", 6, "mnuEffLines", Kind::Options},
    {E, "Lines", "Crossed", "mnuEffLines", 7, "mnuEffLines", Kind::Options},
    {E, "Lines", "Horizontal Wave", "mnuEffLines", 8, "mnuEffLines", Kind::Options},
    {E, "Lines", "Vertical Wave", "mnuEffLines", 9, "mnuEffLines", Kind::Options},
    {E, "Lines", "Horiz Absolute Wave", "mnuEffLines", 10, "mnuEffLines", Kind::Options},
    {E, "Lines", "Vertical Absolute Wave", "mnuEffLines", 11, "mnuEffLines", Kind::Options},
    {E, "Lines", "Horiz Absolute Wave Reversed", "mnuEffLines", 12, "mnuEffLines", Kind::Options},
    {E, "Lines", "Vertical Absolute Wave Reversed", "mnuEffLines", 13, "mnuEffLines", Kind::Options},
    {E, "", "Melt", "dnuMelt", -1, "dnuMelt", Kind::Outside, Op::None, 25},
    {E, "Metallic Effects", "Metallic", "dnuMetallic", -1, "dnuMetallic", Kind::Outside, Op::None, 71},
    {E, "Metallic Effects", "Gold", "dnuGold", -1, "dnuGold", Kind::Outside, Op::None, 72},
    {E, "Metallic Effects", "Ice", "dnuIce", -1, "dnuIce", Kind::Outside, Op::None, 73},
    {E, "", "Mosaic", "dnuMosaico", -1, "dnuMosaico", Kind::Outside, Op::None, 12},
    {E, "", "Negative", "mnuNegative", -1, "mnuNegative", Kind::NamedFilter, Op::None, number(FilterAction::Negative)},
    {E, "", "Noise", "dnuNoise", -1, "dnuNoise", Kind::Outside, Op::None, 21},
    {E, "", "Oil Paint", "dnuOilPaint", -1, "dnuOilPaint", Kind::Outside, Op::None, 59},
    {E, "", "Pixelize", "mnuPixelize", -1, "mnuPixelize", Kind::Options},
    {E, "", "Rain Drop", "dnuRainDrop", -1, "dnuRainDrop", Kind::Outside, Op::None, 63},
    {E, "", "Random Points", "dnuRandomPoints", -1, "dnuRandomPoints", Kind::Outside, Op::None, 22},
    {E, "", "Rock Effect", "dnuRock", -1, "dnuRock", Kind::Outside, Op::None, 19},
    {E, "Slice", "Horizontal", "mnuSliceHV", 0, "mnuSliceHV", Kind::Options},
    {E, "Slice", "Vertical", "mnuSliceHV", 1, "mnuSliceHV", Kind::Options},
    {E, "", "Strat", "mnustrata", -1, "mnustrata", Kind::Options},
    {E, "", "Tile Effect", "dnuTile", -1, "dnuTile", Kind::Outside, Op::None, 42},
};

} // namespace

// Gives out the table as a read-only view in the order written above, since the unnamed namespace
// keeps the array itself out of reach of other files. The view holds a pointer and a length and
// copies no row. The array has static storage, so the span and pointers to its rows stay good for
// the whole run, and a caller may keep them.
std::span<const MenuRow> effectsRows()
{
    // The array turns into a span whose length comes from its type, so a row added or removed
    // above needs no count changed here. Moving a row changes its place in the sequence that
    // callers walk, not the name or index it carries.
    return kEffectsRows;
}

} // namespace kaleidra
