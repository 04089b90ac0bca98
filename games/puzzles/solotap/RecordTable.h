// Solotap's record table, "Solotap.sco": ten slots, one per result from 47
// removed pegs (slot 1) down to 38 (slot 10). An entry is 11 single-byte
// characters: the name padded to eight, a space, the result right-aligned in
// two. The file holds one summed top-ten line per slot (controls/common's
// codec), CR LF ended.
//
// A read takes the file only when all ten lines are whole and their sums
// match; otherwise the table keeps what it held, so a damaged file never
// mixes into it. Writes are atomic. Std-only.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace solotap {

inline constexpr int kFewestForRecord = 38;

class RecordTable {
public:
    using Entries = std::array<std::string, 10>;

    RecordTable() { putDefaults(); }

    const Entries& entries() const { return entries_; }
    const std::string& entry(int slot) const { return entries_.at(static_cast<std::size_t>(slot - 1)); }

    void putDefaults();
    static Entries defaults();

    // The entry text for a name (Windows-1252, cut to eight) and a result.
    static std::string makeEntry(std::string_view name, int removed);
    // The slot a result takes: 48 - removed, slot 1 above 47; 0 below 38.
    static int slotFor(int removed);
    // Writes the entry into the result's slot, whatever name was there; false
    // for a result below 38.
    bool enter(std::string_view name, int removed);

    std::string format(std::string_view key) const;
    // True, and the ten entries taken, when the bytes hold ten good lines;
    // false with the table unchanged otherwise.
    bool parse(std::string_view bytes, std::string_view key);
    bool read(const std::filesystem::path& file, std::string_view key);
    bool write(const std::filesystem::path& file, std::string_view key) const;

    // What the high scores window shows: each line unscrambled without its
    // sum checked, cut to eleven characters; empty for a missing line.
    // nullopt when the file cannot be read.
    static std::optional<Entries> viewFile(const std::filesystem::path& file, std::string_view key);

private:
    Entries entries_;
};

} // namespace solotap
