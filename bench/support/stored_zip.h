// A ZIP archive of empty stored entries with the given names, for
// benchmarks that list archives. Always ends with the ZIP64 records, so any
// count of entries fits (the plain end record holds 0xFFFF markers).
#pragma once

#include <string>
#include <vector>

namespace benchsupport {

inline void put16(std::string& s, unsigned v)
{
    // Low byte first, the order ZIP uses: 0x5421 goes out as 21 54. Bits above the sixteenth are
    // dropped, so a name's length must stay below 65,536.
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& s, unsigned v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

inline std::string storedZip(const std::vector<std::string>& names)
{
    std::string data, dir;
    for (const auto& n : names) {
        // Taken before the local header is appended, because the directory record must point at
        // that header's first byte.
        const unsigned offset = static_cast<unsigned>(data.size());
        put32(data, 0x04034b50);
        put16(data, 20);
        put16(data, 0);
        put16(data, 0);
        put16(data, 0x6000);
        put16(data, 0x5421);
        // Checksum and both sizes are 0, which is right for no content; the next header follows
        // the name directly.
        put32(data, 0);
        put32(data, 0);
        put32(data, 0);
        put16(data, static_cast<unsigned>(n.size()));
        put16(data, 0);
        data += n;
        put32(dir, 0x02014b50);
        put16(dir, 0x031E);
        put16(dir, 20);
        put16(dir, 0);
        put16(dir, 0);
        put16(dir, 0x6000);
        put16(dir, 0x5421);
        put32(dir, 0);
        put32(dir, 0);
        put32(dir, 0);
        put16(dir, static_cast<unsigned>(n.size()));
        put16(dir, 0);
        put16(dir, 0);
        put16(dir, 0);
        put16(dir, 0);
        // A Unix file mode in the upper half, read as such because the 03 in 0x031E names Unix as
        // the host.
        put32(dir, 0100644u << 16);
        put32(dir, offset);
        dir += n;
    }
    const unsigned long long count = names.size(), cdOffset = data.size(), cdSize = dir.size();
    std::string out = data + dir;
    // For the single name "a", data is 31 bytes and dir 47, so the ZIP64 end record starts at 78.
    const unsigned long long end64 = out.size();
    put32(out, 0x06064b50);
    // Bytes left after this field: 2 + 2 + 4 + 4 + 4 * 8 = 44.
    put32(out, 44);
    put32(out, 0);
    put16(out, 45);
    put16(out, 45);
    put32(out, 0);
    put32(out, 0);
    for (unsigned long long v : {count, count, cdSize, cdOffset}) {
        put32(out, static_cast<unsigned>(v & 0xFFFFFFFF));
        put32(out, static_cast<unsigned>(v >> 32));
    }
    put32(out, 0x07064b50);
    put32(out, 0);
    put32(out, static_cast<unsigned>(end64));
    put32(out, 0);
    put32(out, 1);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put32(out, 0xFFFFFFFF);
    put32(out, 0xFFFFFFFF);
    put16(out, 0);
    return out;
}

} // namespace benchsupport
