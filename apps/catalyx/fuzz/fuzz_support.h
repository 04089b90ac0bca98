// What the fuzz entry points share: CHECK, which stops the run naming the
// line of the broken promise, and the folder they write their inputs to when
// the reader takes a path, made once per process under /dev/shm where it
// exists (no disk writes at thousands of inputs a second), else under
// TMPDIR, and removed when the process ends.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

namespace catalyx::fuzz {

inline void failed(int line)
{
    std::fprintf(stderr, "check failed at line %d\n", line);
    __builtin_trap();
}
#define CHECK(ok) ((ok) ? void() : catalyx::fuzz::failed(__LINE__))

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

// The input's bytes as the file `name` in that folder; its path.
inline std::filesystem::path inputFile(const char* name, std::string_view bytes)
{
    const std::filesystem::path path = memoryFolder() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    CHECK(static_cast<bool>(out.flush()));
    return path;
}

} // namespace catalyx::fuzz
