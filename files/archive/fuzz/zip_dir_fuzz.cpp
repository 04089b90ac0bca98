// Fuzz entry point of the ZIP directory reader: any bytes, no read or
// allocation beyond what the bytes allow.
#include "files/archive/archive_entry.h"
#include "files/archive/byte_source.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    files::MemorySource src(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto listing = files::readZipDirectory(src);
    std::size_t total = 0;
    for (const auto& e : listing.entries)
        total += e.name.size() + e.folder.size() + e.comment.size();
    return total > size * 4 + 1024 ? 1 : 0; // names come from the bytes, never from nowhere
}
