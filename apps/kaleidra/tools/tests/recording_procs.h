// A stand-in for the Action Options procedures in tests: records each call
// (procedure, arguments in order with a region as its four numbers, and the
// box passed), runs `during` inside the call (to act while an effect "runs")
// and reports failure when `fail` is set.
#pragma once

#include <functional>
#include <vector>

#include "apps/kaleidra/tools/action_rows.h"

namespace kaleidra::testing {

struct RecordedCall {
    ActionProc proc = ActionProc::AdjustColor;
    std::vector<double> args;
    const picture::PictureBox* box = nullptr;
};

class RecordingProcedures : public ActionProcedures {
public:
    std::vector<RecordedCall> calls;
    bool fail = false;
    std::function<void()> during;

    bool AdjustColor(Region r, float red, float green, float blue) override
    {
        return record(ActionProc::AdjustColor, nullptr, r, red, green, blue);
    }
    bool DiffusePicture(Region r, int amount) override
    {
        return record(ActionProc::DiffusePicture, nullptr, r, amount);
    }
    bool ErodePicture(Region r, int amount) override { return record(ActionProc::ErodePicture, nullptr, r, amount); }
    bool BlowPicture(Region r, int amount) override { return record(ActionProc::BlowPicture, nullptr, r, amount); }
    bool FogPicture(Region r, int amount) override { return record(ActionProc::FogPicture, nullptr, r, amount); }
    bool Blinds1(Region r, int width, int reverse) override
    {
        return record(ActionProc::Blinds1, nullptr, r, width, reverse);
    }
    bool Blinds2(Region r, int width, int reverse) override
    {
        return record(ActionProc::Blinds2, nullptr, r, width, reverse);
    }
    bool Blinds3(Region r, int width) override { return record(ActionProc::Blinds3, nullptr, r, width); }
    bool Blinds4(Region r, int width) override { return record(ActionProc::Blinds4, nullptr, r, width); }
    bool HorzLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::HorzLines, nullptr, r, distance, alpha, colour);
    }
    bool VertLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::VertLines, nullptr, r, distance, alpha, colour);
    }
    bool AddSquares(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddSquares, nullptr, r, distance, alpha, colour);
    }
    bool AddBoxes(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddBoxes, nullptr, r, distance, alpha, colour);
    }
    bool AddCircles(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddCircles, nullptr, r, distance, alpha, colour);
    }
    bool AddDiaRLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddDiaRLines, nullptr, r, distance, alpha, colour);
    }
    bool AddDiaLLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddDiaLLines, nullptr, r, distance, alpha, colour);
    }
    bool AddCrossLines(Region r, int distance, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::AddCrossLines, nullptr, r, distance, alpha, colour);
    }
    bool SinusLinX(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode) override
    {
        return record(ActionProc::SinusLinX, nullptr, r, alpha, wave, amplitude, colour, distance, mode);
    }
    bool SinusLinY(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode) override
    {
        return record(ActionProc::SinusLinY, nullptr, r, alpha, wave, amplitude, colour, distance, mode);
    }
    bool SBorder(int width, float alpha, std::int32_t colour, int reduced) override
    {
        return record(ActionProc::SBorder, nullptr, width, alpha, colour, reduced);
    }
    bool GBorder1(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) override
    {
        return record(ActionProc::GBorder1, nullptr, width, alpha, first, second, reduced);
    }
    bool GBorder2(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) override
    {
        return record(ActionProc::GBorder2, nullptr, width, alpha, first, second, reduced);
    }
    bool CBorder(int width, float alpha, std::int32_t colour) override
    {
        return record(ActionProc::CBorder, nullptr, width, alpha, colour);
    }
    bool GCBorder1(int width, float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::GCBorder1, nullptr, width, alpha, first, second);
    }
    bool GCBorder2(int width, float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::GCBorder2, nullptr, width, alpha, first, second);
    }
    bool BlendSolidColor(float alpha, std::int32_t colour) override
    {
        return record(ActionProc::BlendSolidColor, nullptr, alpha, colour);
    }
    bool MixGradient1(float alpha, std::int32_t first, std::int32_t second, int vertical) override
    {
        return record(ActionProc::MixGradient1, nullptr, alpha, first, second, vertical);
    }
    bool MixGradient2(float alpha, std::int32_t first, std::int32_t second, int vertical) override
    {
        return record(ActionProc::MixGradient2, nullptr, alpha, first, second, vertical);
    }
    bool MixBoxGradient1(float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::MixBoxGradient1, nullptr, alpha, first, second);
    }
    bool MixBoxGradient2(float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::MixBoxGradient2, nullptr, alpha, first, second);
    }
    bool GCircle1(float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::GCircle1, nullptr, alpha, first, second);
    }
    bool GCircle2(float alpha, std::int32_t first, std::int32_t second) override
    {
        return record(ActionProc::GCircle2, nullptr, alpha, first, second);
    }
    bool MozaicPicture(Region r, int width) override { return record(ActionProc::MozaicPicture, nullptr, r, width); }
    bool Mozaic2(Region r, int width) override { return record(ActionProc::Mozaic2, nullptr, r, width); }
    bool EffectX(int amplitude, float wave, int mode) override
    {
        return record(ActionProc::EffectX, nullptr, amplitude, wave, mode);
    }
    bool EffectY(int amplitude, float wave, int mode) override
    {
        return record(ActionProc::EffectY, nullptr, amplitude, wave, mode);
    }
    bool TilePicture(int across, int down) override { return record(ActionProc::TilePicture, nullptr, across, down); }
    bool Image3DFade(picture::PictureBox& box, std::int32_t width, std::int32_t colour, float alpha) override
    {
        return record(ActionProc::Image3DFade, &box, width, colour, alpha);
    }
    bool EmbossPicture(Region r, std::int32_t v) override { return record(ActionProc::EmbossPicture, nullptr, r, v); }
    bool GrayScalePicture(Region r, std::int32_t v) override
    {
        return record(ActionProc::GrayScalePicture, nullptr, r, v);
    }
    bool PhotoNegative(Region r, std::int32_t v) override { return record(ActionProc::PhotoNegative, nullptr, r, v); }
    bool BurnPicture(Region r, std::int32_t v) override { return record(ActionProc::BurnPicture, nullptr, r, v); }
    bool EngravePicture(Region r, std::int32_t v) override
    {
        return record(ActionProc::EngravePicture, nullptr, r, v);
    }
    bool FreezePicture(Region r, std::int32_t v) override { return record(ActionProc::FreezePicture, nullptr, r, v); }
    bool NeonPicture(Region r, std::int32_t v) override { return record(ActionProc::NeonPicture, nullptr, r, v); }
    bool SolarizePicture(Region r, std::int32_t v) override
    {
        return record(ActionProc::SolarizePicture, nullptr, r, v);
    }
    bool AquarelPicture(Region r, std::int32_t v) override
    {
        return record(ActionProc::AquarelPicture, nullptr, r, v);
    }
    bool BrownPicture(Region r, std::int32_t v) override { return record(ActionProc::BrownPicture, nullptr, r, v); }
    bool DarkMoon(Region r, std::int32_t v) override { return record(ActionProc::DarkMoon, nullptr, r, v); }
    bool FlamePicture(Region r, std::int32_t v) override { return record(ActionProc::FlamePicture, nullptr, r, v); }
    bool LiquidPicture(Region r, std::int32_t v) override { return record(ActionProc::LiquidPicture, nullptr, r, v); }
    bool WetPaper(Region r, std::int32_t v) override { return record(ActionProc::WetPaper, nullptr, r, v); }
    bool YellowPicture(Region r, std::int32_t v) override { return record(ActionProc::YellowPicture, nullptr, r, v); }
    bool ContrastTone(Region r, std::int32_t v) override { return record(ActionProc::ContrastTone, nullptr, r, v); }
    bool CircularEdge(Region r, std::int32_t v) override { return record(ActionProc::CircularEdge, nullptr, r, v); }
    bool RectangularEdge(Region r, std::int32_t v) override
    {
        return record(ActionProc::RectangularEdge, nullptr, r, v);
    }
    bool ContourPicture(Region r, std::int32_t v, std::int32_t colour) override
    {
        return record(ActionProc::ContourPicture, nullptr, r, v, colour);
    }
    bool EmbossEdge(Region r, std::int32_t colour) override
    {
        return record(ActionProc::EmbossEdge, nullptr, r, colour);
    }
    bool EmbossEdgeMore(Region r, std::int32_t colour) override
    {
        return record(ActionProc::EmbossEdgeMore, nullptr, r, colour);
    }
    bool EngraveEdge(Region r, std::int32_t colour) override
    {
        return record(ActionProc::EngraveEdge, nullptr, r, colour);
    }
    bool EngraveEdgeMore(Region r, std::int32_t colour) override
    {
        return record(ActionProc::EngraveEdgeMore, nullptr, r, colour);
    }
    bool FlashPicture(Region r, std::int32_t v) override { return record(ActionProc::FlashPicture, nullptr, r, v); }
    bool FlagPicture(Region r, std::int32_t v) override { return record(ActionProc::FlagPicture, nullptr, r, v); }
    bool HorzSlice(Region r, std::int32_t v) override { return record(ActionProc::HorzSlice, nullptr, r, v); }
    bool VertSlice(Region r, std::int32_t v) override { return record(ActionProc::VertSlice, nullptr, r, v); }
    bool RetroPaper(Region r, std::int32_t v) override { return record(ActionProc::RetroPaper, nullptr, r, v); }
    bool SketchPaper(Region r, std::int32_t v, std::int32_t colour) override
    {
        return record(ActionProc::SketchPaper, nullptr, r, v, colour);
    }
    bool BlurPicture(Region r, std::int32_t v) override { return record(ActionProc::BlurPicture, nullptr, r, v); }
    bool AquaPhoto(picture::PictureBox& box, std::int32_t amount) override
    {
        return record(ActionProc::AquaPhoto, &box, amount);
    }
    bool AquaLines(picture::PictureBox& box, std::int32_t amount) override
    {
        return record(ActionProc::AquaLines, &box, amount);
    }
    bool BlockMosaic(std::int32_t size) override { return record(ActionProc::BlockMosaic, nullptr, size); }
    bool H2OPicture(std::int32_t amplitude) override { return record(ActionProc::H2OPicture, nullptr, amplitude); }
    bool LightenPicture(picture::PictureBox& box, std::int32_t amount) override
    {
        return record(ActionProc::LightenPicture, &box, amount);
    }
    bool StratifyPicture(picture::PictureBox& box, std::int32_t amount) override
    {
        return record(ActionProc::StratifyPicture, &box, amount);
    }

private:
    static void put(std::vector<double>& to, Region r)
    {
        to.insert(to.end(), {double(r.x1), double(r.y1), double(r.x2), double(r.y2)});
    }
    static void put(std::vector<double>& to, double value) { to.push_back(value); }

    template <class... A>
    bool record(ActionProc proc, const picture::PictureBox* box, A... args)
    {
        RecordedCall call{proc, {}, box};
        (put(call.args, args), ...);
        calls.push_back(std::move(call));
        if (during)
            during();
        return !fail;
    }
};

} // namespace kaleidra::testing
