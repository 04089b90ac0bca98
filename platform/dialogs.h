// The one seam for modal talk: message boxes, input boxes, open/save file
// dialogs, the folder picker and the printer dialog. Production code calls
// platform::dialogs(); tests install a ScriptedDialogs that records every
// question and gives scripted answers, so windows run offscreen without blocking.
// Callers pass their program window (or the second window asking) as
// `parent`: the desktop keeps a box with its parent and centres it there; a
// box without one may open behind the window it blocks, so there is no
// guessing from whichever window happens to be active.
#pragma once

#include "platform/files.h"
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;
class QPrinter;

namespace platform {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// Values as the original runtime numbers them.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    QString title;               // empty: the application's name
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;       // 1, 2 or 3: which button Enter takes
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    bool masked = false;         // a password: typed characters are not shown
};

struct FileRequest {
    QString title;
    QString filter;              // "Text files (*.txt)|*.txt|All files (*.*)|*.*" or Qt's ";;" form
    int filterIndex = 1;         // 1-based, as the original dialogs count
    QString initialFolder;
    QString fileName;            // proposed name
    bool overwritePrompt = false;
    bool fileMustExist = false;
};

struct FileAnswer {
    QString path;                // empty when cancelled
    int filterIndex = 1;         // the filter the user chose, 1-based
    bool cancelled() const { return path.isEmpty(); }
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgResult message(const MessageRequest& request, QWidget* parent = nullptr) = 0;
    // InputBox: nullopt when cancelled (callers that follow the original treat it as "").
    virtual std::optional<QString> input(const InputRequest& request, QWidget* parent = nullptr) = 0;
    virtual FileAnswer openFile(const FileRequest& request, QWidget* parent = nullptr) = 0;
    virtual FileAnswer saveFile(const FileRequest& request, QWidget* parent = nullptr) = 0;
    // Empty when cancelled.
    virtual QString folder(const QString& title, const QString& startFolder, QWidget* parent = nullptr) = 0;
    // The printer set-up dialog; false when cancelled.
    virtual bool printer(QPrinter& printer, QWidget* parent = nullptr) = 0;
};

// The implementation in force (Qt's dialogs unless a test installed another).
Dialogs& dialogs();
// Installs `replacement` (not owned); nullptr restores Qt's dialogs.
void setDialogs(Dialogs* replacement);

// MsgBox(text, buttons + icon + default, title) in one call.
MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 const QString& title = {}, MsgIcon icon = MsgIcon::None,
                 int defaultButton = 1, QWidget* parent = nullptr);
// InputBox(prompt, title, default): "" when cancelled, as the original gives it.
QString inputBox(const QString& prompt, const QString& title = {},
                 const QString& defaultText = {}, QWidget* parent = nullptr);

// A damaged file the user owns (scores, records, settings, puzzles, saved
// games): moves it aside with keepDamagedFile and, unless `tell` is false,
// says so once: the file's name, what is wrong (`problem`, shown as
// printable text) and the name it is kept under. True when nothing is left at
// `path` to be lost, so the program may write its defaults there; false when
// something still is (a folder, a file that could not be moved), which the
// caller must then leave alone.
bool setDamagedFileAside(const std::filesystem::path& path, const QString& problem,
                         const QString& title = {}, QWidget* parent = nullptr, bool tell = true);
// A rewrite of one of the program's own files that did not happen, told once
// in plain words: the file's name and why ("the file is read-only"), and that
// it is left as it is. Nothing is shown for a write that succeeded.
void tellNotWritten(const std::filesystem::path& path, const WriteResult& result, const QString& title = {},
                    QWidget* parent = nullptr);

// Converts "Text (*.txt)|*.txt|All (*.*)|*.*" to Qt's "Text (*.txt);;All (*)".
// Each description gets its own patterns in brackets (";" becomes a blank, and
// "*.*" becomes "*" so that names without a dot are listed too); a bracketed
// list at the end of a description that names the same patterns is replaced,
// not repeated. A description without patterns is dropped; text without "|"
// is taken as Qt's form already and returned as it is.
QString toQtFilter(const QString& filter);

