// Fuzz entry point of the cut-JPEG check: any bytes are walked and measured
// without reading beyond them, whatever their segment lengths claim.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "apps/kaleidra/engine/picture_damage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)kaleidra::jpegShortReason(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
