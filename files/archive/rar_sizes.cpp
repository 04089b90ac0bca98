/*
 * Collects the unpacked and packed size of each file header in a RAR archive by stepping from
 * header to header, without unpacking data. The signature picks the RAR 4 or RAR 5 walk, and both
 * append to one list in archive order. Folders are left out because listRar matches these sizes to
 * its own entries by place, and one extra record would shift those after it. A walk that meets bad
 * or encrypted headers just stops, keeping what it has.
 */
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"

#include <string>

namespace files {

namespace {

// The length is given because the signature ends in a NUL, which a plain C string would drop.
constexpr std::string_view kRar4("Rar!\x1a\x07\x00", 7);
constexpr std::string_view kRar5("Rar!\x1a\x07\x01\x00", 8);
// No archive holds more headers than this many bytes could; it also ends a
// walk that a damaged size would send round in circles.
constexpr std::size_t kMaxHeaders = 1u << 22;

void walkRar4(ByteSource& src, std::vector<RarSizes>& out)
{
    std::uint64_t at = kRar4.size();
    for (std::size_t n = 0; n < kMaxHeaders && at + 7 <= src.size(); ++n) {
        // Seven bytes common to every block, then the 25 fixed bytes of a file header.
        unsigned char h[7 + 25];
        if (!src.read(at, h, 7))
            return;
        const unsigned type = h[2];
        const std::uint16_t flags = le16(h + 3);
        const std::uint16_t headSize = le16(h + 5);
        if (headSize < 7)
            return;
        if (type == 0x73 && (flags & 0x80))
            return; // the headers themselves are encrypted
        std::uint64_t data = 0;
        if (type == 0x74) {
            if (headSize < 7 + 25 || !src.read(at, h, sizeof h))
                return;
            std::uint64_t packed = le32(h + 7), size = le32(h + 11);
            if (flags & 0x100) { // sizes above 4 GB
                unsigned char high[8];
                if (headSize < 7 + 25 + 8 || !src.read(at + 7 + 25, high, 8))
                    return;
                // The high halves sit after the fixed fields: low 0x10 with high 1 gives
                // 0x100000010.
                packed |= static_cast<std::uint64_t>(le32(high)) << 32;
                size |= static_cast<std::uint64_t>(le32(high + 4)) << 32;
            }
            data = packed;
            // Added before the step below is checked, so a file whose data is cut off still gets
            // its record.
            if ((flags & 0xE0) != 0xE0) // a folder
                out.push_back({static_cast<std::int64_t>(size), static_cast<std::int64_t>(packed)});
        } else if (flags & 0x8000) {
            unsigned char add[4];
            if (headSize < 11 || !src.read(at + 7, add, 4))
                return;
            data = le32(add);
        }
        if (type == 0x7B)
            return; // the end of the archive
        const std::uint64_t next = at + headSize + data;
        // Each step must move forward and stay within the source, or the walk ends.
        if (next <= at || next > src.size())
            return;
        at = next;
    }
}

// A RAR 5 variable-length number; false past `end` or past 64 bits.
bool vint(ByteSource& src, std::uint64_t& at, std::uint64_t end, std::uint64_t& value)
{
    value = 0;
    // Seven bits a byte, lowest first, the top bit meaning more follow: 0x96 0x01 gives 22 + 128 =
    // 150.
    for (int shift = 0; shift < 64; shift += 7) {
        unsigned char b = 0;
        if (at >= end || !src.read(at, &b, 1))
            return false;
        ++at;
        value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            return true;
    }
    return false;
}

void walkRar5(ByteSource& src, std::vector<RarSizes>& out)
{
    std::uint64_t at = kRar5.size();
    for (std::size_t n = 0; n < kMaxHeaders && at + 4 < src.size(); ++n) {
        std::uint64_t p = at + 4, headSize = 0; // after the header's CRC
        if (!vint(src, p, src.size(), headSize) || headSize == 0 || headSize > src.size() - p)
            return;
        // The size counts from here, so fields are read only up to this end.
        const std::uint64_t end = p + headSize;
        std::uint64_t type = 0, flags = 0, extra = 0, data = 0;
        if (!vint(src, p, end, type) || !vint(src, p, end, flags))
            return;
        if ((flags & 1) && !vint(src, p, end, extra))
            return;
        if ((flags & 2) && !vint(src, p, end, data))
            return;
        if (type == 4)
            return; // the headers after it are encrypted
        if (type == 2) {
            std::uint64_t fileFlags = 0, size = 0;
            if (!vint(src, p, end, fileFlags) || !vint(src, p, end, size))
                return;
            if (!(fileFlags & 1)) // a folder
                out.push_back({static_cast<std::int64_t>(size & 0x7FFFFFFFFFFFFFFFULL),
                               static_cast<std::int64_t>(data & 0x7FFFFFFFFFFFFFFFULL)});
        }
        if (type == 5)
            return; // the end of the archive
        // Compared by subtraction, since end + data could wrap; end is already known to be within
        // the source.
        if (data > src.size() - end)
            return;
        at = end + data;
    }
}

} // namespace

// An unknown signature gives an empty list.
std::vector<RarSizes> readRarSizes(ByteSource& src)
{
    std::vector<RarSizes> out;
    std::string start;
    if (src.size() >= kRar5.size() && src.readText(0, kRar5.size(), start) && start == kRar5)
        walkRar5(src, out);
    else if (src.size() >= kRar4.size() && src.readText(0, kRar4.size(), start) && start == kRar4)
        walkRar4(src, out);
    return out;
}

} // namespace files
