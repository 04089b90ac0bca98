/*
 * Turns a path or address into a URL for the desktop, and starts programs as separate processes,
 * both through one replaceable Shell. The free functions turn away empty input, then call whatever
 * shell() returns: the object last given to setShell, or a DesktopShell built on first use. Names
 * are turned back into bytes by ss() before they reach stat or the spawn call. RecordingShell
 * takes the same calls but only stores them.
 */
#include "platform/shell.h"

#include "platform/qt_files.h"
#include "platform/qt_text.h"

#include <QDesktopServices>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Started from the name's own bytes: Qt's process class re-encodes its
// arguments, which spells a name that is not UTF-8 wrong. The program gets
// its own session (closing this program's terminal does not end it), default
// signal handling and none of this program's open files; a waiting thread
// takes its exit, so it leaves no zombie behind.
bool spawnDetached(const std::string& program, const std::vector<std::string>& args, const std::string& folder)
{
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, so that vector must be complete first and
    // outlive the spawn call. Program "ls" with the one argument "a b" gives "ls", "a b", null:
    // the space splits nothing.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child before the program is loaded, so a relative program name with
    // a slash is resolved from `folder`.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and default set above count only with their flags; otherwise the child would
    // inherit blocked and ignored signals.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // The spawn call returns an error number directly, zero for success.
    const int failed = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return false;
    // `pid` is captured by value because the detached thread outlives this call.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

class DesktopShell final : public Shell {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString& program, const QStringList& args, const QString& workingFolder) override
    {
        std::vector<std::string> words;
        words.reserve(static_cast<std::size_t>(args.size()));
        for (const QString& a : args)
            words.push_back(ss(a));
        return spawnDetached(ss(program), words, ss(workingFolder));
    }
};

DesktopShell& desktopShell()
{
    static DesktopShell instance;
    return instance;
}

// Borrowed: the object must live until another, or null, is installed.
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
    struct stat st {};
    // An existing file wins over an address, so a file really named "mailto:x" opens as a file.
    if (::stat(ss(pathOrUrl).c_str(), &st) != 0) {
        // A one-letter scheme is a drive letter, not an address.
        const QUrl url(pathOrUrl, QUrl::StrictMode);
        // "C:/a.txt" has a scheme of length 1 and "notes.txt" one of length 0, so both fall
        // through to the local path.
        if (url.isValid() && url.scheme().size() > 1)
            return url;
    }
    return localFileUrl(ss(QFileInfo(pathOrUrl).absoluteFilePath()));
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
    // Recorded before answering, so calls made while the result is false are kept too.
    Call c;
    c.kind = Call::Start;
    c.program = program;
    c.args = args;
    c.workingFolder = workingFolder;
    calls_.push_back(c);
    return result_;
}

} // namespace platform
