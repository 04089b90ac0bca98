/*
 * Tracks the headless progress bar and logs its runs: StartProgress opens a record,
 * SetProgressValue updates the newest one, and EndProgress closes it and refreshes the preview.
 */
#include "imaging/picture/effect_host.h"

namespace picture {

void HeadlessHost::StartProgress(double count, std::string_view caption)
{
    max_ = count - 1;
    caption_ = std::string(caption) + "...";
    runs_.push_back({caption_, max_, 0, 0});
    inRun_ = true;
}

void HeadlessHost::EndProgress()
{
    value_ = 0;
    caption_.clear();
    inRun_ = false;
    RefreshPreview();
}

void HeadlessHost::RefreshPreview()
{
    if (previewVisible_) {
        calls_.preview = pic1_.Image;
        ++calls_.previewRefreshes;
    }
}

void HeadlessHost::SetProgressValue(double value)
{
    value_ = value;
    // Values set outside a run move the bar but aren't logged.
    if (inRun_ && !runs_.empty()) {
        ++runs_.back().valueCount;
        runs_.back().lastValue = value;
    }
}

} // namespace picture
