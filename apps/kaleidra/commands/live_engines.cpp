/*
 * Takes each command as a typed request and calls the code that does the work, all of it on the
 * one MainHost. The public Run opens the variant, and the type of the record inside selects the
 * matching run overload. Those overloads stay thin: they choose a function by the request's Op
 * where it has one, unpack the values and pass them on. Requests that need a tool window look it
 * up in the host's Tools and leave the picture alone if it is null. The two that filter through
 * the picture object synchronise it first.
 */
#include "apps/kaleidra/commands/live_engines.h"

#include <variant>

#include "apps/kaleidra/commands/image_commands.h"
#include "apps/kaleidra/engine/colour_filters.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/bw/bw_window.h"
#include "apps/kaleidra/tools/windows/bw/colour_effects_window.h"
#include "apps/kaleidra/tools/windows/effect/bevel_window.h"
#include "apps/kaleidra/tools/windows/effect/echo_window.h"
#include "apps/kaleidra/tools/windows/effect/outside_window.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "apps/kaleidra/tools/windows/effect/text_window.h"
#include "apps/kaleidra/tools/windows/pattern/mix_picture_window.h"
#include "apps/kaleidra/tools/windows/picture/ray_window.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"
#include "imaging/effects/kernels.h"
#include "imaging/picture/filter.h"

