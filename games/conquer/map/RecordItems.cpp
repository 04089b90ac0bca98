#include "games/conquer/map/RecordItems.h"

namespace conquer {

namespace {

bool isItemBlank(char c) { return c == ' ' || c == '\t'; }

// The longest record the game's files hold: the player colours.
constexpr std::size_t kMostItems = 12;

} // namespace

RecordItems::RecordItems() { items_.reserve(kMostItems); }

// The rules of readItems: blanks before an item skipped; a quoted item read
// to its closing quote (a doubled quote stands for one), anything after that
// quote up to the comma dropped, and an unclosed one taking the rest of the
// line; a bare item trimmed of blanks and tabs; n commas give n + 1 items.
void RecordItems::read(std::string_view line)
{
    items_.clear();
    unquoted_.clear();
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && isItemBlank(line[i]))
            ++i;
        std::size_t comma;
        if (i < line.size() && line[i] == '"') {
            ++i;
            std::size_t q = line.find('"', i);
            if (q == std::string_view::npos || q + 1 >= line.size() || line[q + 1] != '"') {
                // No doubled quote: the item stands in the line as it is.
                items_.push_back(line.substr(i, q == std::string_view::npos ? std::string_view::npos : q - i));
                if (q == std::string_view::npos)
                    return;
                i = q + 1;
            } else {
                if (unquoted_.empty())
                    unquoted_.reserve(line.size()); // the items of a line are never longer than it
                const std::size_t start = unquoted_.size();
                for (;;) {
                    if (q == std::string_view::npos) {
                        unquoted_.append(line.substr(i));
                        items_.push_back(std::string_view(unquoted_).substr(start));
                        return;
                    }
                    unquoted_.append(line.substr(i, q - i));
                    i = q + 1;
                    if (i < line.size() && line[i] == '"') {
                        unquoted_ += '"';
                        q = line.find('"', ++i);
                        continue;
                    }
                    break;
                }
                items_.push_back(std::string_view(unquoted_).substr(start));
            }
            comma = line.find(',', i);
        } else {
            comma = line.find(',', i);
            std::size_t last = comma == std::string_view::npos ? line.size() : comma;
            while (last > i && isItemBlank(line[last - 1]))
                --last;
            items_.push_back(line.substr(i, last - i));
        }
        if (comma == std::string_view::npos)
            return;
        i = comma + 1;
    }
}

} // namespace conquer
