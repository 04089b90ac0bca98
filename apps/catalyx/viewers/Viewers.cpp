#include "apps/catalyx/viewers/Viewers.h"

#include "apps/catalyx/viewers/FullPicForm.h"
#include "apps/catalyx/viewers/PicForm.h"
#include "apps/catalyx/viewers/PicThumb.h"
#include "apps/catalyx/viewers/engine/view_rules.h"
#include "apps/catalyx/WindowTexts.h"
#include "files/archive/entry_helpers.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/window_place.h"


namespace catalyx {

namespace {

using platform::qs;

void sayNotShown(QWidget* owner, const std::string& what, const std::string& path, const std::string& why)
{
    platform::msgBox(qs(what + lb + path + lb + why), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1,
                     owner);
}

// Why no view takes the row: an archive of a kind nothing here lists is
// named as such, whatever the lists hold.
std::string noViewReason(const std::string& path, const std::string& extKey)
{
    if (const auto start = platform::readStart(path, 8)) {
        const std::string kind = files::UnlistedArchiveKind(start->bytes);
        if (!kind.empty())
            return kind + " archives cannot be listed here";
    }
    const std::string ext = platform::toUpper(platform::trim(extKey));
    return ext.empty() ? std::string("it has no extension to choose a view by")
                       : "no view here shows files of type " + ext;
}

} // namespace

void viewRowFile(QWidget* owner, const std::string& path, const std::string& extKey, const ListerOptions& o,
                 const std::function<void(const std::string&)>& listArchive)
{
    switch (ViewRule(extKey, o)) {
    case ViewKind::Archive:
        if (listArchive)
            listArchive(path);
        return;
    case ViewKind::Help:
        platform::openWithDesktop(qs(path));
        return;
    case ViewKind::Sound:
        platform::PlaySoundFile(qs(path), 0);
        return;
    case ViewKind::Text:
    case ViewKind::Page:
        showQuickView(owner, path, o);
        return;
    case ViewKind::Picture: {
        FullPicForm form(owner);
        if (!form.view(qs(path)))
            sayNotShown(owner, "This picture cannot be shown:", path, form.failure().toStdString());
        return;
    }
    case ViewKind::Nothing:
        sayNotShown(owner, "This file cannot be shown:", path, noViewReason(path, extKey));
        return;
    }
}

void PictureThumbnails::show(QWidget* owner, const FileTable& table, const ListerOptions& o)
{
    std::vector<std::string> paths = PictureThumbPaths(table, o);
    if (paths.empty()) {
        platform::msgBox(QStringLiteral("No picture files to display"), platform::MsgButtons::Ok, {},
                         platform::MsgIcon::None, 1, owner);
        return;
    }
    QPointer<PicThumb>& w = window_;
    if (!w) {
        w = new PicThumb(owner);
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    w->setPaths(std::move(paths));
    if (w->isVisible())
        w->buildIfMarked();
    platform::placeOnOwnerScreen(*w);
    w->show();
    w->raise();
    w->activateWindow();
}

bool showQuickView(QWidget* owner, const std::string& path, const ListerOptions& o)
{
    PicForm form(o, owner);
    return form.view(qs(path));
}

bool showFullPicture(QWidget* owner, const std::string& path)
{
    FullPicForm form(owner);
    return form.view(qs(path));
}

} // namespace catalyx
