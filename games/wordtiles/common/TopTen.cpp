/*
 * Reads a score file into a table of rows and writes such a table back. Reading runs from
 * readTopTen through topTenFromBytes and fromLines to decodeEntry, one line at a time; writing
 * runs from lines through topTenBytes to writeTopTen. Both directions need the same key. Dropping
 * the weakest row relies on ascending order, so code that appends rows sorts them before it
 * returns.
 */
#include "games/wordtiles/common/TopTen.h"

#include "controls/common/XorHexText.h"
#include "games/wordtiles/common/Settings.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace wordtiles {

namespace {

constexpr const char* kDefaultName = "Vorel";

std::string scoreField(int score)
{
    // Five is a minimum width: 14 gives "00014", while 1234567 is printed in full. An int takes at
    // most eleven characters, so 16 leave room for the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%05d", score);
    return text;
}

bool hexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// The entry a scrambled line stands for, or nullopt when the line is not one:
// pairs of hexadecimal digits (a blank for a leading zero), decoding to a
// score of digits, a TAB and a name of printable text.
std::optional<TopTenEntry> decodeEntry(const std::string& line, std::string_view key)
{
    // An even length keeps line[i + 1] in range in the loop below.
    if (line.size() % 2 != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < line.size(); i += 2)
        if (!(line[i] == ' ' || hexDigit(line[i])) || !hexDigit(line[i + 1]))
            return std::nullopt;
    const std::string entry = XorHexDecodeText(line, key);
    // Any score a game can reach, up to the ten digits of int's largest.
    const auto tab = entry.find('\t');
    if (tab == std::string::npos || tab == 0 || tab > 10
        || !std::all_of(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(tab),
                        [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Ten digits can still be too many for int: 2147483647 fits, 9999999999 does not and leaves no
    // value, so the line is refused below.
    const auto score = platform::leadingNumberInRange<int>(std::string_view(entry).substr(0, tab), 0);
    std::string name = platform::fromCp1252(entry.substr(tab + 1));
    if (!score || name.empty() || platform::printableText(name, name.size()) != name)
        return std::nullopt;
    return TopTenEntry{*score, std::move(name)};
}

} // namespace

std::string TopTenEntry::text() const { return scoreField(score) + "\t" + name; }

TopTenTable TopTenTable::defaults(int base)
{
    TopTenTable t;
    t.entries_.reserve(kRows);
    for (int i = kRows; i >= 1; --i) // lowest first: the rows are in order as made
        t.entries_.push_back({std::max(0, base - i), kDefaultName});
    t.sort();
    return t;
}

TopTenTable TopTenTable::fromLines(const std::vector<std::string>& lines, std::string_view key, int base,
                                   std::string* problem)
{
    TopTenTable t;
    t.entries_.reserve(kRows);
    std::string why;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are passed over yet still counted, so the number in the message is the
        // line's place in the file.
        if (platform::trim(lines[i]).empty())
            continue;
        if (auto entry = decodeEntry(lines[i], key))
            t.entries_.push_back(std::move(*entry));
        else if (why.empty())
            why = "line " + std::to_string(i + 1) + " is not a score entry";
    }
    const auto good = static_cast<int>(t.entries_.size());
    // The first bad line outranks the count. Ten good lines and one bad still report a problem,
    // though the table then needs no filling.
    if (why.empty() && good != kRows)
        why = good > kRows ? "it holds more than ten entries"
                           : "it holds " + std::to_string(good) + " of its ten entries";
    // More than ten good entries: the best ten stay.
    t.sort();
    // The weakest rows stand in front after the sort, so twelve entries lose the first two and the
    // rest need no new sort.
    if (good > kRows)
        t.entries_.erase(t.entries_.begin(), t.entries_.end() - kRows);
    if (problem)
        *problem = why;
    if (static_cast<int>(t.entries_.size()) == kRows)
        return t;
    // Complete from the default rows, highest first.
    const TopTenTable filler = defaults(base);
    // With base 15 and three good entries, one of them the default row of 14, that row is skipped
    // as held and 13 down to 7 fill the seven places.
    for (int i = kRows - 1; i >= 0 && static_cast<int>(t.entries_.size()) < kRows; --i) {
        const TopTenEntry& row = filler.entries_[static_cast<std::size_t>(i)];
        const bool held = std::any_of(t.entries_.begin(), t.entries_.end(), [&](const TopTenEntry& e) {
            return e.score == row.score && e.name == row.name;
        });
        if (!held)
            t.entries_.push_back(row);
    }
    t.sort();
    return t;
}

// Entries equal in score and in name apart from case keep their order, so one just added lands
// behind its equals.
void TopTenTable::sort()
{
    const auto before = [](const TopTenEntry& a, const TopTenEntry& b) {
        if (a.score != b.score)
            return a.score < b.score;
        return platform::compareNoCase(a.name, b.name) < 0;
    };
    // A table read back or just added to is mostly in order already: the
    // check spares the sort's buffer.
    if (!std::is_sorted(entries_.begin(), entries_.end(), before))
        std::stable_sort(entries_.begin(), entries_.end(), before);
}

// The lowest row goes without being compared with the new score; ask enters() first, or a score of
// 3 would push out a lowest row of 5.
void TopTenTable::add(int score, const std::string& name)
{
    if (!entries_.empty())
        entries_.erase(entries_.begin());
    entries_.push_back({score, name});
    sort();
}

std::vector<std::string> TopTenTable::lines(std::string_view key, bool descending) const
{
    std::vector<std::string> out;
    for (const auto& e : entries_)
        out.push_back(XorHexEncodeText(platform::toCp1252(e.text()), key));
    if (descending)
        std::reverse(out.begin(), out.end());
    return out;
}

std::string topTenBytes(const TopTenTable& table, std::string_view key, bool descending)
{
    std::string bytes;
    for (const auto& line : table.lines(key, descending))
        bytes += line + "\r\n";
    return bytes;
}

platform::WriteResult writeTopTen(const std::filesystem::path& path, const TopTenTable& table, std::string_view key,
                                  bool descending)
{
    return platform::writeFileAtomic(path, topTenBytes(table, key, descending));
}

TopTenRead topTenFromBytes(std::string_view bytes, std::string_view key, int base)
{
    TopTenRead r;
    r.table = TopTenTable::fromLines(platform::splitLines(bytes), key, base, &r.damage);
    // Empty bytes already gave "it holds 0 of its ten entries"; this replaces it.
    if (bytes.empty())
        r.damage = "it is empty";
    return r;
}

TopTenRead readTopTen(const std::filesystem::path& path, std::string_view key, int base)
{
    TopTenRead r;
    const platform::OwnFile file(path);
    const platform::OwnFileRead got = file.read();
    if (got.missing()) {
        r.created = true;
        // The table is filled before the write, so the caller has its rows even when writing
        // fails.
        r.table = TopTenTable::defaults(base);
        r.written = writeTopTen(path, r.table, key, true);
        r.writeFailed = !r.written;
        return r;
    }
    // A file that could not be read whole is left as it is: the defaults are only held in memory,
    // not written over it.
    if (!got.whole()) {
        r.damage = got.reason;
        r.table = TopTenTable::defaults(base);
        return r;
    }
    r = topTenFromBytes(got.bytes, key, base);
    if (!r.damage.empty())
        file.damaged();
    return r;
}

} // namespace wordtiles
