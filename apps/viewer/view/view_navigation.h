// The view window's way back through what it showed: the file history box
// (Filehistory) with the files shown before, and the go back button
// (Goback). A file picked or typed (Enter) in the box is shown again by its
// view kind; go back stops the sound and the video, steps the web page back
// and returns to the information tree. The window builds both widgets
// (ViewWidgets) and records each file it shows here. The window holds it as
// a member, which goes before the window's widgets do, so its filter of the
// history's edit box never outlives it.
#pragma once

#include "apps/viewer/view/engine/dispatch.h"

#include <QObject>

#include <string>

class QToolButton;

namespace controls {
class ComboList;
}

namespace viewer {

class ViewWindow;
struct ViewWidgets;

class ViewNavigation : public QObject {
    Q_OBJECT
public:
    ViewNavigation(ViewWindow& window, const ViewWidgets& widgets);

    controls::ComboList* historyBox() const;
    QToolButton* backButton() const;
    const FileHistory& history() const { return history_; }

    // Puts `path` first in the history and in the box, once.
    void record(const std::string& path);
    void reshowHistoryEntry();   // history mouse up, or Enter in its edit box
    void goBack();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ViewWindow& w_;
    const ViewWidgets& ui_;
    FileHistory history_;
};

} // namespace viewer
