/*
 * Keeps the grid as a vector of rows, each a vector of cells, beside one vector each for column
 * widths, alignments and merge marks. The row count is simply the size of the outer vector, while
 * the column count is stored, so whatever changes it must resize every row and the three column
 * vectors together. Most setters test the position first and ignore a bad one; resizing and
 * removing rows pull the current cell back inside the grid.
 */
#include "platform/grid_model.h"

#include "platform/text.h"

#include <QStringList>
#include <algorithm>

namespace platform {

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols)
    : cols_(std::max(1, cols)), fixedRows_(std::max(0, fixedRows)), fixedCols_(std::max(0, fixedCols))
{
    widths_.assign(static_cast<std::size_t>(cols_), 1000);
    alignments_.assign(static_cast<std::size_t>(cols_), AlignGeneral);
    merge_.assign(static_cast<std::size_t>(cols_), false);
    setRows(rows);
}

void GridModel::setRows(int rows)
{
    // Raising the count first also turns a negative one into at least 0, so the cast to an
    // unsigned size below cannot wrap.
    rows = std::max(rows, fixedRows_);
    // Only added rows are copied from the empty pattern; rows that stay keep their texts and
    // colours.
    cells_.resize(static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(cols_)));
    // The inner max matters for a grid with no rows: std::clamp needs an upper bound that is not
    // below the lower one.
    row_ = std::clamp(row_, 0, std::max(0, rows - 1));
}

void GridModel::setCols(int cols)
{
    // With at least one column, cols_ - 1 is a valid index here, in setCurrent() and in colAt().
    cols_ = std::max(1, cols);
    for (auto& r : cells_)
        r.resize(static_cast<std::size_t>(cols_));
    widths_.resize(static_cast<std::size_t>(cols_), 1000);
    alignments_.resize(static_cast<std::size_t>(cols_), AlignGeneral);
    merge_.resize(static_cast<std::size_t>(cols_), false);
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

// Unlike text(), this does not answer for a bad position: at() throws std::out_of_range, also for
// a negative index, which the cast makes huge.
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
    // Row 0 is accepted even with fixed rows, which then shift down; addItem() refuses such a
    // place.
    row = std::clamp(row, 0, rows());
    cells_.insert(cells_.begin() + row, std::vector<Cell>(static_cast<std::size_t>(cols_)));
}

void GridModel::removeRow(int row)
{
    if (row >= fixedRows_ && row < rows())
        cells_.erase(cells_.begin() + row);
    // Removing the last of 5 rows while it is current moves the current row from 4 to 3.
    row_ = std::clamp(row_, 0, std::max(0, rows() - 1));
}

bool GridModel::addItem(const QString& tabText, int index)
{
    const int at = index < 0 ? rows() : index;
    // With 1 fixed row and 3 rows in all, 1 to 3 are accepted, 0 and 4 refused.
    if (at < fixedRows_ || at > rows())
        return false;
    // Built at full width, so a text with too few fields leaves empty cells and the row still
    // matches cols_.
    std::vector<Cell> row(static_cast<std::size_t>(cols_));
    const QStringList fields = tabText.split(QLatin1Char('\t'));
    for (std::size_t c = 0; c < row.size() && c < static_cast<std::size_t>(fields.size()); ++c)
        row[c].text = fields[static_cast<qsizetype>(c)];
    cells_.insert(cells_.begin() + at, std::move(row));
    return true;
}

void GridModel::formatString(const QString& format)
{
    // An empty format still splits into one empty field, leaving a single column of width 0.
    const QStringList cols = format.split(QLatin1Char('|'));
    setCols(static_cast<int>(cols.size()));
    for (int c = 0; c < cols_; ++c) {
        QString t = cols[c];
        int align = AlignGeneral;
        if (t.startsWith(QLatin1Char('<')))
            align = AlignLeftCenter;
        else if (t.startsWith(QLatin1Char('>')))
            align = AlignRightCenter;
        else if (t.startsWith(QLatin1Char('^')))
            align = AlignCenterCenter;
        // The mark goes before the text is measured: "^Name" counts 4 characters and gets 4 * 90 +
        // 120 = 480 twips.
        if (align != AlignGeneral)
            t.remove(0, 1);
        setAlignment(c, align);
        if (rows() > 0)
            setText(0, c, QString::fromStdString(trim(t.toStdString())));
        setColWidth(c, t.isEmpty() ? 0 : formatWidthTwips(static_cast<int>(t.size())));
    }
}

int GridModel::alignment(int col) const
{
    return (col >= 0 && col < cols_) ? alignments_[static_cast<std::size_t>(col)] : AlignGeneral;
}

void GridModel::setAlignment(int col, int alignment)
{
    if (col >= 0 && col < cols_ && alignment >= AlignLeftTop && alignment <= AlignGeneral)
        alignments_[static_cast<std::size_t>(col)] = alignment;
}

bool GridModel::mergeCol(int col) const
{
    return col >= 0 && col < cols_ && merge_[static_cast<std::size_t>(col)];
}

void GridModel::setMergeCol(int col, bool on)
{
    if (col >= 0 && col < cols_)
        merge_[static_cast<std::size_t>(col)] = on;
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
    // Also ensures that the sorted range, which starts after the fixed rows, is not empty or
    // reversed.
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
        // Reached only by a value outside the enumerators; all rows then count as equal and keep
        // their order.
        return false;
    };
    // Equal rows keep their order, so sorting by a minor column and then a major one orders by
    // both. The current row number stays, whatever row lands there.
    std::stable_sort(cells_.begin() + fixedRows_, cells_.end(), less);
}

int GridModel::colAt(int xTwips) const
{
    int right = 0;
    for (int c = 0; c < cols_; ++c) {
        // Widths 1000 and 500 put x = 999 in column 0 and x = 1000 in column 1. A column of width
        // 0 adds nothing to the edge, so an x from 0 up finds it only as the last column.
        right += widths_[static_cast<std::size_t>(c)];
        if (xTwips < right)
            return c;
    }
    return cols_ - 1;
}

} // namespace platform
