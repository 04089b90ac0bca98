#include "controls/combolist/ComboItems.h"

#include "platform/text.h"

#include <algorithm>

namespace controls {

namespace {

const std::string kEmpty;

std::string_view fieldOf(std::string_view record, int index)
{
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const auto tab = record.find('\t', start);
        if (tab == std::string_view::npos)
            return {};
        start = tab + 1;
    }
    const auto end = record.find('\t', start);
    return record.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

} // namespace

const std::string& ComboItems::record(int number) const
{
    return inRange(number) ? records_[static_cast<std::size_t>(number - 1)] : kEmpty;
}

void ComboItems::setRecord(int number, std::string record)
{
    if (inRange(number))
        records_[static_cast<std::size_t>(number - 1)] = std::move(record);
}

std::vector<std::string> ComboItems::fields(std::string_view record)
{
    std::vector<std::string> out = platform::split(record, "\t");
    if (out.size() < static_cast<std::size_t>(kItemFieldCount))
        out.resize(kItemFieldCount);
    return out;
}

std::string ComboItems::field(int number, ItemField f) const
{
    return std::string(fieldOf(record(number), f));
}

std::string ComboItems::join(const std::vector<std::string>& fields)
{
    std::string out;
    for (int i = 0; i < kItemFieldCount; ++i) {
        if (i > 0)
            out += '\t';
        if (static_cast<std::size_t>(i) < fields.size())
            out += fields[static_cast<std::size_t>(i)];
    }
    return out;
}

void ComboItems::setField(int number, ItemField f, std::string_view text)
{
    if (!inRange(number))
        return;
    std::vector<std::string> parts = fields(record(number));
    parts[static_cast<std::size_t>(f)] = std::string(text);
    setRecord(number, join(parts));
}

std::string ComboItems::makeRecord(std::string_view text, int picture, std::string_view font, std::int32_t colour,
                                   bool inserted)
{
    std::string r(text);
    r += "\t0\t";
    r += platform::numberText(picture);
    r += '\t';
    r += font;
    r += '\t';
    r += platform::numberText(colour);
    r += '\t';
    if (inserted)
        r += ' ';
    return r;
}

void ComboItems::insert(int position, std::string record)
{
    if (position < 1 || position > count())
        return;
    records_.insert(records_.begin() + (position - 1), std::move(record));
}

void ComboItems::remove(int number)
{
    if (inRange(number))
        records_.erase(records_.begin() + (number - 1));
}

void ComboItems::swapTextAndData()
{
    for (std::string& r : records_) {
        std::vector<std::string> parts = fields(r);
        std::swap(parts[0], parts[1]);
        r = join(parts);
    }
}

void ComboItems::sortAscending()
{
    std::sort(records_.begin(), records_.end());
}

void ComboItems::sortDescending()
{
    std::sort(records_.begin(), records_.end(), std::greater<>());
}

int ComboItems::numberOf(const std::string& record) const
{
    const auto it = std::find(records_.begin(), records_.end(), record);
    return it == records_.end() ? 0 : static_cast<int>(it - records_.begin()) + 1;
}

template <class Match>
std::optional<int> ComboItems::scan(int sdir, int it, Match&& match) const
{
    const long long s = static_cast<long long>(it) + 1;
    if (count() == 0 || s < 1 || s > count())
        return std::nullopt;
    const int start = static_cast<int>(s);
    if (sdir == 1) {
        for (int i = count(); i >= start; --i)
            if (match(records_[static_cast<std::size_t>(i - 1)]))
                return i - 1;
    } else {
        for (int i = start; i <= count(); ++i)
            if (match(records_[static_cast<std::size_t>(i - 1)]))
                return i - 1;
    }
    return -1;
}

std::optional<int> ComboItems::findText(int sdir, int it, std::string_view pattern, bool caseSensitive) const
{
    const std::string p = caseSensitive ? std::string(pattern) : platform::toUpper(pattern);
    return scan(sdir, it, [&](const std::string& r) {
        const std::string_view text = fieldOf(r, ItemText);
        return caseSensitive ? platform::like(text, p) : platform::like(platform::toUpper(text), p);
    });
}

std::optional<int> ComboItems::findData(int sdir, int it, double value) const
{
    return scan(sdir, it, [&](const std::string& r) {
        return platform::leadingNumber(fieldOf(r, ItemData)) == value;
    });
}

} // namespace controls
