/*
 * Splits a dictionary file's bytes into lines, filters them by length and adds new words at the
 * end. The readers that take a path fetch the bytes and share their line handling with the
 * functions that take bytes. A failed read passes through ofLength() as ok = false with no lines.
 */
#include "games/wordlists/PlainWordList.h"

#include "games/wordlists/WordTable.h"
#include "platform/files.h"
#include "platform/text.h"

namespace wordlists {

PlainListRead plainLinesOf(std::string_view bytes, int limit)
{
    PlainListRead out;
    out.lines = splitRawLines(bytes);
    if (limit >= 0 && out.lines.size() > static_cast<std::size_t>(limit)) {
        out.lines.resize(static_cast<std::size_t>(limit));
        out.truncated = true;
    }
    return out;
}

PlainListRead readPlainLines(const std::filesystem::path& path, int limit)
{
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        PlainListRead out;
        out.ok = false;
        return out;
    }
    return plainLinesOf(*bytes, limit);
}

namespace {

// Expects a list read without a limit, since the limit here counts matching lines and not lines of
// the file. With limit 3, a third match is kept; a fourth sets truncated and ends the scan.
PlainListRead ofLength(PlainListRead all, std::size_t length, int limit)
{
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

} // namespace

PlainListRead wordsOfLengthIn(std::string_view bytes, std::size_t length, int limit)
{
    return ofLength(plainLinesOf(bytes), length, limit);
}

PlainListRead readWordsOfLength(const std::filesystem::path& path, std::size_t length, int limit)
{
    return ofLength(readPlainLines(path), length, limit);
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
    // The old content is needed for its last byte. A file that cannot be read counts as empty,
    // which adds no closing line.
    const auto bytes = platform::readBytes(path);
    return platform::appendLines(path, appendedWordLines(bytes.value_or(std::string()), word));
}

std::vector<std::string> appendedWordLines(std::string_view bytes, std::string_view word)
{
    std::vector<std::string> lines;
    // After bytes ending in CAT, adding dog gives an empty line and DOG; the empty one is written
    // as a bare line end.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        lines.emplace_back(); // closes the unfinished last line
    lines.push_back(platform::toUpper(word));
    return lines;
}

} // namespace wordlists
