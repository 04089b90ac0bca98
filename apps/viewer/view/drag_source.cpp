/*
 * Translates between drag sources and the names carried in the mime data, and reads one drag event
 * with them. Both lookups walk the single table kNames, so a source added there works in both
 * directions. viewerDropStep accepts each enter, move and drop of the viewer's format, but looks
 * up the source only on the drop.
 */
#include "apps/viewer/view/drag_source.h"

#include "platform/qt_text.h"

#include <QDropEvent>
#include <QMimeData>

namespace viewer {

namespace {

struct Name {
    DragSource source;
    const char* text;
};
constexpr Name kNames[] = {
    {DragSource::FileList, "File1t"},
    {DragSource::FolderTree, "tvwDirTree"},
    {DragSource::BasketRows, "FileBasket"},
    {DragSource::BasketButton, "FileBasketctrl"},
};

} // namespace

const char* dragSourceName(DragSource source)
{
    for (const Name& n : kNames)
        if (n.source == source)
            return n.text;
    return "";
}

std::optional<DragSource> dragSourceOf(std::string_view name)
{
    for (const Name& n : kNames)
        if (name == n.text)
            return n.source;
    return std::nullopt;
}

DropStep viewerDropStep(QEvent* event)
{
    DropStep step;
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return step;
    // The cast holds because Qt's enter and move events both derive from QDropEvent.
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasFormat(kDragSourceFormat))
        return step;
    e->acceptProposedAction();
    step.handled = true;
    if (type == QEvent::Drop) {
        // An unknown name leaves dropped empty although handled stays true.
        step.dropped = dragSourceOf(e->mimeData()->data(kDragSourceFormat).toStdString());
        step.at = e->position().toPoint();
    }
    return step;
}

} // namespace viewer
