/*
 * Turns game snapshots and settings into text lines and back, and manages the numbered trace games
 * in a folder. Both readers split their text with forEachItem and convert it with number, so they
 * accept the same separators and number forms; parseGame then checks the values against each
 * other, while readSettings stops at the first bad item and keeps what it has. The values carry no
 * labels, only a fixed order that writer and reader share, so a change to one order must be made
 * on both sides. Nothing is remembered between calls.
 */
#include "games/marblix/MarbleFiles.h"

#include "platform/files.h"
#include "platform/program_ini.h"
#include "platform/text.h"

#include <cctype>
#include <iterator>
#include <limits>

namespace marblix {

namespace fs = std::filesystem;

namespace {

bool isItemEnd(char ch) { return ch == ' ' || ch == ',' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Calls take(item) for each item, separated by blanks, commas and line ends,
// while take returns true.
template <class Take>
void forEachItem(std::string_view text, Take&& take)
{
    // Separators are skipped one at a time before an item starts, so no empty item is passed on:
    // "5,,7" yields just 5 and 7.
    std::size_t i = 0;
    while (i < text.size()) {
        if (isItemEnd(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isItemEnd(text[i]))
            ++i;
        if (!take(text.substr(start, i - start)))
            return;
    }
}

// A whole number item (a decimal fraction rounds half-even); nullopt for
// anything else or a value outside [lo, hi].
std::optional<long long> number(std::string_view item, long long lo, long long hi)
{
    // The shape is checked by hand before any conversion, so exponents, a second dot and stray
    // letters are refused: "1e5" and "1.2.3" give nullopt. So does a lone sign or dot, which has
    // no digit.
    std::size_t i = 0;
    if (i < item.size() && (item[i] == '-' || item[i] == '+'))
        ++i;
    bool digits = false, dot = false;
    for (; i < item.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(item[i])))
            digits = true;
        else if (item[i] == '.' && !dot)
            dot = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    // A whole number of up to 18 digits reads exactly as an integer: as a
    // double it is the same value, or beyond the range either way.
    const std::size_t first = item[0] == '-' || item[0] == '+' ? 1 : 0;
    // Eighteen digits stay below 10^18, which a long long holds, so the sum cannot overflow. An
    // item with a dot, even "7.", or with more digits goes through the double below.
    if (!dot && item.size() - first <= 18) {
        long long v = 0;
        for (std::size_t k = first; k < item.size(); ++k)
            v = v * 10 + (item[k] - '0');
        if (item[0] == '-')
            v = -v;
        return v >= lo && v <= hi ? std::optional<long long>(v) : std::nullopt;
    }
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return platform::numberInRange<long long>(platform::leadingNumber(item), lo, hi, platform::Rounding::HalfEven).value;
}

} // namespace

// --- saved games ---------------------------------------------------------------

std::vector<std::string> gameLines(const Game::Saved& g)
{
    // The order of these lines is the format, as parseGame knows each number only by its place.
    // Red precedes green in both the slots and the counts. The history goes last because its
    // length is not stored.
    std::vector<std::string> lines;
    lines.push_back(g.title);
    lines.push_back(g.greenToMove ? "GREEN" : "RED");
    lines.push_back(platform::zoneLine(g.redSlot, g.greenSlot));
    lines.push_back(std::to_string(g.redCount) + "," + std::to_string(g.greenCount));
    for (int p = 1; p <= kPieces; ++p)
        lines.push_back(platform::zoneLine(p, g.whereis[static_cast<std::size_t>(p)]));
    for (std::int32_t w : g.weights)
        lines.push_back(platform::zoneLine(w));
    lines.push_back(platform::zoneLine(g.moveNumber));
    for (const auto& h : g.history)
        lines.push_back(h);
    return lines;
}

std::optional<Game::Saved> parseGame(const std::vector<std::string>& lines, std::string* why)
{
    const auto fail = [why](std::string reason) -> std::optional<Game::Saved> {
        if (why)
            *why = std::move(reason);
        return std::nullopt;
    };
    if (lines.size() < 3)
        return fail("it holds fewer than three lines");
    Game::Saved g;
    g.title = lines[0];
    // Only the text before a comma counts, with blanks trimmed. Anything but "GREEN" in capitals
    // means red, so this line never makes the load fail.
    std::string side = platform::ltrim(lines[1]);
    side = side.substr(0, side.find(','));
    g.greenToMove = platform::rtrim(side) == "GREEN";

    constexpr long long kMax32 = std::numeric_limits<std::int32_t>::max();
    std::vector<long long> nums;
    std::size_t line = 2;
    // Two slots, two counts, 28 pairs of marble and cell, 17 weights and the move number: 2 + 2 +
    // 56 + 17 + 1 = 78.
    const std::size_t need = 2 + 2 + 2 * kPieces + 17 + 1;
    nums.reserve(need);
    std::string fault;
    // Only the order of the numbers matters, not how they are spread over lines. The loop ends
    // after the line that brings the last number, which leaves `line` at the first history line.
    for (; line < lines.size() && nums.size() < need && fault.empty(); ++line) {
        forEachItem(lines[line], [&](std::string_view item) {
            if (nums.size() == need) { // more numbers on the move number's line than the format has
                fault = "line " + std::to_string(line + 1) + " holds more numbers than a saved game has";
                return false;
            }
            const auto v = number(item, -kMax32 - 1, kMax32);
            if (!v) {
                fault = "line " + std::to_string(line + 1) + " holds \"" + platform::printableText(item, 20) +
                        "\" where a whole number belongs";
                return false;
            }
            nums.push_back(*v);
            return true;
        });
    }
    if (!fault.empty())
        return fail(std::move(fault));
    if (nums.size() != need)
        return fail("it ends before the move number: " + std::to_string(nums.size()) + " of " +
                    std::to_string(need) + " numbers");
    std::size_t k = 0;
    g.redSlot = static_cast<int>(nums[k++]);
    g.greenSlot = static_cast<int>(nums[k++]);
    g.redCount = static_cast<int>(nums[k++]);
    g.greenCount = static_cast<int>(nums[k++]);
    std::array<bool, kPieces + 1> seen{};
    std::array<bool, kTableSize> used{};
    std::array<int, 2> ejected{}, onBoard{};
    for (int i = 0; i < kPieces; ++i) {
        // The marble's number is read, not assumed, so the pairs may come in any order. As there
        // are 28 pairs and none may repeat, passing the loop means that each marble has a place.
        const long long p = nums[k++], c = nums[k++];
        if (p < 1 || p > kPieces || seen[static_cast<std::size_t>(p)])
            return fail("marble " + std::to_string(p) + " is not one of 1 to 28 or is listed twice");
        const int side01 = p >= 15 ? 1 : 0;
        const bool slot = side01 == 0 ? (c >= 78 && c <= 83) : (c >= 84 && c <= 89);
        // The cell test must stand before used[]: up to here c can be any 32-bit value, which
        // would index outside the array.
        if (!(isPlayable(static_cast<int>(c)) || slot) || used[static_cast<std::size_t>(c)])
            return fail("marble " + std::to_string(p) + " stands on cell " + std::to_string(c) +
                        ", which is off the board, not its side's slot or taken");
        seen[static_cast<std::size_t>(p)] = used[static_cast<std::size_t>(c)] = true;
        (slot ? ejected : onBoard)[static_cast<std::size_t>(side01)] += 1;
        g.whereis[static_cast<std::size_t>(p)] = static_cast<int>(c);
    }
    // The slot numbers count up from 77 for green and 83 for red. With two green marbles ejected,
    // greenSlot must be 79 and greenCount 12.
    if (g.greenCount != onBoard[0] || g.redCount != onBoard[1] || g.greenSlot != 77 + ejected[0] ||
        g.redSlot != 83 + ejected[1])
        return fail("the marble counts or ejection slots disagree with the marbles' places");
    for (auto& w : g.weights)
        w = static_cast<std::int32_t>(nums[k++]);
    const long long mn = nums[k++];
    if (mn < 0 || mn > 32767)
        return fail("the move number " + std::to_string(mn) + " is outside 0 to 32767");
    g.moveNumber = static_cast<int>(mn);
    // Blank lines at the end are dropped so that they do not become history entries; blank lines
    // between entries are kept.
    std::size_t end = lines.size();
    while (end > line && platform::trim(lines[end - 1]).empty())
        --end;
    for (; line < end; ++line)
        g.history.push_back(lines[line]);
    return g;
}

bool isSilentSaveName(std::string_view path)
{
    // Only the last part of the path is compared, and case matters. The second test is a prefix
    // match, so it covers "TraceOfLastGame;07.mrq".
    const std::string name = fs::path(std::string(path)).filename().string();
    return name == "debug.mrq" || name.rfind("TraceOfLastGame", 0) == 0;
}

// --- settings --------------------------------------------------------------------

SettingsRead readSettings(const std::optional<std::string>& bytes)
{
    SettingsRead r;
    if (!bytes)
        return r;
    Settings& s = r.settings;
    // The order must match settingsLines value by value. The index into this table also tells how
    // far the read got.
    int* const targets[] = {&s.boardLeft, &s.boardTop, &s.logLeft, &s.logTop, &s.greenAuto, &s.redAuto,
                            &s.greenFirst, &s.pauseInterval, &s.random, &s.standard, &s.bowl, &s.marguerite,
                            &s.repeat, &s.trace, &s.log, &s.numbers, &s.raised, &s.sound};
    // Only the first items are read: whatever follows them is ignored.
    std::size_t i = 0;
    bool bad = false;
    forEachItem(*bytes, [&](std::string_view item) {
        const auto v = number(item, -32768, 32767);
        if (!v) {
            bad = true;
            return false;
        }
        *targets[i] = static_cast<int>(*v);
        // A position counts as placed only once its second coordinate is in; a file that ends
        // after the first leaves the flag false.
        if (i == 1)
            s.boardPlaced = true;
        if (i == 3)
            s.logPlaced = true;
        // Returning false after the last target ends the scan, which keeps targets[i] in bounds
        // when the text holds more items.
        return ++i < std::size(targets);
    });
    r.ok = !bad && i == std::size(targets);
    return r;
}

std::vector<std::string> settingsLines(const Settings& s)
{
    // Writes the 18 values that readSettings expects. The two placed flags are not written, as the
    // reader derives them from how far it got.
    return {
        platform::zoneLine(s.boardLeft, s.boardTop),
        platform::zoneLine(s.logLeft, s.logTop),
        platform::zoneLine(s.greenAuto, s.redAuto, s.greenFirst, s.pauseInterval),
        platform::zoneLine(s.random, s.standard, s.bowl, s.marguerite),
        platform::zoneLine(s.repeat, s.trace, s.log, s.numbers, s.raised, s.sound),
    };
}

// --- trace games ---------------------------------------------------------------------

std::string nextFreeTraceName(const fs::path& folder)
{
    // Only a name is worked out and no file is created, so the caller must save under it before
    // asking for the next one.
    const std::string base = kTraceBase;
    const auto dot = base.rfind('.');
    std::string oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (int n = 1; n <= 99; ++n) {
        const std::string candidate = base.substr(0, dot) + ";" + twoDigits(n) + base.substr(dot);
        if (!platform::fileExists(folder / candidate))
            return candidate;
        // A file whose time cannot be read is left out of the search for the oldest. If that
        // happens to all 99, number 01 is returned.
        std::error_code ec;
        const auto t = fs::last_write_time(platform::findFile(folder, candidate), ec);
        if (!ec && t < oldestTime) {
            oldestTime = t;
            oldest = candidate;
        }
    }
    return oldest.empty() ? base.substr(0, dot) + ";01" + base.substr(dot) : oldest;
}

void deleteTraceGames(const fs::path& folder)
{
    std::error_code ec;
    // A folder that cannot be opened sets ec, and the loop does not start. Each removal has an
    // error code of its own, so a file that cannot be deleted does not end the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && platform::like(name, "traceoflastgame*.*", true)) {
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

// --- named built-in settings ------------------------------------------------------------

std::string traceAccessCode()
{
    return platform::programSetting("Marblix", kTraceAccessCodeName, kDefaultTraceAccessCode);
}

} // namespace marblix
