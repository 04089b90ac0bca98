/*
 * Asks for one file name and completes the result for saving. AskFileName() fills the request,
 * cuts the answer at a NUL and, when saving, passes it to WithFilterExtension() together with the
 * caller's filter, not the joined form from seamFilter().
 */
#include "controls/common/AskFileName.h"

#include "platform/dialogs.h"

namespace {

// The filter's parts joined by "|", as the dialogs seam takes them.
QString seamFilter(const QString& filter)
{
    QString f = filter;
    f.replace(QChar(0), QChar('|'));
    // A closing NUL has become "|" by now; it is cut so that no empty part follows the last
    // pattern.
    while (f.endsWith(QChar('|')))
        f.chop(1);
    return f;
}

} // namespace

QString WithFilterExtension(const QString& path, const QString& filter)
{
    const qsizetype dot = filter.indexOf(QChar('.'));
    if (dot < 0)
        return path;
    const QString ext = filter.mid(dot, 4);
    const qsizetype slash = std::max(path.lastIndexOf(QChar('/')), path.lastIndexOf(QChar('\\')));
    const qsizetype nameDot = path.lastIndexOf(QChar('.'));
    // Holds for a name without any dot (-1 <= -1) and for a dot that belongs to a folder:
    // "a.b/game" becomes "a.b/game.gam".
    if (nameDot <= slash)
        return path + ext;
    if (path.mid(nameDot) == ext)
        return path;
    return path.left(nameDot) + ext;
}

QString AskFileName(QWidget* form, int mode, const QString& title, const QString& filter,
                    const QString& defaultName, QString& folder)
{
    if (!folder.endsWith(QChar('/')) && !folder.endsWith(QChar('\\')))
        folder += QChar('/');

    platform::FileRequest request;
    request.title = title;
    request.filter = seamFilter(filter);
    request.filterIndex = 1;
    request.initialFolder = folder;
    if (!defaultName.trimmed().isEmpty())
        request.fileName = defaultName.left(254);
    request.fileMustExist = mode == 0;
    request.overwritePrompt = false;

    const platform::FileAnswer answer =
        mode == 0 ? platform::dialogs().openFile(request, form) : platform::dialogs().saveFile(request, form);
    QString path = answer.path.trimmed();
    const qsizetype nul = path.indexOf(QChar(0));
    if (nul >= 0)
        path = path.left(nul);
    if (answer.cancelled() || path.isEmpty())
        return {};
    if (mode == 0)
        return path;
    return WithFilterExtension(path, filter);
}
