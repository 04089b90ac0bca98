// Fuzz entry point of the cabinet directory reader.
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads the given bytes as a cabinet directory from memory and returns 1 when names and folders
// together exceed four times the input plus 1024, so 10 bytes allow 1064.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    files::MemorySource src(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto listing = files::readCabDirectory(src);
    std::size_t total = 0;
    for (const auto& e : listing.entries)
        total += e.name.size() + e.folder.size();
    return total > size * 4 + 1024 ? 1 : 0;
}
