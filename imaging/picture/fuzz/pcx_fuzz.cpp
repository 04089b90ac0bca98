// Fuzz entry point of the PCX reader: decode any bytes without reading or
// allocating beyond what the file allows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "imaging/picture/pcx_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto d = picture::decodePcx(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!d.image.isNull())
        (void)d.image.pixel(d.image.width() - 1, d.image.height() - 1);
    return 0;
}
