// The folder a fuzz target writes its input files to when the reader it
// drives only takes a path: made once per process under /dev/shm where the
// system has it (in memory), else under TMPDIR or /tmp, kept for the run and
// removed at exit.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzzing {

inline const std::filesystem::path& inputFolder(std::string_view target)
{
    struct Folder {
        std::filesystem::path path;
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder = [target] {
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base)) {
            const char* tmp = std::getenv("TMPDIR");
            base = tmp && *tmp ? tmp : "/tmp";
        }
        Folder f{base / (std::string(target) + "-" + std::to_string(::getpid()))};
        std::filesystem::create_directories(f.path);
        return f;
    }();
    return folder.path;
}

} // namespace fuzzing
