/*
 * Keeps a file table in memory as three parallel parts: the column list, the header texts and the
 * rows with their cells. Public row and column numbers start at 1 and are turned into vector
 * indices here, while column 0 reaches a row's extension key. Each column change is applied to all
 * three parts together, because cells belong to columns by position alone. The sorts build one key
 * a row, order the old indices by those keys and then move the rows as whole units, so cells,
 * extension key and selection mark stay together.
 */
#include "apps/catalyx/engine/FileTable.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace catalyx {

namespace {

// In the order of the Code enum, which starts at -2, so the index is the code plus 2: SIZE is 11
// and its name stands at index 13. A new code needs its name at the same place here.
constexpr const char* kCodeNames[] = {
    "DIRECTORY", "NAME", "ARCHIVE", "COMPANYNAME", "COMPRESS", "CREATIONTIME", "FILEDESCRIPTION",
    "FILEVERSION", "HIDDEN", "INTERNALNAME", "LASTACCESSTIME", "LASTWRITETIME", "LEGALCOPYRIGHT",
    "SIZE", "NORMAL", "ORIGINALFILENAME", "PRODUCTNAME", "PRODUCTVERSION", "READONLY", "SYSTEM",
    "TEMPORARY", "TYPE", "ICONINDEX"};

} // namespace

std::string CodeName(int code)
{
    if (code < DIRECTORY || code > ICONINDEX)
        return {};
    return kCodeNames[code + 2];
}

void FileTable::setColumns(std::vector<TableColumn> columns)
{
    // Old rows cannot be kept, since their cells would fall under whatever column now has the same
    // position.
    columns_ = std::move(columns);
    headers_.clear();
    for (const auto& c : columns_)
        headers_.push_back(c.name);
    rows_.clear();
}

void FileTable::setColumnWidth(int col, int twips)
{
    if (col >= 1 && col <= columnCount())
        columns_[static_cast<std::size_t>(col - 1)].width = std::clamp(twips, 0, 32767);
}

int FileTable::columnOfCode(int code) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[static_cast<std::size_t>(i)].code == code)
            return i + 1;
    return 0;
}

void FileTable::setColumnName(int col, std::string name)
{
    if (col < 1 || col > columnCount())
        return;
    headers_[static_cast<std::size_t>(col - 1)] = name;
    columns_[static_cast<std::size_t>(col - 1)].name = std::move(name);
}

int FileTable::insertColumn(int position, TableColumn column)
{
    // Out-of-range positions are pulled in: with three columns, 0 becomes 1 and 9 becomes 4, the
    // new last column.
    const int p = std::clamp(position, 1, columnCount() + 1);
    const auto at = static_cast<std::ptrdiff_t>(p - 1);
    headers_.insert(headers_.begin() + at, column.name);
    columns_.insert(columns_.begin() + at, std::move(column));
    for (auto& r : rows_) {
        // columns_ already counts the new column, so size() - 1 is the old count. Bringing the row
        // to that length first keeps the insert position inside it.
        r.cells.resize(columns_.size() - 1);
        r.cells.insert(r.cells.begin() + at, std::string());
    }
    return p;
}

void FileTable::removeColumn(int position)
{
    if (position < 1 || position > columnCount())
        return;
    const auto at = static_cast<std::ptrdiff_t>(position - 1);
    headers_.erase(headers_.begin() + at);
    columns_.erase(columns_.begin() + at);
    for (auto& r : rows_)
        if (static_cast<std::ptrdiff_t>(r.cells.size()) > at)
            r.cells.erase(r.cells.begin() + at);
}

void FileTable::swapColumns(int a, int b)
{
    if (a < 1 || b < 1 || a > columnCount() || b > columnCount() || a == b)
        return;
    const auto ia = static_cast<std::size_t>(a - 1), ib = static_cast<std::size_t>(b - 1);
    std::swap(columns_[ia], columns_[ib]);
    // The header moves with its sort arrow, so the arrow stays on the column that was sorted.
    std::swap(headers_[ia], headers_[ib]);
    for (auto& r : rows_)
        if (r.cells.size() > std::max(ia, ib))
            std::swap(r.cells[ia], r.cells[ib]);
}

