// fuzzing::scratchFile with one open and one write: a stream's buffer and
// locale cost more than the small file itself at every input. The fuzz
// targets that write a file per input share it (header only).
#pragma once

#include "imaging/picture/fuzz/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace fuzzing {

// The bytes as the file `name` in the scratch folder, written in place; gives its path.
inline std::filesystem::path putScratchFile(std::string_view name, std::string_view bytes)
{
    std::filesystem::path file = scratchFolder() / name;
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
