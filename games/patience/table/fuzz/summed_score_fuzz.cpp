// Fuzz entry point of the building patiences' top-ten file ("Vodid.Sco",
// "Rivide.Sco"), parsed as the top-ten keeper parses it at start-up.
// A whole file gives its table and settings; a damaged one gives its reason
// and its whole scores, and its scores go into the default rows. The table
// is then used (a completed game that beats entry 10 is admitted), written
// back into the writer's bytes, and read back whole.
#include "games/patience/table/CardGeometry.h"
#include "games/patience/table/SummedScoreFile.h"
#include "games/patience/table/fuzz/fuzz_support.h"
#include "imaging/picture/fuzz/scratch_folder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

using namespace patience;
namespace fs = std::filesystem;

namespace {

constexpr std::array<int, 10> kDefaultTurns{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};

bool sorted(const TopTenTable& table)
{
    for (int i = 1; i < 10; ++i)
        if (TopTenTable::turnsOf(table.entry(i - 1)) > TopTenTable::turnsOf(table.entry(i)))
            return false;
    return true;
}

bool inRange(const TableSettings& s)
{
    return s.cardSizeFactor >= kMinCardFactor && s.cardSizeFactor <= kMaxCardFactor && s.speed >= kSpeedFast &&
           s.speed <= kSpeedSlow && s.background >= 0 && s.background <= kBackgroundCount && s.backDesign >= 1 &&
           s.backDesign <= kBackDesigns;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The keeper reads the file's bytes and hands them to this parse.
    const SummedScoreFile file(fuzzing::scratchFolder() / "Vodid.Sco");
    TopTenTable table(kDefaultTurns);
    TableSettings settings;
    const SummedScoreRead read = file.loadBytes(bytes, table, settings);
    FUZZ_CHECK(read.state != SummedScoreRead::Missing);
    FUZZ_CHECK(inRange(settings));
    if (read.state == SummedScoreRead::Damaged) {
        FUZZ_CHECK(!read.reason.empty() && read.kept.size() <= 10);
        static const TopTenTable::Entries defaults = TopTenTable(kDefaultTurns).entries();
        FUZZ_CHECK(table.entries() == defaults);
        // Read from disk, the keeper reads these bytes and hands them to this
        // parse; that it then writes nothing over the file until it is set
        // aside goes by the file's state alone, never by its bytes. The file
        // tests check both for every kind of damage.
        table.putDefaultsKeeping(read.kept);
        FUZZ_CHECK(sorted(table));
        for (const std::string& kept : read.kept)
            FUZZ_CHECK(TopTenTable::checkedTurns(kept).value.has_value());
    }
    for (const std::string& e : table.entries())
        FUZZ_CHECK(TopTenTable::checkedTurns(e).value.has_value());

    // A completed game one turn better than entry 10 enters, and the merge
    // orders the table (a whole file may hold its rows in any order); a tie
    // does not enter.
    const int tenth = TopTenTable::turnsOf(table.entry(9));
    FUZZ_CHECK(!table.admits(tenth));
    if (tenth > 0) {
        FUZZ_CHECK(table.admits(tenth - 1));
        table.insert(tenth - 1, "Fuzzed");
        FUZZ_CHECK(sorted(table));
        FUZZ_CHECK(std::count(table.entries().begin(), table.entries().end(), TopTenTable::makeEntry(tenth - 1, "Fuzzed")) >= 1);
    }

    // Written back as the writer words it, and read back whole.
    const std::string written = file.format(table, settings);
    TopTenTable back(kDefaultTurns);
    back.setEntries({});
    TableSettings got;
    FUZZ_CHECK(file.loadBytes(written, back, got).state == SummedScoreRead::Whole);
    FUZZ_CHECK(back.entries() == table.entries());
    // The factor is written to three places.
    FUZZ_CHECK(std::fabs(got.cardSizeFactor - settings.cardSizeFactor) <= 0.0005 + 1e-12);
    FUZZ_CHECK(got.speed == settings.speed && got.background == settings.background &&
          got.backDesign == settings.backDesign && got.autoMove == settings.autoMove);
    return 0;
}