void FileTable::addRow(FileRow row)
{
    // Pads a short row with empty cells and cuts a long one, so it fits the column list.
    row.cells.resize(columns_.size());
    rows_.push_back(std::move(row));
}

std::string FileTable::cell(int r, int col) const
{
    if (r < 1 || r > rowCount())
        return {};
    const FileRow& fr = row(r);
    if (col == 0)
        return fr.extKey;
    if (col < 1 || col > static_cast<int>(fr.cells.size()))
        return {};
    return fr.cells[static_cast<std::size_t>(col - 1)];
}

void FileTable::setCell(int r, int col, std::string text)
{
    if (r < 1 || r > rowCount())
        return;
    FileRow& fr = rows_[static_cast<std::size_t>(r - 1)];
    if (col == 0)
        fr.extKey = std::move(text);
    else if (col >= 1 && col <= static_cast<int>(fr.cells.size()))
        fr.cells[static_cast<std::size_t>(col - 1)] = std::move(text);
}

std::string FileTable::pathOf(int r) const { return cell(r, directoryColumn()) + cell(r, nameColumn()); }

void FileTable::removeRows(std::vector<int> rows)
{
    // The numbers all refer to the table before the removal. One pass over the old rows keeps them
    // valid, where erasing one by one would shift the later ones.
    std::set<int> gone(rows.begin(), rows.end());
    std::vector<FileRow> kept;
    kept.reserve(rows_.size());
    for (int i = 0; i < rowCount(); ++i)
        if (!gone.count(i + 1))
            kept.push_back(std::move(rows_[static_cast<std::size_t>(i)]));
    rows_ = std::move(kept);
}

std::vector<int> FileTable::selectedRows() const
{
    std::vector<int> out;
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].selected)
            out.push_back(i + 1);
    return out;
}

int FileTable::selectedCount() const
{
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const FileRow& r) { return r.selected; }));
}

void FileTable::setSelected(int r, bool on)
{
    if (r >= 1 && r <= rowCount())
        rows_[static_cast<std::size_t>(r - 1)].selected = on;
}

void FileTable::clearSelection()
{
    for (auto& r : rows_)
        r.selected = false;
}

void FileTable::updateSelection(int shift, int current, int rowSel)
{
    if (current < 1 || current > rowCount())
        return;
    // The order of the cases matters: with nothing selected, even a Shift or Ctrl click marks just
    // the current row.
    if (selectedCount() == 0) {
        setSelected(current, true);
        return;
    }
    if (shift == 0) {
        clearSelection();
        setSelected(current, true);
        return;
    }
    if (shift == 1) {
        clearSelection();
        // The range may run either way and is cut to the table: current 5 with rowSel 2 marks rows
        // 2 to 5.
        const int low = std::max(1, std::min(current, rowSel));
        const int high = std::min(rowCount(), std::max(current, rowSel));
        for (int r = low; r <= high; ++r)
            setSelected(r, true);
        return;
    }
    setSelected(current, !isSelected(current));
}

void FileTable::sortRows(int col, int code)
{
    const std::size_t n = rows_.size();
    const bool descending = code == NumDesc || code == TextDescNoCase || code == TextDesc;
    if (code == NumAsc || code == NumDesc) {
        std::vector<double> keys(n);
        // Keys are read once a row before sorting, so the comparison does not parse or copy cell
        // texts again.
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = platform::leadingNumber(cell(static_cast<int>(i) + 1, col));
        sortByKeys(keys, descending);
        return;
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::string> keys(n);
    for (std::size_t i = 0; i < n; ++i)
        keys[i] = cell(static_cast<int>(i) + 1, col);
    const bool noCase = code == TextAscNoCase || code == TextDescNoCase;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = noCase ? platform::compareNoCase(keys[a], keys[b]) : keys[a].compare(keys[b]);
        // Descending turns the comparison round instead of reversing the result, so rows with
        // equal keys keep their earlier order in both directions.
        return descending ? c > 0 : c < 0;
    });
    reorder(order);
}

