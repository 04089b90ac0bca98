// Fuzz entry point of a text profile (".CSV"): the bytes are read as
// LoadProfileFile reads a text profile, the checked profile is played and
// converted to the record form, which reads back to the same profile.
#include "games/versus/facelot/fuzz/profile_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> records =
        facelot::CsvRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    facelotfuzz::checkProfile(records, facelot::ParseProfile(records));
    return 0;
}
