// File facts for the engine tests: each file's size from a table, 0 for a
// path the table does not hold; no times and no type names.
#pragma once

#include "apps/viewer/mainlib/engine/grouping.h"

#include <cstdint>
#include <map>
#include <string>

namespace viewer::testing {

inline FileFacts sizes(std::map<std::string, std::int64_t> table)
{
    FileFacts f;
    f.size = [table](const std::string& p) { auto i = table.find(p); return i == table.end() ? 0 : i->second; };
    return f;
}

} // namespace viewer::testing
