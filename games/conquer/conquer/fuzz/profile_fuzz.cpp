// Fuzz entry point of the player profile (".cpr"): the bytes are read as
// the start and the Options window read a profile file; a profile read whole
// gives the game its settings within the ranges the game indexes by, and is
// written back as the Options window saves it, which must read back to the
// same values and the same lines.
#include "games/conquer/conquer/Profile.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = platform::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    const conquer::ProfileRead read = conquer::readProfile(lines);
    if (!read.profile) {
        FUZZ_CHECK(read.error.rfind("line ", 0) == 0);
        return 0;
    }
    const conquer::Profile& p = *read.profile;
    const conquer::GameSettings s = conquer::profileSettings(p);
    FUZZ_CHECK(s.playerCount >= 2 && s.playerCount <= conquer::kPlayers);
    for (int level : s.playerLevel)
        FUZZ_CHECK(level >= 0 && level <= 4);
    for (std::size_t k = 1; k < s.cardArmies.size(); ++k)
        FUZZ_CHECK(s.cardArmies[k] >= 0);

    const std::vector<std::string> written = conquer::writeProfile(p);
    FUZZ_CHECK(written.size() == static_cast<std::size_t>(conquer::kProfileLines));
    const std::string bytes = platform::joinLines(written);
    const conquer::ProfileRead back = conquer::readProfile(platform::splitLines(bytes));
    FUZZ_CHECK(back.profile.has_value());
    FUZZ_CHECK(conquer::writeProfile(*back.profile) == written);
    // The title, help page and headings stay; the player kinds and the last
    // line are written in the program's own words.
    for (std::size_t k = 1; k <= 4; ++k)
        FUZZ_CHECK(back.profile->lines[k] == p.lines[k]);
    FUZZ_CHECK(back.profile->names == p.names && back.profile->types == p.types);
    return 0;
}
