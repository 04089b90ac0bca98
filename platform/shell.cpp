#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform {

namespace {

class DesktopShell final : public Shell {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString& program, const QStringList& args, const QString& workingFolder) override
    {
        return QProcess::startDetached(program, args, workingFolder);
    }
};

DesktopShell& desktopShell()
{
    static DesktopShell instance;
    return instance;
}

Shell* installedShell = nullptr;

} // namespace

Shell& shell()
{
    return installedShell ? *installedShell : desktopShell();
}

void setShell(Shell* replacement)
{
    installedShell = replacement;
}

QUrl desktopUrl(const QString& pathOrUrl)
{
    if (pathOrUrl.trimmed().isEmpty())
        return {};
    const QFileInfo local(pathOrUrl);
    if (!local.exists()) {
        // A one-letter scheme is a drive letter, not an address.
        const QUrl url(pathOrUrl, QUrl::StrictMode);
        if (url.isValid() && url.scheme().size() > 1)
            return url;
    }
    return QUrl::fromLocalFile(local.absoluteFilePath());
}

bool openWithDesktop(const QString& pathOrUrl)
{
    const QUrl url = desktopUrl(pathOrUrl);
    if (!url.isValid())
        return false;
    return shell().openUrl(url);
}

bool startProgram(const QString& program, const QStringList& args, const QString& workingFolder)
{
    if (program.isEmpty())
        return false;
    return shell().startDetached(program, args, workingFolder);
}

bool RecordingShell::openUrl(const QUrl& url)
{
    Call c;
    c.kind = Call::Open;
    c.url = url;
    calls_.push_back(c);
    return result_;
}

bool RecordingShell::startDetached(const QString& program, const QStringList& args, const QString& workingFolder)
{
    Call c;
    c.kind = Call::Start;
    c.program = program;
    c.args = args;
    c.workingFolder = workingFolder;
    calls_.push_back(c);
    return result_;
}

} // namespace platform
