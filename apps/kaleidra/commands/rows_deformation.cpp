// The Deformation and Blending menus' rows, in the menus' order.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

constexpr const char* D = "Deformation";
// A submenu caption, used in a row's second field, unlike the two menu names beside it.
constexpr const char* W = "Waves";
constexpr const char* B = "Blending";

// Echo Picture's empty recorded name keeps it out of replayKeys, so Redo Last can't find it. Twirl
// is looked up as "dnutwirl" but recorded as "dnuTwirl"; the two spellings serve different lookups
// and can't be swapped.
constexpr MenuRow kDeformationRows[] = {
    {D, "", "Blurred Mozaic", "mnuBlurredMozaic", -1, "mnuBlurredMozaic", Kind::Options},
    {D, "", "Caricature", "dnuCaricature", -1, "dnuCaricature", Kind::Outside, Op::None, 41},
    {D, "", "Cylindrical", "mnuCylindrical", -1, "mnuCylindrical", Kind::Outside, Op::None, 64},
    // The echo window records its own "?" on Apply; the item records nothing.
    {D, "", "Echo Picture", "mnuEcho", -1, "", Kind::Tool, Op::Echo},
    {D, "", "Enroll", "dnuRoll", -1, "dnuRoll", Kind::Outside, Op::None, 43},
    {D, "", "Fish Eye", "dnuFishEyeEx", -1, "dnuFishEyeEx", Kind::Outside, Op::None, 62},
    {D, "", "Flag", "mnuflag", -1, "mnuflag", Kind::Options},
    {D, "", "Four Corners", "dnu4Corners", -1, "dnu4Corners", Kind::Outside, Op::None, 40},
    {D, "", "Mozaic", "mnuMozaic", -1, "mnuMozaic", Kind::Options},
    {D, "", "Polar Coordinates", "dnuPolar", -1, "dnuPolar", Kind::Outside, Op::None, 58},
    {D, "", "Ray", "mnuray", -1, "mnuray", Kind::Tool, Op::Ray},
    {D, "", "Swirle", "mnuSwirle", -1, "mnuSwirle", Kind::Outside, Op::None, 28},
    {D, "", "Tile Picture", "mnuTile", -1, "mnuTile", Kind::Options},
    {D, "", "Twirl", "dnutwirl", -1, "dnuTwirl", Kind::Outside, Op::None, 27},
    {D, W, "Absolute Wave X", "mnuAbsWaveX", -1, "mnuAbsWaveX", Kind::Options},
    {D, W, "Absolute Wave Y", "mnuAbsWaveY", -1, "mnuAbsWaveY", Kind::Options},
    {D, W, "Block Waves", "dnuBlockWaves", -1, "dnuBlockWaves", Kind::Outside, Op::None, 66},
    {D, W, "Circular Waves", "dnuCircularWaves", -1, "dnuCircularWaves", Kind::Outside, Op::None, 56},
    {D, W, "Circular Waves Enhanced", "dnuCircularWavesEx", -1, "dnuCircularWavesEx", Kind::Outside, Op::None, 57},
    {D, W, "Wave X", "mnuWaveX", -1, "mnuWaveX", Kind::Options},
    {D, W, "Wave Y", "mnuWaveY", -1, "mnuWaveY", Kind::Options},
    {D, W, "Waves", "dnuWave", -1, "dnuWave", Kind::Outside, Op::None, 31},
};

// The mnuMix array has no item 7.
constexpr MenuRow kBlendingRows[] = {
    {B, "", "Blend with solid color", "mnuMix", 0, "mnuMix", Kind::Options},
    {B, "", "Blend with gradient 1", "mnuMix", 1, "mnuMix", Kind::Options},
    {B, "", "Blend with gradient 2", "mnuMix", 2, "mnuMix", Kind::Options},
    {B, "", "Blend with box gradient 1", "mnuMix", 3, "mnuMix", Kind::Options},
    {B, "", "Blend with box gradient 2", "mnuMix", 4, "mnuMix", Kind::Options},
    {B, "", "Blend with circular gradient 1", "mnuMix", 5, "mnuMix", Kind::Options},
    {B, "", "Blend with circular gradient 2", "mnuMix", 6, "mnuMix", Kind::Options},
    {B, "", "Blend with picture", "mnuMix", 8, "mnuMix", Kind::Tool, Op::MixPicture},
    {B, "", "Blend with pattern", "mnuMix", 9, "mnuMix", Kind::Tool, Op::MixPicture},
    {B, "", "Glass Mode", "dnuGlassBlendMode", -1, "dnuGlassBlendMode", Kind::Outside, Op::None, 70},
    {B, "", "Modes", "dnuBlendModes", -1, "dnuBlendModes", Kind::Outside, Op::None, 68},
};

} // namespace

// The place of these rows in the whole list is set by menuRows, which puts Blending before
// Deformation, and not by the order in this file.
std::span<const MenuRow> deformationRows()
{
    return kDeformationRows;
}

std::span<const MenuRow> blendingRows()
{
    // The index is written in each row and not taken from its position, so the gap at 7 does no
    // harm: "Blend with picture" directly follows index 6 and still has 8. findMenuRow gives
    // nullptr for mnuMix with 7, and a Redo Last record with that number returns false. Items 8
    // and 9 open the same tool and differ only in caption and index.
    return kBlendingRows;
}

} // namespace kaleidra
