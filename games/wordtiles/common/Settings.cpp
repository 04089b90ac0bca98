#include "games/wordtiles/common/Settings.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace wordtiles {

namespace {

// A whole number line as the runtime converts one: blanks around a number,
// rounded halves to even, within 16 bits. No value when it is no number
// (empty reason) or out of range (the reason says so).
platform::CheckedNumber<std::int16_t> wholeLine16(const std::string& line)
{
    const std::string t = platform::trim(line);
    if (t.empty())
        return {};
    std::size_t i = 0;
    if (t[i] == '-' || t[i] == '+')
        ++i;
    bool digits = false, dot = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i])))
            digits = true;
        else if (t[i] == '.' && !dot)
            dot = true;
        else
            return {};
    }
    if (!digits)
        return {};
    return platform::leadingNumberInRange<std::int16_t>(t, INT16_MIN, INT16_MAX, platform::Rounding::HalfEven);
}

// True or False, or a number (0 meaning no); no value when the line is
// neither, with the reason when it is a number out of range.
platform::CheckedNumber<std::int16_t> yesNo(const std::string& line)
{
    // No letter but an ASCII one folds to a letter of these words, so the
    // ASCII comparison gives what equalsNoCase would, without its copies.
    const std::string t = platform::trim(line);
    if (platform::equalsAsciiNoCase(t, "True"))
        return {1, {}};
    if (platform::equalsAsciiNoCase(t, "False"))
        return {0, {}};
    return wholeLine16(t);
}

std::string numberLine(int v)
{
    return (v < 0 ? std::string() : std::string(" ")) + std::to_string(v) + " ";
}

const char* flag(bool b) { return b ? "True" : "False"; }

// Text a message can show as it is (printableText leaves it whole); plain
// printable ASCII, what nearly every line holds, is taken without the copy.
bool isText(const std::string& line)
{
    if (std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return true;
    return platform::printableText(line, line.size()) == line;
}

} // namespace

void applyFailedReadDefaults(StoredSettings& s)
{
    s.dictionaryPaths = {"UsrDict.txt", "SysDict1.txt", "SysDict2.txt", "SysDict3.txt"};
    s.customEnabled = false;
    s.level = 3;
    s.meaning = 2;
    s.drop = 2;
    s.arrangement = 1;
}

bool readSettingsLines(const std::vector<std::string>& lines, bool lexitrail, StoredSettings& s, std::string* problem)
{
    std::size_t at = 0;
    // "line 9 is missing", or "line 9: <reason>" when `what` starts with ':'.
    auto fail = [&](const std::string& what) {
        if (problem)
            *problem = "line " + std::to_string(at) + (what.starts_with(':') ? "" : " ") + what;
        return false;
    };
    // A number line that failed: out of range, or no number at all.
    auto failNumber = [&](const platform::CheckedNumber<std::int16_t>& n, const char* otherwise) {
        return fail(n.reason.empty() ? std::string(otherwise) : ": " + n.reason);
    };
    // The next line, or nullptr (with the problem) when the file ends first.
    auto next = [&]() -> const std::string* {
        if (at < lines.size())
            return &lines[at++];
        ++at;
        fail("is missing");
        return nullptr;
    };
    // A name or path line: printable text only, since nothing else was ever written there.
    // `into` is null for the first line, the time it was written: checked, not kept.
    auto text = [&](std::string* into) {
        const std::string* line = next();
        if (!line)
            return false;
        if (!isText(*line))
            return fail("holds characters that are not text");
        if (into)
            *into = *line;
        return true;
    };
    if (!text(nullptr) || !text(&s.schemeName))
        return false;
    const std::string* line = nullptr;
    if (lexitrail) {
        if (!(line = next()))
            return false;
        const auto width = wholeLine16(*line);
        if (!width)
            return failNumber(width, "is not a whole number");
        s.digitWidth = *width;
        if (!text(&s.clockColor))
            return false;
    }
    for (auto& path : s.dictionaryPaths)
        if (!text(&path))
            return false;
    if (!(line = next()))
        return false;
    {
        const auto delay = platform::leadingNumberInRange<std::int16_t>(platform::trim(*line), INT16_MIN, INT16_MAX,
                                                                         platform::Rounding::HalfEven);
        if (!delay)
            return fail(": " + delay.reason);
        s.dropDelay = *delay;
    }
    // Custom: any yes selects it, only the exact text "True" opens its box.
    if (!(line = next()))
        return false;
    const auto custom = yesNo(*line);
    if (!custom)
        return failNumber(custom, "is neither True nor False");
    s.customEnabled = *line == "True";
    if (*custom)
        s.level = 1;
    else if (s.level == 1)
        s.level = 0;
    struct Slot { int* frame; int option; };
    const Slot slots[] = {{&s.level, 2},   {&s.level, 3},   {&s.level, 4},      {&s.meaning, 1},    {&s.meaning, 2},
                          {&s.meaning, 3}, {&s.meaning, 4}, {&s.drop, 1},       {&s.drop, 2},       {&s.sound, 1},
                          {&s.sound, 2},   {&s.arrangement, 1}, {&s.arrangement, 2}};
    for (const Slot& slot : slots) {
        if (!(line = next()))
            return false;
        const auto yes = yesNo(*line);
        if (!yes)
            return failNumber(yes, "is neither True nor False");
        if (*yes)
            *slot.frame = slot.option;
        else if (*slot.frame == slot.option)
            *slot.frame = 0;
    }
    if (s.drop == 2)
        s.dropDelay = 0;
    if (problem)
        problem->clear();
    return true;
}

std::vector<std::string> settingsLines(const StoredSettings& s, bool lexitrail, const std::string& stamp)
{
    std::vector<std::string> out;
    out.reserve(23); // the lines of a Lexitrail file, two more than Lettrove's
    out.push_back(stamp);
    out.push_back(s.schemeName);
    if (lexitrail) {
        out.push_back(numberLine(s.digitWidth));
        out.push_back(s.clockColor);
    }
    for (const auto& p : s.dictionaryPaths)
        out.push_back(p);
    out.push_back(numberLine(s.dropDelay));
    for (int k = 1; k <= 4; ++k)
        out.push_back(flag(s.level == k));
    for (int k = 1; k <= 4; ++k)
        out.push_back(flag(s.meaning == k));
    out.push_back(flag(s.drop == 1));
    out.push_back(flag(s.drop == 2));
    out.push_back(flag(s.sound == 1));
    out.push_back(flag(s.sound == 2));
    out.push_back(flag(s.arrangement == 1));
    out.push_back(flag(s.arrangement == 2));
    return out;
}

std::string settingsStamp() { return platform::localTimeNow("%m-%d-%Y %H:%M:%S"); }

} // namespace wordtiles
