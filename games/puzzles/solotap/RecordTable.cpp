/*
 * Keeps the ten best results as fixed-width text entries and moves them to and from a scrambled
 * file in which a line carries its own check sum. The number of pegs removed decides the slot, so
 * nothing is sorted or shifted. Reading replaces only the entries whose lines prove whole and
 * leaves the others as they were, so the table should hold its defaults or earlier rows
 * beforehand.
 */
#include "games/puzzles/solotap/RecordTable.h"

#include "controls/common/SummedLine.h"
#include "controls/common/XorHexText.h"
#include "platform/files.h"

#include <array>
#include <cstdio>
#include <tuple>
#include <vector>

namespace solotap {

namespace {

struct DefaultRow {
    const char* name;
    int removed;
};
// The order must match slotFor: 47 removed is slot 1, and 38 is slot 10.
constexpr DefaultRow kDefaults[10] = {{"Genius1", 47}, {"Genius2", 46}, {"Tamrin", 45}, {"Ruva", 44},
                                      {"Vorel", 43},   {"Genius3", 42}, {"Corwel", 41}, {"Corwel", 40},
                                      {"Corwel", 39},  {"Corwel", 38}};

std::filesystem::path resolved(const std::filesystem::path& file)
{
    return platform::findFile(file.parent_path(), file.filename().string());
}

// Made once; every table starts from these, so each start copies them in
// place rather than through a temporary.
const RecordTable::Entries& defaultRows()
{
    // A function-local static is filled on the first call and just once, even if several threads
    // arrive together.
    static const RecordTable::Entries rows = [] {
        RecordTable::Entries made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = RecordTable::makeEntry(kDefaults[i].name, kDefaults[i].removed);
        return made;
    }();
    return rows;
}

} // namespace

RecordTable::Entries RecordTable::defaults()
{
    return defaultRows();
}

void RecordTable::putDefaults()
{
    entries_ = defaultRows();
}

std::string RecordTable::makeEntry(std::string_view name, int removed)
{
    char result[16];
    // The remainder keeps the number to two digits, for the entry must be 11 characters long:
    // eight for the name, a blank and two for the count. "Ruva" with 44 becomes the name, five
    // blanks and 44.
    std::snprintf(result, sizeof result, "%2d", removed % 100);
    std::string entry(name.substr(0, 8));
    entry.append(8 - entry.size(), ' ');
    entry += ' ';
    entry += result;
    return entry;
}

int RecordTable::slotFor(int removed)
{
    if (removed < kFewestForRecord)
        return 0;
    // 45 removed gives slot 3, and anything above 47 shares slot 1. Below 38 the result would pass
    // 10 and index beyond the table, so kFewestForRecord must not be lower than that.
    return removed > 47 ? 1 : 48 - removed;
}

bool RecordTable::enter(std::string_view name, int removed)
{
    const int slot = slotFor(removed);
    if (slot == 0)
        return false;
    // The former holder of this slot is overwritten, even when the count is the same.
    entries_[static_cast<std::size_t>(slot - 1)] = makeEntry(name, removed);
    return true;
}

std::string RecordTable::format(std::string_view key) const
{
    std::string out;
    out.reserve(entries_.size() * 40); // an entry, its sum, the hex pairs, CR LF
    for (const std::string& e : entries_) {
        appendSummedLine(out, e, key);
        out += "\r\n";
    }
    return out;
}

RecordTable::ReadResult RecordTable::parse(std::string_view bytes, std::string_view key)
{
    ReadResult result;
    // An empty file counts as missing, not as damaged, so it brings no problem text.
    if (bytes.empty()) {
        result.missing = true;
        return result;
    }
    // The lines are looked at in place: a read runs at every start, and the
    // lines past the tenth only need to be blank.
    std::array<std::size_t, std::tuple_size_v<Entries>> damaged{};
    std::size_t damagedCount = 0;
    std::size_t lineCount = 0;
    bool moreLines = false;
    platform::forEachRawLine(bytes, [&](std::string_view line) {
        const std::size_t i = lineCount++;
        // Returning here also keeps the damaged list within its bounds, since only the first ten
        // lines can reach it. Extra lines matter only if they hold more than blanks and tabs.
        if (i >= entries_.size()) {
            moreLines = moreLines || line.find_first_not_of(" \t") != std::string_view::npos;
            return;
        }
        const std::optional<std::string> e = unscrambleSummedLine(line, key);
        // Shorter text could not fill an entry, even if its sum is right; longer text is cut to 11
        // characters.
        if (e && e->size() >= 11) {
            entries_[i] = e->substr(0, 11);
            ++result.taken;
        } else {
            damaged[damagedCount++] = i + 1;
        }
    });
    const std::string of = " of " + std::to_string(entries_.size());
    if (damagedCount != 0) {
        std::string list;
        for (std::size_t k = 0; k < damagedCount; ++k)
            list += (k == 0 ? "" : k + 1 == damagedCount ? " and " : ", ") + std::to_string(damaged[k]);
        result.problem = (damagedCount == 1 ? "line " : "lines ") + list + of
                       + (damagedCount == 1 ? " is damaged" : " are damaged");
    }
    auto add = [&](const std::string& why) { result.problem += (result.problem.empty() ? "" : "; ") + why; };
    if (lineCount < entries_.size())
        add("it ends after line " + std::to_string(lineCount) + of);
    if (moreLines)
        add("it holds more than " + std::to_string(entries_.size()) + " lines");
    return result;
}

RecordTable::ReadResult RecordTable::read(const std::filesystem::path& file, std::string_view key)
{
    const platform::OwnFile own(file); // found without regard to case
    const platform::OwnFileRead found = own.read();
    // The fields are missing, problem and taken. In this case and the next the table keeps its
    // entries.
    if (found.missing())
        return {true, {}, 0};
    if (found.inTheWay())
        return {false, found.reason, 0};
    ReadResult result = parse(found.bytes, key);
    // An empty file is not whole either, but there is nothing in it worth setting aside.
    if (!result.whole() && !result.missing)
        own.damaged(); // kept until it is set aside
    return result;
}

platform::WriteResult RecordTable::write(const std::filesystem::path& file, std::string_view key) const
{
    return platform::writeFileAtomic(file, format(key)); // which finds the file without regard to case
}

std::optional<RecordTable::Entries> RecordTable::viewFile(const std::filesystem::path& file, std::string_view key)
{
    const std::optional<std::string> bytes = platform::readBytes(resolved(file));
    if (!bytes)
        return std::nullopt;
    const std::vector<std::string> lines = platform::splitRawLines(*bytes);
    Entries shown;
    // Rows are decoded without checking their sums, so a damaged line is shown as it comes out,
    // and rows past the end of the file stay empty.
    for (std::size_t i = 0; i < shown.size() && i < lines.size(); ++i)
        shown[i] = XorHexDecodeText(lines[i], key).substr(0, 11);
    return shown;
}

} // namespace solotap
