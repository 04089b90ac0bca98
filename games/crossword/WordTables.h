// The crossword builder's word tables: the words of one list by length
// (3..20 letters, A..Z), each length sorted so the binary search holds
// whatever order the file had, with a letter-frequency score per word.
// Loading reads a plain list or a packed dictionary; a list that cannot be
// read leaves the tables as they were and says why. No per-length cap.
// A plain list is counted when loaded (its total is shown at once) and split
// into the tables the first time a word, count or score is asked for.
#pragma once

#include "games/wordlists/WordTable.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crossword {

constexpr int kLongestWordLength = 20;

class WordTables {
public:
    // Replaces the tables with the accepted lines: upper-cased, 3..20
    // characters, every one A..Z. Letters are counted over accepted words
    // only, then each word is scored as the sum of its letters' counts.
    // Taken by value: a list read from a file is moved in and upper-cased in
    // place, the words of each length given their room at once.
    void setWords(std::vector<std::string> lines);

    // Loads a word list file (plain, or packed with `packedKey`). Empty on
    // success; otherwise the reason, and the tables are unchanged.
    std::string load(const std::filesystem::path& path, std::string_view packedKey);

    // Whether a loaded plain list still waits to be split (for tests).
    bool pending() const { return pending_.has_value(); }

    // Adds the words of a packed dictionary to the tables without clearing
    // them (words outside 3..20 letters or A..Z are left out). Empty on success.
    std::string readDictionary(const std::filesystem::path& path, std::string_view packedKey);

    int count(int length) const;
    // 1-based index within the length.
    const std::string& word(int length, int index) const;
    long long score(int length, int index) const;
    // Index of `word` among the words of `length`, or -1; the empty word of
    // length 0 is found at 0. Lengths outside 0..20 give -1.
    int findWordIndex(int length, std::string_view word) const;

    long long total() const { return total_; }
    long long letterCount(int letter) const
    {
        build();
        return letters_[static_cast<std::size_t>(letter)];
    }

    // Developer lists: count of each letter ("001234A"), words per length
    // ("000123len=0005"); both in ascending text order.
    std::vector<std::string> letterLines() const;
    std::vector<std::string> lengthLines() const;

private:
    void sortAndScore();
    // Splits a pending plain list into the tables; nothing when none waits.
    void build() const;

    // The bytes of a plain list loaded but not split yet. Only a non-const
    // object can load one, so build() may finish it through a const path.
    std::optional<std::string> pending_;

    std::array<wordlists::WordTable, kLongestWordLength + 1> tables_;
    std::array<std::vector<long long>, kLongestWordLength + 1> scores_;
    std::array<long long, 26> letters_{};
    long long total_ = 0;
};

// "12,345 Words" / "987 Words".
std::string wordTotalText(long long total);

} // namespace crossword
