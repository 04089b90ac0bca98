// The picture list's item store: item records numbered from 1, each one text
// of six TAB-separated fields (ItemRecord). Std-only, so the store, its sorts
// and its searches are tested without windows.
//
// A TAB inside a field's text splits it, and every later field moves up by
// one; rewriting a record joins its first six fields again (as the control
// always has). Counts are plain ints: no limit of 32767 items.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

enum ItemField { ItemText = 0, ItemData = 1, ItemPicture = 2, ItemFont = 3, ItemColor = 4, ItemPaintedWidth = 5 };
inline constexpr int kItemFieldCount = 6;

class ComboItems {
public:
    int count() const { return static_cast<int>(records_.size()); }
    bool inRange(int number) const { return number >= 1 && number <= count(); }

    // Record `number` (1..count); slot 0 and numbers outside read as "".
    const std::string& record(int number) const;
    void setRecord(int number, std::string record);
    // Fields of a record split at TAB (at least six, missing ones empty).
    static std::vector<std::string> fields(std::string_view record);
    std::string field(int number, ItemField f) const;
    // Rewrites one field, joining the record's first six fields.
    void setField(int number, ItemField f, std::string_view text);
    static std::string join(const std::vector<std::string>& fields);

    // A new record: text, "0", picture, font, colour, and one blank (inserted)
    // or nothing (appended) as the painted width.
    static std::string makeRecord(std::string_view text, int picture, std::string_view font, std::int32_t colour,
                                  bool inserted);

    void append(std::string record) { records_.push_back(std::move(record)); }
    // Before item `position` (1..count).
    void insert(int position, std::string record);
    void remove(int number);
    void clear() { records_.clear(); }

    // Field 1, TAB, field 0, TAB, fields 2..5 for every item.
    void swapTextAndData();
    // Ordinal order of whole records.
    void sortAscending();
    void sortDescending();
    // The first item number holding exactly this record, or 0.
    int numberOf(const std::string& record) const;

    // Scan order: s = it + 1; nothing to search (nullopt) when the list is
    // empty or s is outside it. sdir 1 scans from the last item down to s;
    // any other sdir from s up. Results are host indexes (number - 1), or -1.
    std::optional<int> findText(int sdir, int it, std::string_view pattern, bool caseSensitive) const;
    std::optional<int> findData(int sdir, int it, double value) const;

private:
    template <class Match>
    std::optional<int> scan(int sdir, int it, Match&& match) const;

    std::vector<std::string> records_;
};

} // namespace controls
