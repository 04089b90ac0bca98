/*
 * Stores a word list as differences between neighbours, and recognises, decodes and checks such
 * files. packedBytes writes a scrambled header with the first word, then passes each neighbouring
 * pair to FrontCodeWord; decodePackedLines and verifyPackedBytes go back through FrontDecodeWord,
 * starting from the header's word. A line means nothing without the word before it, so reading
 * runs from the top and stops at the first line that fails. Reader and writer must use the same
 * key, and the reader takes the code base from the header.
 */
#include "games/wordlists/PackedDictionary.h"

#include "controls/common/XorHexText.h"
#include "games/wordlists/WordTable.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstdint>
#include <ctime>
#include <limits>

namespace wordlists {

namespace {

// The fields are views into the line, so the line must outlive them. A line with no TAB gives one
// field, and a closing TAB gives an empty last one.
std::vector<std::string_view> splitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

} // namespace

// With base 129, ABASE after ABANDON keeps ABA: 129 - 7 + 3 = 125, so the line is byte 125
// followed by "SE". A repeated word keeps everything and becomes the single byte 129.
std::string FrontCodeWord(std::string_view previous, std::string_view word, int packBase)
{
    std::size_t kept = 0;
    while (kept < previous.size() && kept < word.size() && word[kept] == previous[kept])
        ++kept;
    const int code = packBase - static_cast<int>(previous.size()) + static_cast<int>(kept);
    std::string line(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF)));
    line.append(word.substr(kept));
    return line;
}

std::optional<std::string> FrontDecodeWord(std::string_view previous, std::string_view line, int packBase)
{
    if (line.empty())
        return std::nullopt;
    const int code = static_cast<unsigned char>(line.front());
    // Undoes the sum in FrontCodeWord: byte 125 after the seven letters of ABANDON gives 125 -
    // (129 - 7) = 3 letters kept.
    const long kept = static_cast<long>(code) - (static_cast<long>(packBase) - static_cast<long>(previous.size()));
    // The byte comes from a file and may hold anything; without this bound a negative count would
    // turn into a huge length in substr.
    if (kept < 0 || kept > static_cast<long>(previous.size()))
        return std::nullopt;
    std::string word(previous.substr(0, static_cast<std::size_t>(kept)));
    word.append(line.substr(1));
    return word;
}

std::optional<PackedHeader> ReadPackedHeader(std::string_view line, std::string_view key, std::string* reason)
{
    auto refuse = [&](std::string why) -> std::optional<PackedHeader> {
        if (reason)
            *reason = std::move(why);
        return std::nullopt;
    };
    const auto fields = splitTabs(line);
    // Only the base and the first word are required. The date field is not read, so a header
    // without it is accepted.
    if (fields.size() < 2)
        return refuse("header without a first word");
    PackedHeader header;
    // The base is a 16-bit number; a field that is no number gives 0.
    const auto base = platform::leadingNumberInRange<std::int16_t>(XorHexDecodeText(fields[0], key),
                                                                   std::numeric_limits<std::int16_t>::min(),
                                                                   std::numeric_limits<std::int16_t>::max(),
                                                                   platform::Rounding::HalfEven);
    if (!base)
        return refuse("header's prefix code base " + base.reason);
    header.packBase = *base;
    header.firstWord = XorHexDecodeText(fields[1], key);
    return header;
}

bool looksPacked(std::string_view firstLine, std::string_view key)
{
    const std::size_t tab = firstLine.find('\t');
    // With an empty key no line counts as packed, whatever it holds.
    if (tab == std::string_view::npos || key.empty())
        return false;
    // Stricter than ReadPackedHeader, which also takes a negative base or reads a non-number as 0;
    // here the field must be digits throughout, and an empty one fails.
    return allDigits(XorHexDecodeText(firstLine.substr(0, tab), key));
}

