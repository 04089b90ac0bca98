// Fuzz entry point of Tarnwick's settings file "Tarnwick.Sco", read over
// the start-up values as the program reads it (an empty file is refused
// before the reader sees it); what it gives stays in range, and writes back
// and reads back whole.
#include "games/patience/table/fuzz/fuzz_support.h"
#include "games/patience/tarnwick/Tarnwick.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    patiencefuzz::checkSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size), Settings{},
                                    &parseSettings, &formatSettings);
    return 0;
}
