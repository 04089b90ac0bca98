// ListBoy: an invisible, ordered list of text items, each with a data value,
// that a window owns as a working list. Public indexes count from 0.
//
// Each item is stored as one text: the item text (which may hold TABs and so
// several columns), one TAB, then the data as text; the data is always the
// text after the last TAB. A new item's data is "0". Counts are plain ints,
// so the list holds as many items as memory allows.
//
// Load and save report failure (nothing is added on a failed load; a failed
// save leaves the old file whole). The data sorts order by the numeric data
// value and never touch the item texts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

class QListWidget;

namespace controls {

class ListBoy {
public:
    static constexpr int kAppend = -99;

    // kAppend appends. Any other index inserts before the item that has that
    // index (an index <= 0 inserts first, or appends to an empty list); an
    // index at or beyond ListCount adds nothing.
    void Additem(std::string_view itemText, int itemNumber = kAppend);
    // Only 0..ListCount-1; other indexes do nothing.
    void RemoveItem(int itemNumber);
    int ListCount() const { return static_cast<int>(items_.size()); }
    void setListCount(int) {} // read-only; assigning changes nothing

    // Ordinal order of the whole stored items (text, TAB, data): upper case
    // before lower case, and a text that starts another sorts first.
    void SortDescending();
    void SortAscending();

    // Index of the first item whose column matches `findText` as a Like
    // pattern, scanning forward (any direction but -1) or backward (-1) from
    // startIndex (0 keeps the natural start: the first item forward, the last
    // backward). -1 when none matches; nullopt when the list is empty or
    // startIndex is outside it. columnNumber < 1 takes the item text; a
    // columnNumber beyond an item's columns throws std::out_of_range.
    std::optional<int> Find(std::string_view findText, int columnNumber = -1, int searchDirection = 1,
                            int startIndex = 0, bool caseSensitive = false) const;

    // The numeric value of the item's data; nullopt for an index outside the list.
    std::optional<double> GetItemData(int itemNumber) const;
    // Stores the value as sign-or-blank number text (" 5", "-2.5").
    void SetItemData(int itemNumber, double itemData);
    // Text that reads entirely as a number is stored as that number; any other
    // text leaves the item unchanged.
    void SetItemData(int itemNumber, std::string_view itemData);

    // Column text (1 = up to the first TAB, the data is the last column);
    // columnNumber < 1 gives the item text. "" outside the list or the columns.
    std::string list(int itemNumber, int columnNumber = 1) const;
    // Replaces one column (from 1, the data column included); a column
    // outside the item leaves it unchanged.
    void UpdateText(int itemNumber, std::string_view newText, int columnNumber = 1);
    void Clear() { items_.clear(); }

    // As Find, comparing the numeric data value with findItemValue.
    std::optional<int> FindItemData(double findItemValue, int searchDirection = 1, int startIndex = 0) const;

    // Appends one item per line (CR LF, lone CR or LF ends a line). False when
    // the file cannot be read; then nothing is added.
    bool LoadFile(const std::filesystem::path& fileName);
    // Writes each item's text (not its data) as a CR LF line, atomically.
    // False when the file could not be written; the old file stays whole.
    platform::WriteResult SaveFile(const std::filesystem::path& fileName) const;

    // Numeric data order; items with equal data in ascending order of their
    // stored text (reversed in the descending sort).
    void SortItemDataAscending();
    void SortItemDataDescending();

    // Adds every item's text to the end of the list box (not cleared first).
    // False only when there is no list box.
    bool FillListBox(QListWidget* list) const;
    // Appends every entry of the list box as an item with data "0".
    bool CopyFromListbox(const QListWidget* list);

    // The stored item (text, TAB, data), for tests and hosts that need it whole.
    const std::string& storedItem(int itemNumber) const { return items_.at(static_cast<std::size_t>(itemNumber)); }

private:
    template <class Match>
    std::optional<int> scan(int searchDirection, int startIndex, Match&& match) const;
    void sortByData(bool ascending);

    std::vector<std::string> items_;
};

} // namespace controls
