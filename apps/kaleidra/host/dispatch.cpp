/*
 * Turns trigger captions and typed requests into calls on the host's filters and picture object.
 * PressTrigger() builds a request from a trigger's caption or tag and hands it to the host's
 * Run(), while TriggerTexts::show() goes the other way and writes a request's values into those
 * texts. RunRequest() sends a filter request to RunFilterAction() and a picture operation to
 * RunPictureOperation(), which look up their work in two constant tables. ShowActionOptions() is
 * separate: it fills in and runs the options window, whose strength slider RunFilterAction() later
 * reads.
 */
#include <array>
#include <cmath>
#include <variant>

#include "apps/kaleidra/engine/colour_filters.h"
#include "apps/kaleidra/host/main_host.h"
#include "imaging/picture/numeric.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

// Each filter action's named filter and strength (kEdgeStrength: 100 minus
// the Action Options strength slider), in the order of the dispatch table.
constexpr std::int32_t kEdgeStrength = INT32_MIN;
// The same level in each of the three low bytes, 0xB4B4B4, so the order of the colour channels
// does not matter.
constexpr std::int32_t kGrey180 = 180 | 180 << 8 | 180 << 16;
struct FilterRow {
    FilterAction action;
    effects::NamedFilter filter;
    std::int32_t strength;
};
using A = FilterAction;
using N = effects::NamedFilter;
// Keep the array size equal to the number of rows: a missing row would be zero-filled and match
// whichever action has the value 0.
constexpr std::array<FilterRow, 27> kFilterRows = {{
    {A::Dilate, N::Dilate, 0},
    {A::Erode, N::Erode, 0},
    {A::ConnectedContour, N::ConnectedContour, 0},
    {A::Stretch, N::Stretch, 0},
    {A::Gamma, N::Gamma, 90},
    {A::Sharpen, N::Sharpen, 2},
    {A::Smooth, N::Smooth, 0},
    {A::EdgeEnhance, N::EdgeEnhance, kEdgeStrength},
    {A::Relief, N::Relief, 0},
    {A::MakeBrighter, N::Brightness, 10},
    {A::MakeDarker, N::Brightness, -10},
    {A::Negative, N::Negative, 0},
    {A::MoreContrast, N::Contrast, 10},
    {A::LessContrast, N::Contrast, -10},
    {A::NearestColorBW, N::NearestColorBW, kGrey180},
    {A::EnhancedDiffusionBW, N::EnhancedDiffusionBW, 0},
    {A::OrderedDitherBW, N::OrderedDitherBW, 0},
    {A::WaterColor, N::WaterColor, 0},
    {A::FadeRightDown, N::FadeRightDown, 0},
    {A::FadeBottomLeft, N::FadeBottomLeft, 0},
    {A::FadeBottomHalf, N::FadeBottomHalf, 0},
    {A::FadeRightHalf, N::FadeRightHalf, 0},
    {A::FadeCentreOut, N::FadeCentreOut, 0},
    {A::FadeCentreDown, N::FadeCentreDown, 0},
    {A::SpotlightDown, N::SpotlightDown, 0},
    {A::SpotlightCircle, N::SpotlightCircle, 0},
    {A::ReduceNoise, N::ReduceNoise, 0},
}};

// Picture-object operations: number, operation, parameter handed over.
struct PictureRow {
    int number, operation, parameter;
};
// The size must match here too, as a zero-filled row would match operation 0, the number
// triggerNumber() gives for an unusable caption.
constexpr std::array<PictureRow, 6> kPictureRows = {{
    {1, 1, 0}, {5, 17, 2}, {7, 2, 0}, {9, 5, 40}, {13, 10, 5}, {14, 11, 0},
}};

} // namespace

int triggerNumber(const std::string& caption)
{
    const double v = platform::leadingNumber(caption);
    // The bound lies below the int maximum of 2147483647, so the rounded value fits; larger,
    // infinite or NaN values become 0.
    if (!std::isfinite(v) || std::fabs(v) > 2e9)
        return 0;
    return picture::roundEven(v);
}

// Searches the table for the action. On false, filter and strength are left untouched, so the
// caller must not rely on them.
bool namedFilterFor(FilterAction action, int strengthSlider, effects::NamedFilter& filter, std::int32_t& strength)
{
    for (const auto& row : kFilterRows) {
        if (row.action != action)
            continue;
        filter = row.filter;
        // Only the EdgeEnhance row carries the marker: a slider at 30 gives strength 70, while
        // MakeDarker passes its -10 whatever the slider says.
        strength = row.strength == kEdgeStrength ? 100 - strengthSlider : row.strength;
        return true;
    }
    return false;
}

// An action without a table row runs no filter, yet the picture is still refreshed and the busy
// pointer cleared. Without an options window the slider counts as 0, which makes the edge strength
// 100.
void RunFilterAction(MainHost& host, FilterAction action)
{
    host.SetBusyPointer(true);
    effects::NamedFilter filter{};
    std::int32_t strength = 0;
    const int slider = host.Tools().actionOptions ? host.Tools().actionOptions->StrengthValue() : 0;
    if (namedFilterFor(action, slider, filter, strength)) {
        // The cross position is handed over before the run, so the filter set holds the host's
        // current one.
        host.NamedFilters().setCross(host.CrossX(), host.CrossY());
        host.NamedFilters().RunNamedFilter(filter, host.Pic1().Image, strength);
    }
    host.RefreshPic1();
    host.SetBusyPointer(false);
}

