/*
 * Parses profile text into a two-level map of lower-cased section and key names, and answers
 * look-ups from it. Loading empties the map first, while parsing only adds, so a second text
 * parsed directly merges into the first. Names are trimmed and lower-cased the same way when
 * stored and when looked up.
 */
#include "imaging/picture/ini_file.h"

#include "platform/files.h"
#include "platform/text.h"

namespace picture {

namespace {

std::string lower(std::string_view s) { return platform::asciiLower(s); }

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool IniFile::load(const std::filesystem::path& path)
{
    sections_.clear();
    const auto bytes = platform::readBytes(path);
    if (!bytes)
        return false;
    parse(*bytes);
    return true;
}

void IniFile::parse(std::string_view text)
{
    // Stays valid while more sections are added, since std::map does not move its nodes. Null
    // until the first header, so keys above it are dropped.
    std::map<std::string, std::string>* current = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Its values are shown as picture facts: a line that is no text is not one.
        if (line.empty() || line.front() == ';' || platform::printableText(line, line.size()) != line)
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header without its closing bracket still opens a section: "[Info" gives "info".
            const std::string name = lower(trimmed(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
            current = &sections_[name];
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!current || eq == std::string_view::npos)
            continue;
        std::string_view v = trimmed(line.substr(eq + 1));
        // The length test keeps a lone quote mark from counting as both ends.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        // Even an empty first value holds its place: after "a=" a later "a=5" is not stored.
        current->emplace(lower(trimmed(line.substr(0, eq))), std::string(v));
    }
}

std::string IniFile::value(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const auto s = sections_.find(lower(trimmed(section)));
    if (s != sections_.end()) {
        const auto k = s->second.find(lower(trimmed(key)));
        if (k != s->second.end() && !k->second.empty())
            return k->second;
    }
    return std::string(fallback);
}

} // namespace picture
