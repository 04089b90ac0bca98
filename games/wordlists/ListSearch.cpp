/*
 * Scans from the top and returns at the first match, so later duplicates are never reported.
 */
#include "games/wordlists/ListSearch.h"

namespace wordlists {

namespace {

char fold(char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool sameText(std::string_view a, std::string_view b)
{
    // Besides being quick, this keeps b[i] in range in the loop, which counts by a's length.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

} // namespace

int FindListItemExact(const std::vector<std::string>& list, std::string_view text)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (sameText(list[i], text))
            return static_cast<int>(i);
    return -1;
}

} // namespace wordlists
