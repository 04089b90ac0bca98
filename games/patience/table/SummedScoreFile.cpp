/*
 * Holds a ten-row score table and turns it, with the table settings, into file bytes and back.
 * format writes the rows scrambled with key_ and the settings plain. Reading splits the bytes into
 * lines and unscrambles the first ten once; parseLines then takes the whole file or refuses it,
 * and wholeEntriesOf picks out the rows that can still be rescued. load adds the file handling
 * around loadBytes. Inserting a score and merging rescued rows both go through sortEntries and
 * then cut the result to ten.
 */
#include "games/patience/table/SummedScoreFile.h"

#include "games/patience/table/CardGeometry.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace patience {

namespace {

constexpr const char* kDefaultNames[10] = {"Genius1", "Genius2", "Tamrin", "Ruva1", "Vorel",
                                           "Genius3", "Corwel", "Corwel", "Corwel", "Corwel"};

std::string padRight(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

std::string padLeft(std::string_view text, std::size_t width)
{
    std::string out(text);
    if (out.size() < width)
        out.insert(0, width - out.size(), ' ');
    return out;
}

// A whole number written as a line holds it (blanks around allowed); else nullopt.
std::optional<int> wholeNumberUpTo6Digits(std::string_view text)
{
    // Six digits at most means 999999 at most, so the cast to int loses nothing.
    const auto n = platform::wholeNumber(text, 6);
    return n ? std::optional<int>(static_cast<int>(*n)) : std::nullopt;
}

// Takes digits, points and signs with at least one digit among them. "0,72" and "1e2" are refused
// for their other characters, and "-." for having no digit.
std::optional<double> realNumber(std::string_view text)
{
    const std::string t = platform::trim(text);
    if (t.empty())
        return std::nullopt;
    bool digit = false;
    for (char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != '-' && c != '+')
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    return platform::leadingNumber(t);
}

} // namespace

namespace {

TopTenTable::Entries defaultRowsOf(const std::array<int, 10>& defaultTurns)
{
    TopTenTable::Entries rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int t = defaultTurns[i];
        std::string& row = rows[i];
        if (t >= 0 && t <= 999) { // "%03d" written out
            // 80 gives 80 / 100 = 0, 80 / 10 % 10 = 8 and 80 % 10 = 0, hence "080".
            row = {static_cast<char>('0' + t / 100), static_cast<char>('0' + t / 10 % 10), static_cast<char>('0' + t % 10)};
        } else {
            char turns[16];
            std::snprintf(turns, sizeof turns, "%03d", t);
            row = turns;
        }
        row += ' ';
        const std::string_view name = kDefaultNames[i];
        row += name;
        if (name.size() < 8)
            row.append(8 - name.size(), ' ');
    }
    return rows;
}

} // namespace

TopTenTable::TopTenTable(const std::array<int, 10>& defaultTurns) : defaultRows_(defaultRowsOf(defaultTurns))
{
    putDefaults();
}

TopTenTable::Entries TopTenTable::defaults() const
{
    return defaultRows_;
}

void TopTenTable::putDefaults()
{
    entries_ = defaultRows_;
}

platform::CheckedNumber<int> TopTenTable::checkedTurns(std::string_view entry)
{
    // An entry shorter than three characters is fine here: substr from 0 takes what there is and
    // does not throw.
    return platform::leadingNumberInRange<int>(entry.substr(0, 3), 0, kMostTurns);
}

int TopTenTable::turnsOf(std::string_view entry)
{
    const platform::CheckedNumber<int> turns = checkedTurns(entry);
    // 1000 stands for unreadable turns; it is above the range checkedTurns accepts, so such a row
    // sorts behind the readable ones.
    return turns ? *turns : kMostTurns + 1;
}

bool TopTenTable::admits(int turns) const
{
    // A tie with the last row does not enter: if that row holds 120 turns, 119 is admitted and 120
    // is not.
    return turns < turnsOf(entries_[9]);
}

std::string TopTenTable::makeEntry(int turns, std::string_view name)
{
    // Turns are padded with blanks here but with zeros in the default rows, so 80 is " 80" in one
    // and "080" in the other. Rows are therefore ranked by turnsOf, not by their raw text.
    return padLeft(std::to_string(turns), 3) + " " + padRight(name, 8);
}

