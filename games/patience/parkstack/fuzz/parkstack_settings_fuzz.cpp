// Fuzz entry point of Parkstack's settings file "Parkstack.pro", read over
// the start-up values as the program reads it (an empty file is refused
// before the reader sees it); what it gives stays in range, and writes back
// and reads back whole.
#include "games/patience/parkstack/FreeCell.h"
#include "games/patience/table/fuzz/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace parkstack;

namespace {

bool glideInRange(const Settings& s)
{
    return s.glideSteps >= kGlideStepsFast && s.glideSteps <= kGlideStepsSlow;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Settings start;
    start.cardSizeFactor = patience::kStartCardFactor;
    patiencefuzz::checkSettingsFile(std::string_view(reinterpret_cast<const char*>(data), size), start,
                                    &parseSettings, &formatSettings, &glideInRange);
    return 0;
}
