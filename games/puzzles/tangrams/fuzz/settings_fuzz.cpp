// Fuzz entry point of the settings file "Tangrams.cfg": the bytes are read as
// the board window reads them at its start; a file it takes gives a shapes
// name and four places, which written back as the window writes them at its
// close read back the same (to the digits written) and write the same
// bytes again.
#include "games/puzzles/tangrams/TangramBoard.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines =
        platform::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!tangram::settingsProblem(lines).empty())
        return 0; // kept aside; the defaults go on
    const tangram::Settings read = tangram::parseSettings(lines);
    FUZZ_CHECK(!read.shapesName.empty());
    for (char c : read.shapesName)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && c != ',');

    const std::string written = platform::joinTextLines(tangram::settingsLines(read));
    const std::vector<std::string> again = platform::splitTextLines(written);
    FUZZ_CHECK(tangram::settingsProblem(again).empty());
    const tangram::Settings back = tangram::parseSettings(again);
    FUZZ_CHECK(back.shapesName == read.shapesName);
    // Places are written with 15 significant digits.
    for (std::size_t k = 0; k < read.places.size(); ++k)
        FUZZ_CHECK(std::fabs(back.places[k] - read.places[k]) <= 1e-9 * std::max(1.0, std::fabs(read.places[k])));
    FUZZ_CHECK(platform::joinTextLines(tangram::settingsLines(back)) == written);
    return 0;
}
