#include "games/wordlists/PlainWordList.h"

#include "games/wordlists/WordTable.h"
#include "platform/files.h"
#include "platform/text.h"

namespace wordlists {

PlainListRead readPlainLines(const std::filesystem::path& path, int limit)
{
    PlainListRead out;
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        out.ok = false;
        return out;
    }
    out.lines = splitRawLines(*bytes);
    if (limit >= 0 && out.lines.size() > static_cast<std::size_t>(limit)) {
        out.lines.resize(static_cast<std::size_t>(limit));
        out.truncated = true;
    }
    return out;
}

PlainListRead readWordsOfLength(const std::filesystem::path& path, std::size_t length, int limit)
{
    PlainListRead all = readPlainLines(path);
    PlainListRead out;
    out.ok = all.ok;
    for (auto& line : all.lines) {
        if (line.size() != length)
            continue;
        if (limit >= 0 && out.lines.size() >= static_cast<std::size_t>(limit)) {
            out.truncated = true;
            break;
        }
        out.lines.push_back(std::move(line));
    }
    return out;
}

bool isUpperWord(std::string_view word, std::size_t length)
{
    if (word.size() != length)
        return false;
    for (char c : word)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

platform::WriteResult appendPlainWord(const std::filesystem::path& path, std::string_view word)
{
    std::vector<std::string> lines;
    if (const auto bytes = platform::readBytes(path); bytes && !bytes->empty()) {
        const char last = bytes->back();
        if (last != '\n' && last != '\r')
            lines.emplace_back(); // closes the unfinished last line
    }
    lines.push_back(platform::toUpper(word));
    return platform::appendLines(path, lines);
}

} // namespace wordlists
