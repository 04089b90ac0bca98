// Fuzz entry point of a record profile (".QZP"): the bytes are split into
// records as LoadProfileFile splits a record profile (a record too long or
// cut short is refused with its number), the checked profile is played, and
// its records written again read back the same.
#include "games/versus/facelot/fuzz/profile_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto records = facelot::QzpRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!records.ok()) {
        FUZZ_CHECK(records.why().rfind("record ", 0) == 0);
        return 0;
    }
    FUZZ_CHECK(records.value().size() == (size + facelot::kRecordSize - 1) / facelot::kRecordSize);
    facelotfuzz::checkProfile(records.value(), facelot::ParseProfile(records.value()));
    return 0;
}
