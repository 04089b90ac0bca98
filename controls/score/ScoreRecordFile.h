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
// exactly. A file with any slot that is neither empty nor a whole record (a
// length beyond the slot or the file, a text that is not a key and eight
// scrambled counters) cannot be read whole: every operation reports it as
// Damaged with the reason and writes nothing, so the host can set the file
// aside and RestoreGoodRecords puts its whole records into a fresh one.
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
#include <vector>

namespace platform {
class FileLock;
}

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
    Damaged,      // the file cannot be read whole (problem() says why); nothing written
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

// A score file's bytes checked slot by slot: the raw 128-byte slots that hold
// whole records, in file order, and, when some slot is neither empty nor a
// whole record, what is wrong with the first one (printable text); an empty
// problem means the file reads whole. A whole record is the key, "," and
// exactly eight counters, each in the scrambled form the writer gives it (hex
// pairs standing for a right-aligned 16-bit decimal number).
struct ScoreFileCheck {
    std::vector<std::string> wholeSlots;
    std::string problem;
};
ScoreFileCheck checkScoreFile(std::string_view bytes, std::string_view scrambleKey);

// What the operations below do to the bytes of a file that reads whole
// (checkScoreFile finds no problem), under their lock; `key16` is the game's
// key (scoreKeyOf). Each gives the file's new bytes, or nullopt:
// addScoreRecord a zero record after the last slot (nullopt when the game
// has one), updateScoreRecord the result recorded in the game's slot
// (nullopt when none holds it), restoreScoreRecords each of `wholeSlots`
// whose game no slot holds, after the last (nullopt when none is added).
std::optional<std::string> addScoreRecord(std::string_view bytes, std::string_view key16, std::string_view scrambleKey);
std::optional<std::string> updateScoreRecord(std::string_view bytes, std::string_view key16, ScoreOp op,
                                             std::string_view scrambleKey);
// The game's counters; nullopt when no slot holds it.
std::optional<ScoreCounters> lookupScoreRecord(std::string_view bytes, std::string_view key16,
                                               std::string_view scrambleKey);
std::optional<std::string> restoreScoreRecords(std::string_view bytes, const std::vector<std::string>& wholeSlots);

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

    // After the host has moved a Damaged file aside: writes the whole records
    // the last operation found in it into the score file, skipping games that
    // another program has recorded there since. Nothing is written when there
    // were none. Damaged again when the file now there is damaged too.
    ScoreStatus RestoreGoodRecords();
    // What the last operation that met a damaged file found wrong with it.
    const std::string& problem() const { return problem_; }
    // Why the last CannotWrite happened, in a few plain words ("the file is read-only").
    const std::string& writeProblem() const { return writeProblem_; }

    // The file an operation would use now (case-insensitive lookup).
    std::filesystem::path resolvedPath() const;

private:
    // Under `lock`: the file's bytes (a missing file reads as empty), else
    // what the operation returns at once (busy, unreadable, damaged).
    ScoreStatus readLocked(const platform::FileLock& lock, const std::filesystem::path& path, std::string& bytes,
                           bool* missing = nullptr);
    // Rewrites the file whole; CannotWrite, with writeProblem_, when it could not.
    ScoreStatus rewrite(const std::filesystem::path& path, std::string_view bytes);
    // True, with problem_ and the whole slots kept, when `bytes` cannot be read whole.
    bool damaged(std::string_view bytes);

    std::filesystem::path file_;
    std::string key_;
    std::string problem_;
    std::string writeProblem_;
    std::vector<std::string> wholeSlots_;
};
