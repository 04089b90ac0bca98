/*
 * Reads a colour scheme from text lines into 13 slots, in one of two forms picked by the scheme's
 * name: the default scheme has one colour number a line, any other has three components separated
 * by semicolons. loadColourScheme settles the name, readSchemeFile fetches the bytes, and
 * takeColourScheme parses them and reports why a scheme was not taken.
 */
#include "games/wordtiles/common/SchemeFile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace wordtiles {

bool isDefaultSchemeName(const std::string& name)
{
    return name.empty() || platform::equalsNoCase(name, "Default.sch");
}

bool readSchemeLines(const std::vector<std::string>& lines, bool defaultForm, SchemeColours& slots, std::string* problem)
{
    auto fail = [&](std::size_t i, const std::string& what) {
        if (problem)
            *problem = "line " + std::to_string(i + 1) + (what.starts_with(':') ? "" : " ") + what;
        return false;
    };
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i >= lines.size())
            return fail(i, "is missing");
        const auto fields = platform::split(lines[i], ";");
        if (defaultForm) {
            // A colour number: an RGB value or a system colour (&H800000nn, negative as a 32-bit number).
            const auto v = platform::leadingNumberInRange<long long>(fields.empty() ? "" : fields[0], INT32_MIN,
                                                                     UINT32_MAX, platform::Rounding::HalfEven);
            if (!v)
                return fail(i, ": " + v.reason);
            // Going through 32 unsigned bits maps negative numbers onto the system colours:
            // -2147483643 becomes &H80000005.
            slots[i] = static_cast<platform::Colour>(static_cast<std::uint32_t>(*v));
            continue;
        }
        if (fields.size() < 3)
            return fail(i, "holds fewer than three numbers");
        int c[3];
        for (int k = 0; k < 3; ++k) {
            const auto v = platform::leadingNumberInRange<std::int16_t>(fields[static_cast<std::size_t>(k)], INT16_MIN,
                                                                        INT16_MAX, platform::Rounding::HalfEven);
            if (!v)
                return fail(i, ": " + v.reason);
            // Values within 16 bits are pulled into range, so 300 becomes 255 and -5 becomes 0; a
            // number beyond 16 bits fails the line instead.
            c[k] = std::clamp<int>(*v, 0, 255);
        }
        slots[i] = platform::rgb(c[0], c[1], c[2]);
    }
    if (problem)
        problem->clear();
    return true;
}

SchemeFileRead readSchemeFile(const std::filesystem::path& folder, const std::string& name)
{
    SchemeFileRead file;
    const std::optional<std::filesystem::path> path = platform::dataFileNamed(folder, name);
    file.refused = !path;
    if (path)
        file.read = platform::OwnFile(*path).read();
    return file;
}

bool takeColourScheme(const SchemeFileRead& file, std::string& name, SchemeColours& slots, std::string* why)
{
    // Must be worked out before the failure path below overwrites the name.
    const bool defaultForm = isDefaultSchemeName(name);
    const platform::OwnFileRead& read = file.read;
    std::string problem;
    if (!file.refused && read.whole() && readSchemeLines(platform::splitLines(read.bytes), defaultForm, slots, &problem))
        return true;
    // The order matters: each test assumes the earlier ones were false. A missing file gives an
    // empty reason, and `problem` is reached only when there were bytes to parse.
    if (why)
        *why = file.refused ? std::string("it is no scheme file")
             : read.missing() ? std::string()
             : !read.whole()  ? read.reason
             : read.bytes.empty() ? std::string("it is empty")
                                  : problem;
    // Only the name falls back; the default scheme itself is not read here.
    name = "Default.sch";
    return false;
}

bool loadColourScheme(const std::filesystem::path& folder, std::string& name, SchemeColours& slots, std::string* why)
{
    // An empty name has to become a real file name before the read.
    if (isDefaultSchemeName(name))
        name = "Default.sch";
    return takeColourScheme(readSchemeFile(folder, name), name, slots, why);
}

} // namespace wordtiles