void SyncPictureObject(MainHost& host)
{
    host.SetClipboardPicture(host.Pic1().Image);
    host.PicEx().LoadFromFile(std::string());
}

// Number 9, for example, runs operation 5 with parameter 40. A number not in the table processes
// nothing, but the picture object is still synchronised first and the progress ended last.
void RunPictureOperation(MainHost& host, int operation)
{
    SyncPictureObject(host);
    for (const auto& row : kPictureRows) {
        if (row.number == operation) {
            std::int32_t parameter = row.parameter;
            host.PicEx().ProcessImage(row.operation, parameter, 0, 0);
            break;
        }
    }
    host.EndProgress();
}

void RunRequest(MainHost& host, const TriggerRequest& request)
{
    if (const auto* filter = std::get_if<FilterActionRequest>(&request)) {
        // None is not a no-op: it runs the pixel filter path as an unrecorded action, with
        // PhotoCopyFilter() before FinishPixelFilter(). A request of a kind not tested here, such
        // as a QuickFixRequest, does nothing in this function.
        if (filter->action == FilterAction::None) {
            host.BeginUnrecordedAction();
            PhotoCopyFilter(host);
            FinishPixelFilter(host);
        } else {
            RunFilterAction(host, filter->action);
        }
    } else if (const auto* operation = std::get_if<PictureOperationRequest>(&request)) {
        RunPictureOperation(host, operation->operation);
    }
}

Trigger triggerOf(const TriggerRequest& request)
{
    if (std::holds_alternative<FilterActionRequest>(request))
        return Trigger::AG;
    if (std::holds_alternative<PictureOperationRequest>(request))
        return Trigger::Picx;
    // Any other kind of request ends up here, so a new alternative in the variant needs its own
    // test above.
    return Trigger::Photofix;
}

void TriggerTexts::show(const TriggerRequest& request)
{
    if (const auto* filter = std::get_if<FilterActionRequest>(&request))
        setCaption(Trigger::AG, filter->caption);
    else if (const auto* operation = std::get_if<PictureOperationRequest>(&request)) {
        // Without a strength the old tag stays. The caption, from which PressTrigger() takes the
        // operation number, is not changed here.
        if (operation->strength)
            setTag(Trigger::Picx, *operation->strength);
    } else if (const auto* fix = std::get_if<QuickFixRequest>(&request))
        setTag(Trigger::Photofix, fix->mode);
}

void MainHost::PressTrigger(Trigger trigger)
{
    switch (trigger) {
    case Trigger::AG: {
        const std::string caption = TriggerCaption(Trigger::AG);
        // The caption text travels along with the number parsed from it, so show() can set the
        // same caption again.
        Run(FilterActionRequest{static_cast<FilterAction>(triggerNumber(caption)), caption});
        break;
    }
    case Trigger::Picx:
        Run(PictureOperationRequest{triggerNumber(TriggerCaption(Trigger::Picx)), std::nullopt});
        break;
    case Trigger::Photofix:
        Run(QuickFixRequest{TriggerTag(Trigger::Photofix)});
        break;
    }
}

void ShowActionOptions(MainHost& host, const ActionOptionsRequest& request)
{
    const int number = request.number;
    const int maximum = request.maximum;
    const int minimum = request.minimum;
    ActionOptionsWindow* window = host.Tools().actionOptions;
    // Leaving before the busy pointer is set means there is nothing to undo.
    if (!window)
        return;
    host.SetBusyPointer(true);
    host.Tempmem2().setPicture(host.Pic1().Image);
    host.Frame().BeginEffect();
    ActionOptionsSetup setup;
    setup.tag = platform::numberText(number);
    // Numbers from 51 up share one frame, while the tag keeps the real number: 60 gives frame 51
    // and a tag made from 60.
    setup.frame = number >= 51 ? 51 : number;
    setup.frameCaption = request.title + " Scale";
    setup.fade = request.fade;
    setup.pictureOperation = request.pictureOperation;
    // The slider starts a tenth of the range above the middle, rounded down: 0 to 100 starts at
    // 60, and -100 to 100 at 20.
    const SliderSetting slider{minimum, maximum,
                               static_cast<int>(std::floor((maximum + minimum) / 2.0 + (maximum - minimum) * 0.1))};
    if (number >= 51)
        setup.strength = slider;
    // Number 48 puts the range on the scope slider instead; other numbers below 51 keep the
    // setup's default sliders.
    if (number == 48) {
        setup.scope = slider;
        setup.intensity = 255;
    }
    window->Prepare(setup);
    // Cleared before ShowModal(), so the pointer is not left busy while the user works in the
    // window.
    host.SetBusyPointer(false);
    window->ShowModal();
    // Result() is read after the modal call. On a cancel, a visible preview goes back to the
    // picture in Pic1.
    if (window->Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
