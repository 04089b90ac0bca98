// FindListItemExact: the exact search of a text list, as a list box does it
// for its callers: the first item, from the top, equal to the text without
// regard to letter case (A..Z against a..z; other bytes must match as they
// are). The 0-based index, or -1. No partial matches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wordlists {

int FindListItemExact(const std::vector<std::string>& list, std::string_view text);

} // namespace wordlists
