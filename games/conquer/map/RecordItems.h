// The items of comma-and-quote record lines, read as platform::readItems
// reads them, into one list kept from line to line: a reader that takes
// record after record allocates only when a line has more items, or an item
// more bytes, than any line before it. Std-only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

class RecordItems {
public:
    // Reads `line`; the items stay until the next read.
    void read(std::string_view line);
    std::size_t size() const { return count_; }
    const std::string& operator[](std::size_t k) const { return items_[k]; }
    // Item k, or "" past the last.
    const std::string& itemOr(std::size_t k) const;

private:
    std::string& nextItem();

    std::vector<std::string> items_; // the first count_ are the line's
    std::size_t count_ = 0;
};

} // namespace conquer
