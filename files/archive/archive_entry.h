// One entry as the archive listers report it (the FileFound values).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files {

struct ArchiveEntry {
    std::int64_t Index = 0;      // 1-based, in the archive's own order
    std::int64_t Total = 0;      // the lister's FileCount
    std::string FileName;        // after the last folder separator; empty for a folder entry
    std::string ArchiveExt;
    double Modified = 0;         // date-time (entry_helpers.h)
    std::int64_t Size = 0;       // uncompressed bytes
    std::int64_t CompSize = 0;   // compressed bytes; 0 where the kind gives none
    int Method = 0;
    std::uint32_t Attr = 0;
    std::string path;            // folder part with its separator, as stored
    std::uint32_t Flags = 0;
    std::uint32_t Crc = 0;
    std::string Comments;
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
