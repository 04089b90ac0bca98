// The main table's header as the user works it: a left click sorts by the
// column, a right drag from one column onto another swaps them, and a right
// click (press and release on one column) opens the column menu. Column 0,
// the hidden row keys, takes none of these. Every release on the header is
// taken here, so the header itself never sorts or moves a section.
#pragma once

#include "platform/window_parts.h"

#include <QPoint>

#include <functional>

class QHeaderView;

namespace catalyx {

class HeaderGestures : public platform::WindowPart {
    Q_OBJECT
public:
    // Watches `header`'s viewport from now on, until the window whose
    // `parts` it joins goes.
    HeaderGestures(QHeaderView* header, platform::WindowParts& parts);
    // A left click sorts only while this says yes (the table has rows).
    void setCanSort(std::function<bool()> f) { canSort_ = std::move(f); }

signals:
    void sortClicked(int column, Qt::KeyboardModifiers mods);
    void swapDragged(int target, int source);
    void menuClicked(int column, const QPoint& globalAt);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> canSort_;
    QHeaderView* header_;
    int dragFrom_ = -1; // the column a right press started on
};

} // namespace catalyx
