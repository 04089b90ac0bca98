// The folder the letter-tile games' fuzz targets hand their inputs over in,
// since those readers take a path: made once per process in memory
// (/dev/shm) where there is one, else under TMPDIR, and removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace wordtilesfuzz {

inline const std::filesystem::path& folder()
{
    namespace fs = std::filesystem;
    struct Folder {
        fs::path path;
        Folder()
        {
            std::error_code ec;
            const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
            path = base / ("wordtiles-fuzz-" + std::to_string(::getpid()));
            fs::create_directories(path);
        }
        ~Folder()
        {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    };
    static const Folder made;
    return made.path;
}

// Puts the input bytes in `name` of the folder and gives its path.
inline std::filesystem::path input(const std::string& name, const std::string& bytes)
{
    const std::filesystem::path path = folder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

} // namespace wordtilesfuzz