std::optional<std::vector<std::string>> decodePackedLines(const std::vector<std::string>& lines,
                                                          std::string_view key, std::string* error)
{
    auto fail = [&](std::string why) -> std::optional<std::vector<std::string>> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    if (lines.empty())
        return fail("packed dictionary without a header");
    std::string why;
    const auto header = ReadPackedHeader(lines.front(), key, &why);
    if (!header)
        return fail("packed dictionary " + why);
    std::vector<std::string> words;
    words.reserve(lines.size());
    // The header's word is list entry 0, so a decoded list always has at least one entry, even if
    // that word is empty.
    words.push_back(header->firstWord);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Each word is decoded against the one just added, so one bad line makes all later ones
        // unreadable and the whole list is given up.
        auto word = FrontDecodeWord(words.back(), lines[i], header->packBase);
        if (!word)
            return fail("packed dictionary line " + std::to_string(i + 1) + " does not decode");
        words.push_back(std::move(*word));
    }
    return words;
}

std::string packedBytes(const std::vector<std::string>& words, std::string_view key, std::string_view stamp)
{
    // An empty list still gets a header, with an empty first word; verifyPackedBytes expects that
    // form for an empty table.
    const std::string first = words.empty() ? std::string() : words.front();
    std::string out = XorHexEncodeText(std::to_string(kPackBase), key);
    out += '\t';
    out += XorHexEncodeText(first, key);
    out += '\t';
    out += stamp;
    out += "\r\n";
    for (std::size_t i = 1; i < words.size(); ++i) {
        out += FrontCodeWord(words[i - 1], words[i], kPackBase);
        out += "\r\n";
    }
    return out;
}

std::string stampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[80];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

platform::WriteResult WritePackedDictionary(const std::filesystem::path& path, const std::vector<std::string>& words,
                           std::string_view key)
{
    return platform::OwnFile(path).write(packedBytes(words, key, stampNow()));
}

VerifyResult VerifyPackedDictionary(const std::filesystem::path& path, const std::vector<std::string>& table,
                                    std::string_view key, const std::function<void(const std::string&)>& handWord)
{
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        VerifyResult result;
        result.error = "cannot be read";
        return result;
    }
    return verifyPackedBytes(*bytes, table, key, handWord);
}

VerifyResult verifyPackedBytes(std::string_view bytes, const std::vector<std::string>& table, std::string_view key,
                               const std::function<void(const std::string&)>& handWord)
{
    VerifyResult result;
    const std::vector<std::string> lines = splitRawLines(bytes);
    if (lines.empty()) {
        result.error = "empty file";
        return result;
    }
    // On failure the reason lands in result.error and kind keeps its default, Error.
    const auto header = ReadPackedHeader(lines.front(), key, &result.error);
    if (!header)
        return result;
    // n counts from 1 like the file's lines. Past the table's end it gives an empty string, which
    // is how an extra line is reported.
    auto slot = [&](std::size_t n) { return n <= table.size() ? table[n - 1] : std::string(); };
    // Fills the shared result and returns a copy, so each caller can return it directly.
    auto mismatch = [&](int line, std::string before) {
        result.kind = VerifyResult::Kind::Mismatch;
        result.line = line;
        result.expected = slot(static_cast<std::size_t>(line));
        result.acceptedBefore = std::move(before);
        return result;
    };
    if (handWord)
        handWord(header->firstWord);
    if (table.empty()) {
        // An empty table writes a header with an empty word and nothing more.
        if (!header->firstWord.empty() || lines.size() > 1)
            return mismatch(1, header->firstWord);
        result.kind = VerifyResult::Kind::Matched;
        return result;
    }
    if (header->firstWord != table.front())
        return mismatch(1, header->firstWord);
    std::string previous = header->firstWord;
    std::size_t n = 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto word = FrontDecodeWord(previous, lines[i], header->packBase);
        if (!word) {
            result.kind = VerifyResult::Kind::Error;
            result.line = static_cast<int>(i + 1);
            result.error = "line " + std::to_string(i + 1) + " does not decode";
            return result;
        }
        // n is now i + 1, so the word's number in the table is also its line in the file.
        ++n;
        if (n > table.size() || *word != table[n - 1])
            return mismatch(static_cast<int>(n), previous);
        if (handWord)
            handWord(*word);
        previous = std::move(*word);
    }
    // A file cut short passes no more: every word of the table must be there.
    if (n < table.size())
        return mismatch(static_cast<int>(n + 1), previous);
    result.kind = VerifyResult::Kind::Matched;
    return result;
}

} // namespace wordlists
