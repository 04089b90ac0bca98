#include <array>
#include <cmath>

#include "apps/kaleidra/engine/colour_filters.h"
#include "apps/kaleidra/host/main_host.h"
#include "imaging/picture/numeric.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

// Operation number, named filter number, strength (kEdgeStrength: 100 minus
// the Action Options strength slider), in the order of the dispatch table.
constexpr std::int32_t kEdgeStrength = INT32_MIN;
constexpr std::int32_t kGrey180 = 180 | 180 << 8 | 180 << 16;
struct FilterRow {
    int operation, filter;
    std::int32_t strength;
};
constexpr std::array<FilterRow, 27> kFilterRows = {{
    {2, 25, 0},  {3, 26, 0},   {4, 27, 0},   {5, 28, 0},  {8, 31, 90},  {9, 1, 2},   {12, 5, 0},
    {13, 6, kEdgeStrength},    {17, 13, 0},  {18, 14, 10}, {19, 14, -10}, {21, 2, 0}, {23, 17, 10},
    {24, 17, -10}, {25, 18, kGrey180}, {26, 19, 0}, {27, 20, 0}, {31, 24, 0}, {33, 33, 0}, {34, 34, 0},
    {35, 35, 0}, {36, 36, 0},  {37, 37, 0},  {38, 38, 0},  {39, 39, 0},  {40, 40, 0},  {41, 3, 0},
}};

// Picture-object operations: number, operation, parameter handed over.
struct PictureRow {
    int number, operation, parameter;
};
constexpr std::array<PictureRow, 6> kPictureRows = {{
    {1, 1, 0}, {5, 17, 2}, {7, 2, 0}, {9, 5, 40}, {13, 10, 5}, {14, 11, 0},
}};

} // namespace

int triggerNumber(const std::string& caption)
{
    const double v = platform::leadingNumber(caption);
    if (!std::isfinite(v) || std::fabs(v) > 2e9)
        return 0;
    return picture::roundEven(v);
}

bool namedFilterFor(int operation, int strengthSlider, int& filter, std::int32_t& strength)
{
    for (const auto& row : kFilterRows) {
        if (row.operation != operation)
            continue;
        filter = row.filter;
        strength = row.strength == kEdgeStrength ? 100 - strengthSlider : row.strength;
        return true;
    }
    return false;
}

void RunFilterAction(MainHost& host, int number)
{
    host.SetBusyPointer(true);
    int filter = 0;
    std::int32_t strength = 0;
    const int slider = host.Tools().actionOptions ? host.Tools().actionOptions->StrengthValue() : 0;
    if (namedFilterFor(number, slider, filter, strength)) {
        host.NamedFilters().settings.crossX = host.CrossX();
        host.NamedFilters().settings.crossY = host.CrossY();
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

void RunPictureOperation(MainHost& host, int number)
{
    SyncPictureObject(host);
    for (const auto& row : kPictureRows) {
        if (row.number == number) {
            std::int32_t parameter = row.parameter;
            host.PicEx().ProcessImage(row.operation, parameter, 0, 0);
            break;
        }
    }
    host.EndProgress();
}

void RunTrigger(MainHost& host, Trigger trigger)
{
    switch (trigger) {
    case Trigger::AG: {
        const int number = triggerNumber(host.TriggerCaption(Trigger::AG));
        if (number == 0) {
            host.BeginAction("?", -999);
            PhotoCopyFilter(host);
            FinishPixelFilter(host);
        } else {
            RunFilterAction(host, number);
        }
        break;
    }
    case Trigger::Picx:
        RunPictureOperation(host, triggerNumber(host.TriggerCaption(Trigger::Picx)));
        break;
    case Trigger::Photofix:
        break;
    }
}

void ShowActionOptions(MainHost& host, const std::string& title, int number, int maximum, int minimum)
{
    ActionOptionsWindow* window = host.Tools().actionOptions;
    if (!window)
        return;
    host.SetBusyPointer(true);
    host.Tempmem2().setPicture(host.Pic1().Image);
    host.Frame().BeginEffect();
    ActionOptionsSetup setup;
    setup.tag = platform::numberText(number);
    setup.frame = number >= 51 ? 51 : number;
    setup.frameCaption = title + " Scale";
    const SliderSetting slider{minimum, maximum,
                               static_cast<int>(std::floor((maximum + minimum) / 2.0 + (maximum - minimum) * 0.1))};
    if (number >= 51)
        setup.strength = slider;
    if (number == 48) {
        setup.scope = slider;
        setup.intensity = 255;
    }
    window->Prepare(setup);
    host.SetBusyPointer(false);
    window->ShowModal();
    if (window->Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
