// The desktop's services: open a document or address with the user's chosen
// application, and start a program with an argument list (never through a
// shell, so no argument is ever read as a command). Both return at once and
// give false when nothing could be started. Paths and arguments are the
// qs() forms of their bytes (platform/qt_text.h), and reach the program or
// the desktop as those bytes, whatever they are. Tests install a
// RecordingShell so that nothing is launched.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool startDetached(const QString& program, const QStringList& args, const QString& workingFolder) = 0;
};

// The shell in force (the desktop's unless a test installed another).
Shell& shell();
// Installs `replacement` (not owned); nullptr restores the desktop's.
void setShell(Shell* replacement);

// What openWithDesktop opens: an address with a scheme ("https:", "mailto:",
// "file:") as it is; anything else as a local path, made absolute from the
// current folder, its bytes percent-encoded.
QUrl desktopUrl(const QString& pathOrUrl);
// Opens a file, folder or address with the desktop; false for an empty
// argument or when the desktop refuses.
bool openWithDesktop(const QString& pathOrUrl);
// Starts `program` (looked up on PATH when it holds no slash) detached with
// `args` passed one by one, in `workingFolder` (the current folder when
// empty); false when it cannot be started.
bool startProgram(const QString& program, const QStringList& args, const QString& workingFolder = {});

// Test double: records every call and answers with result().
class RecordingShell : public Shell {
public:
    struct Call {
        enum Kind { Open, Start } kind;
        QUrl url;             // Open
        QString program;      // Start
        QStringList args;
        QString workingFolder;
    };

    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QStringList& args, const QString& workingFolder) override;

    const std::vector<Call>& calls() const { return calls_; }
    void setResult(bool r) { result_ = r; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    bool result_ = true;
};

// Installs a shell for the lifetime of the guard.
class ScopedShell {
public:
    explicit ScopedShell(Shell& s) { setShell(&s); }
    ~ScopedShell() { setShell(nullptr); }
    ScopedShell(const ScopedShell&) = delete;
    ScopedShell& operator=(const ScopedShell&) = delete;
};

} // namespace platform
