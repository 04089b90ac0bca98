#include "games/wordtiles/common/TopTen.h"

#include "controls/common/XorHexText.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace wordtiles {

namespace {

constexpr const char* kDefaultName = "Vorel";

std::string scoreField(int score)
{
    char text[16];
    std::snprintf(text, sizeof text, "%05d", score);
    return text;
}

} // namespace

std::string TopTenEntry::text() const { return scoreField(score) + "\t" + name; }

TopTenTable TopTenTable::defaults(int base)
{
    TopTenTable t;
    for (int i = 1; i <= kRows; ++i)
        t.entries_.push_back({std::max(0, base - i), kDefaultName});
    t.sort();
    return t;
}

TopTenTable TopTenTable::fromLines(const std::vector<std::string>& lines, std::string_view key, int base)
{
    TopTenTable t;
    for (const auto& line : lines) {
        if (static_cast<int>(t.entries_.size()) == kRows)
            break;
        const std::string entry = XorHexDecodeText(line, key);
        const auto tab = entry.find('\t');
        if (line.empty() || tab == std::string::npos || tab == 0)
            continue;
        const std::string field = entry.substr(0, tab);
        if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }) || field.size() > 5)
            continue;
        t.entries_.push_back({std::stoi(field), platform::fromCp1252(entry.substr(tab + 1))});
    }
    // Complete from the default rows, highest first.
    const TopTenTable filler = defaults(base);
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

void TopTenTable::sort()
{
    std::stable_sort(entries_.begin(), entries_.end(), [](const TopTenEntry& a, const TopTenEntry& b) {
        if (a.score != b.score)
            return a.score < b.score;
        return platform::compareNoCase(a.name, b.name) < 0;
    });
}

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

bool writeTopTen(const std::filesystem::path& path, const TopTenTable& table, std::string_view key, bool descending)
{
    std::string bytes;
    for (const auto& line : table.lines(key, descending))
        bytes += line + "\r\n";
    return platform::writeAtomic(path, bytes);
}

TopTenRead readTopTen(const std::filesystem::path& path, std::string_view key, int base)
{
    TopTenRead r;
    const auto bytes = platform::readBytes(path);
    if (!bytes || bytes->empty()) {
        r.created = true;
        r.table = TopTenTable::defaults(base);
        r.writeFailed = !writeTopTen(path, r.table, key, true);
        return r;
    }
    r.table = TopTenTable::fromLines(platform::splitLines(*bytes), key, base);
    return r;
}

} // namespace wordtiles
