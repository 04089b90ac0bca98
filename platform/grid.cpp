#include "platform/grid.h"

#include "platform/text.h"
#include "platform/units.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

namespace platform {

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols)
    : cols_(std::max(1, cols)), fixedRows_(std::max(0, fixedRows)), fixedCols_(std::max(0, fixedCols))
{
    widths_.assign(static_cast<std::size_t>(cols_), 1000);
    setRows(rows);
}

void GridModel::setRows(int rows)
{
    rows = std::max(rows, fixedRows_);
    cells_.resize(static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(cols_)));
    row_ = std::clamp(row_, 0, std::max(0, rows - 1));
}

void GridModel::setCols(int cols)
{
    cols_ = std::max(1, cols);
    for (auto& r : cells_)
        r.resize(static_cast<std::size_t>(cols_));
    widths_.resize(static_cast<std::size_t>(cols_), 1000);
    col_ = std::clamp(col_, 0, cols_ - 1);
}

QString GridModel::text(int row, int col) const
{
    return valid(row, col) ? cell(row, col).text : QString();
}

void GridModel::setText(int row, int col, const QString& text)
{
    if (valid(row, col))
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].text = text;
}

const GridModel::Cell& GridModel::cell(int row, int col) const
{
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

void GridModel::setCellBack(int row, int col, std::optional<Colour> colour)
{
    if (valid(row, col))
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].back = colour;
}

void GridModel::setCellFore(int row, int col, std::optional<Colour> colour)
{
    if (valid(row, col))
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].fore = colour;
}

void GridModel::insertRow(int row)
{
    row = std::clamp(row, 0, rows());
    cells_.insert(cells_.begin() + row, std::vector<Cell>(static_cast<std::size_t>(cols_)));
}

void GridModel::removeRow(int row)
{
    if (row >= fixedRows_ && row < rows())
        cells_.erase(cells_.begin() + row);
    row_ = std::clamp(row_, 0, std::max(0, rows() - 1));
}

int GridModel::colWidth(int col) const
{
    return (col >= 0 && col < cols_) ? widths_[static_cast<std::size_t>(col)] : 0;
}

void GridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        widths_[static_cast<std::size_t>(col)] = std::max(0, twips);
}

void GridModel::setCurrent(int row, int col)
{
    row_ = std::clamp(row, 0, std::max(0, rows() - 1));
    col_ = std::clamp(col, 0, cols_ - 1);
}

void GridModel::sort(int col, Sort how)
{
    if (col < 0 || col >= cols_ || rows() <= fixedRows_)
        return;
    const auto c = static_cast<std::size_t>(col);
    auto less = [&](const std::vector<Cell>& a, const std::vector<Cell>& b) {
        switch (how) {
        case Sort::TextAscending: return a[c].text.compare(b[c].text, Qt::CaseInsensitive) < 0;
        case Sort::TextDescending: return a[c].text.compare(b[c].text, Qt::CaseInsensitive) > 0;
        case Sort::NumericAscending:
            return leadingNumber(a[c].text.toStdString()) < leadingNumber(b[c].text.toStdString());
        case Sort::NumericDescending:
            return leadingNumber(a[c].text.toStdString()) > leadingNumber(b[c].text.toStdString());
        }
        return false;
    };
    std::stable_sort(cells_.begin() + fixedRows_, cells_.end(), less);
}

int GridModel::colAt(int xTwips) const
{
    int right = 0;
    for (int c = 0; c < cols_; ++c) {
        right += widths_[static_cast<std::size_t>(c)];
        if (xTwips < right)
            return c;
    }
    return cols_ - 1;
}

Grid::Grid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // A narrow column cuts its text, as a flex grid does, rather than eliding it.
    setTextElideMode(Qt::ElideNone);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (syncing_ || row < 0 || col < 0)
            return;
        if (row < model_.fixedRows()) { // header cells never become current
            syncing_ = true;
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
    syncing_ = true;
    setRowCount(model_.rows());
    setColumnCount(model_.cols());
    const int rowHeight = model_.rowHeight > 0 ? static_cast<int>(twipsToPixels(model_.rowHeight) + 0.5)
                                               : fontMetrics().height() + 4;
    for (int c = 0; c < model_.cols(); ++c)
        setColumnWidth(c, static_cast<int>(twipsToPixels(model_.colWidth(c)) + 0.5));
    for (int r = 0; r < model_.rows(); ++r) {
        setRowHeight(r, rowHeight);
        for (int c = 0; c < model_.cols(); ++c) {
            const auto& cell = model_.cell(r, c);
            QTableWidgetItem* it = item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(r, c, it);
            }
            it->setText(cell.text);
            it->setTextAlignment(model_.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
            const bool fixed = r < model_.fixedRows() || c < model_.fixedCols();
            it->setFlags(fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            it->setBackground(toQColor(cell.back.value_or(fixed ? model_.fixedBackColour : model_.backColour)));
            it->setForeground(toQColor(cell.fore.value_or(fixed ? model_.fixedForeColour : model_.foreColour)));
        }
    }
    setStyleSheet(QStringLiteral("QTableWidget { gridline-color: %1; background: %2; } QTableWidget::item { padding: 0px; }")
                      .arg(toQColor(model_.gridColour).name(), toQColor(model_.backColour).name()));
    if (model_.rows() > 0)
        setCurrentCell(model_.row(), model_.col());
    syncing_ = false;
}

std::pair<int, int> Grid::cellAt(const QPoint& viewportPoint) const
{
    const int r = rowAt(viewportPoint.y());
    const int c = columnAt(viewportPoint.x());
    return (r < 0 || c < 0) ? std::pair{-1, -1} : std::pair{r, c};
}

void Grid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), static_cast<int>(pixelsToTwips(at.x())),
                       static_cast<int>(pixelsToTwips(at.y())));
}

} // namespace platform
