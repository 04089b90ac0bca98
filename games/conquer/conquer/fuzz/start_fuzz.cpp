// Fuzz entry point of the start file "cnqstart.dat": the bytes are read as
// the start reads them; a file that is a start file names a profile and a
// map that stay in the current folder, and written back as the Options
// window writes it, it reads back to the same names.
#include "games/conquer/conquer/Profile.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkName(const std::string& name)
{
    FUZZ_CHECK(!name.empty() && name != "." && name != "..");
    FUZZ_CHECK(name.find_first_of("/\\") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines =
        platform::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string problem = conquer::startFileProblem(lines);
    if (!problem.empty())
        return 0;
    const conquer::StartNames names = conquer::parseStartFile(lines);
    checkName(names.profile);
    checkName(names.map);

    const std::string written = platform::joinTextLines(conquer::startFileLines(lines[0], names.profile, names.map));
    const std::vector<std::string> again = platform::splitTextLines(written);
    FUZZ_CHECK(conquer::startFileProblem(again).empty());
    const conquer::StartNames back = conquer::parseStartFile(again);
    FUZZ_CHECK(back.profile == names.profile && back.map == names.map);
    return 0;
}
