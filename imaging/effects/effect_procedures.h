// The blends, gradients, deformations, edges, tones and papers, on the same
// frame as effects.h. Colours are 0x00BBGGRR; strengths are in tenths (1 to
// 10; 10 replaces). Arguments are values: where an effect works on a changed
// copy of a setting (a black colour drawn as 0x010101, strength / 10,
// frequency / 10, level x 10 or / 4), the change stays inside the call.
//
// Regions: "inclusive" takes the work region (EffectFrame::region()) as the
// callers pass it; "exclusive" takes 0, 0, W, H. Targets: Pic1 (the picture,
// ended by EndEffect) or TempMem (the options window's work copy, ended by
// EndProgress; the window then shows TempMem).
//
// A step that would divide by zero or overflow is skipped and a colour with a
// negative component is not written, as in effects.h. The effects that trap
// nothing return false when such a step ends them (the bar is reset, what was
// drawn before stays) and true otherwise. An empty picture changes nothing.
#pragma once

#include <cstdint>

#include <QImage>

#include "imaging/effects/effect_frame.h"

namespace effects {

// Colour blends and gradients, mixed onto Pic1 through the TempMem mask
// (black there is transparent). direction 0 runs down the rows, else across
// the columns.
void BlendSolidColor(EffectFrame& f, double strength, std::uint32_t colour);
void MixGradient1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second, int direction);
void MixGradient2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second, int direction);
void MixBoxGradient1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second);
void MixBoxGradient2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second);
void GCircle1(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second);
void GCircle2(EffectFrame& f, double strength, std::uint32_t first, std::uint32_t second);

// A chosen picture mixed onto Pic1: stretched over it (fit) or centred at its
// own size; or tiled from the top left corner as a pattern. A null chosen
// picture mixes nothing; an empty pattern returns false with nothing changed.
void BlendWithPicture(EffectFrame& f, double strength, const QImage& chosen, bool fit);
bool BlendWithPattern(EffectFrame& f, double strength, const QImage& pattern);

// Deformations. Echo paints `count` shrinking copies of Pic1 over it
// (shrink in percent, dx/dy the centre's offset; phasingOff walks the copies
// out from the centre). The mosaics sample each tile's centre, taken as the
// nearest pixel inside the picture; a size below 1 changes nothing.
// MozaicPicture: inclusive region, TempMem (the caller then shows it).
// Mozaic2: inclusive region, Pic1, tile frames noised from platform::rng().
// EffectX/EffectY shift rows/columns by cos(i * frequency/10 degrees) *
// amplitude; mode 0 signed, 1 absolute, other modes keep the last shift.
void EchoPicture(EffectFrame& f, int count, int shrink, int dx, int dy, bool phasingOff);
void MozaicPicture(EffectFrame& f, int x1, int y1, int x2, int y2, int size);
void Mozaic2(EffectFrame& f, int x1, int y1, int x2, int y2, int size);
void EffectX(EffectFrame& f, int amplitude, float frequency, int mode);
void EffectY(EffectFrame& f, int amplitude, float frequency, int mode);

// The twelve graded kill edges: one edge darkened toward black over a
// quarter (1), half (2) or the whole (3) of the picture. Exclusive region,
// Pic1; the arrays must hold the picture (BeginEffect just before).
enum class KillEdge {
    XGrad1, XGrad2, XGrad3, XGradRev1, XGradRev2, XGradRev3,
    YGrad1, YGrad2, YGrad3, YGradRev1, YGradRev2, YGradRev3,
};
void KillColEdge(EffectFrame& f, KillEdge edge, int x1, int y1, int x2, int y2);
inline void KillColXGrad1(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGrad1, x1, y1, x2, y2); }
inline void KillColXGrad2(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGrad2, x1, y1, x2, y2); }
inline void KillColXGrad3(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGrad3, x1, y1, x2, y2); }
inline void KillColXGradRev1(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGradRev1, x1, y1, x2, y2); }
inline void KillColXGradRev2(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGradRev2, x1, y1, x2, y2); }
inline void KillColXGradRev3(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::XGradRev3, x1, y1, x2, y2); }
inline void KillColYGrad1(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGrad1, x1, y1, x2, y2); }
inline void KillColYGrad2(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGrad2, x1, y1, x2, y2); }
inline void KillColYGrad3(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGrad3, x1, y1, x2, y2); }
inline void KillColYGradRev1(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGradRev1, x1, y1, x2, y2); }
inline void KillColYGradRev2(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGradRev2, x1, y1, x2, y2); }
inline void KillColYGradRev3(EffectFrame& f, int x1, int y1, int x2, int y2) { KillColEdge(f, KillEdge::YGradRev3, x1, y1, x2, y2); }

// Tile and 3-D fade. TilePicture paints columns x rows scaled copies of Pic1
// over it. Image3DFade blends `colour` into the rings of `box` (the options
// window passes TempMem): ring k takes 1 - k/depth of it; extra is unused.
void TilePicture(EffectFrame& f, int columns, int rows);
void Image3DFade(EffectFrame& f, picture::PictureBox& box, std::int32_t depth, std::uint32_t colour, float extra);

// Tones: inclusive region, arrays to TempMem.
void GammaCorrect(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void GrayScalePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void PhotoNegative(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
bool BurnPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void EngravePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
// Restores Pic1 from Tempmem2 and refills the arrays from it first.
void SolarizePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void AquarelPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void WetPaper(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
bool ContrastTone(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
bool SaturatePicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);

// Lattice edges: shapes of `size` in the mean colour round each lattice
// point, on TempMem. Inclusive region; a size below 3 changes nothing.
void CircularEdge(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t size);
void RectangularEdge(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t size);

// Neighbourhood edges on a base colour: inclusive region, TempMem. weight is
// the contour weight in tenths.
bool ContourPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t weight, std::uint32_t colour);
bool EmbossEdge(EffectFrame& f, int x1, int y1, int x2, int y2, std::uint32_t colour);
bool EmbossEdgeMore(EffectFrame& f, int x1, int y1, int x2, int y2, std::uint32_t colour);
bool EngraveEdge(EffectFrame& f, int x1, int y1, int x2, int y2, std::uint32_t colour);
bool EngraveEdgeMore(EffectFrame& f, int x1, int y1, int x2, int y2, std::uint32_t colour);

// Flash, flag and slices: columns 0..x2-1 and rows 0..y2-1 (the callers pass
// the region's last column and row), TempMem. FlashLevel is
// round((red + green + blue) / scale); false when that cannot be formed.
bool FlashLevel(std::int32_t red, std::int32_t green, std::int32_t blue, float scale, std::int32_t& level);
bool FlashPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void FlagPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void HorzSlice(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
void VertSlice(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);

// Papers, blur and emboss, to TempMem. RetroPaper takes round(level / 4), 1
// when that is 0. SketchPaper inks Picture4 (cleared to its background)
// where the brightness steps by more than the threshold to the pixel below
// or to the right, over the whole picture, and gives TempMem that picture.
// BlurPicture restores Pic1 from Tempmem2, refills the arrays and blurs them
// in place `passes` times.
void RetroPaper(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t level);
bool SketchPaper(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t threshold, std::uint32_t ink);
void BlurPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t passes);
void EmbossPicture(EffectFrame& f, int x1, int y1, int x2, int y2, std::int32_t depth);

} // namespace effects
