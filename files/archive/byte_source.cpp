#include "files/archive/byte_source.h"

#include <cstring>
#include <filesystem>

namespace files {

bool MemorySource::read(std::uint64_t offset, void* out, std::size_t n)
{
    if (offset > bytes_.size() || n > bytes_.size() - offset)
        return false;
    if (n)
        std::memcpy(out, bytes_.data() + offset, n);
    return true;
}

FileSource::FileSource(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return;
    in_.open(path, std::ios::binary);
    if (!in_)
        return;
    in_.seekg(0, std::ios::end);
    const auto end = in_.tellg();
    if (end < 0)
        return;
    size_ = static_cast<std::uint64_t>(end);
    open_ = true;
}

bool FileSource::read(std::uint64_t offset, void* out, std::size_t n)
{
    if (!open_ || offset > size_ || n > size_ - offset)
        return false;
    if (n == 0)
        return true;
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in_.gcount()) == n;
}

} // namespace files
