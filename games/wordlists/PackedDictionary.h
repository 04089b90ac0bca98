// The packed dictionary: a sorted word list front-coded line by line. Line 1
// is a header of three TAB-separated fields: the scrambled base of the prefix
// codes ("129"), the scrambled first word, and the date and time of writing.
// Every later line is one byte of prefix code, base - (previous length) +
// (letters kept from the previous word), then the letters that follow the
// kept ones. Lines end in CR LF; bytes are written raw.
//
// Readers never trust the file: a line that does not decode gives nullopt or
// an error, never a crash. The writer replaces the file atomically.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace wordlists {

// The base the writer uses.
constexpr int kPackBase = 129;

// The line for `word` after `previous`: the prefix code byte and the rest.
std::string FrontCodeWord(std::string_view previous, std::string_view word, int packBase = kPackBase);

// The word a line stands for after `previous`; nullopt for an empty line or
// a prefix code that keeps fewer than 0 or more than previous's letters.
std::optional<std::string> FrontDecodeWord(std::string_view previous, std::string_view line,
                                           int packBase = kPackBase);

struct PackedHeader {
    int packBase = 0;  // 0 when the first field is no number
    std::string firstWord;
};

// Reads a header line; nullopt, with `reason` saying why, when it has no
// second field or its base is outside a 16-bit number's range.
std::optional<PackedHeader> ReadPackedHeader(std::string_view line, std::string_view key,
                                             std::string* reason = nullptr);

// Whether a first line is a packed dictionary header: a TAB-separated first
// field that unscrambles to a number. A plain word list line holds no TAB.
bool looksPacked(std::string_view firstLine, std::string_view key);

// The words of a packed file given as its lines (header first); nullopt with
// a reason when a line does not decode.
std::optional<std::vector<std::string>> decodePackedLines(const std::vector<std::string>& lines,
                                                          std::string_view key, std::string* error = nullptr);

// The file's bytes for `words` (the header's date field is `stamp`).
std::string packedBytes(const std::vector<std::string>& words, std::string_view key, std::string_view stamp);

// "MM-DD-YYYY HH:MM:SS" of the local time now.
std::string stampNow();

// Writes the words to `path` through a temporary file and a rename. False,
// and the old file left whole, on any failure.
platform::WriteResult WritePackedDictionary(const std::filesystem::path& path, const std::vector<std::string>& words,
                           std::string_view key);

struct VerifyResult {
    enum class Kind { Matched, Mismatch, Error } kind = Kind::Error;
    int line = 0;               // the line that did not match (1 is the header)
    std::string expected;       // the table's word for that line ("" past its end)
    std::string acceptedBefore; // the word accepted before it (the header's own word on line 1)
    std::string error;          // why the file could not be read or decoded
};

// Reads the file back and compares it word by word with `table`. `handWord`
// receives the header's word before it is compared and every later word once
// it has matched. A file that ends before the table does is a mismatch at the
// first missing line; so is a line more than the table holds.
VerifyResult VerifyPackedDictionary(const std::filesystem::path& path, const std::vector<std::string>& table,
                                    std::string_view key,
                                    const std::function<void(const std::string&)>& handWord = {});
// The same comparison of a file's bytes.
VerifyResult verifyPackedBytes(std::string_view bytes, const std::vector<std::string>& table, std::string_view key,
                               const std::function<void(const std::string&)>& handWord = {});

} // namespace wordlists
