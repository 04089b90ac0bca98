// What the patiences' fuzz targets and their seed writers share: the checks
// of a settings file read and written back, and the writing of one seed file.
#pragma once

#include "games/patience/table/CardGeometry.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace patiencefuzz {

// A patience's settings file read over `start` as the program reads it (an
// empty file is refused before the reader sees it): the card size factor
// and the background stay in range, and so does what `inRange` (when given)
// checks; what was read writes back as one whole file that reads back to the
// same values (the factor to the three places written) and writes the same
// bytes again.
template <class Settings>
void checkSettingsFile(std::string_view bytes, Settings start, bool (*parse)(std::string_view, Settings&),
                       std::string (*format)(const Settings&), bool (*inRange)(const Settings&) = nullptr)
{
    if (bytes.empty())
        return;
    Settings read = start;
    parse(bytes, read);
    FUZZ_CHECK(read.cardSizeFactor >= patience::kMinCardFactor &&
                        read.cardSizeFactor <= patience::kMaxCardFactor);
    FUZZ_CHECK(read.background >= 0 && read.background <= patience::kBackgroundCount);
    FUZZ_CHECK(!inRange || inRange(read));

    const std::string written = format(read);
    Settings back;
    FUZZ_CHECK(parse(written, back));
    FUZZ_CHECK(std::fabs(back.cardSizeFactor - read.cardSizeFactor) <= 0.0005 + 1e-12);
    Settings same = back;
    same.cardSizeFactor = read.cardSizeFactor;
    FUZZ_CHECK(same == read);
    FUZZ_CHECK(format(back) == written);
}

inline void saveSeed(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

} // namespace patiencefuzz
