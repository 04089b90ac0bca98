// Fuzz entry point of the pointer file "Catalyx.cfg", read from memory as
// the program reads it: any bytes give one profile path or a reason. A path
// that reads is one line without control characters; written back with the
// pointer file's own writer it must read back the same.
#include "apps/catalyx/engine/profile.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto named = catalyx::PointerFromBytes(bytes, &why);
    if (!named) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FUZZ_CHECK(!named->empty());
    for (const char c : *named)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    const std::string written = catalyx::PointerFileBytes(*named);
    std::string whyAgain;
    const auto back = catalyx::PointerFromBytes(written, &whyAgain);
    FUZZ_CHECK(back.has_value() && *back == *named);
    FUZZ_CHECK(catalyx::PointerFileBytes(*back) == written);
    return 0;
}
