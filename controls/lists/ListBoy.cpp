/*
 * Keeps a list in which each item is one string: the text, a TAB and a number as the item's data.
 * The text may hold TABs of its own, which split it into columns, so the data is what follows the
 * last TAB. Items are numbered from 0 and columns from 1; a column below 1 means the whole text in
 * the reading and search calls. New items start with data 0, and both searches go through scan().
 */
#include "controls/lists/ListBoy.h"

#include "controls/lists/NumericText.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace controls {

namespace {

constexpr char kTab = '\t';

// The text before the last TAB, and the data after it.
std::string_view itemText(std::string_view item)
{
    // Searching from the end keeps TABs within the text: "a\tb\t5" gives "a\tb" here and "5" in
    // itemData().
    const auto tab = item.rfind(kTab);
    return tab == std::string_view::npos ? item : item.substr(0, tab);
}

std::string_view itemData(std::string_view item)
{
    const auto tab = item.rfind(kTab);
    return tab == std::string_view::npos ? std::string_view{} : item.substr(tab + 1);
}

// Column `column` (from 1) of the item split at TAB; nullopt beyond the last.
std::optional<std::string_view> column(std::string_view item, int column)
{
    // The data counts as the last column. For column 2 of "a\tb\t5" the loop skips one TAB, start
    // is 2 and end is 3, which gives "b"; column 3 gives "5".
    std::size_t start = 0;
    for (int c = 1; c < column; ++c) {
        const auto tab = item.find(kTab, start);
        if (tab == std::string_view::npos)
            return std::nullopt;
        start = tab + 1;
    }
    const auto end = item.find(kTab, start);
    return item.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The TAB and 0 are added even if the text has TABs, so "a\t5" becomes "a\t5\t0" and its 5 stays
// text.
std::string newItem(std::string_view text)
{
    std::string item;
    item.reserve(text.size() + 2);
    item.append(text);
    item += kTab;
    item += '0';
    return item;
}

} // namespace

void ListBoy::Additem(std::string_view text, int itemNumber)
{
    if (itemNumber == kAppend) {
        items_.push_back(newItem(text));
        return;
    }
    // Item number 2 becomes position 3 and the new item goes in front of the present item 2. Zero,
    // or a negative number other than kAppend, means the front.
    int position = itemNumber > 0 ? itemNumber + 1 : 1; // 1-based
    if (position == 1 && items_.empty())
        position = 0;
    if (position == 0) {
        items_.push_back(newItem(text));
        return;
    }
    // A number equal to the count is refused too: with three items, 3 becomes position 4 and
    // nothing is added.
    if (position > ListCount())
        return;
    items_.insert(items_.begin() + (position - 1), newItem(text));
}

void ListBoy::RemoveItem(int itemNumber)
{
    if (itemNumber < 0 || itemNumber >= ListCount())
        return;
    // Later items move down by one, so item numbers kept by a caller may no longer fit.
    items_.erase(items_.begin() + itemNumber);
}

// Compares whole items byte by byte, data included: capitals come before small letters, and for
// equal texts data 10 comes before 9.
void ListBoy::SortAscending()
{
    std::sort(items_.begin(), items_.end());
}

void ListBoy::SortDescending()
{
    std::sort(items_.begin(), items_.end(), std::greater<>());
}

// Gives nullopt for an empty list or a start out of range, -1 when nothing matches, and otherwise
// the item number. The start item itself is tested, and any direction but -1 runs forward.
template <class Match>
std::optional<int> ListBoy::scan(int searchDirection, int startIndex, Match&& match) const
{
    const int count = ListCount();
    if (count == 0 || startIndex < 0 || startIndex > count - 1)
        return std::nullopt;
    if (searchDirection == -1) {
        // Going backward, a start of 0 means the last item: with five items the search begins at
        // 4.
        for (int i = startIndex > 0 ? startIndex : count - 1; i >= 0; --i)
            if (match(items_[static_cast<std::size_t>(i)]))
                return i;
    } else {
        for (int i = startIndex; i < count; ++i)
            if (match(items_[static_cast<std::size_t>(i)]))
                return i;
    }
    return -1;
}

std::optional<int> ListBoy::Find(std::string_view findText, int columnNumber, int searchDirection, int startIndex,
                                 bool caseSensitive) const
{
    const std::string pattern = caseSensitive ? std::string(findText) : platform::toUpper(findText);
    return scan(searchDirection, startIndex, [&](const std::string& item) {
        std::string_view text;
        if (columnNumber < 1) {
            text = itemText(item);
        } else {
            const auto col = column(item, columnNumber);
            // Thrown only if the search reaches such an item; an earlier match returns first.
            if (!col)
                throw std::out_of_range("ListBoy::Find: column beyond the item's columns");
            text = *col;
        }
        return caseSensitive ? platform::like(text, pattern) : platform::like(platform::toUpper(text), pattern);
    });
}

std::optional<double> ListBoy::GetItemData(int itemNumber) const
{
    // A bad item number gives nullopt, which keeps it apart from an item whose data is 0.
    if (itemNumber < 0 || itemNumber >= ListCount())
        return std::nullopt;
    return platform::leadingNumber(itemData(items_[static_cast<std::size_t>(itemNumber)]));
}

void ListBoy::SetItemData(int itemNumber, double value)
{
    if (itemNumber < 0 || itemNumber >= ListCount())
        return;
    std::string& item = items_[static_cast<std::size_t>(itemNumber)];
    // itemText() is a view into the item, so the new string is built completely before it replaces
    // the old one.
    std::string updated(itemText(item));
    updated += kTab;
    updated += platform::numberText(value);
    item = std::move(updated);
}

void ListBoy::SetItemData(int itemNumber, std::string_view value)
{
    // If no number can be read, the item keeps its old data.
    if (const auto number = numberFromEntireText(value))
        SetItemData(itemNumber, *number);
}

std::string ListBoy::list(int itemNumber, int columnNumber) const
{
    if (itemNumber < 0 || itemNumber >= ListCount())
        return {};
    const std::string& item = items_[static_cast<std::size_t>(itemNumber)];
    if (columnNumber < 1)
        return std::string(itemText(item));
    const auto col = column(item, columnNumber);
    // A missing column gives an empty string here, where Find() throws.
    return col ? std::string(*col) : std::string{};
}

void ListBoy::UpdateText(int itemNumber, std::string_view newText, int columnNumber)
{
    if (itemNumber < 0 || itemNumber >= ListCount() || columnNumber < 1)
        return;
    std::string& item = items_[static_cast<std::size_t>(itemNumber)];
    std::vector<std::string> columns = platform::split(item, "\t");
    // The split includes the data, so the last column number overwrites it: for "a\tb\t0" that is
    // column 3.
    if (columnNumber > static_cast<int>(columns.size()))
        return;
    columns[static_cast<std::size_t>(columnNumber - 1)] = std::string(newText);
    std::string joined;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            joined += kTab;
        joined += columns[c];
    }
    item = std::move(joined);
}

