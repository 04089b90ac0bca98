// Named overrides of the codes, keys and web addresses a program has built in:
// an optional "<Program>.ini" in the program folder, section [Settings],
// lines Name=value. The file is never required and never written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of `name` in `section` of ini text; names and sections match
// without regard to case, blanks around them are dropped, the first line for a
// name wins, lines starting with ';' or '#' are comments.
std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view name);

// `name` from [Settings] of "<program>.ini" in the program folder (found
// without regard to case), else `fallback`. An empty value keeps the fallback.
std::string programSetting(std::string_view program, std::string_view name, std::string_view fallback);

} // namespace platform
