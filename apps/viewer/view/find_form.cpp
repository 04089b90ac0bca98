/*
 * Builds the search form and runs one search for each press of its button. The form owns neither
 * the views nor their contents; it keeps the text offset and the grid cell between presses, while
 * the page search continues from the browser's own cursor. The caller aims the form first, and
 * findNext then branches on that target.
 */
#include "apps/viewer/view/find_form.h"

#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/view_messages.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTextEdit>

namespace viewer {

FindForm::FindForm(QWidget* owner, QTextEdit* text, platform::Grid* grid, QTextBrowser* page)
    : QDialog(owner), text_(text), grid_(grid), page_(page)
{
    setWindowTitle("Find");
    setModal(false);
    setFixedSize(352, 104);
    auto* label = new QLabel("Find what:", this);
    label->setGeometry(8, 12, 64, 20);
    searchText_ = new QLineEdit(this);
    searchText_->setGeometry(76, 10, 180, 22);
    findNext_ = new QPushButton("Find next", this);
    findNext_->setGeometry(266, 8, 78, 26);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setGeometry(266, 40, 78, 26);
    wholeWords_ = new QCheckBox("Match whole words only", this);
    wholeWords_->setGeometry(8, 44, 170, 20);
    matchCase_ = new QCheckBox("Match case", this);
    matchCase_->setGeometry(8, 70, 120, 20);
    auto* frame = new QGroupBox("Direction", this);
    frame->setGeometry(182, 40, 78, 58);
    // Disabling the frame disables both radio buttons in it; Down stays checked and the choice is
    // not read by the search.
    frame->setEnabled(false);
    auto* up = new QRadioButton("Up", frame);
    up->setGeometry(6, 16, 60, 18);
    auto* down = new QRadioButton("Down", frame);
    down->setGeometry(6, 34, 60, 18);
    down->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{label, searchText_, findNext_, cancel_, wholeWords_, matchCase_, frame, up, down})
        w->setFont(platform::screenFont("MS Sans Serif", 8.25));
    connect(findNext_, &QPushButton::clicked, this, &FindForm::findNext);
    // Cancel only hides the form, so the typed text, the check boxes and the search positions
    // survive until it is shown again.
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
}

// The grid position is reset on each call, the text offset only on request; the page's cursor is
// left where it is.
void FindForm::aim(Target target, bool textFromStart)
{
    target_ = target;
    gridRow_ = 1;
    gridCol_ = 0;
    if (textFromStart)
        textFindStart_ = 0;
}

void FindForm::findNext()
{
    if (target_ == Target::Grid) {
        auto& g = grid_->model();
        if (!findInGrid(g, platform::ss(searchText_->text()), gridRow_, gridCol_)) {
            tell("text not found");
            return;
        }
        g.setCurrent(gridRow_, gridCol_);
        grid_->sync();
        grid_->setFocus();
        grid_->scrollToItem(grid_->item(gridRow_, gridCol_), QAbstractItemView::PositionAtTop);
        return;
    }
    if (target_ == Target::Page) {
        QTextDocument::FindFlags flags;
        if (wholeWords_->isChecked())
            flags |= QTextDocument::FindWholeWords;
        if (matchCase_->isChecked())
            flags |= QTextDocument::FindCaseSensitively;
        if (!page_->find(searchText_->text(), flags)) {
            // The page search runs from the cursor down, so after a miss the cursor goes to the
            // top and the next press searches the whole page.
            page_->moveCursor(QTextCursor::Start);
            tell("text not found");
        }
        return;
    }
    // UTF-16 is used on both sides because QTextCursor positions count UTF-16 units, so a found
    // index can serve directly as a position.
    const std::u16string text = text_->document()->toPlainText().toStdU16String();
    const std::u16string needle = searchText_->text().toStdU16String();
    const long at = findInText(text, needle, textFindStart_, {wholeWords_->isChecked(), matchCase_->isChecked()});
    if (at < 0) {
        textFindStart_ = 0;
        tell("text not found");
        return;
    }
    QTextCursor c(text_->document());
    c.setPosition(static_cast<int>(at));
    c.setPosition(static_cast<int>(at + static_cast<long>(needle.size())), QTextCursor::KeepAnchor);
    text_->setTextCursor(c);
    // The next search starts behind this hit, so hits do not overlap: a four-unit needle found at
    // 10 selects 10 to 14 and continues from 14.
    textFindStart_ = at + static_cast<long>(needle.size());
    text_->setFocus();
}

} // namespace viewer
