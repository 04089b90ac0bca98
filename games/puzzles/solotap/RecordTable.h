// Solotap's record table, "Solotap.sco": ten slots, one per result from 47
// removed pegs (slot 1) down to 38 (slot 10). An entry is 11 single-byte
// characters: the name padded to eight, a space, the result right-aligned in
// two. The file holds one summed top-ten line per slot (controls/common's
// codec), CR LF ended.
//
// A read takes every line whose sum matches into its slot; a slot whose line
// is damaged or missing keeps what the table held, and the read says why the
// file cannot be read whole, so the window can keep it aside before writing
// over it. Writes are atomic. Std-only.
#pragma once

#include "platform/files.h"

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

    struct ReadResult {
        bool missing = false; // no file, or an empty one: nothing in it to keep
        std::string problem;  // why a file there cannot be read whole; "" when it can
        int taken = 0;        // slots taken from the file
        bool whole() const { return !missing && problem.empty(); }
    };
    // Takes each good line into its slot; the other slots keep what they held.
    // Lines past the tenth that are not blank make the file damaged too.
    ReadResult parse(std::string_view bytes, std::string_view key);
    ReadResult read(const std::filesystem::path& file, std::string_view key);
    platform::WriteResult write(const std::filesystem::path& file, std::string_view key) const;

    // What the high scores window shows: each line unscrambled without its
    // sum checked, cut to eleven characters; empty for a missing line.
    // nullopt when the file cannot be read.
    static std::optional<Entries> viewFile(const std::filesystem::path& file, std::string_view key);

private:
    Entries entries_;
};

} // namespace solotap
