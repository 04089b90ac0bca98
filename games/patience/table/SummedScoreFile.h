// The top-ten file of the building patiences: ten scrambled lines, one per
// entry (the summed line of controls/common), then four plain settings lines.
// Every writer and reader of the format shares the default key; a caller may
// hand another one to SummedScoreFile.
//
// Entries are single-byte Windows-1252 text: three turn digits, a space and
// the name padded to eight. Reading keeps every character between the entry
// and its sum, so an eight-character name survives the round trip.
// Std-only; files are rewritten atomically.
#pragma once

#include "controls/common/ScrambleKeys.h"
#include "controls/common/SummedLine.h"
#include "platform/files.h"
#include "platform/text.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace patience {

inline constexpr std::string_view kDefaultSummedScoreKey = ScrambleKeys::kDefaultSummedKey;

// The settings the patiences keep after the ten entries.
struct TableSettings {
    double cardSizeFactor = 0.72;
    int speed = 5;          // speed bar position 1..75
    int background = 0;     // 0..17
    int backDesign = 2;     // 1..8
    bool autoMove = true;
};

inline constexpr int kMostTurns = 999; // what an entry's three turn characters hold

// The ten best games (fewest turns), entry 0 the best.
class TopTenTable {
public:
    using Entries = std::array<std::string, 10>;

    // defaultTurns: the turns of the ten default rows, best first.
    explicit TopTenTable(const std::array<int, 10>& defaultTurns);

    const Entries& entries() const { return entries_; }
    const std::string& entry(int i) const { return entries_.at(static_cast<std::size_t>(i)); }
    void setEntries(const Entries& e) { entries_ = e; }

    // The ten default rows ("080 Genius1 " ...).
    void putDefaults();
    // The default rows merged with `kept` (whole entries of a damaged file),
    // the kept ones first among equals and a kept default row once; the ten
    // best stay.
    void putDefaultsKeeping(const std::vector<std::string>& kept);
    Entries defaults() const;

    // Whether a completed game of `turns` enters: fewer than entry 10's turns.
    bool admits(int turns) const;
    // Merges a new entry (turns right-aligned in three, a space, the name
    // padded to eight) into the table, ordered by turns as numbers and then by
    // text without regard to case (Windows-1252 letters included); entries
    // equal that way keep their order. The eleventh is dropped.
    void insert(int turns, std::string_view name);

    // The turns an entry's first three characters hold, when they are a
    // number of turns 0..999; else empty with the reason.
    static platform::CheckedNumber<int> checkedTurns(std::string_view entry);
    // Turns of an entry (read entries were checked above); one whose first
    // three characters hold no number of turns ranks after every other.
    static int turnsOf(std::string_view entry);
    static std::string makeEntry(int turns, std::string_view name);

private:
    Entries defaultRows_; // made once: every damaged read and new table starts from them
    Entries entries_;
};

// What reading the file found: Whole (entries and settings taken), Missing,
// or Damaged with the reason and the whole entries among its first ten lines.
struct SummedScoreRead {
    enum State { Whole, Missing, Damaged } state = Missing;
    std::string reason;
    std::vector<std::string> kept;
};

// The whole file: the ten entries and the settings lines.
class SummedScoreFile {
public:
    SummedScoreFile(std::filesystem::path path, std::string key = std::string(kDefaultSummedScoreKey))
        : path_(std::move(path)), key_(std::move(key)) {}

    const std::filesystem::path& path() const { return path_; }
    const std::string& key() const { return key_; }
    void setKey(std::string key) { key_ = std::move(key); }

    // Reads the file. The entries are taken only when all ten lines are whole
    // and their sums match (false otherwise, with `table` left untouched).
    // Each settings line that is missing or outside its range keeps the
    // value `settings` held; the others replace it.
    bool read(TopTenTable& table, TableSettings& settings) const;
    // The same read, saying what stands there; a file that is not whole is
    // marked damaged, so nothing is written over it until it is set aside.
    SummedScoreRead load(TopTenTable& table, TableSettings& settings) const;
    // What load makes of the file's bytes once read (never Missing); marks nothing.
    SummedScoreRead loadBytes(std::string_view bytes, TopTenTable& table, TableSettings& settings) const;
    // Writes the ten lines and the settings lines; says why when it could not.
    platform::WriteResult write(const TopTenTable& table, const TableSettings& settings) const;
    // The file as it is on disk (an existing spelling kept).
    std::filesystem::path resolvedPath() const;

    // The bytes of a file, and the parse of bytes, for tests and callers.
    std::string format(const TopTenTable& table, const TableSettings& settings) const;
    // `why`, when given, says which line failed when an entry's turns are out of range.
    bool parse(std::string_view bytes, TopTenTable& table, TableSettings& settings, std::string* why = nullptr) const;
    // The entries among the first ten lines that are whole, in file order.
    std::vector<std::string> wholeEntries(std::string_view bytes) const;

private:
    std::filesystem::path path_;
    std::string key_;
};

} // namespace patience
