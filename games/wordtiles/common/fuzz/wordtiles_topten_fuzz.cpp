// Fuzz entry point of the letter-tile games' top-10 table: the bytes read as
// the games read the file (the reader readTopTen hands a file's bytes to), a
// score added as a game's end adds one, the table made into the bytes
// writeTopTen puts in the file and read back whole. The file handling around
// it (nothing created over a file that is there, a damaged one left as it
// was) does not depend on the bytes; the engine's tests hold it.
#include "controls/common/ScrambleKeys.h"
#include "games/wordtiles/common/TopTen.h"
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
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view key = ScrambleKeys::kDefaultTopTenKey;
    constexpr int kBase = 20;
    const wordtiles::TopTenRead read = wordtiles::topTenFromBytes(bytes, key, kBase);
    // Whatever the bytes, ten good rows; what is wrong with them a message can show.
    if (!wellFormed(read.table))
        __builtin_trap();
    if (!read.damage.empty() && platform::printableText(read.damage, read.damage.size()) != read.damage)
        __builtin_trap();
    if (bytes.empty() && read.damage != "it is empty")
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

    const wordtiles::TopTenRead back = wordtiles::topTenFromBytes(wordtiles::topTenBytes(table, key), key, kBase);
    if (!back.damage.empty() || !sameRows(back.table, table))
        __builtin_trap();
    return 0;
}
