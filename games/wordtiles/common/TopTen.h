// The top-10 table of a letter-tile game ("LexitrailScores.txt" or
// "LettroveScores.txt"): ten CR LF lines, each the XorHex scramble of a
// score of at least five digits, a TAB and a name. The table is held sorted
// by score value (then by name without regard to case), lowest first; a line
// that does not decode is dropped and the table completed with default rows,
// so it always holds ten entries and never repeats a row to fill a gap.
// A file that does not hold exactly ten good entries (blank lines aside) is
// damaged: the reader says why and writes nothing, so the caller can keep the
// file aside before the repaired table goes in its place.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wordtiles {

struct TopTenEntry {
    int score = 0;
    std::string name;
    std::string text() const; // "00014\tVorel"
};

class TopTenTable {
public:
    static constexpr int kRows = 10;

    // Ten rows named "Vorel", scores base-1 down to base-10 (never below 0).
    static TopTenTable defaults(int base);
    // Decodes lines; unreadable ones are dropped, the table is completed
    // from the defaults of `base` and sorted. `problem`, when given, is set to
    // what is wrong with the lines (empty when they hold ten good entries).
    static TopTenTable fromLines(const std::vector<std::string>& lines, std::string_view key, int base,
                                 std::string* problem = nullptr);

    const std::vector<TopTenEntry>& ascending() const { return entries_; }
    int lowest() const { return entries_.empty() ? 0 : entries_.front().score; }
    // Whether `score` enters the table (it must beat the lowest entry).
    bool enters(int score) const { return score > lowest(); }
    // Removes the lowest entry and adds the new one in its place in the order.
    void add(int score, const std::string& name);
    // Scrambled lines, lowest first (or highest first for a new file).
    std::vector<std::string> lines(std::string_view key, bool descending = false) const;

private:
    void sort();
    std::vector<TopTenEntry> entries_;
};

// Reads the file; `created` is set when it was missing and a new table of
// `base` was written. `writeFailed` when that write failed (`written` says
// why). `damage` says why what is there could not be read whole (an empty or
// damaged file, a folder, a file that cannot be opened); the table then holds
// the good entries completed from the defaults, nothing was written, and the
// file is marked damaged until it is set aside.
struct TopTenRead {
    TopTenTable table;
    bool created = false;
    bool writeFailed = false;
    platform::WriteResult written;
    std::string damage;
};
TopTenRead readTopTen(const std::filesystem::path& path, std::string_view key, int base);
// What readTopTen takes from the bytes of a file that is there: the table
// and, when they are empty or not ten good entries, why.
TopTenRead topTenFromBytes(std::string_view bytes, std::string_view key, int base);

// The file's bytes: the table's lines, each ended with CR LF.
std::string topTenBytes(const TopTenTable& table, std::string_view key, bool descending = false);
// Writes the table atomically, lowest first; says why when it could not.
platform::WriteResult writeTopTen(const std::filesystem::path& path, const TopTenTable& table, std::string_view key,
                 bool descending = false);

} // namespace wordtiles
