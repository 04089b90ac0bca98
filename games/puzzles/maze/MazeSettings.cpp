/*
 * Turns the saved settings text into a Settings value and back, and picks colour indexes that keep
 * the drawing readable. Reading goes from bytes to lines to parseSettings, which starts from the
 * defaults, replaces what it can use and notes the first thing that stops the text from being read
 * whole. Writing goes the other way, with one line for the size and one for each further value,
 * eight in all. The settings that come back are usable even when a problem is reported with them.
 */
#include "games/puzzles/maze/MazeSettings.h"

#include "platform/colour.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>

namespace maze {

namespace {

// A field's whole number of at most eight digits (each value is then held to
// its own range); a longer one is out of range, with `reason` saying so.
std::optional<int> wholeNumberUpTo8Digits(std::string_view text, std::string* reason = nullptr)
{
    const auto n = platform::wholeNumber(text, 18);
    if (!n)
        return std::nullopt;
    const auto v = platform::numberInRange<int>(static_cast<double>(*n), -99999999, 99999999);
    if (!v && reason)
        *reason = v.reason;
    return v.value;
}

// The numbers of a line, split at blanks, tabs and commas.
std::vector<std::string> fields(const std::string& line)
{
    // Runs of separators give no empty fields, so "20, 15 " becomes "20" and "15".
    std::vector<std::string> out;
    std::string cur;
    for (char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == ',') {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// The blank at the end is what parts the columns from the rows on the first line.
std::string numberField(int n) { return platform::numberText(n) + " "; }

} // namespace

// Each usable line replaces its own default, so one bad line does not cost the rest. `why` is kept
// once it is filled, so the first problem found is the one reported.
Settings parseSettings(const std::vector<std::string>& lines, std::string* problem)
{
    Settings s;
    std::string why;
    auto line = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string(); };
    auto number = [&](std::size_t k) {
        std::string range;
        const auto v = wholeNumberUpTo8Digits(line(k), &range);
        if (!v && why.empty())
            why = "line " + std::to_string(k + 1) + (range.empty() ? " is not a number" : ": " + range);
        return v;
    };
    // This comes before any number is parsed, so a short file is reported as short and not by its
    // first absent line.
    if (lines.size() < 8)
        why = "it ends after line " + std::to_string(lines.size()) + " of 8";
    const auto size = fields(line(0));
    std::string range;
    const auto c = size.size() == 2 ? wholeNumberUpTo8Digits(size[0], &range) : std::nullopt;
    const auto r = size.size() == 2 ? wholeNumberUpTo8Digits(size[1], &range) : std::nullopt;
    if (c && r) {
        // A size out of range is pulled to the nearest limit without counting as a problem: "40 3"
        // gives 32 columns and 5 rows.
        s.cols = std::clamp(*c, 5, 32);
        s.rows = std::clamp(*r, 5, 24);
    } else if (why.empty()) {
        why = range.empty() ? "line 1 does not hold two numbers" : "line 1: " + range;
    }
    if (const auto v = number(1))
        s.sound = *v != 0 ? 1 : 0;
    // A readable speed outside 0..30000 leaves the default and is no problem either; the colours
    // below follow the same rule.
    if (const auto v = number(2); v && *v >= 0 && *v <= kSpeedMax)
        s.speed = *v;
    for (std::size_t k = 0; k < 5; ++k)
        if (const auto v = number(3 + k); v && *v >= 0 && *v <= 15)
            s.colours[k] = *v;
    // Blank lines past the eighth are accepted.
    for (std::size_t k = 8; k < lines.size() && why.empty(); ++k)
        if (!platform::trim(lines[k]).empty())
            why = "it holds more than 8 lines";
    if (problem)
        *problem = why;
    return s;
}

std::vector<std::string> formatSettings(const Settings& s)
{
    std::vector<std::string> lines;
    lines.push_back(numberField(s.cols) + numberField(s.rows));
    lines.push_back(numberField(s.sound));
    lines.push_back(numberField(s.speed));
    for (int c : s.colours)
        lines.push_back(numberField(c));
    return lines;
}

SettingsRead readSettingsBytes(std::string_view bytes)
{
    const std::vector<std::string> lines = platform::splitLines(bytes);
    if (lines.empty())
        return {};
    SettingsRead read;
    read.settings = parseSettings(lines, &read.problem);
    return read;
}

std::string settingsBytes(const Settings& s)
{
    return platform::joinLines(formatSettings(s));
}

SettingsRead readSettings(const std::filesystem::path& folder)
{
    const platform::OwnFile file(settingsPath(folder));
    const platform::OwnFileRead found = file.read();
    if (found.missing())
        return {};
    if (found.inTheWay())
        return {Settings{}, found.reason};
    SettingsRead read = readSettingsBytes(found.bytes);
    if (!read.problem.empty())
        file.damaged(); // nothing is written over it until it is kept aside
    return read;
}

platform::WriteResult writeSettings(const std::filesystem::path& folder, const Settings& s)
{
    return platform::writeFileAtomic(settingsPath(folder), settingsBytes(s));
}

std::filesystem::path settingsPath(const std::filesystem::path& folder)
{
    return platform::findFile(folder, "maze.pro");
}

unsigned paletteColour(int index)
{
    return platform::paletteColour(std::clamp(index, 0, 15));
}

// The candidate is tried in a copy, and all seven pairs are checked, not just those that hold
// `index`. The grid is compared with the background alone, so it may share a colour with the other
// three. With the default colours, candidate 12 for the background meets the grid's 12 and gives
// 1.
int ColourClash(const std::array<int, 5>& colours, int index, int candidate)
{
    std::array<int, 5> c = colours;
    c[static_cast<std::size_t>(index)] = candidate;
    constexpr std::pair<int, int> kPairs[] = {{0, 1}, {0, 3}, {0, 2}, {0, 4}, {2, 3}, {2, 4}, {3, 4}};
    for (int k = 0; k < 7; ++k)
        if (c[static_cast<std::size_t>(kPairs[k].first)] == c[static_cast<std::size_t>(kPairs[k].second)])
            return k + 1;
    return 0;
}

// From the defaults the monster's 4 becomes 5; the next call passes over 6 (trace) and 7
// (background) and stops at 8. Sixteen tries go once round the palette, so when nothing fits the
// old index is kept.
int NextColour(std::array<int, 5>& colours, int index)
{
    int n = colours[static_cast<std::size_t>(index)];
    for (int tries = 0; tries < 16; ++tries) {
        if (++n == 16)
            n = 0;
        if (ColourClash(colours, index, n) == 0)
            break;
    }
    colours[static_cast<std::size_t>(index)] = n;
    return n;
}

} // namespace maze
