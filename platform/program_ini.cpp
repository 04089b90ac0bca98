/*
 * Looks up one value in ini text by scanning its lines in order, keeping only a flag for whether
 * the current section is the wanted one. programSetting() applies this to the program's own file
 * and falls back when the file, the name or a non-empty value is lacking.
 */
#include "platform/program_ini.h"

#include "platform/files.h"

namespace platform {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z fold; other bytes must match exactly.
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> iniValue(std::string_view text, std::string_view section, std::string_view name)
{
    bool inSection = false;
    for (const std::string& raw : splitLines(text)) {
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // In "[Settings]" the bracket closes at 9, so 8 characters are taken; a header without
            // one ends the section.
            inSection = close != std::string_view::npos && sameText(trimmed(line.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        // The first '=' splits the line, so a value such as a=b keeps its own.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        if (sameText(trimmed(line.substr(0, eq)), name))
            return std::string(trimmed(line.substr(eq + 1)));
    }
    return std::nullopt;
}

std::string programSetting(std::string_view program, std::string_view name, std::string_view fallback)
{
    const auto bytes = readBytes(findFile(programFolder(), std::string(program) + ".ini"));
    if (!bytes)
        return std::string(fallback);
    const auto value = iniValue(*bytes, "Settings", name);
    return value && !value->empty() ? *value : std::string(fallback);
}

} // namespace platform
