/*
 * Moves one picture between Pic1 and the work files: BeginAction overwrites the undo copy, and the
 * undo commands read a copy back through reload. Both loadPicture and reload then resize the
 * effects' arrays and reset the work region, so these match Pic1's new size. Failed saves and
 * reads end up in calls_.reports.
 */
#include "apps/kaleidra/host/headless_main_host.h"

#include <system_error>

namespace kaleidra {

HeadlessMainHost::HeadlessMainHost(const std::filesystem::path& workBase) : files_(workBase)
{
    pictureObject_.BoundPictureBox(Pic1());
}

void HeadlessMainHost::loadPicture(const QImage& picture)
{
    Pic1().setPicture(picture.convertToFormat(QImage::Format_RGB32));
    SyncPictureObject(*this);
    frame_.ResizePixelArrays();
    frame_.SetWorkRegionWhole();
    std::string error;
    // The || stops at a failed first save, so the undo picture is then not written and one report
    // is made.
    if (!files_.save(kOriginalPicture, Pic1().Image, &error) || !files_.save(kUndoPicture, Pic1().Image, &error))
        calls_.reports.push_back(error);
    changed_ = false;
}

void HeadlessMainHost::EndProgress()
{
    effect_.EndProgress();
}

void HeadlessMainHost::RefreshPreview()
{
    effect_.RefreshPreview();
}

void HeadlessMainHost::BeginAction(std::string_view name, int number)
{
    record_.record(name, number);
    EndSelection();
    std::string error;
    // Saves Pic1 as it stands, so a command must call this before altering the picture.
    if (!files_.save(kUndoPicture, Pic1().Image, &error))
        calls_.reports.push_back("The undo picture could not be saved: " + error);
    changed_ = true;
}

void HeadlessMainHost::reload(std::string_view name)
{
    // Read first: an unreadable file leaves the picture as it is.
    const QImage picture = files_.load(name);
    if (picture.isNull()) {
        calls_.reports.push_back("Cannot read " + files_.path(name).string());
        return;
    }
    Pic1().setPicture(picture);
    frame_.ResizePixelArrays();
    frame_.SetWorkRegionWhole();
    EndProgress();
}

void HeadlessMainHost::RestoreUndoPicture()
{
    reload(kUndoPicture);
}

void HeadlessMainHost::UndoAll()
{
    // Saves the present picture for undo before the original replaces it, so RestoreUndoPicture
    // can take this back.
    BeginUnrecordedAction();
    reload(kOriginalPicture);
}

bool HeadlessMainHost::ConfirmOverwrite(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Any size error, such as a missing file, gives true unasked, as 0 bytes does; 1 byte is asked
    // about.
    if (ec || size == 0)
        return true;
    calls_.overwriteAsked.push_back(path);
    return overwriteAnswer_;
}

void HeadlessMainHost::Perform(const TriggerRequest& request)
{
    const Trigger trigger = triggerOf(request);
    calls_.presses.push_back(trigger);
    calls_.requests.push_back(request);
    if (onPress_)
        onPress_(trigger);
    else
        RunRequest(*this, request);
}

} // namespace kaleidra
