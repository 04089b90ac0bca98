// The word table of the word programs: the words of one list in the order the
// file gives them, looked up by binary search. A table is meant to hold its
// words in ascending byte order (a word before every longer word that begins
// with it); lookups in an unsorted table may miss words that are in it.
//
// readWordList() reads a level list or a user's list: a plain list of one
// word a line, or a packed dictionary, recognised by its header line. Lines
// are kept as they stand apart from their line ends (CR LF, LF or CR).
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordlists {

class WordTable {
public:
    // The most lines a list may hold.
    static constexpr int kMaxWords = 250000;

    WordTable() = default;
    explicit WordTable(std::vector<std::string> words) : words_(std::move(words)) {}

    int count() const { return static_cast<int>(words_.size()); }
    bool empty() const { return words_.empty(); }
    // Slot k (1..count) holds the k-th word.
    const std::string& slot(int k) const { return words_.at(static_cast<std::size_t>(k - 1)); }
    const std::vector<std::string>& words() const { return words_; }
    std::vector<std::string>& words() { return words_; }

    // The slot of `word` (compared byte by byte, case counts), or -1. The
    // middle of each step is rounded half to even, so of equal neighbours
    // the same slot is found as the original search finds. No allocation.
    int LookUpWord(std::string_view word) const;

private:
    std::vector<std::string> words_;
};

struct WordListRead {
    std::vector<std::string> words;
    bool packed = false;  // the file was a packed dictionary
    std::string error;    // empty when read
    bool ok() const { return error.empty(); }
};

// Lines at CR LF, LF or CR, bytes kept raw (platform/files.h).
using platform::splitRawLines;

// Reads a word list file. A file whose first line is a packed dictionary
// header (scrambled with `packedKey`) is decoded word by word; any other file
// is a plain list. More than `maxLines` lines, a file that cannot be read and
// a packed file that does not decode give an error text.
WordListRead readWordList(const std::filesystem::path& path, std::string_view packedKey,
                          int maxLines = WordTable::kMaxWords);
// What readWordList makes of the file's bytes.
WordListRead readWordListBytes(std::string_view bytes, std::string_view packedKey, int maxLines = WordTable::kMaxWords);

} // namespace wordlists
