/*
 * Carries a preview row's call, made through ActionProcedures, to the code that changes the
 * pixels. RunPreviewRow picks the method and forms the arguments; the adapter here unpacks the
 * region, turns colours and some flags into the types it hands to the effects, and returns the
 * outcome as a bool. Library effects work on the frame taken from the host at construction, while
 * the window's own procedures are given the host itself. The adapter sits in an unnamed namespace,
 * so other code gets one through makeLibraryProcedures and knows it by its base class.
 */
#include <cstdint>
#include <memory>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/action_procs.h"
#include "apps/kaleidra/tools/action_rows.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"

namespace kaleidra {

namespace {

// Forwards each row's call to the effect library or to the window's own
// pixel procedures. The library's effects that can fail say so; the others
// always finish.
class LibraryProcedures final : public ActionProcedures {
public:
    // Binds the host and its frame by reference, so both must outlive this object. Frame() is
    // asked once, here; later library calls act on that same frame object and see whatever it
    // holds by then.
    explicit LibraryProcedures(MainHost& host) : host_(host), f_(host.Frame()) {}

    bool AdjustColor(Region r, float red, float green, float blue) override
    {
        // The region travels as four plain ints in the order x1, y1, x2, y2. A swapped pair would
        // still compile, so every region call below has to keep this order.
        effects::AdjustColor(f_, r.x1, r.y1, r.x2, r.y2, red, green, blue);
        // Reaching this line counts as success. Returning false instead would make the window
        // report a failure and put the kept picture back.
        return true;
    }
    bool DiffusePicture(Region r, int amount) override
    {
        effects::DiffusePicture(f_, r.x1, r.y1, r.x2, r.y2, amount);
        return true;
    }
    bool ErodePicture(Region r, int amount) override
    {
        effects::ErodePicture(f_, r.x1, r.y1, r.x2, r.y2, amount);
        return true;
    }
    bool BlowPicture(Region r, int amount) override
    {
        effects::BlowPicture(f_, r.x1, r.y1, r.x2, r.y2, amount);
        return true;
    }
    bool FogPicture(Region r, int amount) override
    {
        effects::FogPicture(f_, r.x1, r.y1, r.x2, r.y2, amount);
        return true;
    }
    bool Blinds1(Region r, int width, int reverse) override
    {
        // reverse arrives as -1 or 0, so it is compared with 0: -1 gives true. A test such as
        // reverse > 0 or reverse == 1 would miss the set state.
        effects::Blinds1(f_, r.x1, r.y1, r.x2, r.y2, width, reverse != 0);
        return true;
    }
    bool Blinds2(Region r, int width, int reverse) override
    {
        effects::Blinds2(f_, r.x1, r.y1, r.x2, r.y2, width, reverse != 0);
        return true;
    }
    bool Blinds3(Region r, int width) override
    {
        effects::Blinds3(f_, r.x1, r.y1, r.x2, r.y2, width);
        return true;
    }
    bool Blinds4(Region r, int width) override
    {
        effects::Blinds4(f_, r.x1, r.y1, r.x2, r.y2, width);
        return true;
    }
    bool HorzLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        // The cast keeps all 32 bits of the colour. A plain 0x00BBGGRR value is unchanged, and a
        // negative one wraps modulo 2^32, so -2147483643 becomes 0x80000005.
        effects::HorzLines(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool VertLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::VertLines(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddSquares(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddSquares(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddBoxes(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddBoxes(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddCircles(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddCircles(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddDiaRLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddDiaRLines(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddDiaLLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddDiaLLines(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool AddCrossLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        effects::AddCrossLines(f_, r.x1, r.y1, r.x2, r.y2, distance, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool SinusLinX(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode) override
    {
        // wave, amplitude, distance and mode are all ints, so the compiler won't notice two of
        // them trading places. wave comes before amplitude here, the reverse of EffectX and
        // EffectY.
        effects::SinusLinX(f_, r.x1, r.y1, r.x2, r.y2, alpha, wave, amplitude, static_cast<std::uint32_t>(colour), distance, mode);
        return true;
    }
    bool SinusLinY(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode) override
    {
        effects::SinusLinY(f_, r.x1, r.y1, r.x2, r.y2, alpha, wave, amplitude, static_cast<std::uint32_t>(colour), distance, mode);
        return true;
    }
    bool SBorder(int width, float alpha, std::int32_t colour, int reduced) override
    {
        // Borders take no region from the row, just the frame and a width. reduced follows the
        // same -1 or 0 convention as reverse in Blinds1, so it too is compared with 0.
        effects::SBorder(f_, width, alpha, static_cast<std::uint32_t>(colour), reduced != 0);
        return true;
    }
    bool GBorder1(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) override
    {
        // first and second have the same type and differ only by position; exchanging them would
        // compile and hand the effect its two colours the wrong way round.
        effects::GBorder1(f_, width, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), reduced != 0);
        return true;
    }
    bool GBorder2(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) override
    {
        effects::GBorder2(f_, width, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), reduced != 0);
        return true;
    }
    bool CBorder(int width, float alpha, std::int32_t colour) override
    {
        effects::CBorder(f_, width, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool GCBorder1(int width, float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::GCBorder1(f_, width, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool GCBorder2(int width, float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::GCBorder2(f_, width, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool BlendSolidColor(float alpha, std::int32_t colour) override
    {
        effects::BlendSolidColor(f_, alpha, static_cast<std::uint32_t>(colour));
        return true;
    }
    bool MixGradient1(float alpha, std::int32_t first, std::int32_t second, int vertical) override
    {
        // vertical is handed on as the number it arrived as, not folded to a bool the way reverse
        // and reduced are, so the row's conversion decides which value is sent.
        effects::MixGradient1(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), vertical);
        return true;
    }
    bool MixGradient2(float alpha, std::int32_t first, std::int32_t second, int vertical) override
    {
        effects::MixGradient2(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second), vertical);
        return true;
    }
    bool MixBoxGradient1(float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::MixBoxGradient1(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool MixBoxGradient2(float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::MixBoxGradient2(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool GCircle1(float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::GCircle1(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool GCircle2(float alpha, std::int32_t first, std::int32_t second) override
    {
        effects::GCircle2(f_, alpha, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second));
        return true;
    }
    bool MozaicPicture(Region r, int width) override
    {
        effects::MozaicPicture(f_, r.x1, r.y1, r.x2, r.y2, width);
        return true;
    }
    bool Mozaic2(Region r, int width) override
    {
        effects::Mozaic2(f_, r.x1, r.y1, r.x2, r.y2, width);
        return true;
    }
    bool EffectX(int amplitude, float wave, int mode) override
    {
        // amplitude is an int and wave a float. If the two were exchanged, the implicit
        // conversions would still let the call compile, and a wave of 2.5 would lose its fraction.
        effects::EffectX(f_, amplitude, wave, mode);
        return true;
    }
    bool EffectY(int amplitude, float wave, int mode) override
    {
        effects::EffectY(f_, amplitude, wave, mode);
        return true;
    }
    bool TilePicture(int across, int down) override
    {
        effects::TilePicture(f_, across, down);
        return true;
    }
    bool Image3DFade(picture::PictureBox& box, std::int32_t width, std::int32_t colour, float alpha) override
    {
        // Needs both targets: the frame bound at construction and the picture box the row
        // supplies. The box is passed by reference, so the effect is given the caller's own box
        // and not a copy.
        effects::Image3DFade(f_, box, width, static_cast<std::uint32_t>(colour), alpha);
        return true;
    }
    bool EmbossPicture(Region r, std::int32_t v) override
    {
        // v comes ready from the row's table entry and is neither scaled nor clamped here: 40
        // reaches the effect as 40. This holds for the other slider effects below too, so a
        // different scale belongs in the row tables.
        effects::EmbossPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool GrayScalePicture(Region r, std::int32_t v) override
    {
        effects::GrayScalePicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool PhotoNegative(Region r, std::int32_t v) override
    {
        effects::PhotoNegative(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    // This effect reports its own success, so its result is returned directly. Following the call
    // with a fixed true, as the neighbouring methods do, would hide a failure and the window would
    // not restore the kept picture.
    bool BurnPicture(Region r, std::int32_t v) override { return effects::BurnPicture(f_, r.x1, r.y1, r.x2, r.y2, v); }
    bool EngravePicture(Region r, std::int32_t v) override
    {
        effects::EngravePicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool FreezePicture(Region r, std::int32_t v) override
    {
        effects::FreezePicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool NeonPicture(Region r, std::int32_t v) override
    {
        effects::NeonPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool SolarizePicture(Region r, std::int32_t v) override
    {
        effects::SolarizePicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool AquarelPicture(Region r, std::int32_t v) override
    {
        effects::AquarelPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool BrownPicture(Region r, std::int32_t v) override
    {
        effects::BrownPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool DarkMoon(Region r, std::int32_t v) override
    {
        effects::DarkMoon(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool FlamePicture(Region r, std::int32_t v) override
    {
        effects::FlamePicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool LiquidPicture(Region r, std::int32_t v) override
    {
        effects::LiquidPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool WetPaper(Region r, std::int32_t v) override
    {
        effects::WetPaper(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool YellowPicture(Region r, std::int32_t v) override
    {
        effects::YellowPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    // Another effect that can fail; its false has to reach RunPreviewRow, which passes it on as ok
    // being false.
    bool ContrastTone(Region r, std::int32_t v) override { return effects::ContrastTone(f_, r.x1, r.y1, r.x2, r.y2, v); }
    bool CircularEdge(Region r, std::int32_t v) override
    {
        effects::CircularEdge(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool RectangularEdge(Region r, std::int32_t v) override
    {
        effects::RectangularEdge(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    // Takes a setting and a colour, both std::int32_t on the way in. Only the colour is cast to
    // unsigned; v stays signed, and the order v then colour tells them apart.
    bool ContourPicture(Region r, std::int32_t v, std::int32_t colour) override { return effects::ContourPicture(f_, r.x1, r.y1, r.x2, r.y2, v, static_cast<std::uint32_t>(colour)); }
    // The four edge effects from here to EngraveEdgeMore have no slider setting: their one extra
    // argument is the colour, and each returns the library's own result.
    bool EmbossEdge(Region r, std::int32_t colour) override { return effects::EmbossEdge(f_, r.x1, r.y1, r.x2, r.y2, static_cast<std::uint32_t>(colour)); }
    bool EmbossEdgeMore(Region r, std::int32_t colour) override { return effects::EmbossEdgeMore(f_, r.x1, r.y1, r.x2, r.y2, static_cast<std::uint32_t>(colour)); }
    bool EngraveEdge(Region r, std::int32_t colour) override { return effects::EngraveEdge(f_, r.x1, r.y1, r.x2, r.y2, static_cast<std::uint32_t>(colour)); }
    bool EngraveEdgeMore(Region r, std::int32_t colour) override { return effects::EngraveEdgeMore(f_, r.x1, r.y1, r.x2, r.y2, static_cast<std::uint32_t>(colour)); }
    bool FlashPicture(Region r, std::int32_t v) override { return effects::FlashPicture(f_, r.x1, r.y1, r.x2, r.y2, v); }
    bool FlagPicture(Region r, std::int32_t v) override
    {
        effects::FlagPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool HorzSlice(Region r, std::int32_t v) override
    {
        effects::HorzSlice(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool VertSlice(Region r, std::int32_t v) override
    {
        effects::VertSlice(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool RetroPaper(Region r, std::int32_t v) override
    {
        effects::RetroPaper(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    // Combines both patterns: v stays signed, the colour is cast, and the library's result is
    // returned because the effect can fail.
    bool SketchPaper(Region r, std::int32_t v, std::int32_t colour) override { return effects::SketchPaper(f_, r.x1, r.y1, r.x2, r.y2, v, static_cast<std::uint32_t>(colour)); }
    bool BlurPicture(Region r, std::int32_t v) override
    {
        effects::BlurPicture(f_, r.x1, r.y1, r.x2, r.y2, v);
        return true;
    }
    bool AquaPhoto(picture::PictureBox& box, std::int32_t amount) override
    {
        // The kaleidra:: prefix is needed. Inside this method a bare AquaPhoto finds the member of
        // the same name, which hides the namespace function and doesn't accept three arguments.
        kaleidra::AquaPhoto(host_, box, amount);
        return true;
    }
    bool AquaLines(picture::PictureBox& box, std::int32_t amount) override
    {
        kaleidra::AquaLines(host_, box, amount);
        return true;
    }
    bool LightenPicture(picture::PictureBox& box, std::int32_t amount) override
    {
        // Gets the host and the caller's box instead of the bound frame, as the window's own
        // procedures do; f_ plays no part in the call.
        kaleidra::LightenPicture(host_, box, amount);
        return true;
    }
    bool StratifyPicture(picture::PictureBox& box, std::int32_t amount) override
    {
        kaleidra::StratifyPicture(host_, box, amount);
        return true;
    }
    bool BlockMosaic(std::int32_t size) override
    {
        // The row passes no box for this one, so TempMem is fetched from the host at the time of
        // the call, not remembered from construction.
        kaleidra::BlockMosaic(host_, host_.TempMem(), size);
        return true;
    }
    bool H2OPicture(std::int32_t amplitude) override
    {
        // Works on TempMem like BlockMosaic, so the result reaches Pic1 only once the caller acts
        // on the row's copy-back flag.
        kaleidra::H2OPicture(host_, host_.TempMem(), amplitude);
        return true;
    }

private:
    // Used by the window's own pixel procedures, which take the whole host. Neither reference is
    // owned, so destroying the adapter leaves the host and its frame alone.
    MainHost& host_;
    effects::EffectFrame& f_;
};

} // namespace

// The caller owns the returned adapter and must drop it before the host goes away. Deleting it
// through the base pointer works because ActionProcedures has a virtual destructor.
std::unique_ptr<ActionProcedures> makeLibraryProcedures(MainHost& host)
{
    return std::make_unique<LibraryProcedures>(host);
}

} // namespace kaleidra
