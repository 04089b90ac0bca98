// Random-access bytes for the directory readers: a file or a block of memory
// (fuzzing, tests). Reads outside the source fail instead of reading short.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace files {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Exactly `n` bytes from `offset`, or false.
    virtual bool read(std::uint64_t offset, void* out, std::size_t n) = 0;
    bool readText(std::uint64_t offset, std::size_t n, std::string& out)
    {
        out.resize(n);
        return n == 0 || read(offset, out.data(), n);
    }
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    bool read(std::uint64_t offset, void* out, std::size_t n) override;

private:
    std::string_view bytes_;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    bool isOpen() const { return open_; }
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, void* out, std::size_t n) override;

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
    bool open_ = false;
};

// Little-endian fields from a byte block.
inline std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
inline std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline std::uint64_t le64(const unsigned char* p)
{
    return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}

} // namespace files
