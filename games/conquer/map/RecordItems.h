// The items of comma-and-quote record lines, read as platform::readItems
// reads them, without a string of their own: each item is a view into the
// line, or, where doubled quotes stand for one, into one buffer kept from
// line to line, so a reader that takes record after record allocates only
// when a line needs more room than any line before it. Std-only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

class RecordItems {
public:
    RecordItems();
    // The items may view this object's own buffer.
    RecordItems(const RecordItems&) = delete;
    RecordItems& operator=(const RecordItems&) = delete;
    // Reads `line`, which must outlive the items; they stay until the next read.
    void read(std::string_view line);
    std::size_t size() const { return items_.size(); }
    std::string_view operator[](std::size_t k) const { return items_[k]; }
    // Item k, or "" past the last.
    std::string_view itemOr(std::size_t k) const { return k < items_.size() ? items_[k] : std::string_view(); }

private:
    std::vector<std::string_view> items_;
    // The items that held doubled quotes, one after another; room for the
    // whole line is made before the first, so no view into it moves.
    std::string unquoted_;
};

} // namespace conquer
