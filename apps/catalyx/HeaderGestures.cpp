/*
 * Turns mouse presses and releases on the header's viewport into sort, swap and menu signals. A
 * right press only notes its column; the release then compares columns, so a press on 3 let go on
 * 5 emits swapDragged(5, 3).
 */
#include "apps/catalyx/HeaderGestures.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace catalyx {

HeaderGestures::HeaderGestures(QHeaderView* header, platform::WindowParts& parts)
    : WindowPart(parts, header), header_(header)
{
    header->viewport()->installEventFilter(this);
}

bool HeaderGestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != header_->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        // Past the last section logicalIndexAt gives -1, which leaves no drag open.
        if (m->button() == Qt::RightButton)
            dragFrom_ = header_->logicalIndexAt(m->position().toPoint().x());
        return false;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const int col = header_->logicalIndexAt(m->position().toPoint().x());
    if (dragFrom_ >= 0) {
        const int source = dragFrom_;
        // Reset before the emits, so a slot that runs its own event loop meets no stale drag.
        dragFrom_ = -1;
        if (col >= 1 && col != source && source >= 1)
            emit swapDragged(col, source);
        else if (col >= 1 && col == source)
            emit menuClicked(col, m->globalPosition().toPoint());
        return true;
    }
    if (m->button() == Qt::LeftButton && col >= 1 && (!canSort_ || canSort_()))
        emit sortClicked(col, m->modifiers());
    return true;
}

} // namespace catalyx