namespace {

// Best first: fewer turns, then the text without regard to case. The entries
// are Windows-1252 bytes, so they are compared as the letters they stand for.
void sortEntries(std::vector<std::string>& all)
{
    // Each entry's turns and letters worked out once, not at every comparison.
    struct Keyed {
        int turns;
        std::string letters;
        // Points into `all`, which must not grow or shrink until the rows have been moved out
        // below.
        std::string* entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(all.size());
    for (std::string& e : all)
        keyed.push_back({TopTenTable::turnsOf(e), platform::fromCp1252(e), &e});
    // The sort has to be stable: rows equal in turns and text stay in the order the caller gave
    // them, which is how insert and putDefaultsKeeping decide who comes first.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.turns != b.turns)
            return a.turns < b.turns;
        return platform::compareNoCase(a.letters, b.letters) < 0;
    });
    std::vector<std::string> sorted;
    sorted.reserve(all.size());
    for (Keyed& k : keyed)
        sorted.push_back(std::move(*k.entry));
    all = std::move(sorted);
}

} // namespace

// Sorts eleven rows and copies back ten, so the worst falls out, and that may be the new one. The
// new row is appended last and so stands behind an equal older one. Rows that setEntries took over
// unsorted are put in order here too.
void TopTenTable::insert(int turns, std::string_view name)
{
    std::vector<std::string> all(entries_.begin(), entries_.end());
    all.push_back(makeEntry(turns, name));
    sortEntries(all);
    std::copy_n(all.begin(), entries_.size(), entries_.begin());
}

void TopTenTable::putDefaultsKeeping(const std::vector<std::string>& kept)
{
    std::vector<std::string> all(kept);
    std::vector<std::string> rows(defaultRows_.begin(), defaultRows_.end());
    // Each kept row removes one equal default at most, so at least ten rows remain for the copy
    // below. With three kept rows, one of them a default, there are 3 + 9 = 12, and the last two
    // are dropped after sorting.
    for (const std::string& k : kept) // a kept default row stands once
        if (auto same = std::find(rows.begin(), rows.end(), k); same != rows.end())
            rows.erase(same);
    all.insert(all.end(), rows.begin(), rows.end());
    sortEntries(all);
    std::copy_n(all.begin(), entries_.size(), entries_.begin());
}

std::string SummedScoreFile::format(const TopTenTable& table, const TableSettings& s) const
{
    std::string out;
    out.reserve(512);
    for (const std::string& e : table.entries()) {
        appendSummedLine(out, e, key_);
        out += "\r\n";
    }
    out += platform::formatNumber(s.cardSizeFactor, "00.000");
    out += "\r\n";
    out += platform::numberText(s.speed);
    out += " \r\n";
    // Two numbers share this line. Background 3 and back design 2 give "3", thirteen blanks, then
    // "2 "; parseLines skips the empty parts those blanks leave when split.
    out += padRight(platform::numberText(s.background) + " ", 14);
    out += platform::numberText(s.backDesign);
    out += " \r\n";
    out += s.autoMove ? "Y\r\n" : "N\r\n";
    return out;
}

