// The folder a fuzz entry point writes its input to when the reader it drives
// takes a path: made once per process (under /dev/shm when the machine has
// it, so nothing reaches a disk, else under the temporary folder) and reused
// for every input, and removed when the process ends normally. Header only:
// fuzz targets compile their sources apart.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

inline const std::filesystem::path& fuzzFolder(std::string_view prefix)
{
    struct Folder {
        std::filesystem::path path;
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder dir{[prefix] {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string name = (base / (std::string(prefix) + ".XXXXXX")).string();
        if (!::mkdtemp(name.data())) __builtin_trap();
        return std::filesystem::path(name);
    }()};
    return dir.path;
}

} // namespace platform
