// Fuzz entry point of the record table "Solotap.SCO": read as the window
// reads it, a record entered, written back and read again. The bytes go to
// the table's parse as its read hands them on, and the write-back is the
// table's own format parsed again; a file that cannot be read whole is
// also read from disk, as the window reads it.
#include "games/puzzles/solotap/RecordTable.h"

#include "controls/common/ScrambleKeys.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::string_view key = ScrambleKeys::kDefaultSummedKey;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    solotap::RecordTable table;
    const solotap::RecordTable::ReadResult found = table.parse(bytes, key);
    if (found.taken < 0 || found.taken > 10 || (found.whole() && found.taken != 10))
        __builtin_trap();
    for (const std::string& e : table.entries())
        if (e.size() != 11)
            __builtin_trap();

    // A file that was not read whole reads from disk as its bytes did. That
    // it is never written over before it is set aside, and no longer stands
    // in the way once it is, goes by the file's state alone, never by its
    // bytes: the table tests check that part.
    if (!found.whole() && !found.missing) {
        const auto file = fuzzing::scratchFile("Solotap.SCO", bytes);
        solotap::RecordTable fromFile;
        const solotap::RecordTable::ReadResult onDisk = fromFile.read(file, key);
        if (onDisk.missing || onDisk.problem != found.problem || onDisk.taken != found.taken
            || fromFile.entries() != table.entries())
            __builtin_trap();
    }
    const int removed = 38 + static_cast<int>(size % 12);
    if (!table.enter("Fuzz", removed))
        __builtin_trap();

    solotap::RecordTable again;
    again.enter("Other", 40); // every slot must come from the written bytes
    const solotap::RecordTable::ReadResult back = again.parse(table.format(key), key);
    if (!back.whole() || again.entries() != table.entries())
        __builtin_trap();
    if (again.entry(solotap::RecordTable::slotFor(removed)) != solotap::RecordTable::makeEntry("Fuzz", removed))
        __builtin_trap();
    return 0;
}