namespace {

// The first ten lines of a file unscrambled, each once: the parse and the
// search for whole entries both look at them.
using Unscrambled = std::vector<std::optional<std::string>>;
using Lines = std::vector<std::string_view>;

// The file's lines split on raw bytes, in place: the scrambled lines are plain
// hex, the names inside them stay single-byte text.
Lines rawLinesOf(std::string_view bytes)
{
    Lines lines;
    lines.reserve(16);
    platform::forEachRawLine(bytes, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

// A line that does not unscramble stays in the list as an empty optional, so index i still means
// line i + 1. A short file gives a shorter list.
Unscrambled unscrambleEntries(const Lines& lines, std::string_view key)
{
    Unscrambled out;
    out.reserve(std::min<std::size_t>(lines.size(), 10));
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i)
        out.push_back(unscrambleSummedLine(lines[i], key));
    return out;
}

bool parseLines(const Lines& lines, const Unscrambled& unscrambled, TopTenTable& table,
                TableSettings& settings, std::string* why)
{
    // Must come before the loop, which indexes `unscrambled` up to 9 without a further check.
    if (lines.size() < 10)
        return false;
    TopTenTable::Entries entries;
    for (std::size_t i = 0; i < 10; ++i) {
        const std::optional<std::string>& e = unscrambled[i];
        if (!e)
            return false;
        if (const platform::CheckedNumber<int> turns = TopTenTable::checkedTurns(*e); !turns) {
            // The one failure that fills `why`. After the others it stays empty, and loadBytes
            // then words the reason itself.
            if (why)
                *why = "line " + std::to_string(i + 1) + ": " + turns.reason;
            return false;
        }
        entries[i] = *e;
    }
    table.setEntries(entries);

    // Nothing below can fail the read: with ten good rows the file counts as whole, and a settings
    // value that is refused leaves the one in the copy.
    TableSettings s = settings;
    if (lines.size() > 10)
        if (std::optional<double> f = realNumber(lines[10]); f && *f >= kMinCardFactor && *f <= kMaxCardFactor)
            s.cardSizeFactor = *f;
    if (lines.size() > 11)
        if (std::optional<int> p = wholeNumberUpTo6Digits(lines[11]); p && *p >= kSpeedFast && *p <= kSpeedSlow)
            s.speed = *p;
    if (lines.size() > 12) {
        const std::vector<std::string> parts = platform::split(platform::trim(lines[12]), " ");
        std::vector<int> numbers;
        bool ok = true;
        for (const std::string& part : parts) {
            if (part.empty())
                continue;
            std::optional<int> n = wholeNumberUpTo6Digits(part);
            if (!n)
                ok = false;
            else
                numbers.push_back(*n);
        }
        // Both parts must be numbers before either is used, but each range is tested alone: "3 99"
        // sets the background and keeps the old back design, while "3 x" changes neither.
        if (ok && numbers.size() == 2) {
            if (numbers[0] >= 0 && numbers[0] <= kBackgroundCount)
                s.background = numbers[0];
            if (numbers[1] >= 1 && numbers[1] <= kBackDesigns)
                s.backDesign = numbers[1];
        }
    }
    if (lines.size() > 13)
        s.autoMove = lines[13] == "Y";
    settings = s;
    return true;
}

// Judges each row by itself, so one broken line costs only that row. The three turn characters
// must also form a whole number as they stand, a test parseLines does not make.
std::vector<std::string> wholeEntriesOf(const Unscrambled& unscrambled)
{
    std::vector<std::string> out;
    for (const std::optional<std::string>& e : unscrambled)
        if (e && platform::wholeNumber(e->substr(0, 3), 3) && TopTenTable::checkedTurns(*e))
            out.push_back(*e);
    return out;
}

} // namespace

bool SummedScoreFile::parse(std::string_view bytes, TopTenTable& table, TableSettings& settings, std::string* why) const
{
    const Lines lines = rawLinesOf(bytes);
    return parseLines(lines, unscrambleEntries(lines, key_), table, settings, why);
}

std::vector<std::string> SummedScoreFile::wholeEntries(std::string_view bytes) const
{
    return wholeEntriesOf(unscrambleEntries(rawLinesOf(bytes), key_));
}

std::filesystem::path SummedScoreFile::resolvedPath() const
{
    return platform::findFile(path_.parent_path(), path_.filename().string());
}

bool SummedScoreFile::read(TopTenTable& table, TableSettings& settings) const
{
    // Missing and damaged both come back as false. Going through load also means that a damaged
    // file is marked, even though the caller gets just the bool.
    return load(table, settings).state == SummedScoreRead::Whole;
}

SummedScoreRead SummedScoreFile::load(TopTenTable& table, TableSettings& settings) const
{
    // Found by name once, as resolvedPath() finds it.
    const platform::OwnFile file(path_.parent_path(), path_.filename().string());
    const platform::OwnFileRead read = file.read();
    SummedScoreRead out;
    // `out` starts as Missing, so it can be returned as it is.
    if (read.missing())
        return out;
    // No bytes were taken in this case, so `kept` stays empty, and the table and settings are not
    // touched.
    if (read.inTheWay()) {
        out.state = SummedScoreRead::Damaged;
        out.reason = read.reason;
        return out;
    }
    out = loadBytes(read.bytes, table, settings);
    // Marked only after the content was judged; loadBytes itself works on bytes alone and has no
    // file to mark.
    if (out.state == SummedScoreRead::Damaged)
        file.damaged();
    return out;
}

SummedScoreRead SummedScoreFile::loadBytes(std::string_view bytes, TopTenTable& table, TableSettings& settings) const
{
    SummedScoreRead out;
    std::string why;
    const Lines lines = rawLinesOf(bytes);
    const Unscrambled unscrambled = unscrambleEntries(lines, key_);
    if (parseLines(lines, unscrambled, table, settings, &why)) {
        out.state = SummedScoreRead::Whole;
        return out;
    }
    out.state = SummedScoreRead::Damaged;
    out.kept = wholeEntriesOf(unscrambled);
    // The most exact reason wins. Ten lines of which one has a bad sum leave `why` empty and nine
    // rows kept, giving "only 9 of its 10 scores are whole"; a file cut after seven good lines
    // says 7.
    out.reason = !why.empty()       ? why
                 : bytes.empty()     ? std::string("it is empty")
                 : out.kept.empty() ? std::string("it holds no whole score")
                                    : "only " + std::to_string(out.kept.size()) + " of its 10 scores are whole";
    return out;
}

platform::WriteResult SummedScoreFile::write(const TopTenTable& table, const TableSettings& settings) const
{
    // The rewrite finds the file's spelling itself, as resolvedPath() does.
    return platform::writeFileAtomic(path_, format(table, settings));
}

} // namespace patience
