// Fuzz entry point of Clearlot's settings file "Clearlot.pro", read as the
// program reads it (an empty file is refused before the reader sees it);
// what it gives stays in range, and writes back and reads back whole.
#include "games/patience/clearlot/EightOff.h"
#include "games/patience/table/fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace clearlot;

namespace {

bool speedInRange(const Settings& s)
{
    return s.speed >= kSpeedFast && s.speed <= kSpeedSlow;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    patiencefuzz::checkSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size), Settings{},
                                    &parseSettings, &formatSettings, &speedInRange);
    return 0;
}
