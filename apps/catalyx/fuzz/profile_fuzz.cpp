// Fuzz entry point of Catalyx's profile, read from memory as the program
// reads it (the own-file layer hands over the bytes): any bytes give a
// profile or a reason, without harm. A profile that reads is bounded as the
// reader promises; written back with the profile's own writer it must read
// again to the same lines.
#include "apps/catalyx/engine/profile.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto profile = catalyx::ReadProfile(platform::splitTextLines(bytes), &why);
    if (!profile) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    const catalyx::ListerOptions& o = profile->options;
    FUZZ_CHECK(!profile->columns.empty() && profile->columns.size() <= 10);
    FUZZ_CHECK(o.LayoutMode != 0);
    FUZZ_CHECK(o.TreeFontSize >= 8 && o.TableFontSize >= 8);
    FUZZ_CHECK(o.TreeIndentation >= 125);

    const std::vector<std::string> lines = catalyx::ProfileLines(*profile);
    const std::string written = platform::joinTextLines(lines);
    std::string whyAgain;
    const auto again = catalyx::ReadProfile(platform::splitTextLines(written), &whyAgain);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(catalyx::ProfileLines(*again) == lines);
    return 0;
}
