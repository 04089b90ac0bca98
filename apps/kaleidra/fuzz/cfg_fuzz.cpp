// Fuzz entry point of the recent-file list (kaleidra.cfg): any bytes load
// without harm; what loaded is written back with the list's own writer and
// must read back whole, the same paths, with no fault found.
#include "apps/kaleidra/engine/recent_files.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = fuzzing::scratchFolder() / kaleidra::RecentFiles::kFileName;
    if (!platform::writeAtomic(file, std::string_view(reinterpret_cast<const char*>(data), size)))
        __builtin_trap();
    kaleidra::RecentFiles list(file);
    (void)list.load(); // a damaged list keeps its good paths
    if (list.entries().size() > kaleidra::RecentFiles::kMaxEntries)
        __builtin_trap();

    // Written back as the program keeps the good paths of a damaged file.
    if (!list.save())
        __builtin_trap();
    kaleidra::RecentFiles back(file);
    if (!back.load().empty() || back.entries() != list.entries()
        || back.separatorShown() != !list.entries().empty())
        __builtin_trap();
    return 0;
}
