// A private folder for fuzz entry points whose reader takes a path: made once
// per process under /dev/shm when it exists (so the files stay in memory),
// else under TMPDIR, and removed with what it holds when the process ends.
// Every fuzz entry point that needs a file uses this one (header only: the
// fuzz targets compile their sources apart).
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <fcntl.h>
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

// The bytes as the file `name` in the scratch folder, written with one open
// and one write (a stream's buffer and locale would cost more than the small
// file itself at every input); gives its path.
inline std::filesystem::path scratchFile(std::string_view name, std::string_view bytes)
{
    std::filesystem::path file = scratchFolder() / std::string(name);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        std::abort(); // nowhere to put the file: no run can mean anything
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            std::abort();
        at += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        std::abort();
    return file;
}

} // namespace fuzzing
