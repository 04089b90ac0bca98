// Fuzz entry point of the EXIF reader: parse, list and look up a tag.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "imaging/picture/exif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    picture::ExifReader exif;
    exif.parseBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string text;
    exif.MetaInfo(306, text);
    (void)exif.ListInfo();
    return 0;
}
