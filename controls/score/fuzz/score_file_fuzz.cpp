// Fuzz entry point of the score file: the bytes stand as "scores.sco" and the
// panel's operations run on it. A damaged file must be refused untouched and
// its whole records restored into a fresh file; a whole one takes a win for
// a game and reads back with that win and every other slot as it was.
#include "controls/score/ScoreRecordFile.h"
#include "platform/files.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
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
    const fs::path path = fuzzing::scratchFolder() / "scores.sco";
    FUZZ_CHECK(platform::writeAtomic(path, bytes));
    const std::string key(ScrambleKeys::kDefaultScoreKey);
    ScoreRecordFile file(path, key);
    const ScoreFileCheck whole = checkScoreFile(bytes, key);

    // The game: the first whole record's, so that an existing record is updated.
    std::string name = "FUZZ";
    if (!whole.wholeSlots.empty()) name = platform::fromCp1252(whole.wholeSlots.front().substr(2, kScoreKeyLength));
    ScoreCounters before;
    std::string lookupName = name;
    const ScoreStatus found = file.LookupRecord(lookupName, before);

    if (!whole.problem.empty()) {
        FUZZ_CHECK(found == ScoreStatus::Damaged && file.problem() == whole.problem);
        std::string again = name;
        FUZZ_CHECK(file.UpdateRecord(again, ScoreOp::Won) == ScoreStatus::Damaged);
        FUZZ_CHECK(platform::readBytes(path) == bytes);
        // Set aside by the host, the file's whole records come back alone.
        fs::remove(path);
        FUZZ_CHECK(file.RestoreGoodRecords() == ScoreStatus::Ok);
        std::string restored;
        for (const std::string& raw : whole.wholeSlots) restored += raw;
        const auto now = platform::readBytes(path);
        if (whole.wholeSlots.empty()) {
            FUZZ_CHECK(!now.has_value());
        } else {
            FUZZ_CHECK(now == restored && checkScoreFile(*now, key).problem.empty());
        }
        return 0;
    }

    FUZZ_CHECK(found == ScoreStatus::Ok || found == ScoreStatus::NotFound);
    if (found == ScoreStatus::NotFound) before = ScoreCounters{};
    std::string added = name;
    FUZZ_CHECK(file.AddRecord(added) == ScoreStatus::Ok);
    std::string won = name;
    FUZZ_CHECK(file.UpdateRecord(won, ScoreOp::Won) == ScoreStatus::Ok);
    ScoreCounters after;
    std::string reread = name;
    FUZZ_CHECK(file.LookupRecord(reread, after) == ScoreStatus::Ok);
    ScoreCounters want = before;
    for (std::size_t i : {0, 1, 4, 5}) want.values[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(want.values[i]) + 1u);
    FUZZ_CHECK(after == want);

    // Only the game's slot changed, or one was added after the others.
    const auto now = platform::readBytes(path);
    FUZZ_CHECK(now.has_value() && checkScoreFile(*now, key).problem.empty());
    const std::size_t oldSlots = slotCount(bytes), newSlots = slotCount(*now);
    FUZZ_CHECK(newSlots == oldSlots + (found == ScoreStatus::NotFound ? 1 : 0));
    int changed = 0;
    for (std::size_t i = 0; i < oldSlots; ++i) changed += slotAt(bytes, i) == slotAt(*now, i) ? 0 : 1;
    FUZZ_CHECK(changed == (found == ScoreStatus::NotFound ? 0 : 1));
    return 0;
}
