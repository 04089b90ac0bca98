// The shared score file ("scores.sco" by default): 128-byte slots numbered
// from 1, each a 2-byte little-endian length L and L bytes of Windows-1252
// record text. A record is the game key (the name upper-cased, cut or padded
// to 16) followed by eight times "," and a scrambled counter: played, won,
// drawn and lost since the last reset, then the same in all. L = 0 is an empty
// slot; filler after the text means nothing.
//
// Every operation resolves the file name without regard to case, holds a file
// lock for its whole read-modify-write so two programs sharing the file never
// lose each other's update, and rewrites the file through a temporary file
// and a rename, so the old file stays whole on any failure (and a plain read
// needs no lock). A slot is the
// game's when its first 16 characters, upper-cased, equal the game's key
// exactly. Damaged slots (a length beyond the slot, missing or overflowing
// counters) are reported, never trusted, and copied along untouched.
//
// Names are UTF-8; each operation normalises the caller's name in place, as
// the panel shows it afterwards.
#pragma once

#include "controls/common/ScrambleKeys.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kScoreSlotSize = 128;
inline constexpr std::size_t kScoreMaxText = kScoreSlotSize - 2;
inline constexpr std::size_t kScoreKeyLength = 16;
inline constexpr std::size_t kScoreRecordLength = 72;

// Field order of the record: this run's P, W, D, L, then all games' P, W, D, L.
struct ScoreCounters {
    std::array<std::int16_t, 8> values{};
    bool operator==(const ScoreCounters&) const = default;
};

// "WON", "LOST", "DRAWN", "RESET", "CLEAR" without regard to case; any other
// word counts as a win.
enum class ScoreOp { Won, Lost, Drawn, Reset, Clear };
ScoreOp scoreOpFromWord(std::string_view word);

enum class ScoreStatus {
    Ok,
    NotFound,     // no slot holds the game (nothing recorded, by design)
    Damaged,      // the game's slot cannot be read as a record; nothing written
    Busy,         // another program held the file lock too long
    CannotRead,
    CannotWrite,  // the old file is unchanged
};

// The counter's decimal text right-aligned in three places, scrambled.
std::string EncodeCounter(std::int16_t value, std::string_view key);
// The leading decimal number of the unscrambled field (0 when none);
// nullopt when it lies outside -32768..32767.
std::optional<std::int16_t> DecodeCounter(std::string_view field, std::string_view key);

// The game key of a name: upper case, Windows-1252, cut or padded to 16.
std::string scoreKeyOf(std::string_view name);
// Key and eight zero counters, 72 characters (Windows-1252 bytes).
std::string zeroScoreRecord(std::string_view key16, std::string_view scrambleKey);
// Record text (Windows-1252) to counters; nullopt when it is not a whole record.
std::optional<ScoreCounters> parseScoreRecord(std::string_view text, std::string_view scrambleKey);

class ScoreRecordFile {
public:
    // A relative path is taken from the current folder at each operation. An
    // empty key stands for the built-in one.
    explicit ScoreRecordFile(std::filesystem::path file,
                             std::string scrambleKey = std::string(ScrambleKeys::kDefaultScoreKey));

    // Makes sure the game has a record (a zero record after the last slot).
    // The name becomes its key (upper case, 16 characters).
    ScoreStatus AddRecord(std::string& name);
    // Removes every slot of the game, closing up the others in file order.
    ScoreStatus DeleteRecord(std::string& name);
    // Records a result, or resets or clears the game's counters. The name is
    // upper-cased and padded to 16 (a longer name keeps its length; its first
    // 16 characters are the key).
    ScoreStatus UpdateRecord(std::string& name, ScoreOp op);
    // The game's counters for the panel. The name is upper-cased and cut to 16.
    ScoreStatus LookupRecord(std::string& name, ScoreCounters& out);

    // The file an operation would use now (case-insensitive lookup).
    std::filesystem::path resolvedPath() const;

private:
    std::filesystem::path file_;
    std::string key_;
};
