/*
 * Keeps a grid of text cells together with each column's width, alignment and merge mark. setCols
 * gives every row and column list the same length, which lets the single bounds check in valid()
 * cover cell access. Reads outside the grid give neutral values and writes there are ignored;
 * addItem alone reports a refusal.
 */
#include "files/basket/flex_grid.h"

#include "platform/text.h"

#include <algorithm>

namespace files {

FlexGrid::FlexGrid(int rows, int cols, int fixedRows, int fixedCols)
    : fixedRows_(std::max(0, fixedRows)), fixedCols_(std::max(0, fixedCols))
{
    // Columns come first, because setRows makes its new rows cols_ cells wide.
    setCols(cols);
    setRows(rows);
}

void FlexGrid::setRows(int rows)
{
    cells_.resize(static_cast<std::size_t>(std::max(rows, fixedRows_)),
                  std::vector<std::string>(static_cast<std::size_t>(cols_)));
}

void FlexGrid::setCols(int cols)
{
    // Columns that stay keep their settings; new ones start 1000 twips wide with general
    // alignment. Cells in dropped columns are lost.
    cols_ = std::max(0, cols);
    for (auto& r : cells_)
        r.resize(static_cast<std::size_t>(cols_));
    widths_.resize(static_cast<std::size_t>(cols_), 1000);
    alignment_.resize(static_cast<std::size_t>(cols_), 0);
    merge_.resize(static_cast<std::size_t>(cols_), false);
}

std::string FlexGrid::text(int row, int col) const
{
    return valid(row, col) ? cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : std::string();
}

void FlexGrid::setText(int row, int col, const std::string& text)
{
    if (valid(row, col))
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
}

void FlexGrid::removeRow(int row)
{
    // Fixed rows cannot be removed, so the header stays.
    if (row >= fixedRows_ && row < rows())
        cells_.erase(cells_.begin() + row);
}

int FlexGrid::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? widths_[static_cast<std::size_t>(col)] : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        widths_[static_cast<std::size_t>(col)] = std::max(0, twips);
}

int FlexGrid::alignment(int col) const
{
    return col >= 0 && col < cols_ ? alignment_[static_cast<std::size_t>(col)] : 0;
}

void FlexGrid::setAlignment(int col, int alignment)
{
    if (col >= 0 && col < cols_)
        alignment_[static_cast<std::size_t>(col)] = alignment;
}

bool FlexGrid::mergeCol(int col) const
{
    return col >= 0 && col < cols_ && merge_[static_cast<std::size_t>(col)];
}

void FlexGrid::setMergeCol(int col, bool on)
{
    if (col >= 0 && col < cols_)
        merge_[static_cast<std::size_t>(col)] = on;
}

bool FlexGrid::addItem(const std::string& tabText, int index)
{
    // Any negative index appends. With one fixed row and three rows in all, 1 to 3 are accepted
    // and 0 is refused.
    const int at = index < 0 ? rows() : index;
    if (at < fixedRows_ || at > rows())
        return false;
    std::vector<std::string> row(static_cast<std::size_t>(cols_));
    const auto fields = platform::split(tabText, "\t");
    // Surplus fields are dropped, and cells without a field stay empty.
    for (std::size_t c = 0; c < row.size() && c < fields.size(); ++c)
        row[c] = fields[c];
    cells_.insert(cells_.begin() + at, std::move(row));
    return true;
}

int formatWidthTwips(int chars) { return chars * 90 + 120; }

void FlexGrid::formatString(const std::string& format)
{
    const auto cols = platform::split(format, "|");
    // The format sets the column count as well, so a shorter format cuts columns off.
    setCols(static_cast<int>(cols.size()));
    for (std::size_t c = 0; c < cols.size(); ++c) {
        std::string t = cols[c];
        int align = 0;
        if (!t.empty() && (t[0] == '<' || t[0] == '>' || t[0] == '^')) {
            align = t[0] == '<' ? 1 : (t[0] == '>' ? 7 : 4);
            t.erase(0, 1);
        }
        const int col = static_cast<int>(c);
        setAlignment(col, align);
        if (rows() > 0)
            setText(0, col, platform::trim(t));
        // Measured before trimming but without the alignment sign: "<No   " leaves 5 characters,
        // so 5 * 90 + 120 = 570 twips under the header "No". An empty column gets width 0.
        setColWidth(col, t.empty() ? 0 : formatWidthTwips(static_cast<int>(t.size())));
    }
}

} // namespace files
