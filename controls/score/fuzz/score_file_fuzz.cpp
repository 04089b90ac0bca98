// Fuzz entry point of the score file: the panel's operations run on the
// bytes as they run on "scores.sco" under its lock. A damaged file must read
// from disk as damaged for the same reason, and its whole records restored
// into a fresh file; a whole one takes a win for a game (its record added
// first when it has none) and reads back with that win and every other slot
// as it was.
// One operation of a whole file also runs on disk, and must write what the
// same operation gives in memory.
#include "controls/score/ScoreRecordFile.h"
#include "platform/files.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string slotAt(const std::string& bytes, std::size_t i)
{
    std::string raw = bytes.substr(std::min(bytes.size(), i * kScoreSlotSize), kScoreSlotSize);
    raw.resize(kScoreSlotSize, '\0');
    return raw;
}

std::size_t slotCount(const std::string& bytes) { return (bytes.size() + kScoreSlotSize - 1) / kScoreSlotSize; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string key(ScrambleKeys::kDefaultScoreKey);
    const ScoreFileCheck whole = checkScoreFile(bytes, key);

    // The game: the first whole record's, so that an existing record is updated.
    std::string name = "FUZZ";
    if (!whole.wholeSlots.empty()) name = platform::fromCp1252(whole.wholeSlots.front().substr(2, kScoreKeyLength));
    const std::string key16 = scoreKeyOf(name);

    if (!whole.problem.empty()) {
        // Read from disk as the panel reads it, the file says the same.
        const fs::path path = fuzzing::scratchFile("scores.sco", bytes);
        ScoreRecordFile file(path, key);
        ScoreCounters before;
        std::string lookupName = name;
        FUZZ_CHECK(file.LookupRecord(lookupName, before) == ScoreStatus::Damaged && file.problem() == whole.problem);
        // Every operation refuses a damaged file by the check above, and what
        // it then does on disk (nothing written, the restore after the host
        // sets it aside) goes by the file's state alone, never by its bytes:
        // the file tests' tables of damaged kinds and random files check that
        // part. Set aside, the file's whole records come back alone.
        std::string joined;
        for (const std::string& raw : whole.wholeSlots) joined += raw;
        const std::optional<std::string> restored = restoreScoreRecords({}, whole.wholeSlots);
        if (whole.wholeSlots.empty()) {
            FUZZ_CHECK(!restored.has_value());
        } else {
            FUZZ_CHECK(restored == joined && checkScoreFile(*restored, key).problem.empty());
        }
        return 0;
    }

    // The operations as they edit the file's bytes under the lock.
    const std::optional<ScoreCounters> found = lookupScoreRecord(bytes, key16, key);
    const ScoreCounters before = found.value_or(ScoreCounters{});
    const std::optional<std::string> added = addScoreRecord(bytes, key16, key);
    FUZZ_CHECK(added.has_value() == !found.has_value());
    const std::string withRecord = added.value_or(bytes);
    FUZZ_CHECK(checkScoreFile(withRecord, key).problem.empty());
    const std::optional<std::string> won = updateScoreRecord(withRecord, key16, ScoreOp::Won, key);
    FUZZ_CHECK(won.has_value());
    const std::optional<ScoreCounters> after = lookupScoreRecord(*won, key16, key);
    FUZZ_CHECK(after.has_value());
    ScoreCounters want = before;
    for (std::size_t i : {0, 1, 4, 5}) want.values[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(want.values[i]) + 1u);
    FUZZ_CHECK(*after == want);

    // Only the game's slot changed, or one was added after the others.
    const std::string& now = *won;
    FUZZ_CHECK(checkScoreFile(now, key).problem.empty());
    const std::size_t oldSlots = slotCount(bytes), newSlots = slotCount(now);
    FUZZ_CHECK(newSlots == oldSlots + (found ? 0 : 1));
    int changed = 0;
    for (std::size_t i = 0; i < oldSlots; ++i) changed += slotAt(bytes, i) == slotAt(now, i) ? 0 : 1;
    FUZZ_CHECK(changed == (found ? 1 : 0));

    // The same edit through the file, under its lock and rewritten whole:
    // the game's win where it has a record, else its new record.
    const fs::path path = fuzzing::scratchFile("scores.sco", bytes);
    ScoreRecordFile file(path, key);
    std::string opName = name;
    if (found) {
        FUZZ_CHECK(file.UpdateRecord(opName, ScoreOp::Won) == ScoreStatus::Ok);
        FUZZ_CHECK(platform::readBytes(path) == now);
    } else {
        FUZZ_CHECK(file.AddRecord(opName) == ScoreStatus::Ok);
        FUZZ_CHECK(platform::readBytes(path) == withRecord);
    }
    // The file stays: the next input's bytes replace it in place.
    return 0;
}
