// A CommandEngines that records each hand-off as one line of text, so a
// test can compare what a menu command passed with the values it expects.
// With a host it also notes what the command prepared there: the TriggerPicx
// caption when it is not the button's own ("picx=9"), a Dummy
// that holds a picture (" dummy"; the test clears Dummy first) and the
// outside effects' colour option (" colour"). A light item's fade shows as
// its operation number (" fade=33").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <QString>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/host/main_host.h"

namespace kaleidra::testing {

inline const char* opName(Op op)
{
    // The switch has no default, so an operation added to Op without an entry in this list comes
    // out as "?" in the recorded line.
    switch (op) {
// One token gives both the case label and its text, so a recorded name cannot differ from the
// enumerator's spelling: KALEIDRA_OP(FlipX) returns "FlipX".
#define KALEIDRA_OP(name) \
    case Op::name: return #name;
        KALEIDRA_OP(None) KALEIDRA_OP(ColorEffect) KALEIDRA_OP(PhotoNegativeComp) KALEIDRA_OP(KillComponent)
        KALEIDRA_OP(SwapComponent) KALEIDRA_OP(CharcoalPicture) KALEIDRA_OP(HoldRed) KALEIDRA_OP(HoldGreen)
        KALEIDRA_OP(HoldBlue) KALEIDRA_OP(PurpleRain) KALEIDRA_OP(SpookyPicture) KALEIDRA_OP(TotalEclipse)
        KALEIDRA_OP(UnrealPicture) KALEIDRA_OP(RedFilter) KALEIDRA_OP(GreenFilter) KALEIDRA_OP(BlueFilter)
        KALEIDRA_OP(YellowFilter) KALEIDRA_OP(CyanFilter) KALEIDRA_OP(MagentaFilter) KALEIDRA_OP(AnyColour)
        KALEIDRA_OP(FindReplace) KALEIDRA_OP(HeatFilter) KALEIDRA_OP(XNoiseFilter) KALEIDRA_OP(RankFilter)
        KALEIDRA_OP(EnhanceFilter) KALEIDRA_OP(DetectEdges) KALEIDRA_OP(IncreaseEdges) KALEIDRA_OP(PartlyEdge)
        KALEIDRA_OP(BlackWhite) KALEIDRA_OP(ColourEffects) KALEIDRA_OP(Bevel) KALEIDRA_OP(Echo) KALEIDRA_OP(Ray)
        KALEIDRA_OP(MixPicture) KALEIDRA_OP(AddText) KALEIDRA_OP(QuickFix) KALEIDRA_OP(FlipX) KALEIDRA_OP(FlipY)
        KALEIDRA_OP(MirrorX) KALEIDRA_OP(MirrorXRev) KALEIDRA_OP(MirrorY) KALEIDRA_OP(MirrorYRev)
        KALEIDRA_OP(Rotate) KALEIDRA_OP(Resize) KALEIDRA_OP(Skew) KALEIDRA_OP(ColourDepth)
#undef KALEIDRA_OP
    }
    // Without this return, a value that matches no case would run off the end of a function that
    // must return a pointer, which is undefined.
    return "?";
}

inline const char* edgeName(effects::KillEdge edge)
{
    // Picked by position: the names must stand in the order of KillEdge's enumerators, and the
    // edge must be one of these twelve. Reordering the enum means reordering this table.
    static constexpr const char* names[] = {"XGrad1",    "XGrad2",    "XGrad3",    "XGradRev1", "XGradRev2", "XGradRev3",
                                            "YGrad1",    "YGrad2",    "YGrad3",    "YGradRev1", "YGradRev2", "YGradRev3"};
    return names[static_cast<int>(edge)];
}

class RecordingEngines : public CommandEngines {
public:
    explicit RecordingEngines(MainHost* host = nullptr) : host_(host) {}

    // Oldest hand-off first. Tests clear it between steps, so that a comparison covers only the
    // hand-offs since then.
    std::vector<std::string> calls;
    // Runs before each hand-off is recorded, to note what else held then.
    std::function<void()> beforeEach;
    // The last line, empty when nothing was handed over.
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }
    // All lines joined by " | ".
    std::string joined() const
    {
        // The separator goes in front of a line, and only once some text is there, so one call
        // gives just its line and no calls give an empty string.
        std::string all;
        for (const std::string& call : calls)
            all += (all.empty() ? "" : " | ") + call;
        return all;
    }

