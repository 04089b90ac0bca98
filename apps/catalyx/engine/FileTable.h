// FileTable: the rows and columns of a file table, shared by the main table
// and the query result table. Row 0 of the grid the user sees is the header;
// here rows are numbered 1..rowCount() and columns 1..columnCount(), column 0
// being the hidden extension key. A row's file is its DIRECTORY cell (ending
// in "/") followed by its NAME cell.
//
// The selection is a mark on each row, so it follows its rows through every
// sort and column move and leaves with a removed row; selectedRows() lists
// the marked rows in row order. Sorts are stable; the sort codes are the
// grid's: 3/4 numeric, 5/6 text ignoring case, 7/8 text with case.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/catalyx/engine/sort_code.h"

namespace catalyx {

// Property codes of the columns.
enum Code : int {
    DIRECTORY = -2, NAME = -1, ARCHIVE = 0, COMPANYNAME, COMPRESS, CREATIONTIME, FILEDESCRIPTION,
    FILEVERSION, HIDDEN, INTERNALNAME, LASTACCESSTIME, LASTWRITETIME, LEGALCOPYRIGHT, SIZE,
    NORMAL, ORIGINALFILENAME, PRODUCTNAME, PRODUCTVERSION, READONLY, SYSTEM, TEMPORARY, TYPE,
    ICONINDEX
};
// The column name of a code ("SIZE" without its unit); "" for unknown codes.
std::string CodeName(int code);

struct TableColumn {
    std::string name;  // upper case; SIZE carries its unit suffix
    int code = NAME;
    int width = 1000;  // twips
};

inline constexpr int kMaxColumns = 10;
// The codes a stored column layout (profile, saved query) may give: the
// property codes with room for the columns no reader fills.
inline constexpr int kLowestStoredCode = -3;
inline constexpr int kHighestStoredCode = 22;

struct FileRow {
    std::string extKey;              // column 0
    std::vector<std::string> cells;  // columns 1..n
    bool selected = false;
};

// How a table was last sorted by a heading.
enum class SortOrder { Unsorted, Ascending, Descending };

class FileTable {
public:
    // --- columns
    const std::vector<TableColumn>& columns() const { return columns_; }
    // Replaces the column list and the header row; rows are cleared.
    void setColumns(std::vector<TableColumn> columns);
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const TableColumn& column(int col) const { return columns_.at(static_cast<std::size_t>(col - 1)); }
    void setColumnWidth(int col, int twips);
    // Position 1..n of the column showing `code`, 0 when none does.
    int columnOfCode(int code) const;
    int directoryColumn() const { return columnOfCode(DIRECTORY); }
    int nameColumn() const { return columnOfCode(NAME); }
    // Header texts (with the sort mark) of columns 1..n.
    const std::string& header(int col) const { return headers_.at(static_cast<std::size_t>(col - 1)); }
    // Renames a column (its list entry and its header).
    void setColumnName(int col, std::string name);
    // Inserts a column at `position` (past the end: the new last column),
    // moving later columns and their cells right; its cells start empty.
    // Returns the position used.
    int insertColumn(int position, TableColumn column);
    // Removes a column with its cells; later columns move left.
    void removeColumn(int position);
    // Exchanges two columns whole: list entries, headers as they stand, cells.
    void swapColumns(int a, int b);

    // --- rows
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const FileRow& row(int r) const { return rows_.at(static_cast<std::size_t>(r - 1)); }
    void addRow(FileRow row);
    void clear() { rows_.clear(); }
    // Text of cell (r, col); col 0 is the extension key; "" outside the table.
    std::string cell(int r, int col) const;
    void setCell(int r, int col, std::string text);
    std::string pathOf(int r) const;
    // Removes the rows (any order, duplicates ignored).
    void removeRows(std::vector<int> rows);

    // --- selection
    std::vector<int> selectedRows() const;
    int selectedCount() const;
    bool isSelected(int r) const { return r >= 1 && r <= rowCount() && row(r).selected; }
    // A click or key on `current` (the range's other end `rowSel`) with the
    // modifier bits `shift` (1 Shift, 2 Ctrl, 4 Alt): with nothing selected
    // the current row alone; a plain click the current row alone; Shift alone
    // the range; anything else toggles the current row.
    void updateSelection(int shift, int current, int rowSel);
    void clearSelection();
    void setSelected(int r, bool on);

    // --- sorting
    // How the last heading sort went (the grid's Tag).
    SortOrder sortOrder() const { return sortOrder_; }
    // Stable sort of all rows by column `col` (0 the extension key).
    void sortRows(int col, int code);
    // Numeric sort on the "yyyymmdd" key of each date text; unreadable
    // dates take the empty key (before every date when ascending).
    void sortByDate(int col, int code);
    // A sort as a header click asks it: flips the direction, writes the
    // header marks, sorts by extension for a Shift click on a NAME column,
    // numerically for TIME and SIZE columns, by date for a *TIME column.
    void sortByColumn(int col, int shift, bool caseSensitive);
    // After a sort made by sortRows: the headers and the tag say column
    // `col` is sorted that way, so the arrow matches the rows and the next
    // header click flips from it.
    void markSorted(int col, bool ascending);

    // --- sums
    struct Total {
        long count = 0;
        double sum = 0;
        bool stopped = false;
    };
    // The count of rows and the sum of the numbers shown in column `col`;
    // `keepGoing` is asked after each row.
    Total columnTotal(int col, const std::function<bool(long)>& keepGoing = {}) const;

private:
    // Stable sorts of the rows by one key a row (in row order), and the
    // rows put in `order` (old indices).
    void sortByKeys(const std::vector<double>& keys, bool descending);
    void reorder(const std::vector<std::size_t>& order);

    std::vector<TableColumn> columns_;
    std::vector<std::string> headers_;
    std::vector<FileRow> rows_;
    SortOrder sortOrder_ = SortOrder::Unsorted;
};

// "Files = \t3\nsize = \t3 Kb": the message of a column total.
std::string ColumnTotalMessage(const FileTable::Total& t, int sizeUnit);

} // namespace catalyx
