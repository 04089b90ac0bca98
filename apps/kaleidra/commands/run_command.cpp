// The one dispatcher of the picture menus: the action frame, then one
// handler per kind of hand-off.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <QString>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/action/action_frames.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "imaging/picture/filter.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

// The colour picker's answer as a colour: its Tag read as a number, rounded;
// nothing when the number does not fit a colour value.
std::optional<std::int32_t> pickedColour(const ColourPickerWindow& picker)
{
    return platform::leadingNumberInRange<std::int32_t>(picker.Tag(), std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max(),
                                                        platform::Rounding::HalfEven)
        .value;
}

// True for the operations whose row value goes into the ProcedureRequest; for the rest
// RunMenuCommand sends -1 in its place. The Spotted row, ColorEffect with value 6, sends 6. A new
// operation that needs its row's value must be listed here, or the engine gets -1.
bool takesMode(Op op)
{
    return op == Op::ColorEffect || op == Op::PhotoNegativeComp || op == Op::KillComponent ||
           op == Op::SwapComponent;
}

// Sets up the host first and runs the request last, so the engine finds the copied picture and the
// caption already in place.
void runOptions(MainHost& host, CommandEngines& engines, const ActionEffect& effect)
{
    if (effect.copiesToDummy)
        host.Dummy().setPicture(host.Pic1().Image);
    // Zero stands for no picture operation and leaves the trigger's caption as it was.
    if (effect.pictureOperation != 0)
        host.SetTriggerCaption(Trigger::Picx, std::to_string(effect.pictureOperation));
    engines.Run(optionsRequest(effect));
}

// Both flags are written on each run, before the request goes out, so the settings of an earlier
// outside effect do not carry over.
void runOutside(MainHost& host, CommandEngines& engines, const OutsideEffect& effect)
{
    HostFlags& flags = host.Flags();
    flags.ColourOption = effect.colour;
    flags.PictureSizeOption = effect.pictureSize;
    engines.Run(OutsideRequest{std::string(effect.caption), effect.number, effect.min, effect.max, effect.def});
}

// AnyColour and FindReplace need a colour from the user before they can run; the other filters go
// straight to the engine. A missing picker, a cancel or an unusable number ends the command with
// no request sent.
void runMainFilter(MainHost& host, CommandEngines& engines, Op filter)
{
    if (filter != Op::AnyColour && filter != Op::FindReplace) {
        engines.Run(MainFilterRequest{filter});
        return;
    }
    ColourPickerWindow* picker = host.Tools().colourPicker;
    if (filter == Op::FindReplace)
        platform::msgBox(QStringLiteral("Color to be replaced was selected with mouse click on image\r\n"
                                        "Now select the new color"),
                         platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, host.ProgramWindow());
    if (picker == nullptr)
        return;
    // Any Color starts the picker afresh; Find/Replace keeps its last colour.
    if (filter == Op::AnyColour)
        picker->SetTag("");
    picker->ShowModal();
    if (picker->Result() == ToolResult::Cancelled)
        return;
    const auto chosen = pickedColour(*picker);
    if (!chosen)
        return; // no colour: as a cancel
    // The two colours change meaning with the filter: AnyColour sends the picked colour and 0,
    // while FindReplace sends the clicked colour to look for and then the picked one to put in its
    // place.
    if (filter == Op::AnyColour)
        engines.Run(MainFilterRequest{filter, *chosen, 0});
    else
        engines.Run(MainFilterRequest{filter, host.ClickedColor(), *chosen});
}

// One of the three saved settings of an indexed item (0 outside 0..2).
int setting(const std::array<std::int32_t, 3>& values, int index)
{
    // The range test comes before the cast, since -1 turned into an unsigned index would be far
    // past the end.
    return index >= 0 && index < 3 ? values[static_cast<std::size_t>(index)] : 0;
}

// Joins the row's filter number with the saved settings. Rank Max, index 2 and value 6, sends
// filter 6 with the kernel size made from RankSteps[2]. An operation without a case here sends
// nothing.
void runPictureFilter(MainHost& host, CommandEngines& engines, const MenuRow& row)
{
    const picture::FilterSettings& saved = host.FilterFileSettings();
    switch (row.op) {
    case Op::RankFilter:
        engines.Run(PictureFilterRequest{row.value, picture::kernelSizeOfStep(setting(saved.RankSteps, row.index)), 0, 0});
        break;
    case Op::EnhanceFilter: {
        // Indexes 0, 1 and 2 give 0.7, 0.8 and 0.9, which all round to 1.
        const int deviation = static_cast<int>(platform::roundHalfEven(row.index / 10.0 + 0.7));
        engines.Run(PictureFilterRequest{row.value, setting(saved.EnhanceSizes, row.index), row.index + 1, deviation});
        break;
    }
    case Op::DetectEdges:
        engines.Run(PictureFilterRequest{row.value, picture::kernelSizeOfStep(saved.KernelSteps[3]), saved.FilterPowers[3], 0});
        break;
    default:
        break;
    }
}

