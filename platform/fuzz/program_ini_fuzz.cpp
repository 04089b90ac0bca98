// Fuzz entry point of "<Program>.ini": a name a program reads is looked up in
// the bytes as programSetting looks it up. A value found is trimmed and
// on one line; the first line for a name wins, so a section of the same name
// put before the text gives that line's value, and one put after it changes
// only what the text did not hold; another section put before it changes
// nothing.
#include "platform/program_ini.h"

#include "imaging/picture/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kNames[] = {"TraceAccessCode", "TestModeCode", "DeveloperCode", "DictionarySite",
                                       "RhymeSite", "TopTenKey", "MarkerKey"};

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every name takes the same path: one a run, by the input's length, keeps
    // the run fast and each name in it.
    const std::string_view name = kNames[size % std::size(kNames)];
    const std::optional<std::string> value = platform::iniValue(text, "Settings", name);
    if (value) {
        FUZZ_CHECK(value->empty() || (!blank(value->front()) && !blank(value->back())));
        FUZZ_CHECK(value->find_first_of("\r\n") == std::string::npos);
    }
    const std::string key(name);
    FUZZ_CHECK(platform::iniValue("[settings]\r\n " + key + " = first \r\n" + text, "Settings", name) == "first");
    FUZZ_CHECK(platform::iniValue(text + "\r\n[Settings]\r\n" + key + "=last\r\n", "Settings", name)
               == (value ? *value : std::string("last")));
    FUZZ_CHECK(platform::iniValue("[Other]\r\n" + key + "=other\r\n" + text, "Settings", name) == value);
    return 0;
}
