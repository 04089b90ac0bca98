// Fuzz entry point of the recent-file list (kaleidra.cfg): any bytes load
// without harm; what loaded is written back with the list's own writer and
// must read back whole, the same paths, with no fault found. The bytes go
// through the parse the file's load calls, in memory.
#include "apps/kaleidra/engine/recent_files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kaleidra::RecentFiles list(kaleidra::RecentFiles::kFileName);
    (void)list.parse(std::string_view(reinterpret_cast<const char*>(data), size)); // a damaged list keeps its good paths
    if (list.entries().size() > kaleidra::RecentFiles::kMaxEntries)
        __builtin_trap();

    // Written back as the program keeps the good paths of a damaged file.
    kaleidra::RecentFiles back(kaleidra::RecentFiles::kFileName);
    if (!back.parse(list.fileBytes()).empty() || back.entries() != list.entries()
        || back.separatorShown() != !list.entries().empty())
        __builtin_trap();
    return 0;
}