namespace kaleidra {

// The single ImageCommands is kept between commands, so the depth engine it makes on first use is
// still there for the next depth change.
LiveCommandEngines::LiveCommandEngines(MainHost& host) : host_(host), image_(std::make_unique<ImageCommands>(host)) {}

LiveCommandEngines::~LiveCommandEngines() = default;

void LiveCommandEngines::Run(const CommandRequest& request)
{
    // The lambda is compiled for every type in the variant, so a new kind of request without a run
    // overload stops the build here instead of being ignored at run time.
    std::visit([this](const auto& r) { run(r); }, request);
}

void LiveCommandEngines::run(const ActionOptionsRequest& request) { ShowActionOptions(host_, request); }

void LiveCommandEngines::run(const FilterActionRequest& request) { RunFilterAction(host_, request.action); }

void LiveCommandEngines::run(const PictureOperationRequest& request)
{
    RunPictureOperation(host_, request.operation);
}

void LiveCommandEngines::run(const OutsideRequest& request)
{
    OutsideEffectsWindow* window = host_.Tools().outside;
    if (window == nullptr) {
        // No window to run it: the flags must not reach the next command.
        host_.Flags().ColourOption = false;
        host_.Flags().PictureSizeOption = false;
        return;
    }
    // The flags are left as they stand on this path, so the effect runs with whatever options were
    // set before the request was handed over.
    RunOutsideEffect(host_, *window, request.title, request.number, request.minimum, request.maximum, request.start);
}

void LiveCommandEngines::run(const ProcedureRequest& request)
{
    effects::EffectFrame& f = host_.Frame();
    // The names bind by the order of Region's members, not by their spelling. Reordering those
    // members would swap coordinates here without a build error.
    const auto [x1, y1, x2, y2] = request.region;
    const int mode = request.mode;
    switch (request.procedure) {
    // Only this procedure and the next three take the mode; the others ignore it, which is why a
    // request for them can leave it at -1.
    case Op::ColorEffect: effects::ColorEffect(f, x1, y1, x2, y2, mode); break;
    case Op::PhotoNegativeComp: effects::PhotoNegativeComp(f, x1, y1, x2, y2, mode); break;
    case Op::KillComponent: effects::KillComponent(f, x1, y1, x2, y2, mode); break;
    case Op::SwapComponent: effects::SwapComponent(f, x1, y1, x2, y2, mode); break;
    case Op::CharcoalPicture: effects::CharcoalPicture(f, x1, y1, x2, y2); break;
    case Op::HoldRed: effects::HoldRed(f, x1, y1, x2, y2); break;
    case Op::HoldGreen: effects::HoldGreen(f, x1, y1, x2, y2); break;
    case Op::HoldBlue: effects::HoldBlue(f, x1, y1, x2, y2); break;
    case Op::PurpleRain: effects::PurpleRain(f, x1, y1, x2, y2); break;
    case Op::SpookyPicture: effects::SpookyPicture(f, x1, y1, x2, y2); break;
    case Op::TotalEclipse: effects::TotalEclipse(f, x1, y1, x2, y2); break;
    case Op::UnrealPicture: effects::UnrealPicture(f, x1, y1, x2, y2); break;
    default: break;
    }
}

void LiveCommandEngines::run(const MainFilterRequest& request)
{
    switch (request.filter) {
    case Op::RedFilter: RedFilter(host_); break;
    case Op::GreenFilter: GreenFilter(host_); break;
    case Op::BlueFilter: BlueFilter(host_); break;
    case Op::YellowFilter: YellowFilter(host_); break;
    case Op::CyanFilter: CyanFilter(host_); break;
    case Op::MagentaFilter: MagentaFilter(host_); break;
    // The colours matter to this case and the next only: one colour here, the old and the new one
    // for FindReplace.
    case Op::AnyColour: ColorFilter(host_, request.first); break;
    case Op::FindReplace: ReplaceColor(host_, request.first, request.second); break;
    case Op::HeatFilter: HeatFilter(host_); break;
    // X-Noise draws from the program's one generator, like every other random effect.
    case Op::XNoiseFilter: XNoiseFilter(host_, platform::rng()); break;
    // Returns instead of breaking, so an Op that is no main window filter does not reach
    // FinishPixelFilter, which follows every filter that did run.
    default: return;
    }
    FinishPixelFilter(host_);
}

void LiveCommandEngines::run(const KernelRequest& request)
{
    // The busy pointer spans the whole run. The inner braces destroy the progress object first, so
    // the bar has ended before the pointer is reset.
    host_.SetBusyPointer(true);
    {
        // The bar runs the kernel's count of steps and ends here, once.
        const picture::Progress progress(&host_, request.count - 1, request.title);
        // The progress object is not passed in; it only has to be alive during this call, so it
        // must be declared before it and in the same block.
        effects::ApplyKernelFilter(host_, request.code);
    }
    host_.SetBusyPointer(false);
}

void LiveCommandEngines::run(const PictureFilterRequest& request)
{
    host_.SetBusyPointer(true);
    // The picture object is separate from Pic1, so it is brought up to date before filtering;
    // otherwise the filter could work on an earlier picture.
    SyncPictureObject(host_);
    host_.PicEx().ApplyFilter(request.type, request.size, request.power, request.deviation);
    host_.SetBusyPointer(false);
}

// The request carries no values: starting the effect frame is the whole command, and no effect is
// applied afterwards.
void LiveCommandEngines::run(const ReadColoursRequest&) { host_.Frame().BeginEffect(); }

void LiveCommandEngines::run(const KillEdgeRequest& request)
{
    const Region& r = request.region;
    effects::KillColEdge(host_.Frame(), request.edge, r.x1, r.y1, r.x2, r.y2);
}

void LiveCommandEngines::run(const ToolRequest& request)
{
    // Each case checks its own window, so one missing tool disables just its own command and the
    // others still run.
    ToolWindows& tools = host_.Tools();
    const int index = request.index;
    switch (request.tool) {
    case Op::BlackWhite:
        if (tools.blackWhite != nullptr)
            RunBlackWhiteCommand(host_, *tools.blackWhite);
        break;
    case Op::ColourEffects:
        if (tools.colourEffects != nullptr)
            RunColourEffectsCommand(host_, *tools.colourEffects);
        break;
    case Op::Bevel:
        if (tools.bevel != nullptr)
            RunBevelCommand(host_, *tools.bevel);
        break;
    case Op::Echo:
        if (tools.echo != nullptr)
            RunEchoCommand(host_, *tools.echo);
        break;
    case Op::Ray:
        if (tools.ray != nullptr)
            RunRayCommand(host_, *tools.ray);
        break;
    case Op::MixPicture:
        // The only case that uses the index; it tells the mix command which menu item was chosen.
        if (tools.mix != nullptr)
            RunMixCommand(host_, *tools.mix, index);
        break;
    case Op::AddText:
        if (tools.text != nullptr)
            RunAddTextCommand(host_, *tools.text);
        break;
    case Op::QuickFix:
        if (tools.quickFix != nullptr)
            RunQuickFixCommand(host_, *tools.quickFix);
        break;
    default:
        break;
    }
}

// The index goes on unchecked because ImageCommands tests it: -1, for example, makes both Rotate
// and ColourDepth do nothing.
void LiveCommandEngines::run(const ImageRequest& request) { image_->Run(request.command, request.index); }

void LiveCommandEngines::run(const SoftenRequest&)
{
    const picture::FilterSettings& saved = host_.FilterFileSettings();
    host_.SetBusyPointer(true);
    SyncPictureObject(host_);
    // Entry 1 of both saved arrays belongs to filter 1, so the three ones must change together.
    // The saved step is not a size itself and goes through kernelSizeOfStep first, while the
    // deviation is fixed at 0.
    host_.PicEx().ApplyFilter(1, picture::kernelSizeOfStep(saved.KernelSteps[1]), saved.FilterPowers[1], 0);
    host_.SetBusyPointer(false);
}

} // namespace kaleidra
