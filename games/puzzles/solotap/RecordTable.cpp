#include "games/puzzles/solotap/RecordTable.h"

#include "controls/common/SummedLine.h"
#include "controls/common/XorHexText.h"
#include "platform/files.h"

#include <cstdio>
#include <vector>

namespace solotap {

namespace {

struct DefaultRow {
    const char* name;
    int removed;
};
constexpr DefaultRow kDefaults[10] = {{"Genius1", 47}, {"Genius2", 46}, {"Tamrin", 45}, {"Ruva", 44},
                                      {"Vorel", 43},   {"Genius3", 42}, {"Corwel", 41}, {"Corwel", 40},
                                      {"Corwel", 39},  {"Corwel", 38}};

std::filesystem::path resolved(const std::filesystem::path& file)
{
    return platform::findFile(file.parent_path(), file.filename().string());
}

} // namespace

RecordTable::Entries RecordTable::defaults()
{
    static const Entries rows = [] {
        Entries made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = makeEntry(kDefaults[i].name, kDefaults[i].removed);
        return made;
    }();
    return rows;
}

void RecordTable::putDefaults()
{
    entries_ = defaults();
}

std::string RecordTable::makeEntry(std::string_view name, int removed)
{
    std::string entry(name.substr(0, 8));
    entry.append(8 - entry.size(), ' ');
    char result[16];
    std::snprintf(result, sizeof result, "%2d", removed % 100);
    return entry + ' ' + result;
}

int RecordTable::slotFor(int removed)
{
    if (removed < kFewestForRecord)
        return 0;
    return removed > 47 ? 1 : 48 - removed;
}

bool RecordTable::enter(std::string_view name, int removed)
{
    const int slot = slotFor(removed);
    if (slot == 0)
        return false;
    entries_[static_cast<std::size_t>(slot - 1)] = makeEntry(name, removed);
    return true;
}

std::string RecordTable::format(std::string_view key) const
{
    std::string out;
    for (const std::string& e : entries_)
        out += scrambleSummedLine(e, key) + "\r\n";
    return out;
}

RecordTable::ReadResult RecordTable::parse(std::string_view bytes, std::string_view key)
{
    ReadResult result;
    if (bytes.empty()) {
        result.missing = true;
        return result;
    }
    const std::vector<std::string> lines = platform::splitRawLines(bytes);
    std::vector<std::size_t> damaged;
    for (std::size_t i = 0; i < entries_.size() && i < lines.size(); ++i) {
        const std::optional<std::string> e = unscrambleSummedLine(lines[i], key);
        if (e && e->size() >= 11) {
            entries_[i] = e->substr(0, 11);
            ++result.taken;
        } else {
            damaged.push_back(i + 1);
        }
    }
    const std::string of = " of " + std::to_string(entries_.size());
    if (!damaged.empty()) {
        std::string list;
        for (std::size_t n : damaged)
            list += (list.empty() ? "" : n == damaged.back() ? " and " : ", ") + std::to_string(n);
        result.problem = (damaged.size() == 1 ? "line " : "lines ") + list + of
                       + (damaged.size() == 1 ? " is damaged" : " are damaged");
    }
    auto add = [&](const std::string& why) { result.problem += (result.problem.empty() ? "" : "; ") + why; };
    if (lines.size() < entries_.size())
        add("it ends after line " + std::to_string(lines.size()) + of);
    for (std::size_t i = entries_.size(); i < lines.size(); ++i)
        if (lines[i].find_first_not_of(" \t") != std::string::npos) {
            add("it holds more than " + std::to_string(entries_.size()) + " lines");
            break;
        }
    return result;
}

RecordTable::ReadResult RecordTable::read(const std::filesystem::path& file, std::string_view key)
{
    const platform::OwnFile own(file); // found without regard to case
    const platform::OwnFileRead found = own.read();
    if (found.missing())
        return {true, {}, 0};
    if (found.inTheWay())
        return {false, found.reason, 0};
    ReadResult result = parse(found.bytes, key);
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
    for (std::size_t i = 0; i < shown.size() && i < lines.size(); ++i)
        shown[i] = XorHexDecodeText(lines[i], key).substr(0, 11);
    return shown;
}

} // namespace solotap
