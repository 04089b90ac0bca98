#include "games/wordtiles/common/SchemeFile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cstdint>
#include <optional>

namespace wordtiles {

bool isDefaultSchemeName(const std::string& name)
{
    return name.empty() || platform::equalsNoCase(name, "Default.sch");
}

bool readSchemeLines(const std::vector<std::string>& lines, bool defaultForm, SchemeColours& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i >= lines.size())
            return false;
        const auto fields = platform::split(lines[i], ";");
        if (defaultForm) {
            const std::int64_t v = platform::roundHalfEven(platform::leadingNumber(fields.empty() ? "" : fields[0]));
            if (v < INT32_MIN || v > UINT32_MAX)
                return false;
            slots[i] = static_cast<platform::Colour>(static_cast<std::uint32_t>(v));
            continue;
        }
        if (fields.size() < 3)
            return false;
        int c[3];
        for (int k = 0; k < 3; ++k) {
            const std::int64_t v = platform::roundHalfEven(platform::leadingNumber(fields[static_cast<std::size_t>(k)]));
            if (v < -32768 || v > 32767)
                return false;
            c[k] = v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
        }
        slots[i] = platform::rgb(c[0], c[1], c[2]);
    }
    return true;
}

bool loadColourScheme(const std::filesystem::path& folder, std::string& name, SchemeColours& slots, std::string* why)
{
    const bool defaultForm = isDefaultSchemeName(name);
    if (defaultForm)
        name = "Default.sch";
    const std::optional<std::filesystem::path> path = platform::dataFileNamed(folder, name);
    const platform::OwnFileRead read = path ? platform::OwnFile(*path).read() : platform::OwnFileRead{};
    if (read.whole() && readSchemeLines(platform::splitLines(read.bytes), defaultForm, slots))
        return true;
    if (why)
        *why = !path ? std::string("it is no scheme file")
             : read.missing() ? std::string()
             : !read.whole()  ? read.reason
             : read.bytes.empty() ? std::string("it is empty")
                                  : std::string("it holds no colour scheme");
    name = "Default.sch";
    return false;
}

} // namespace wordtiles
