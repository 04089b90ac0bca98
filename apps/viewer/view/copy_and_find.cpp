/*
 * Carries out the two commands over whichever view is showing, deciding from the session's view
 * mode together with which widgets are hidden. findText picks a target and start position, aims
 * the one FindForm made in the constructor, and shows it only when there is something to search.
 * copy gathers the same kind of facts into a CopyState, lets copyRuleFor choose a rule, and then
 * fills the clipboard from the matching source. The session, widgets and pages are held by
 * reference, so they must outlive this object.
 */
#include "apps/viewer/view/copy_and_find.h"

#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/find_form.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "apps/viewer/view/view_widgets.h"
#include "files/session.h"
#include "files/qt/dialog_talk.h"
#include "platform/grid.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include "platform/page_browser.h"

#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>

#include <optional>

namespace viewer {

CopyAndFind::CopyAndFind(QWidget* window, files::Session& session, const ViewWidgets& widgets, const PageViews& pages)
    : session_(session), ui_(widgets), pages_(pages),
      form_(new FindForm(window, widgets.textBox, widgets.tableGrid, widgets.webPage))
{
    // A child widget is normally drawn inside its parent; this flag makes the form a window of its
    // own while the parent still owns it.
    form_->setWindowFlag(Qt::Window);
}

void CopyAndFind::findText()
{
    // The search is aimed afresh even when no view can be searched.
    const files::ViewKind mode = session_.state.ViewMode.mode;
    std::optional<FindForm::Target> target;
    bool fromTop = false;
    // Both tests are needed: in Web mode with the page box hidden, control falls through to the
    // text box and then the grid.
    if (!ui_.webPage->isHidden() && mode == files::ViewKind::Web) {
        // The page is searched with the same find window.
        target = FindForm::Target::Page;
    } else if (mode == files::ViewKind::None || mode == files::ViewKind::Picture) {
        // Nothing to search over a picture or an empty window.
    } else if (!ui_.textBox->isHidden()) {
        // A new text is searched from its start.
        target = FindForm::Target::Text;
        fromTop = true;
    } else if (!ui_.tableGrid->isHidden()) {
        target = FindForm::Target::Grid;
    }
    // With no target the form is aimed at the text, not from the top, so it does not keep its
    // earlier aim.
    form_->aim(target.value_or(FindForm::Target::Text), fromTop);
    if (!target)
        return;
    form_->show();
    form_->raise();
}

void CopyAndFind::copy()
{
    CopyState s;
    s.viewMode = session_.state.ViewMode.mode;
    s.pictureThumbnails = pages_.kind() == PageKind::Pictures;
    s.gridVisible = !ui_.tableGrid->isHidden();
    s.basketVisible = !ui_.basketGrid->isHidden();
    s.textVisible = !ui_.textBox->isHidden();
    QClipboard* cb = QApplication::clipboard();
    auto copyPicture = [&](const std::string& path) {
        const QImage img = loadPicture(path);
        // The check comes before the clear, so a picture that fails to load leaves the clipboard's
        // old content in place.
        if (img.isNull()) {
            tell("unable to load:\r\n" + path);
            return;
        }
        cb->clear();
        cb->setImage(img);
        tell(path + "\r\ncopied, use CTRL-V to paste");
    };
    switch (copyRuleFor(s)) {
    case CopyRule::ThumbHint: tell("right-click on picture to copy"); break;
    case CopyRule::ThumbPicture: copyPicture(pages_.hoveredPicture()); break;
    case CopyRule::Picture: copyPicture(session_.state.CurrentViewFile); break;
    case CopyRule::InfoTree:
        files::CopyTreeToClipboard(session_.state, ui_.tree);
        tell("information tree copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Grid: {
        const auto& m = ui_.tableGrid->model();
        const auto sel = ui_.tableGrid->selectedRanges();
        // Without a selection the block is just the model's current cell. With one, only the first
        // range counts: rows 2 to 4 by columns 1 to 3 give r0=2, r1=4, c0=1, c1=3, and the bottom
        // right corner is passed first.
        int r0 = m.row(), c0 = m.col(), r1 = r0, c1 = c0;
        if (!sel.isEmpty()) {
            r0 = sel.first().topRow();
            r1 = sel.first().bottomRow();
            c0 = sel.first().leftColumn();
            c1 = sel.first().rightColumn();
        }
        cb->clear();
        cb->setText(platform::qs(gridBlockText(m, r1, c1, r0, c0)));
        tell("grid cells copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    }
    case CopyRule::Basket:
        cb->clear();
        cb->setText(platform::qs(wholeGridText(session_.basket.grid)));
        tell("grid copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Text:
        // The text as shown, never its rich text source.
        cb->clear();
        cb->setText(ui_.textBox->textCursor().hasSelection() ? ui_.textBox->textCursor().selection().toPlainText()
                                                        : ui_.textBox->document()->toPlainText());
        tell("copied to clipboard, use CTRL-V to paste");
        break;
    // Here the clipboard is emptied and no message is shown.
    case CopyRule::Nothing: cb->clear(); break;
    }
}

} // namespace viewer
