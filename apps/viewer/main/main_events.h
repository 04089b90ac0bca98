// The events of the main window's controls that the window filters: the
// pointer and the keys over either tree (presses, drags, double-clicks,
// Enter), drops of this program's controls onto them, the folder history's
// Exit shortcut, the count label's tip and the splitter bars. Each goes to
// the part it belongs to; the window keeps the filter and asks here first.
#pragma once

#include <QPoint>

#include <optional>

class QEvent;
class QLineEdit;
class QObject;

namespace viewer {

class MainWindow;
struct PaneState;

class MainEvents {
public:
    // Watches the folder history's edit box for the window too.
    MainEvents(MainWindow& window, PaneState& state);

    // Whether `event` is taken, or nothing when it is no control's here.
    std::optional<bool> take(QObject* watched, QEvent* event);

private:
    // The steps of take: each answers whether the event is taken, or
    // nothing when the event is not its own.
    std::optional<bool> treeMouse(QObject* watched, QEvent* event);
    std::optional<bool> treeDrop(QObject* watched, QEvent* event);
    std::optional<bool> treeKey(QObject* watched, QEvent* event);
    bool historyShortcut(QObject* watched, QEvent* event);
    void countLabelHover(QObject* watched, QEvent* event);
    std::optional<bool> splitterMouse(QObject* watched, QEvent* event);

    MainWindow& w_;
    PaneState& state_;
    QLineEdit* historyEdit_ = nullptr; // the folder history box's edit box
    QPoint pressAt_;   // where the last press over a tree was
};

} // namespace viewer
