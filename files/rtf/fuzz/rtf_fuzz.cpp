// Fuzz entry point of the rich text reader.
#include "files/rtf/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto r = files::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every shown character comes from at least one input byte (an escape
    // gives at most four UTF-8 bytes).
    const std::size_t shown = r.document.plainText().size();
    if (shown > size * 4 + r.document.blocks.size() + 1)
        __builtin_trap();
    return 0;
}
