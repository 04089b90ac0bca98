// Fuzz entry point of the TGA reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "imaging/picture/tga_reader.h"

// Decodes the input and, if an image results, asks for its last pixel, at width - 1 and height -
// 1.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto d = picture::decodeTga(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!d.image.isNull())
        (void)d.image.pixel(d.image.width() - 1, d.image.height() - 1);
    return 0;
}
