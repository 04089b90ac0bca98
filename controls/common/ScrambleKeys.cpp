/*
 * Matches a setting name to one of four key strings and replaces that string, ignoring ASCII
 * letter case in the name.
 */
#include "controls/common/ScrambleKeys.h"

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, by adding 32 ('S' 83 becomes 's' 115), so the result does not depend
        // on the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool ScrambleKeys::set(std::string_view name, std::string_view value)
{
    if (value.empty())
        return false;
    std::string* target = nullptr;
    if (sameName(name, kScoreKeyName))
        target = &score;
    else if (sameName(name, kTopTenKeyName))
        target = &topTen;
    else if (sameName(name, kMarkerKeyName))
        target = &marker;
    else if (sameName(name, kSummedKeyName))
        target = &summed;
    if (!target)
        return false;
    *target = std::string(value);
    return true;
}
