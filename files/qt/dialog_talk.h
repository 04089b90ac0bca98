// The file routines' talk (files/talk.h) through the program's dialogs seam
// (platform::dialogs()), the busy pointer and the event loop; a key watcher
// that counts Escape presses for PollCancel; the guard of one long operation;
// and the tree-to-text copy of the folder and file trees.
#pragma once

#include "files/ViewerState.h"
#include "files/talk.h"
#include "platform/pace.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace files {

class DialogTalk : public Talk {
public:
    Answer ask(const Question& q) override;
    std::optional<std::string> password(const std::string& prompt, const std::string& title) override;
    std::string chooseFolder(const std::string& title) override;
    void busyPointer(bool busy) override;
    void pumpEvents() override;

private:
    int busyDepth_ = 0;
};

// Installs a DialogTalk and the Escape watcher for the whole application.
// Call once after the QApplication exists.
void installDialogTalk();
// The program window the DialogTalk's boxes belong to (their parent); set it
// as soon as that window is made. Null leaves them without one.
void setDialogTalkOwner(QWidget* window);

// Counts Escape presses (not auto-repeats) anywhere in the application.
class EscapeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One long operation of a window: holds the window's busy guard (commands
// that would change the operation's data ask guard.busy() and refuse),
// starts the Escape count afresh, and ends the operation (PollCancel answers
// true) when the window closes or goes away.
class LongWork : public QObject {
public:
    LongWork(QWidget* window, platform::BusyGuard& guard);
    ~LongWork() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    platform::BusyGuard::Hold hold_;
};

// Ancestors of a node; 0 for none.
int NodeDepth(const QTreeWidgetItem* node);
// The node and its following siblings, each with its children after it, one
// line each (CR LF), indented 8 blanks per level below the second.
void AppendNodeTexts(const QTreeWidgetItem* node, std::string& out);
// The tree from its node keyed "R" (data role Qt::UserRole), else its first
// top-level node, on the clipboard as text; also left in state's ScratchText.
void CopyTreeToClipboard(ViewerState& state, const QTreeWidget* tree);
} // namespace files
