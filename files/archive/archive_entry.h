// One entry as the archive readers give it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

enum class ArchiveKind { Zip, Cab, Rar, Ace };

struct ArchiveEntry {
    std::int64_t index = 0;         // 1-based, in the archive's own order
    std::int64_t total = 0;         // how many the lister counted (ArchiveContents::count)
    std::string name;               // after the last folder separator; empty for a folder entry
    ArchiveKind kind = ArchiveKind::Zip; // of the archive it was read from
    double modified = 0;            // date-time (entry_helpers.h)
    std::int64_t size = 0;          // uncompressed bytes
    std::int64_t packedSize = 0;    // bytes it takes in the archive; 0 where the kind gives none
    int method = 0;                 // the kind's own method number
    std::uint32_t attributes = 0;   // DOS attribute bits
    std::string folder;             // folder part with its separator, as stored
    std::uint32_t flags = 0;        // the kind's own flag bits (ZIP bit 0, RAR bit 2: encrypted)
    std::uint32_t crc = 0;
    std::string comment;
};

// What a directory reader found: the whole entries in order, and why it
// stopped early when the directory is damaged (empty when it is whole).
struct DirectoryListing {
    bool recognised = false;     // the kind's signature was found
    std::vector<ArchiveEntry> entries;
    std::string problem;
};

class ByteSource;

// ZIP central directory: end record searched over the longest comment,
// ZIP64 records read, every offset and count checked.
DirectoryListing readZipDirectory(ByteSource& src);
// Cabinet header, folders and file entries; each entry's method is its own folder's type.
DirectoryListing readCabDirectory(ByteSource& src);

// The sizes a RAR archive's file headers give (RAR 4 and 5, folders left
// out), in the archive's order; the walk ends where the headers are
// encrypted, damaged or over. The listing library gives no packed size.
struct RarSizes {
    std::int64_t size = 0;     // uncompressed bytes
    std::int64_t packed = 0;   // bytes the entry takes in the archive
};
std::vector<RarSizes> readRarSizes(ByteSource& src);

} // namespace files
