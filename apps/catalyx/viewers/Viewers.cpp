#include "apps/catalyx/viewers/Viewers.h"

#include "apps/catalyx/viewers/FullPicForm.h"
#include "apps/catalyx/viewers/PicForm.h"
#include "apps/catalyx/viewers/PicThumb.h"
#include "apps/catalyx/viewers/engine/view_rules.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/window_place.h"


namespace catalyx {

namespace {

using platform::qs;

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
    case ViewKind::Picture:
        showFullPicture(owner, path);
        return;
    case ViewKind::Nothing:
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
