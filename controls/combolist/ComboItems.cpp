/*
 * Keeps items as six text fields and joins them into one TAB-separated record only where whole
 * items are sorted or a TAB has to be split out. make() and setField() pass text that holds a TAB
 * through record() and fromRecord(), which is what keeps TABs out of the fields. Item numbers
 * count from 1, while the searches take and return indexes from 0.
 */
#include "controls/combolist/ComboItems.h"

#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace controls {

namespace {

const ComboItem kEmpty;

} // namespace

int pictureNumber(const std::string& field)
{
    const double v = platform::leadingNumber(field);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (const auto n = platform::numberInRange<int>(v, -32768, 32767, platform::Rounding::HalfEven))
        return *n;
    // Past the range the nearer end is used, so 40000 gives 32767.
    return v > 0 ? 32767 : -32768;
}

std::optional<std::uint32_t> colourNumber(const std::string& field)
{
    // The range spans the signed and the unsigned 32-bit numbers, so -1 and 4294967295 both pass
    // and both become 0xFFFFFFFF.
    const auto n = platform::leadingNumberInRange<long long>(field, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::uint32_t>::max());
    if (!n)
        return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

std::string ComboItem::record() const
{
    std::string out = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        out += '\t';
        out += fields[i];
    }
    out += overflow;
    return out;
}

ComboItem ComboItem::fromRecord(std::string_view record)
{
    ComboItem item;
    std::size_t start = 0;
    // Seven parts a to g fill the fields with a to f and leave TAB plus g as the overflow; fewer
    // than six parts leave the later fields empty.
    for (std::size_t i = 0; i < item.fields.size(); ++i) {
        const auto tab = record.find('\t', start);
        item.fields[i] = std::string(record.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return item;
        start = tab + 1;
        if (i + 1 == item.fields.size())
            item.overflow = std::string(record.substr(tab));
    }
    return item;
}

ComboItem ComboItem::make(std::string_view text, int picture, std::string_view font, std::int32_t colour, bool inserted)
{
    ComboItem item;
    item.fields = {std::string(text), "0", platform::numberText(picture), std::string(font),
                   platform::numberText(colour), inserted ? " " : ""};
    // A text of a, TAB, b moves every later field up: b becomes the data, "0" the picture, and the
    // painted width ends in the overflow.
    if (text.find('\t') != std::string_view::npos || font.find('\t') != std::string_view::npos)
        return fromRecord(item.record());
    return item;
}

const ComboItem& ComboItems::item(int number) const
{
    return inRange(number) ? items_[static_cast<std::size_t>(number - 1)] : kEmpty;
}

void ComboItems::setField(int number, ItemField f, std::string_view text)
{
    if (!inRange(number))
        return;
    ComboItem& item = items_[static_cast<std::size_t>(number - 1)];
    item.fields[static_cast<std::size_t>(f)] = std::string(text);
    // Cleared before record() is called, so the old overflow is not joined on again behind the new
    // fields.
    item.overflow.clear();
    if (text.find('\t') != std::string_view::npos)
        item = ComboItem::fromRecord(item.record());
}

void ComboItems::insert(int position, ComboItem item)
{
    // Position count() + 1 is refused, and so is an insert into an empty list; append() serves
    // both.
    if (position < 1 || position > count())
        return;
    items_.insert(items_.begin() + (position - 1), std::move(item));
}

void ComboItems::remove(int number)
{
    if (inRange(number))
        items_.erase(items_.begin() + (number - 1));
}

void ComboItems::swapTextAndData()
{
    for (ComboItem& item : items_) {
        std::swap(item.fields[ItemText], item.fields[ItemData]);
        item.overflow.clear();
    }
}

// Whole records compare as text (a TAB sorts below most characters, so this
// is not the same as comparing field by field); each record is made once and
// the items move once, after their order is known.
void ComboItems::sortByRecord(bool ascending)
{
    // Items with equal records are equal field by field, so their order after the unstable
    // std::sort makes no difference.
    std::vector<std::pair<std::string, std::size_t>> keyed;
    keyed.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        keyed.emplace_back(items_[i].record(), i);
    if (ascending)
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<ComboItem> sorted;
    sorted.reserve(items_.size());
    for (const auto& k : keyed)
        sorted.push_back(std::move(items_[k.second]));
    items_ = std::move(sorted);
}

void ComboItems::sortAscending() { sortByRecord(true); }
void ComboItems::sortDescending() { sortByRecord(false); }

int ComboItems::numberOf(const ComboItem& item) const
{
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? 0 : static_cast<int>(it - items_.begin()) + 1;
}

template <class Match>
std::optional<int> ComboItems::scan(int sdir, int it, Match&& match) const
{
    // `it` is an index from 0 and s its item number, widened so the largest int cannot overflow.
    // With 5 items and it = 1, s is 2: sdir 1 tries items 5, 4, 3, 2, and another sdir tries 2 to
    // 5.
    const long long s = static_cast<long long>(it) + 1;
    if (count() == 0 || s < 1 || s > count())
        return std::nullopt;
    const int start = static_cast<int>(s);
    if (sdir == 1) {
        for (int i = count(); i >= start; --i)
            if (match(items_[static_cast<std::size_t>(i - 1)]))
                return i - 1;
    } else {
        for (int i = start; i <= count(); ++i)
            if (match(items_[static_cast<std::size_t>(i - 1)]))
                return i - 1;
    }
    return -1;
}

std::optional<int> ComboItems::findText(int sdir, int it, std::string_view pattern, bool caseSensitive) const
{
    const std::string p = caseSensitive ? std::string(pattern) : platform::toUpper(pattern);
    return scan(sdir, it, [&](const ComboItem& item) {
        const std::string& text = item[ItemText];
        return caseSensitive ? platform::like(text, p) : platform::like(platform::toUpper(text), p);
    });
}

std::optional<int> ComboItems::findData(int sdir, int it, double value) const
{
    return scan(sdir, it, [&](const ComboItem& item) { return platform::leadingNumber(item[ItemData]) == value; });
}

} // namespace controls