void FileTable::sortByKeys(const std::vector<double>& keys, bool descending)
{
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? keys[a] > keys[b] : keys[a] < keys[b];
    });
    reorder(order);
}

void FileTable::reorder(const std::vector<std::size_t>& order)
{
    std::vector<FileRow> sorted;
    sorted.reserve(order.size());
    // Each row is moved out of its old place, so `order` must hold every old index exactly once. A
    // repeated index would yield an emptied row, a missing one would lose its row.
    for (std::size_t i : order)
        sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
}

void FileTable::sortByDate(int col, int code)
{
    // The "yyyymmdd" keys sort as numbers; an unreadable date's empty key is 0.
    std::vector<double> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        keys[i] = platform::leadingNumber(DateSortKey(cell(static_cast<int>(i) + 1, col)));
    sortByKeys(keys, code == NumDesc || code == TextDescNoCase || code == TextDesc);
}

void FileTable::sortByColumn(int col, int shift, bool caseSensitive)
{
    if (col < 1 || col > columnCount())
        return;
    // The text codes below are those with case, and taking 2 off gives the pair that ignores case:
    // ascending 7 becomes 5, descending 8 becomes 6.
    const int offset = caseSensitive ? 0 : 2;
    // Puts the plain names back in all headers first, so the arrow of the previous sort does not
    // remain beside the new one.
    for (int i = 0; i < columnCount(); ++i)
        headers_[static_cast<std::size_t>(i)] = columns_[static_cast<std::size_t>(i)].name;
    const std::string& name = column(col).name;
    const bool byExtension = ColumnNameHas(name, "NAME") && shift == 1;
    const std::string extra = byExtension ? " extension " : "";
    int textCode, numCode;
    // The direction belongs to the table, not to a column: after an ascending sort, a click on any
    // other heading sorts that one descending. An unsorted table starts ascending.
    if (sortOrder_ != SortOrder::Ascending) {
        sortOrder_ = SortOrder::Ascending;
        headers_[static_cast<std::size_t>(col - 1)] = name + extra + " /\\";
        textCode = 7 - offset;
        numCode = 3;
    } else {
        sortOrder_ = SortOrder::Descending;
        headers_[static_cast<std::size_t>(col - 1)] = name + extra + " \\/";
        textCode = 8 - offset;
        numCode = 4;
    }
    // For a date column the code chosen here only carries the direction, since sortByDate always
    // compares numeric keys.
    const int code = (ColumnNameHas(name, "TIME") || ColumnNameHas(name, "SIZE")) ? numCode : textCode;
    if (platform::rtrim(name).ends_with("TIME"))
        sortByDate(col, code);
    else
        sortRows(byExtension ? 0 : col, code);
}

void FileTable::markSorted(int col, bool ascending)
{
    if (col < 1 || col > columnCount())
        return;
    for (int i = 0; i < columnCount(); ++i)
        headers_[static_cast<std::size_t>(i)] = columns_[static_cast<std::size_t>(i)].name;
    // Rows are not touched here. The stored direction is what the next sortByColumn flips.
    sortOrder_ = ascending ? SortOrder::Ascending : SortOrder::Descending;
    headers_[static_cast<std::size_t>(col - 1)] = column(col).name + (ascending ? " /\\" : " \\/");
}

FileTable::Total FileTable::columnTotal(int col, const std::function<bool(long)>& keepGoing) const
{
    Total t;
    for (int r = 1; r <= rowCount(); ++r) {
        ++t.count;
        if (keepGoing && !keepGoing(t.count)) {
            // Marks the total as partial, so the caller can tell a stopped count from a finished
            // one.
            t.stopped = true;
            return t;
        }
        t.sum += platform::leadingNumber(cell(r, col));
    }
    return t;
}

std::string ColumnTotalMessage(const FileTable::Total& t, int sizeUnit)
{
    return "Files = \t" + platform::formatNumberForUser(static_cast<double>(t.count), "###,###,###") + kLineBreak +
           "size = \t" + platform::formatNumberForUser(t.sum, "###,###,###") + SizeUnitSuffix(sizeUnit);
}

} // namespace catalyx
