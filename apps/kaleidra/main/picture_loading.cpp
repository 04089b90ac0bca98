/*
 * Puts a new picture into Pic1, whether it comes from the browser, a recent file, the selected
 * crop or a kept work picture. The file loads receive the decoded picture through the host's
 * clipboard picture and its path through the browser's Tag(), and both end in takeLoadedPicture().
 * That step and reloadPicture() share one order: check the picture, read the filter settings,
 * renew the picture object, fill Pic1, sync. Nothing in Pic1 is touched until a readable picture
 * is in hand.
 */
#include "apps/kaleidra/main/picture_loading.h"

#include <filesystem>
#include <utility>

#include <QDir>
#include <QImage>
#include <QWidget>

#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/main/picture_selection.h"
#include "apps/kaleidra/main/preview_frame.h"
#include "apps/kaleidra/main/program_menus.h"
#include "apps/kaleidra/main/program_messages.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/picture_ex.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"

namespace kaleidra {

using platform::qs;

PictureLoading::PictureLoading(MainHost& host, QWidget* window, WorkFiles& files, PictureSelection& selection,
                               ProgramMenus& menus, PreviewFrame& preview)
    : host_(host), window_(window), files_(files), selection_(selection), menus_(menus), preview_(preview),
      recent_(platform::programFolder() / RecentFiles::kFileName)
{
}

PictureLoading::~PictureLoading() = default;

void PictureLoading::loadRecentList()
{
    // An empty text means the list was read. Otherwise the damaged file is moved aside first, and
    // only then are the entries that could be read saved under its name; if it could not be moved,
    // the list is told to leave the file alone, so that it is not overwritten.
    if (const std::string problem = recent_.load(); !problem.empty()) {
        if (!platform::setDamagedFileAside(recent_.file(), qs(problem), kProgramTitle, window_, false))
            recent_.leaveFileAlone();
        else if (!recent_.entries().empty())
            recent_.save();
    }
    menus_.showRecent(recent_.entries(), recent_.separatorShown());
}

void PictureLoading::readFilterSettings()
{
    const std::filesystem::path folder = platform::programFolder();
    // Once a bad file has refused to be moved, the flag ends this early on every later load, so
    // the question of setting it aside comes up only once.
    if (filterSettingsLeftAlone_ || picture::LoadFilterSettings(folder, host_.FilterFileSettings()))
        return;
    const std::filesystem::path file = platform::findFile(folder, "FltSet.dat");
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // something standing in the way.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
        return; // missing and the defaults could not be written: they hold for now
    const QString why = std::filesystem::is_directory(file, ec) ? QStringLiteral("a folder stands in its place")
                                                                 : QStringLiteral("reading it failed");
    filterSettingsLeftAlone_ = !platform::setDamagedFileAside(file, why, kProgramTitle, window_);
}

void PictureLoading::renewPictureObject()
{
    // The object keeps pointers to the host and its settings, and the previous object is destroyed
    // here: a reference taken earlier from pictureObject() must not be used afterwards.
    pictureObject_ = std::make_unique<picture::cPictureEx>(&host_, &host_.FilterFileSettings());
    pictureObject_->BoundPictureBox(host_.Pic1());
}

bool PictureLoading::reloadPicture(std::string_view name)
{
    // Read before clearing: an unreadable file leaves the picture as it is.
    const QImage picture = files_.load(name);
    if (picture.isNull()) {
        tell(window_, QStringLiteral("The saved picture cannot be read; the picture stays as it is."));
        return false;
    }
    // From here on the old picture is given up; the settings come before the object that is built
    // on them.
    readFilterSettings();
    renewPictureObject();
    host_.Pic1().setPicture(picture);
    SyncPictureObject(host_);
    host_.PictureResized();
    selection_.clear();
    host_.RefreshPic1();
    return true;
}

bool PictureLoading::takeLoadedPicture(const std::string& path, const QImage& picture)
{
    // A null picture is how a failed load shows itself. The test stands before the busy pointer
    // and every change, so returning here leaves picture, title and menus alone.
    if (picture.isNull()) {
        const std::string why = host_.Tools().browser ? host_.Tools().browser->LoadFailure() : std::string();
        tell(window_, QStringLiteral("Error loading file: ") + qs(path) +
                          (why.empty() ? QString() : QStringLiteral("\n") + qs(why)));
        return false;
    }
    host_.SetBusyPointer(true);
    host_.BeginUnrecordedAction();
    readFilterSettings();
    renewPictureObject();
    host_.Pic1().setPicture(picture);
    SyncPictureObject(host_);
    host_.RefreshPic1();
    host_.PictureResized();
    selection_.clear();
    // The same picture is kept twice: as the one Undo All goes back to and as the first undo step.
    files_.keep(kOriginalPicture, host_.Pic1().Image);
    files_.keep(kUndoPicture, host_.Pic1().Image);
    host_.SetPictureChanged(false);
    // A picture just loaded has nothing to undo.
    menus_.setItemEnabled(MenuItem::Undo, false);
    menus_.setItemEnabled(MenuItem::UndoAll, false);
    menus_.enablePictureMenus(true);
    // The exchange runs only when the write failed, so the flag is set by the first failure and
    // later ones stay silent.
    window_->setWindowTitle(qs(path));
    // The list cannot be kept (a read-only file or folder): said once.
    if (const platform::WriteResult written = recent_.add(path); !written && !std::exchange(recentNotWrittenTold_, true))
        platform::tellNotWritten(recent_.file(), written, kProgramTitle, window_);
    menus_.showRecent(recent_.entries(), recent_.separatorShown());
    preview_.hide();
    host_.SetBusyPointer(false);
    return true;
}

void PictureLoading::Loadx()
{
    // Emptied first, so that a picture left from earlier cannot pass for the one the browser
    // delivers.
    host_.SetClipboardPicture(QImage());
    const QString folder = QDir::currentPath();
    host_.Tools().browser->ShowModal();
    // Browsing may change the process's current folder; it is put back whatever the user chose.
    QDir::setCurrent(folder);
    const std::string path = host_.Tools().browser->Tag();
    if (path.empty())
        return;
    // A true answer from askSaveFirst() drops the load, and the picture stays.
    if (host_.PictureChanged() && askSaveFirst(window_))
        return;
    takeLoadedPicture(path, host_.ClipboardPicture());
}

void PictureLoading::LoadPictureFromPath(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing path, one whose size cannot be read and a file of 0 bytes all get the same
    // message, before the user is asked about unsaved changes.
    if (ec || size == 0) {
        tell(window_, QStringLiteral("No such file:") + qs(path));
        return;
    }
    if (host_.PictureChanged() && askSaveFirst(window_))
        return;
    host_.SetClipboardPicture(QImage());
    host_.Tools().browser->LoadChosenPicture(path);
    takeLoadedPicture(host_.Tools().browser->Tag(), host_.ClipboardPicture());
}

void PictureLoading::LoadCroppedImage()
{
    // Needs a picture object from an earlier load, since this path uses the present one and does
    // not renew it. The crop travels through the clipboard picture, which therefore holds it
    // afterwards.
    if (!selection_.has()) {
        tell(window_, QStringLiteral("Select area first"));
        return;
    }
    if (host_.PictureChanged() && askSaveFirst(window_))
        return;
    host_.BeginUnrecordedAction();
    host_.SetClipboardPicture(host_.Picture4().Image);
    host_.Pic1().clearPicture();
    host_.Pic1().setPicture(host_.ClipboardPicture());
    host_.RefreshPic1();
    pictureObject_->LoadFromFile(std::string());
    host_.PictureResized();
}

} // namespace kaleidra
