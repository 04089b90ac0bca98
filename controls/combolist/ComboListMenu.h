// The picture list's right-click menu (RightClickx): Clear and the two sorts,
// in the order the host's behaviour gives, then Cancel. Running it reports
// the command chosen; the list carries it out.
#pragma once

#include <QPoint>

class QMenu;
class QWidget;

namespace controls {

class ComboListMenu {
public:
    enum class Command { None, Clear, SortAscending, SortDescending };

    explicit ComboListMenu(QWidget* parent);

    // "Sort descending" before "Sort ascending" when descendingFirst.
    void fill(bool descendingFirst);
    // Shows the menu at `at` (screen pixels) until it closes; None for
    // Cancel or a menu closed without a choice.
    Command run(const QPoint& at);
    QMenu* menu() const { return menu_; }

private:
    QMenu* menu_;
    Command chosen_ = Command::None;
};

} // namespace controls
