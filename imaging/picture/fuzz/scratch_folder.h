// A private folder for fuzz entry points whose reader takes a path: made once
// per process under /dev/shm when it exists (so the files stay in memory),
// else under TMPDIR, and removed with what it holds when the process ends.
// Every fuzz entry point that needs a file uses this one (header only: the
// fuzz targets compile their sources apart).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzzing {

inline const std::filesystem::path& scratchFolder()
{
    struct Folder {
        std::filesystem::path path;
        Folder()
        {
            std::error_code ec;
            const char* tmp = std::getenv("TMPDIR");
            const std::string base = std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm"
                                     : tmp && *tmp                                 ? tmp
                                                                                   : "/tmp";
            std::string pattern = base + "/fuzz.XXXXXX";
            if (!mkdtemp(pattern.data()))
                std::abort(); // nowhere to put the file: no run can mean anything
            path = pattern;
        }
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

// The bytes as the file `name` in the scratch folder; gives its path.
inline std::filesystem::path scratchFile(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path file = scratchFolder() / std::string(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        std::abort();
    return file;
}

} // namespace fuzzing
