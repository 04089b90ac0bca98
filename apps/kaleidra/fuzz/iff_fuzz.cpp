// Fuzz entry point of the IFF reader: any bytes decode without reading or
// allocating beyond what the file allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "apps/kaleidra/engine/iff_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto p = kaleidra::ReadIlbmPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!p.image.isNull())
        (void)p.image.pixel(p.image.width() - 1, p.image.height() - 1);
    return 0;
}