void runGraded(CommandEngines& engines, const MenuRow& row, int width, int height)
{
    using effects::KillEdge;
    const Region whole{0, 0, width, height};
    if (row.op == Op::IncreaseEdges) {
        // Index 1 picks the passes whose names end in 2; any other index picks those ending in 1.
        const bool more = row.index == 1;
        engines.Run(ReadColoursRequest{});
        engines.Run(KillEdgeRequest{more ? KillEdge::XGrad2 : KillEdge::XGrad1, whole});
        engines.Run(KillEdgeRequest{more ? KillEdge::XGradRev2 : KillEdge::XGradRev1, whole});
        // The top and bottom passes read the picture with its sides darkened.
        engines.Run(ReadColoursRequest{});
        engines.Run(KillEdgeRequest{more ? KillEdge::YGrad2 : KillEdge::YGrad1, whole});
        engines.Run(KillEdgeRequest{more ? KillEdge::YGradRev2 : KillEdge::YGradRev1, whole});
        return;
    }
    if (row.op == Op::PartlyEdge) {
        engines.Run(ReadColoursRequest{});
        engines.Run(KillEdgeRequest{static_cast<KillEdge>(row.value), whole});
        // A negative value2 means the row has a single pass.
        if (row.value2 >= 0)
            engines.Run(KillEdgeRequest{static_cast<KillEdge>(row.value2), whole});
    }
}

} // namespace

// Works in a fixed order: rows that need no action frame return first, table entries are looked up
// next, then the action is recorded, and the request goes out last. Recording must come before the
// engines run, because it keeps the undo picture.
void RunMenuCommand(MainHost& host, CommandEngines& engines, const MenuRow& row)
{
    switch (row.kind) {
    case Kind::Submenu:
    case Kind::Separator:
        // Opening a submenu records nothing: recording here would replace
        // the undo picture of the last command and leave Redo with nothing.
        return;
    // Tools return before BeginAction, so a recorded name in a Tool row, such as mnuTxt of Add
    // Text, is not used here.
    case Kind::Tool:
        engines.Run(ToolRequest{row.op, row.index});
        return;
    default:
        break;
    }

    // Table values are found before the action is recorded, so a row whose
    // table entry is missing runs nothing at all.
    const ActionEffect* action = row.kind == Kind::Options ? actionEffectFor(row) : nullptr;
    const OutsideEffect* outside = row.kind == Kind::Outside ? outsideEffectFor(row) : nullptr;
    if ((row.kind == Kind::Options && action == nullptr) || (row.kind == Kind::Outside && outside == nullptr))
        return;

    // A null or empty name skips the recording. A negative index becomes kNoItemIndex, while item
    // 6 of mnuColDepth is recorded as "mnuColDepth, 6".
    if (row.recorded != nullptr && row.recorded[0] != '\0')
        host.BeginAction(row.recorded, row.index >= 0 ? row.index : kNoItemIndex);

    const int width = host.Pic1().width();
    const int height = host.Pic1().height();
    switch (row.kind) {
    case Kind::Options:
        runOptions(host, engines, *action);
        break;
    case Kind::NamedFilter:
        engines.Run(FilterActionRequest{static_cast<FilterAction>(row.value), {}});
        break;
    case Kind::PictureOp:
        engines.Run(PictureOperationRequest{row.value, std::nullopt});
        break;
    case Kind::Outside:
        runOutside(host, engines, *outside);
        break;
    case Kind::Procedure:
        // The region's far corner is the last pixel, so a 40 x 30 picture gives 0, 0, 39, 29.
        engines.Run(ProcedureRequest{row.op, {0, 0, width - 1, height - 1}, takesMode(row.op) ? row.value : -1});
        break;
    case Kind::MainFilter:
        runMainFilter(host, engines, row.op);
        break;
    case Kind::Kernel:
        engines.Run(KernelRequest{row.value, row.title, static_cast<double>(width - 2)});
        break;
    case Kind::PictureFilter:
        runPictureFilter(host, engines, row);
        break;
    case Kind::Graded:
        runGraded(engines, row, width, height);
        break;
    case Kind::Image:
        engines.Run(ImageRequest{row.op, row.index});
        break;
    case Kind::Submenu:
    case Kind::Separator:
    case Kind::Tool:
        break;
    }
}

} // namespace kaleidra
