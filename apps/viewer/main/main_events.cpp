#include "apps/viewer/main/main_events.h"

#include "apps/viewer/main/MainWindow.h"
#include "apps/viewer/main/copy_commands.h"
#include "apps/viewer/main/file_pane.h"
#include "apps/viewer/main/filter_strip.h"
#include "apps/viewer/main/folder_pane.h"
#include "apps/viewer/main/main_menus.h"
#include "apps/viewer/main/window_arrangement.h"
#include "apps/viewer/view/drag_source.h"
#include "controls/combolist/ComboList.h"
#include "platform/node_tree_view.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

namespace viewer {

using platform::qs;

MainEvents::MainEvents(MainWindow& window, PaneState& state) : w_(window), state_(state)
{
    historyEdit_ = w_.folderPane().historyBox()->findChild<QLineEdit*>();
    if (historyEdit_)
        historyEdit_->installEventFilter(&w_);
}

std::optional<bool> MainEvents::take(QObject* watched, QEvent* event)
{
    if (const auto taken = treeMouse(watched, event))
        return taken;
    if (const auto taken = treeDrop(watched, event))
        return taken;
    if (const auto taken = treeKey(watched, event))
        return taken;
    if (historyShortcut(watched, event))
        return true;
    countLabelHover(watched, event);
    return splitterMouse(watched, event);
}

// Presses, moves, releases and double-clicks over either tree go to its
// pane with the node under the pointer. A move drags only once the pointer
// went the drag distance from the press.
std::optional<bool> MainEvents::treeMouse(QObject* watched, QEvent* event)
{
    const bool fileView = watched == w_.filePane().treeView()->viewport();
    if (!fileView && watched != w_.folderPane().treeView()->viewport())
        return std::nullopt;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return std::nullopt;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = e->position().toPoint();
    const int n = fileView ? platform::nodeIndexOf(w_.filePane().nodes(), w_.filePane().treeView()->itemAt(at))
                           : platform::nodeIndexOf(w_.folderPane().nodes(), w_.folderPane().treeView()->itemAt(at));
    switch (type) {
    case QEvent::MouseButtonPress:
        pressAt_ = at;
        if (fileView)
            w_.filePane().filePress(e->button(), n);
        else
            w_.folderPane().folderPress(e->button(), n);
        return e->button() == Qt::RightButton;
    case QEvent::MouseMove: {
        const bool dragging =
            (e->buttons() & Qt::LeftButton) && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance();
        const Qt::MouseButtons buttons = dragging ? e->buttons() : (e->buttons() & ~Qt::LeftButton);
        if (fileView)
            w_.filePane().fileMove(buttons, n);
        else
            w_.folderPane().folderMove(buttons, n);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (fileView)
            w_.filePane().fileReleaseAt(e->button(), n);
        else if (e->button() == Qt::LeftButton && n)
            w_.folderPane().folderNodeClick(n);
        return false;
    default: // a double-click
        if (!fileView)
            return false;
        w_.filePane().fileDoubleClickAt(n);
        return true;
    }
}

// Drags of this program's controls are taken by either tree; a drop goes
// to the copy commands with the dragged control's kind.
std::optional<bool> MainEvents::treeDrop(QObject* watched, QEvent* event)
{
    const bool fileView = watched == w_.filePane().treeView()->viewport();
    if (!fileView && watched != w_.folderPane().treeView()->viewport())
        return std::nullopt;
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false; // the trees' own handling of every other event stays
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasFormat(kDragSourceFormat))
        return false;
    e->acceptProposedAction();
    if (type != QEvent::Drop)
        return true;
    // Only this program writes the format, with one of its own sources.
    const auto source = dragSourceOf(e->mimeData()->data(kDragSourceFormat).toStdString());
    if (!source)
        return true;
    const QPoint at = e->position().toPoint();
    if (fileView)
        w_.copies().dropOnFileTree(*source, platform::nodeIndexOf(w_.filePane().nodes(), w_.filePane().treeView()->itemAt(at)));
    else
        w_.copies().dropOnFolderTree(*source, platform::nodeIndexOf(w_.folderPane().nodes(), w_.folderPane().treeView()->itemAt(at)));
    return true;
}

// Keys on the trees: Enter acts on the current node; the file tree lets
// only the moving keys through, and any key on the folder tree keeps the
// click that follows from listing.
std::optional<bool> MainEvents::treeKey(QObject* watched, QEvent* event)
{
    const bool fileTree = watched == w_.filePane().treeView();
    if (!fileTree && watched != w_.folderPane().treeView())
        return std::nullopt;
    if (event->type() == QEvent::KeyRelease && !fileTree) {
        w_.folderPane().folderKeyReleased(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!fileTree) {
        state_.pendingCommand = Command::SkipClick;
        if (!enter)
            return false;
        w_.folderPane().folderEnter();
        return true;
    }
    w_.filePane().fileKeyDown();
    if (enter) {
        w_.filePane().fileEnter();
        return true;
    }
    state_.pendingCommand.clear();
    // Typed characters are swallowed so typing never moves the selection;
    // keys without one (the moving keys, Tab to the next control) go on.
    const QString text = static_cast<QKeyEvent*>(event)->text();
    return key != Qt::Key_Tab && key != Qt::Key_Backtab && !text.isEmpty();
}

// The folder history box starts with the focus, and as an edit box it would
// take Ctrl+X as Cut; the menu's shortcut (Exit) comes first.
bool MainEvents::historyShortcut(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !historyEdit_ || watched != historyEdit_)
        return false;
    const QAction* exit = w_.menus().item(MenuItem::Exit);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!exit || exit->shortcut() != QKeySequence(key->keyCombination()))
        return false;
    event->ignore();
    return true;
}

// The count label's tip names the extensions of the chosen tab.
void MainEvents::countLabelHover(QObject* watched, QEvent* event)
{
    QLabel* label = w_.filterStrip().countLabel();
    if (watched != label || event->type() != QEvent::MouseMove)
        return;
    const std::string& pattern = w_.filterStrip().pattern();
    const QString tip = qs("File extensions: " + (pattern == "*.*" ? std::string("ALL") : pattern));
    if (label->toolTip() != tip)
        label->setToolTip(tip);
}

std::optional<bool> MainEvents::splitterMouse(QObject* watched, QEvent* event)
{
    if (watched != w_.arrangement().sideBar() && watched != w_.arrangement().stackBar())
        return std::nullopt;
    const auto t = event->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return std::nullopt;
    w_.arrangement().splitterMouse(watched, event);
    return true;
}

} // namespace viewer
