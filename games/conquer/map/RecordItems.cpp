#include "games/conquer/map/RecordItems.h"

namespace conquer {

namespace {

bool isItemBlank(char c) { return c == ' ' || c == '\t'; }

const std::string kNoItem;

} // namespace

std::string& RecordItems::nextItem()
{
    if (count_ == items_.size())
        items_.emplace_back();
    std::string& item = items_[count_++];
    item.clear();
    return item;
}

const std::string& RecordItems::itemOr(std::size_t k) const { return k < count_ ? items_[k] : kNoItem; }

// The rules of readItems: blanks before an item skipped; a quoted item read
// to its closing quote (a doubled quote stands for one), anything after that
// quote up to the comma dropped, and an unclosed one taking the rest of the
// line; a bare item trimmed of blanks and tabs; n commas give n + 1 items.
void RecordItems::read(std::string_view line)
{
    count_ = 0;
    std::size_t i = 0;
    for (;;) {
        std::string& item = nextItem();
        while (i < line.size() && isItemBlank(line[i]))
            ++i;
        std::size_t comma;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                const std::size_t q = line.find('"', i);
                if (q == std::string_view::npos) {
                    item.append(line.substr(i));
                    return;
                }
                item.append(line.substr(i, q - i));
                i = q + 1;
                if (i < line.size() && line[i] == '"') {
                    item += '"';
                    ++i;
                    continue;
                }
                break;
            }
            comma = line.find(',', i);
        } else {
            comma = line.find(',', i);
            std::size_t last = comma == std::string_view::npos ? line.size() : comma;
            while (last > i && isItemBlank(line[last - 1]))
                --last;
            item.assign(line.substr(i, last - i));
        }
        if (comma == std::string_view::npos)
            return;
        i = comma + 1;
    }
}

} // namespace conquer
