/*
 * Shows a TreeGrid in a three-column table widget: group mark, text and size. The grid holds the
 * state and the widget is a redrawn copy of it, so a click changes the grid first and then fills
 * the widget again. Widget row i is always grid row i, with folded rows hidden, not left out,
 * which lets a clicked or hovered row number index the grid directly. Code that changes the grid
 * through grid() must call fill() to make the change visible.
 */
#include "apps/catalyx/TreeGridPane.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"
#include "controls/common/FreezeWindow.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QHeaderView>
#include <QTableWidget>

#include <utility>

namespace catalyx {

using platform::qs;

TreeGridPane::TreeGridPane(QWidget* parent, Host host) : QObject(parent), host_(std::move(host))
{
    view_ = new QTableWidget(0, 3, parent);
    view_->setObjectName(QStringLiteral("TreeGrid"));
    view_->verticalHeader()->hide();
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setWordWrap(false);
    view_->setTabKeyNavigation(false); // Tab leaves the grid, as it leaves the tree it stands for
    view_->setMouseTracking(true);
    view_->setColumnWidth(0, 24); // room for the group glyph
    view_->setColumnWidth(2, 1200 / platform::kTwipsPerPixel);
    view_->horizontalHeader()->setStretchLastSection(false);
    view_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    view_->hide();
    // The pane is the connection's context object, so the lambdas are disconnected when it is
    // destroyed and never run on a dead pane.
    connect(view_, &QTableWidget::cellClicked, this, [this](int row, int) { clicked(row); });
    connect(view_, &QTableWidget::cellEntered, this, [this](int row, int) { entered(row); });
}

void TreeGridPane::entered(int row)
{
    // The grid can be changed from outside while the widget still has its old rows, so the row
    // number is checked first.
    if (row < 0 || row >= static_cast<int>(grid_.rows.size()))
        return;
    const TreeRow& r = grid_.rows[static_cast<std::size_t>(row)];
    const std::string path = platform::trim(r.text);
    // A length of -1 means there is no file to show, so hovering a group blanks both panels.
    const std::int64_t len = r.isGroup() ? -1 : FileLength(path);
    host_.showRight(len >= 0 ? qs(FormatSizeText(static_cast<double>(len))) : QString());
    host_.showMiddle(len >= 0 ? qs(path) : QString());
}

void TreeGridPane::fill()
{
    const int n = static_cast<int>(grid_.rows.size());
    view_->clearContents();
    view_->setRowCount(n);
    view_->setHorizontalHeaderLabels({QString(), qs(grid_.title), qs(grid_.headerSize)});
    const int h = view_->verticalHeader()->defaultSectionSize();
    for (int i = 0; i < n; ++i) {
        const TreeRow& r = grid_.rows[static_cast<std::size_t>(i)];
        auto* mark = new QTableWidgetItem(qs(r.mark));
        auto* text = new QTableWidgetItem(qs(r.text));
        auto* size = new QTableWidgetItem(qs(r.size));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (r.isGroup()) {
            mark->setText(QString());
            mark->setIcon(QIcon(glyph(r.isOpenGroup() ? Glyph::Minus : Glyph::Plus, h)));
        } else if (r.picture == TreeRow::Branch || r.picture == TreeRow::MinusPart) {
            text->setIcon(QIcon(glyph(r.picture == TreeRow::Branch ? Glyph::Branch : Glyph::MinusPart, h)));
        }
        view_->setItem(i, 0, mark);
        view_->setItem(i, 1, text);
        view_->setItem(i, 2, size);
        // Set for shown rows too, since a row hidden by an earlier fill stays hidden until told
        // otherwise.
        view_->setRowHidden(i, !r.shown);
    }
}

void TreeGridPane::clicked(int row)
{
    if (row < 0 || row >= static_cast<int>(grid_.rows.size()) || !grid_.rows[static_cast<std::size_t>(row)].isGroup())
        return;
    FreezeWindow(view_, 1);
    // The widget counts rows from 0 and toggle from 1, so a click on the top row passes 1.
    grid_.toggle(row + 1);
    fill();
    view_->setCurrentCell(row, 1);
    FreezeWindow(view_, 0);
}

} // namespace catalyx
