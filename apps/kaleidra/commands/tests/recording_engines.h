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
#include <vector>

#include <QString>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/host/main_host.h"

namespace kaleidra::testing {

inline const char* opName(Op op)
{
    switch (op) {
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
    return "?";
}

inline const char* edgeName(effects::KillEdge edge)
{
    static constexpr const char* names[] = {"XGrad1",    "XGrad2",    "XGrad3",    "XGradRev1", "XGradRev2", "XGradRev3",
                                            "YGrad1",    "YGrad2",    "YGrad3",    "YGradRev1", "YGradRev2", "YGradRev3"};
    return names[static_cast<int>(edge)];
}

class RecordingEngines : public CommandEngines {
public:
    explicit RecordingEngines(MainHost* host = nullptr) : host_(host) {}

    std::vector<std::string> calls;
    // Runs before each hand-off is recorded, to note what else held then.
    std::function<void()> beforeEach;
    // The last line, empty when nothing was handed over.
    std::string last() const { return calls.empty() ? std::string() : calls.back(); }
    // All lines joined by " | ".
    std::string joined() const
    {
        std::string all;
        for (const std::string& call : calls)
            all += (all.empty() ? "" : " | ") + call;
        return all;
    }

    void ShowActionOptions(const std::string& title, int number, int maximum, int minimum,
                           FilterAction fade) override
    {
        std::string line = "Options \"" + title + "\" " + std::to_string(number) + " " + std::to_string(maximum) +
                           " " + std::to_string(minimum);
        if (fade != FilterAction::None)
            line += " fade=" + std::to_string(kaleidra::number(fade));
        if (host_) {
            const std::string picx = host_->TriggerCaption(Trigger::Picx);
            if (picx != "TriggerPicx")
                line += " picx=" + picx;
            if (!host_->Dummy().Picture.isNull())
                line += " dummy";
        }
        add(line);
    }
    void RunFilterAction(int operation) override { add("FilterAction " + std::to_string(operation)); }
    void RunPictureOperation(int operation) override
    {
        add("PictureOperation " + std::to_string(operation));
    }
    void RunOutsideEffect(const std::string& title, int number, int minimum, int maximum, int start) override
    {
        std::string line = "Outside \"" + title + "\" " + std::to_string(number) + " " + std::to_string(minimum) +
                           " " + std::to_string(maximum) + " " + std::to_string(start);
        if (host_ && host_->Flags().ColourOption)
            line += " colour";
        add(line);
    }
    void RunProcedure(Op procedure, int x1, int y1, int x2, int y2, int mode) override
    {
        add(std::string("Procedure ") + opName(procedure) + " " + std::to_string(x1) + " " +
                        std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) + " " +
                        std::to_string(mode));
    }
    void RunMainFilter(Op filter, std::int32_t first, std::int32_t second) override
    {
        add(std::string("MainFilter ") + opName(filter) + " " + std::to_string(first) + " " +
                        std::to_string(second));
    }
    void RunKernelFilter(int code, const std::string& title, double count) override
    {
        add("Kernel " + std::to_string(code) + " \"" + title + "\" " +
                        QString::number(count).toStdString());
    }
    void ApplyPictureFilter(int type, int size, int power, int deviation) override
    {
        add("PictureFilter " + std::to_string(type) + " " + std::to_string(size) + " " +
                        std::to_string(power) + " " + std::to_string(deviation));
    }
    void BeginEffect() override { add("BeginEffect"); }
    void KillColEdge(effects::KillEdge edge, int x1, int y1, int x2, int y2) override
    {
        add(std::string("KillColEdge ") + edgeName(edge) + " " + std::to_string(x1) + " " +
                        std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2));
    }
    void RunTool(Op tool, int index) override
    {
        add(std::string("Tool ") + opName(tool) + " " + std::to_string(index));
    }
    void RunImageCommand(Op command, int index) override
    {
        add(std::string("Image ") + opName(command) + " " + std::to_string(index));
    }
    void SoftenWithFilterSettings() override { add("SoftenWithFilterSettings"); }

private:
    void add(std::string line)
    {
        if (beforeEach)
            beforeEach();
        calls.push_back(std::move(line));
    }
    MainHost* host_;
};

} // namespace kaleidra::testing
