// Fuzz entry point of the letter-tile games' top-10 table: the file read as
// the games read it, a score added as a game's end adds one, the table
// written with the games' writer and read back whole.
#include "controls/common/ScrambleKeys.h"
#include "games/wordtiles/common/TopTen.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using wordtiles::TopTenTable;

// Ten rows of printable names and scores of at least 0, lowest first.
bool wellFormed(const TopTenTable& t)
{
    const auto& rows = t.ascending();
    if (rows.size() != static_cast<std::size_t>(TopTenTable::kRows))
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& e = rows[i];
        if (e.score < 0 || e.name.empty() || platform::printableText(e.name, e.name.size()) != e.name)
            return false;
        if (i > 0 && (rows[i - 1].score > e.score
                      || (rows[i - 1].score == e.score && platform::compareNoCase(rows[i - 1].name, e.name) > 0)))
            return false;
    }
    return true;
}

bool sameRows(const TopTenTable& a, const TopTenTable& b)
{
    const auto& x = a.ascending();
    const auto& y = b.ascending();
    if (x.size() != y.size())
        return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].score != y[i].score || x[i].name != y[i].name)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view key = ScrambleKeys::kDefaultTopTenKey;
    constexpr int kBase = 20;
    const auto path = fuzzing::scratchFile("LexitrailScores.txt", bytes);
    const wordtiles::TopTenRead read = wordtiles::readTopTen(path, key, kBase);
    // The file was there: nothing is created, and a damaged one is left as it was.
    if (read.created || !wellFormed(read.table))
        __builtin_trap();
    if (!read.damage.empty()
        && (platform::printableText(read.damage, read.damage.size()) != read.damage || platform::readBytes(path) != bytes))
        __builtin_trap();

    // A game's end that beats the lowest score.
    TopTenTable table = read.table;
    if (table.lowest() < std::numeric_limits<int>::max()) {
        const int score = table.lowest() + 1;
        if (!table.enters(score))
            __builtin_trap();
        table.add(score, "Fuzz Tester");
        if (!wellFormed(table) || table.lowest() < read.table.lowest())
            __builtin_trap();
    }

    const auto written = fuzzing::scratchFolder() / "Written.txt";
    if (!wordtiles::writeTopTen(written, table, key))
        __builtin_trap();
    const wordtiles::TopTenRead back = wordtiles::readTopTen(written, key, kBase);
    if (back.created || !back.damage.empty() || !sameRows(back.table, table))
        __builtin_trap();
    return 0;
}
