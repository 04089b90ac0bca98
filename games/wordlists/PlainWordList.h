// PlainWordList: the suite's plain dictionary file, one word a line, CR LF
// line ends when written (any line end is read). Readers keep the lines they
// want as they stand (no trimming, no case change) and skip the rest; the
// appender writes one upper-case word at the end and never rewrites the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace wordlists {

struct PlainListRead {
    std::vector<std::string> lines;
    bool truncated = false; // more wanted lines than the limit; the first ones kept
    bool ok = true;         // false when the file could not be read
};

// Every line of the file, in file order; an unreadable or missing file is
// not ok. A limit below 0 keeps every line.
PlainListRead readPlainLines(const std::filesystem::path& path, int limit = -1);

// The lines of exactly `length` bytes, in file order, at most `limit` of them
// (the word table's room), the rest dropped with `truncated` set.
PlainListRead readWordsOfLength(const std::filesystem::path& path, std::size_t length, int limit);

// What the two readers above make of the file's bytes.
PlainListRead plainLinesOf(std::string_view bytes, int limit = -1);
PlainListRead wordsOfLengthIn(std::string_view bytes, std::size_t length, int limit);

// True for a word of `length` letters A to Z (upper case only).
bool isUpperWord(std::string_view word, std::size_t length);

// Appends `word` in upper case and CR LF to the list, creating it when
// missing. A last line without its line end gets one first, so the new word
// always stands on a line of its own. False when the file cannot be written.
platform::WriteResult appendPlainWord(const std::filesystem::path& path, std::string_view word);
// The lines the appender adds to a list that holds `bytes`.
std::vector<std::string> appendedWordLines(std::string_view bytes, std::string_view word);

} // namespace wordlists
