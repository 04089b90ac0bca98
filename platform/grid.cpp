/*
 * Shows a GridModel in a table widget. The model holds the contents, and sync() copies its sizes,
 * texts, colours, merges and current cell into the table; in the other direction only the user's
 * moves of the current cell go back. The syncing_ flag keeps the two directions apart, so changes
 * made by sync() are not taken for the user's.
 */
#include "platform/grid.h"

#include "platform/units.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace platform {

namespace {

// Apart from AlignGeneral, an alignment packs two choices into 0 to 8: the quotient by 3 picks the
// horizontal one and the remainder the vertical. So 5 gives 5 / 3 = 1, centre, and 5 % 3 = 2,
// bottom.
Qt::Alignment alignmentOf(const GridModel& model, int col)
{
    constexpr Qt::Alignment kHorizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr Qt::Alignment kVertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const int a = model.alignment(col);
    if (a == GridModel::AlignGeneral)
        return model.look().centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
    return kHorizontal[a / 3] | kVertical[a % 3];
}

} // namespace

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Lets a row be as low as the model asks; the style's own minimum would otherwise stretch it.
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // Tab goes on to the next control, as on a flex grid; only the arrows
    // move the current cell.
    setTabKeyNavigation(false);
    // A narrow column cuts its text, as a flex grid does, rather than eliding it.
    setTextElideMode(Qt::ElideNone);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (syncing_ || row < 0 || col < 0)
            return;
        if (row < model_.fixedRows()) { // header cells never become current
            syncing_ = true;
            // Puts the table back on the model's cell; the signal this raises is ignored because
            // syncing_ is set.
            setCurrentCell(model_.row(), model_.col());
            syncing_ = false;
            return;
        }
        model_.setCurrent(row, col);
    });
    sync();
}

void Grid::sync()
{
    // Must be set before the counts change: removing rows or columns can move the table's current
    // cell, and that move would overwrite the model's.
    syncing_ = true;
    setRowCount(model_.rows());
    setColumnCount(model_.cols());
    const GridModel::Look& look = model_.look();
    // A row height of zero or less means the font's line height plus 4 pixels.
    const int rowHeight = look.rowHeight > 0 ? static_cast<int>(twipsToPixels(look.rowHeight) + 0.5)
                                             : fontMetrics().height() + 4;
    for (int c = 0; c < model_.cols(); ++c)
        setColumnWidth(c, static_cast<int>(twipsToPixels(model_.colWidth(c)) + 0.5));
    for (int r = 0; r < model_.rows(); ++r) {
        setRowHeight(r, rowHeight);
        for (int c = 0; c < model_.cols(); ++c) {
            const auto& cell = model_.cell(r, c);
            QTableWidgetItem* it = item(r, c);
            // Items are made once and reused by later syncs; the table owns them after setItem.
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            it->setText(cell.text);
            it->setTextAlignment(alignmentOf(model_, c));
            const bool fixed = r < model_.fixedRows() || c < model_.fixedCols();
            it->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            it->setBackground(toQColor(cell.back.value_or(fixed ? look.fixedBackColour : look.backColour)));
            it->setForeground(toQColor(cell.fore.value_or(fixed ? look.fixedForeColour : look.foreColour)));
        }
    }
    // Setting a style sheet re-polishes the table and every child, which costs
    // more than the rest of a sync: only a change of colours sets it again,
    // and a hidden grid (most are, until they have something to show) takes
    // it as it is shown.
    sheet_ = QStringLiteral("QTableWidget { gridline-color: %1; background: %2; } QTableWidget::item { padding: 0px; }")
                 .arg(toQColor(look.gridColour).name(), toQColor(look.backColour).name());
    if (isVisible())
        applySheet();
    showMerges();
    // Runs while syncing_ is still set, so the model's position is not written back to it.
    if (model_.rows() > 0)
        setCurrentCell(model_.row(), model_.col());
    syncing_ = false;
}

void Grid::applySheet()
{
    if (sheet_ != styleSheet())
        setStyleSheet(sheet_);
}

void Grid::showEvent(QShowEvent* event)
{
    applySheet();
    QTableWidget::showEvent(event);
}

// Joins vertical runs of equal, non-empty text in the columns that merge, starting below the fixed
// rows. With one fixed row and A, A, B beneath it, rows 1 and 2 get one span and row 3 stays
// single.
void Grid::showMerges()
{
    clearSpans();
    for (int c = 0; model_.look().mergeCells && c < model_.cols(); ++c) {
        if (!model_.mergeCol(c))
            continue;
        int start = model_.fixedRows();
        // Goes one past the last row so that a run reaching the bottom is closed too; the bound is
        // tested first, before any text is read there.
        for (int r = start + 1; r <= model_.rows(); ++r) {
            const bool runEnds = r == model_.rows() || model_.text(r, c) != model_.text(start, c)
                || model_.text(start, c).isEmpty();
            if (!runEnds)
                continue;
            if (r - start > 1)
                setSpan(start, c, r - start, 1);
            start = r;
        }
    }
}

std::pair<int, int> Grid::cellAt(const QPoint& viewportPoint) const
{
    const int r = rowAt(viewportPoint.y());
    const int c = columnAt(viewportPoint.x());
    // A point outside the cells in either direction gives -1 for both, never half a position.
    return (r < 0 || c < 0) ? std::pair{-1, -1} : std::pair{r, c};
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    // Receivers get twips, while cellAt takes pixels, so a position must be converted back before
    // it is looked up.
    emit mouseReleased(event->button(), static_cast<int>(pixelsToTwips(at.x())),
                       static_cast<int>(pixelsToTwips(at.y())));
}

} // namespace platform
