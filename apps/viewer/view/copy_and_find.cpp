#include "apps/viewer/view/copy_and_find.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/find_form.h"
#include "apps/viewer/view/page_views.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "files/qt/dialog_talk.h"
#include "platform/grid.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>

namespace viewer {

CopyAndFind::CopyAndFind(ViewWindow& window)
    : w_(window), form_(new FindForm(&window, window.Rtb, window.vgrid, window.webPage))
{
    form_->setWindowFlag(Qt::Window);
}

void CopyAndFind::findText()
{
    form_->gridFindRow = 1;
    form_->gridFindCol = 0;
    form_->target = FindForm::Target::Text;
    const files::ViewKind mode = w_.session().state.ViewMode.mode;
    if (!w_.webPage->isHidden() && mode == files::ViewKind::Web) {
        // The page is searched with the same find window.
        form_->target = FindForm::Target::Page;
    } else if (mode == files::ViewKind::None || mode == files::ViewKind::Picture) {
        return;
    } else if (!w_.Rtb->isHidden()) {
        // A new text is searched from its start.
        form_->RtbFindStart = 0;
    } else if (!w_.vgrid->isHidden()) {
        form_->target = FindForm::Target::Grid;
    } else {
        return;
    }
    form_->show();
    form_->raise();
}

void CopyAndFind::copy()
{
    CopyState s;
    s.viewMode = w_.session().state.ViewMode.mode;
    s.pictureThumbnails = w_.pages().kind() == PageKind::Pictures;
    s.gridVisible = !w_.vgrid->isHidden();
    s.basketVisible = !w_.FileBasket->isHidden();
    s.textVisible = !w_.Rtb->isHidden();
    QClipboard* cb = QApplication::clipboard();
    auto copyPicture = [&](const std::string& path) {
        const QImage img = loadPicture(path);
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
    case CopyRule::ThumbPicture: copyPicture(w_.pages().hoveredPicture()); break;
    case CopyRule::Picture: copyPicture(w_.session().state.CurrentViewFile); break;
    case CopyRule::InfoTree:
        files::CopyTreeToClipboard(w_.session().state, w_.dbs);
        tell("information tree copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Grid: {
        const auto& m = w_.vgrid->model();
        const auto sel = w_.vgrid->selectedRanges();
        int r0 = m.row(), c0 = m.col(), r1 = r0, c1 = c0;
        if (!sel.isEmpty()) {
            r0 = sel.first().topRow();
            r1 = sel.first().bottomRow();
            c0 = sel.first().leftColumn();
            c1 = sel.first().rightColumn();
        }
        cb->clear();
        cb->setText(QString::fromStdString(gridBlockText(m, r1, c1, r0, c0)));
        tell("grid cells copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    }
    case CopyRule::Basket:
        cb->clear();
        cb->setText(QString::fromStdString(wholeGridText(w_.session().basket.grid)));
        tell("grid copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Text:
        // The text as shown, never its rich text source.
        cb->clear();
        cb->setText(w_.Rtb->textCursor().hasSelection() ? w_.Rtb->textCursor().selection().toPlainText()
                                                        : w_.Rtb->document()->toPlainText());
        tell("copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Nothing: cb->clear(); break;
    }
}

} // namespace viewer