std::optional<int> ListBoy::FindItemData(double findItemValue, int searchDirection, int startIndex) const
{
    return scan(searchDirection, startIndex, [&](const std::string& item) {
        return platform::leadingNumber(itemData(item)) == findItemValue;
    });
}

// Adds the lines to the items already there, each with data 0. If reading fails, the list is
// unchanged.
bool ListBoy::LoadFile(const std::filesystem::path& fileName)
{
    const auto lines = platform::readLines(fileName);
    if (!lines)
        return false;
    items_.reserve(items_.size() + lines->size());
    for (const std::string& line : *lines)
        items_.push_back(newItem(line));
    return true;
}

// Writes the texts without their data, so a list saved and loaded again has data 0 throughout.
platform::WriteResult ListBoy::SaveFile(const std::filesystem::path& fileName) const
{
    std::vector<std::string> lines;
    lines.reserve(items_.size());
    for (const std::string& item : items_)
        lines.emplace_back(itemText(item));
    return platform::writeLines(fileName, lines);
}

void ListBoy::sortByData(bool ascending)
{
    // Read every data value once, order the positions, then move the items.
    std::vector<double> values(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        values[i] = platform::leadingNumber(itemData(items_[i]));
    // Positions are sorted in place of the strings: values 5, 2, 9 give the order 1, 0, 2.
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto less = [&](std::size_t a, std::size_t b) {
        if (values[a] != values[b])
            return values[a] < values[b];
        // Equal values are ordered by the whole item, as std::sort does not keep the order of
        // equals.
        return items_[a] < items_[b];
    };
    // Descending order swaps the arguments. Negating the result would call equal items less than
    // each other, which std::sort does not allow.
    if (ascending)
        std::sort(order.begin(), order.end(), less);
    else
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return less(b, a); });
    std::vector<std::string> sorted;
    sorted.reserve(items_.size());
    // The strings may be moved only now, because the comparison reads them during the sort.
    for (std::size_t i : order)
        sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

void ListBoy::SortItemDataAscending() { sortByData(true); }
void ListBoy::SortItemDataDescending() { sortByData(false); }

} // namespace controls
