// The picture list's item store: items numbered from 1, each a ComboItem of
// six text fields. The item's record text (its fields joined by TAB, what
// ItemRecord shows and what sorting and matching compare) is made only when
// asked for. Std-only, so the store, its sorts and its searches are tested
// without windows.
//
// A TAB inside a field's text splits it, and every later field moves up by
// one; rewriting a field joins the item's first six fields again (as the
// control always has). Counts are plain ints: no limit of 32767 items.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

enum ItemField { ItemText = 0, ItemData = 1, ItemPicture = 2, ItemFont = 3, ItemColor = 4, ItemPaintedWidth = 5 };
inline constexpr int kItemFieldCount = 6;

// One item. No field holds a TAB; `overflow` is empty, or the fields past the
// sixth with their leading TAB (what a TAB in an item's text pushed out), kept
// so the item's record reads back whole until a field is rewritten.
struct ComboItem {
    std::array<std::string, kItemFieldCount> fields; // by ItemField
    std::string overflow;

    const std::string& operator[](ItemField f) const { return fields[static_cast<std::size_t>(f)]; }
    // The fields joined by TAB, then the overflow.
    std::string record() const;
    // A record text split at TAB into an item.
    static ComboItem fromRecord(std::string_view record);
    // A new item: text, "0", picture, font, colour, and one blank (inserted)
    // or nothing (appended) as the painted width.
    static ComboItem make(std::string_view text, int picture, std::string_view font, std::int32_t colour,
                          bool inserted);
    bool operator==(const ComboItem&) const = default;
};

// What an item's picture field names: its number, halves to even, held to
// the runtime's integer range as the field's users always took it.
int pictureNumber(const std::string& field);
// What an item's colour field names: the 32 bits of its number (negative
// numbers are system colours); nothing when the number does not fit them.
std::optional<std::uint32_t> colourNumber(const std::string& field);

class ComboItems {
public:
    int count() const { return static_cast<int>(items_.size()); }
    bool inRange(int number) const { return number >= 1 && number <= count(); }

    // Item `number` (1..count); numbers outside read as an empty item.
    const ComboItem& item(int number) const;
    // Its record text; "" outside.
    std::string record(int number) const { return inRange(number) ? item(number).record() : std::string(); }
    const std::string& field(int number, ItemField f) const { return item(number)[f]; }
    // Rewrites one field; the item keeps its first six fields only.
    void setField(int number, ItemField f, std::string_view text);

    void append(ComboItem item) { items_.push_back(std::move(item)); }
    // Before item `position` (1..count).
    void insert(int position, ComboItem item);
    void remove(int number);
    void clear() { items_.clear(); }

    // Swaps every item's text and data fields (the overflow is dropped).
    void swapTextAndData();
    // Ordinal order of whole records.
    void sortAscending();
    void sortDescending();
    // The first item number equal to this item, or 0.
    int numberOf(const ComboItem& item) const;

    // Scan order: s = it + 1; nothing to search (nullopt) when the list is
    // empty or s is outside it. sdir 1 scans from the last item down to s;
    // any other sdir from s up. Results are host indexes (number - 1), or -1.
    std::optional<int> findText(int sdir, int it, std::string_view pattern, bool caseSensitive) const;
    std::optional<int> findData(int sdir, int it, double value) const;

private:
    template <class Match>
    std::optional<int> scan(int sdir, int it, Match&& match) const;
    void sortByRecord(bool ascending);

    std::vector<ComboItem> items_;
};

} // namespace controls
