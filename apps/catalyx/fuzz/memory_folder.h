// The folder the fuzz entry points write their inputs to when the reader
// takes a path: made once per process under /dev/shm where it exists (no
// disk writes at thousands of inputs a second), else under TMPDIR, and
// removed when the process ends.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <stdlib.h>

namespace catalyx::fuzz {

class MemoryFolder {
public:
    MemoryFolder()
    {
        std::error_code ec;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path();
        std::string pattern = (base / "catalyx-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            __builtin_trap();
        path_ = pattern;
    }
    ~MemoryFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline const std::filesystem::path& memoryFolder()
{
    static const MemoryFolder folder;
    return folder.path();
}

} // namespace catalyx::fuzz