// The width a top-level window needs for a window manager's title bar to show
// `title` whole: the title in the title-bar font, bold as most bars draw it,
// plus the bar's icon, buttons and margins; never more than the available
// width of the screen `window` is on (the primary screen without one).
int titleBarWidth(const QString& title, const QWidget* window = nullptr);

// The pieces of Qt's dialogs, built without being shown, so that tests can
// look at them. Message and input texts are plain text (never markup), CR LF
// becomes a line break, an empty title becomes the application's name, and a
// message or input box is at least titleBarWidth of its title wide.
// The message box's default is the button `defaultButton` counts to in the
// original order (Yes, No, Cancel; Abort, Retry, Ignore), else the first; its
// Escape button is Cancel where there is one, else Abort or OK; a box with Yes
// and No alone has none: Escape and its close button do nothing.
std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
// The answer a shown message box gave: its clicked button, else its Escape
// button, else Cancel (a Yes/No box closed by something other than its user).
MsgResult messageBoxResult(const QMessageBox& box);
std::unique_ptr<QInputDialog> makeInputDialog(const InputRequest& request, QWidget* parent = nullptr);
// Open (save false) or save dialog with the converted filters, the request's
// filter selected (the first when out of range), folder and proposed name.
std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, bool save, QWidget* parent = nullptr);
// The 1-based index of the filter a file dialog has selected.
int selectedFilterIndex(const QFileDialog& dialog);

// Test double: answers from queues filled by the test and records every
// question. An unexpected question (empty queue) is recorded and answered with
// Cancel / No / nullopt / empty, and counted in unexpected(). A message box
// answers as Escape would: Cancel where it has one, else Abort or Ok; a Yes/No
// box, which has no Escape answer, gets No.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        enum Kind { Message, Input, Open, Save, Folder, Printer } kind;
        QString text;   // message text, prompt, or dialog title
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        int defaultButton = 1;
        FileRequest file;        // file dialogs; a folder picker's start folder is file.initialFolder
        MsgIcon icon = MsgIcon::None;
        QString defaultText;     // input boxes
        bool masked = false;     // input boxes that hide what is typed
        QPointer<QWidget> owner; // the top-level window of the parent passed, null without one
    };

    void answerMessage(MsgResult r) { messages_.push_back(r); }
    void answerInput(std::optional<QString> r) { inputs_.push_back(std::move(r)); }
    void answerFile(FileAnswer r) { files_.push_back(std::move(r)); }
    void answerFile(const QString& path, int filterIndex = 1) { files_.push_back({path, filterIndex}); }
    void answerFolder(const QString& path) { folders_.push_back(path); }
    void answerPrinter(bool accept) { printers_.push_back(accept); }

    const std::vector<Asked>& asked() const { return asked_; }
    QStringList messageTexts() const;
    int unexpected() const { return unexpected_; }
    void clear();

    MsgResult message(const MessageRequest& request, QWidget* parent = nullptr) override;
    std::optional<QString> input(const InputRequest& request, QWidget* parent = nullptr) override;
    FileAnswer openFile(const FileRequest& request, QWidget* parent = nullptr) override;
    FileAnswer saveFile(const FileRequest& request, QWidget* parent = nullptr) override;
    QString folder(const QString& title, const QString& startFolder, QWidget* parent = nullptr) override;
    bool printer(QPrinter& printer, QWidget* parent = nullptr) override;

private:
    std::deque<MsgResult> messages_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<FileAnswer> files_;
    std::deque<QString> folders_;
    std::deque<bool> printers_;
    std::vector<Asked> asked_;
    int unexpected_ = 0;
};

// Installs a ScriptedDialogs for the lifetime of the guard.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& d) { setDialogs(&d); }
    ~ScopedDialogs() { setDialogs(nullptr); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;
};

} // namespace platform
