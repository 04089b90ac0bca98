// Fuzz entry point of the recent-file list (kaleidra.cfg): any bytes load
// without harm; what loaded is written back with the list's own writer and
// must read back whole, the same paths, with no fault found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

#include "apps/kaleidra/engine/recent_files.h"
#include "platform/files.h"

namespace {

std::filesystem::path gFolder;

// One folder per process, in memory where the system has one; removed when
// the process ends.
const std::filesystem::path& scratch()
{
    if (gFolder.empty()) {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec))
            base = std::filesystem::temp_directory_path();
        gFolder = base / ("kaleidra_cfg_fuzz." + std::to_string(::getpid()));
        std::filesystem::create_directories(gFolder);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(gFolder, ignored);
        });
    }
    return gFolder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = scratch() / kaleidra::RecentFiles::kFileName;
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
