/*
 * Keeps the list of shown files and brings one back on request. record() feeds both history_ and
 * the combo box; a pick or Enter there runs reshowHistoryEntry, which checks the path, finds its
 * view kind and hands it to the sheet views or to the window's dispatch. The widgets are the
 * window's own, reached through ui_.
 */
#include "apps/viewer/view/view_navigation.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/sheet_views.h"
#include "apps/viewer/view/text_pane.h"
#include "apps/viewer/view/view_messages.h"
#include "controls/combolist/ComboList.h"
#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/view_kinds.h"
#include "platform/page_browser.h"
#include "platform/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace viewer {

ViewNavigation::ViewNavigation(ViewWindow& window, const ViewWidgets& widgets) : w_(window), ui_(widgets)
{
    connect(ui_.history, &controls::ComboList::MouseUp, this, [this](const auto&...) { reshowHistoryEntry(); });
    connect(ui_.history, &controls::ComboList::MouseMove, this, [this](const auto&...) { w_.bringHistoryToFront(); });
    connect(ui_.goBack, &QToolButton::clicked, this, &ViewNavigation::goBack);
    ui_.history->parts().editBox()->installEventFilter(this);
}

controls::ComboList* ViewNavigation::historyBox() const
{
    return ui_.history;
}

QToolButton* ViewNavigation::backButton() const
{
    return ui_.goBack;
}

// The path is added first and its older copy removed after. With A, B, C in the box, recording C
// gives C, A, B, C; the search starts at 1 to pass over the new entry, and removes the one at 3.
// One removal is enough, as each call leaves a path in the box once.
void ViewNavigation::record(const std::string& path)
{
    history_.record(path);
    ui_.history->Additem(platform::qs(path), -1, 1);
    for (int i = 1; i < ui_.history->ListCount(); ++i)
        if (platform::ss(ui_.history->List(i)) == path) {
            ui_.history->RemoveItem(i);
            break;
        }
    w_.bringHistoryToFront();
}

void ViewNavigation::reshowHistoryEntry()
{
    const std::string path = platform::ss(ui_.history->Text());
    if (path.empty())
        return;
    // A path with a problem is turned away before CurrentViewFile changes, so the state still
    // names the file shown before.
    const std::string problem = historyProblem(path);
    if (!problem.empty()) {
        tell(problem, kViewTitle);
        return;
    }
    files::Session& session = w_.session();
    auto& st = session.state;
    st.CurrentViewFile = path;
    const std::string ext = files::GetExtension(path);
    const files::ViewKind kind = files::ViewTypeOfExtension(session.state, ext);
    if (kind == files::ViewKind::Unknown) {
        files::ClearViewWindow(session.state, w_);
        return;
    }
    // From here each way out must set the pointer back, the one through the catch included.
    files::talk().busyPointer(true);
    try {
        const ViewKind view = viewForKind(kind, true);
        if (view == ViewKind::Sheets || view == ViewKind::Database) {
            // An empty folder and the whole path as the name.
            if (view == ViewKind::Sheets) {
                w_.sheets().listWorkbookSheets("", path);
                st.ViewMode = {files::ViewKind::Sheets, path};
            } else {
                w_.sheets().showDatabaseTree("", path);
            }
        } else {
            // The folder keeps its last separator: "/tmp/a.txt" is split into "/tmp/" and "a.txt".
            // A bare name goes with an empty folder.
            w_.dispatch(view, files::FileNameOf(path) == path ? "" : path.substr(0, path.size() - files::FileNameOf(path).size()),
                        files::FileNameOf(path), ext, true);
        }
    } catch (const std::exception&) {
        files::talk().busyPointer(false);
        tell("error in displaying file:\r\n" + path, kViewTitle);
        return;
    }
    // The text pane composes its note while it reads the file, so the note is asked for only after
    // the view is up.
    w_.textPane().showNote();
    files::SetViewStatus1(w_, path);
    files::talk().busyPointer(false);
}

void ViewNavigation::goBack()
{
    w_.sound().stopAndForget();
    w_.stopVideo();
    // The button is let up by hand, so it does not stay pressed after the click.
    ui_.goBack->setChecked(false);
    if (ui_.webPage->isVisible())
        ui_.webPage->backward();
    files::GoBackToInfoTree(w_.session().state, w_);
}

bool ViewNavigation::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == ui_.history->parts().editBox() && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Qt names the main key Return and the one on the number pad Enter; both count.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            reshowHistoryEntry();
            return true;   // the key itself does not reach the combo
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace viewer