    void Run(const CommandRequest& request) override
    {
        // The overload of line() is chosen by the type the request holds, so a new request type
        // needs an overload of its own. The text is built before add() runs, which means that it
        // shows the host as it was at the hand-off, before beforeEach can touch it.
        std::visit([this](const auto& r) { add(line(r)); }, request);
    }

private:
    std::string line(const ActionOptionsRequest& r) const
    {
        // The maximum comes before the minimum here, the reverse of an Outside line:
        // "Darken/Lighten" 75 200 -200 is number 75 with a range from -200 to 200.
        std::string line = "Options \"" + r.title + "\" " + std::to_string(r.number) + " " +
                           std::to_string(r.maximum) + " " + std::to_string(r.minimum);
        if (r.fade != FilterAction::None)
            line += " fade=" + std::to_string(kaleidra::number(r.fade));
        if (host_) {
            const std::string picx = host_->TriggerCaption(Trigger::Picx);
            if (picx != "TriggerPicx")
                line += " picx=" + picx;
            if (!host_->Dummy().Picture.isNull())
                line += " dummy";
        }
        return line;
    }
    static std::string line(const FilterActionRequest& r)
    {
        return "FilterAction " + std::to_string(kaleidra::number(r.action));
    }
    static std::string line(const PictureOperationRequest& r)
    {
        return "PictureOperation " + std::to_string(r.operation);
    }
    std::string line(const OutsideRequest& r) const
    {
        // Number, minimum, maximum, start: "Gamma" 5 0 255 25 is number 5, from 0 to 255, starting
        // at 25.
        std::string line = "Outside \"" + r.title + "\" " + std::to_string(r.number) + " " +
                           std::to_string(r.minimum) + " " + std::to_string(r.maximum) + " " +
                           std::to_string(r.start);
        if (host_ && host_->Flags().ColourOption)
            line += " colour";
        return line;
    }
    static std::string region(const Region& r)
    {
        return std::to_string(r.x1) + " " + std::to_string(r.y1) + " " + std::to_string(r.x2) + " " +
               std::to_string(r.y2);
    }
    static std::string line(const ProcedureRequest& r)
    {
        // The explicit std::string is needed because two character pointers cannot be joined with
        // +.
        return std::string("Procedure ") + opName(r.procedure) + " " + region(r.region) + " " +
               std::to_string(r.mode);
    }
    static std::string line(const MainFilterRequest& r)
    {
        return std::string("MainFilter ") + opName(r.filter) + " " + std::to_string(r.first) + " " +
               std::to_string(r.second);
    }
    static std::string line(const KernelRequest& r)
    {
        // QString::number writes a floating-point 38 as "38", where std::to_string would give
        // "38.000000".
        return "Kernel " + std::to_string(r.code) + " \"" + r.title + "\" " + QString::number(r.count).toStdString();
    }
    static std::string line(const PictureFilterRequest& r)
    {
        return "PictureFilter " + std::to_string(r.type) + " " + std::to_string(r.size) + " " +
               std::to_string(r.power) + " " + std::to_string(r.deviation);
    }
    // The request's contents are not shown, only that it came; its place among the other lines is
    // what a test can check.
    static std::string line(const ReadColoursRequest&) { return "BeginEffect"; }
    static std::string line(const KillEdgeRequest& r)
    {
        return std::string("KillColEdge ") + edgeName(r.edge) + " " + region(r.region);
    }
    static std::string line(const ToolRequest& r)
    {
        return std::string("Tool ") + opName(r.tool) + " " + std::to_string(r.index);
    }
    static std::string line(const ImageRequest& r)
    {
        return std::string("Image ") + opName(r.command) + " " + std::to_string(r.index);
    }
    static std::string line(const SoftenRequest&) { return "SoftenWithFilterSettings"; }

    void add(std::string line)
    {
        // The callback runs before the line is stored, so it still sees calls without the hand-off
        // now being made.
        if (beforeEach)
            beforeEach();
        calls.push_back(std::move(line));
    }
    // Not owned, so it must outlive this recorder. When null, the Options and Outside lines leave
    // out their notes on the host.
    MainHost* host_;
};

} // namespace kaleidra::testing
