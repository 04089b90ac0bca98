// Drags between the viewer's windows. The mime data names the control the
// drag started from, as text under kDragSourceFormat (the main window writes
// it too); inside the view window a drop is handled by that control's kind.
// A drag of any other format is left to Qt.
#pragma once

#include <QPoint>

#include <optional>
#include <string_view>

class QEvent;

namespace viewer {

inline constexpr const char* kDragSourceFormat = "application/x-viewer-drag-source";

enum class DragSource {
    FileList,       // the main window's file tree ("File1t")
    FolderTree,     // the main window's folder tree ("tvwDirTree")
    BasketRows,     // rows of the basket grid ("FileBasket")
    BasketButton,   // the basket button: the whole basket ("FileBasketctrl")
};

// The text a drag of `source` carries, and back; an unknown text is nullopt.
const char* dragSourceName(DragSource source);
std::optional<DragSource> dragSourceOf(std::string_view name);

// One step of a viewer drag over a drop target, from its event.
struct DropStep {
    bool handled = false;                // a viewer drag: the event is taken
    std::optional<DragSource> dropped;   // set on the drop of a known source
    QPoint at;                           // where it was dropped, target's pixels
};
DropStep viewerDropStep(QEvent* event);

} // namespace viewer
