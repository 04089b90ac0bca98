// Fuzz entry point of the pointer file "Facelot.dat": the bytes are parsed as
// the start reads them; what was read is written back as the Open command
// writes it and must read back to the same kind and name.
#include "games/versus/facelot/FaceProfile.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string why;
    const auto name = facelot::ParseProfilePointer(std::string_view(reinterpret_cast<const char*>(data), size), why);
    if (!name) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    FUZZ_CHECK(why.empty());
    FUZZ_CHECK(name->kind == 0 || name->kind == 1);
    // Only a base name is kept: a profile is looked for in the current folder.
    FUZZ_CHECK(name->base.find_first_of("/\\") == std::string::npos);
    for (char c : name->base)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);

    const std::string written = platform::joinTextLines({name->kind == 1 ? " 1" : " 0", name->base});
    std::string again;
    const auto back = facelot::ParseProfilePointer(written, again);
    FUZZ_CHECK(back && again.empty() && back->kind == name->kind && back->base == name->base);
    return 0;
}
