// Fuzz entry point of the icon scan and the icon files it gives.
#include "apps/viewer/view/engine/icon_scan.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto& image : viewer::scanIconImages(bytes)) {
        const auto icon = viewer::iconFileOf(bytes, image);
        // An icon file is its 22-byte header and the image's own bytes, all
        // taken from inside the input.
        if (icon && (icon->size() != 22 + image.bytes || image.offset + image.bytes > size))
            __builtin_trap();
        if (!icon && image.complete)
            __builtin_trap();
    }
    return 0;
}
