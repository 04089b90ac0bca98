/*
 * Turns the numbered lines of a profile into a Profile record and back, copies that record into
 * the GameSettings a game runs on, and reads, checks and builds the lines of the start file that
 * names a profile and a map. Reading and writing share one fixed line order, and the range and
 * label tables are indexed by the same line numbers, counted from 1. A profile is read whole or
 * not at all: the first bad line drops the record and leaves a message with its number. The
 * functions work on lines and names already in memory and open no files.
 */
#include "games/conquer/conquer/Profile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cmath>

namespace conquer {

namespace {

// Both ends are allowed values.
struct Range {
    int lo, hi;
};

// What each value line holds: its lowest and highest number. Lines 6-8 and
// 28-30 are the player lines, checked apart.
constexpr Range kRanges[kProfileLines + 1] = {
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {2, 3},                                   // 5 players
    {0, 0}, {1, 1}, {2, 2},                   // 6-8 names (index 0..2)
    {1, 99}, {0, 99}, {0, 99},                // 9-11 initial armies, additional armies, turns
    {0, 1}, {0, 1}, {0, 1},                   // 12-14 neutral, deal, multi moves
    {0, 99}, {0, 99}, {0, 99}, {0, 99},       // 15-18 set armies by kind
    {0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 99}, {0, 99}, // 19-27
    {1, 1}, {2, 2}, {3, 3},                   // 28-30 types (number 1..3)
    {0, 1},                                   // 31 log
    {0, 4}, {0, 4}, {0, 4},                   // 32-34 levels
    {0, 1}, {0, 1}, {0, 1}, {0, 1},           // 35-38 pauses
    {0, 1},                                   // 39 sound
    {0, 999}, {0, 999},                       // 40-41 attack limits
    {0, 0}};

// These lines are kept whole as text; the others hold a number first and a text second.
bool isPlain(int line) { return line <= 4 || line == kProfileLines; }

// Indexed by line number like kRanges, with entry 0 as filler, so a line added or removed here
// must move in both tables, in the reader and in the writer.
constexpr const char* kLabels[kProfileLines + 1] = {
    "",
    "Default conquest profile",
    "Player profile of the conquest game",
    "CONQUER.HLP",
    "PLAYERS, ARMIES, CARDS AND PAUSES",
    "NUMBER OF PLAYERS",
    "Player One", "Player Two", "Player Three",
    "INITIAL ARMY PER TERRITORY", "ADDITIONAL ARMIES/TURN", "AND NUMBER OF TURNS",
    "PLAYER#3 NEUTRAL (Y=1/N=0)", "DEAL INITIAL ARMY RANDOMLY", "ALLOW MULTI MOVES PER TURN",
    "FOR 3 GUNS", "FOR 3 HORSES", "FOR 3 SOLDIERS", "FOR 1 EACH",
    "1st SET TRADED", "2nd SET TRADED", "3rd SET TRADED", "4th SET TRADED",
    "5th SET TRADED", "6th SET TRADED", "7th SET TRADED", "8th SET TRADED",
    "Incremental for >8th SET",
    "H", "C", "C",
    "Keep event log (Y=1/N=0)",
    "Play level Player#1 (0=def,4=att)", "Play level Player#2 (0=def,4=att)",
    "Play level Player#3 (0=def,4=att)",
    "Pause at army placements (Y=1/N=0)", "Pause at card trades (Y=1/N=0)",
    "Pause at attacks (Y=1/N=0)", "Pause at army moves (Y=1/N=0)",
    "Sound On (Y=1/N=0)",
    "Attack limit at the attacking level", "Attack limit at the defensive level",
    "END OF PROFILE"};

} // namespace

Profile defaultProfile()
{
    // The labels go in first because writeProfile puts them behind the numbers; without them a
    // default profile would be written with blank descriptions.
    Profile p;
    for (int k = 1; k <= kProfileLines; ++k)
        p.lines[static_cast<std::size_t>(k)] = kLabels[k];
    p.playerCount = 3;
    p.names = {"Player One", "Player Two", "Player Three"};
    p.initialArmies = 3;
    p.extraArmies = 0;
    p.extraTurns = 0;
    p.thirdNeutral = 0;
    p.dealRandomly = 1;
    p.multiMoves = 0;
    p.cardArmies = {0, 4, 6, 8, 10};
    // Entry 0 is filler so that the index is the number of the set traded: the 8th gives 25, and
    // entry 9 holds the step of 5 for the sets after it.
    p.setValues = {0, 4, 6, 8, 10, 12, 15, 20, 25, 5};
    p.types = {PlayerKind::Human, PlayerKind::Computer, PlayerKind::Computer};
    p.logEvents = 1;
    p.levels = {4, 4, 4};
    p.pauses = {1, 1, 1, 1};
    p.sound = 1;
    p.levelLimits = {20, 60};
    return p;
}

namespace {

// Fills the record the caller returns: a profile holds some fifty strings,
// not to be made once and moved twice on every read.
void readProfileInto(std::span<const std::string_view> lines, std::size_t first, ProfileRead& out)
{
    Profile& p = out.profile.emplace();
    // Resetting the record leaves `p` dangling, so each call must be followed by a return at once.
    // The line number counts from 1 within the profile, not within `lines`.
    auto fail = [&](int line, const std::string& why) {
        out.profile.reset();
        out.error = "line " + std::to_string(line) + ": " + why;
    };
    // The closing line may be absent, hence the minus 1. The number reported is that of the first
    // missing line: with `first` 0 and 10 lines it is 11, and when nothing stands at `first` it is
    // 1.
    if (lines.size() < first + kProfileLines - 1)
        return fail(static_cast<int>(lines.size() > first ? lines.size() - first + 1 : 1),
                    "the profile ends early");
    std::array<int, kProfileLines + 1> value{};
    platform::ItemReader items;
    for (int k = 1; k < kProfileLines; ++k) {
        const std::string_view line = lines[first + static_cast<std::size_t>(k) - 1];
        if (isPlain(k)) {
            p.lines[static_cast<std::size_t>(k)] = line;
            continue;
        }
        items.readLine(line);
        const auto n = platform::wholeNumber(items[0], 6);
        if (!n)
            return fail(k, "a whole number is expected, not \"" + std::string(line) + "\"");
        const Range r = kRanges[k];
        if (*n < r.lo || *n > r.hi)
            return fail(k, "the number " + std::to_string(*n) + " lies outside " + std::to_string(r.lo) + " to " +
                               std::to_string(r.hi));
        value[static_cast<std::size_t>(k)] = static_cast<int>(*n);
        p.lines[static_cast<std::size_t>(k)] = items.itemOr(1);
    }
    // The closing line is taken as it stands, without comparing its text.
    p.lines[kProfileLines] = lines.size() > first + kProfileLines - 1 ? lines[first + kProfileLines - 1]
                                                                     : std::string_view("END OF PROFILE");
    p.playerCount = value[5];
    for (int i = 0; i < 3; ++i)
        p.names[static_cast<std::size_t>(i)] = p.lines[static_cast<std::size_t>(6 + i)];
    p.initialArmies = value[9];
    p.extraArmies = value[10];
    p.extraTurns = value[11];
    p.thirdNeutral = value[12];
    p.dealRandomly = value[13];
    p.multiMoves = value[14];
    for (int k = 1; k <= 4; ++k)
        p.cardArmies[static_cast<std::size_t>(k)] = value[static_cast<std::size_t>(14 + k)];
    for (int k = 1; k <= 9; ++k)
        p.setValues[static_cast<std::size_t>(k)] = value[static_cast<std::size_t>(18 + k)];
    for (int i = 0; i < 3; ++i) {
        // Trimmed and raised to capitals first, so " c" counts as C. The player index goes along
        // because the codes accepted depend on the player.
        const std::string type = platform::toUpper(platform::trim(p.lines[static_cast<std::size_t>(28 + i)]));
        const auto kind = playerKindFromCode(type, i);
        if (!kind)
            return fail(28 + i, "the player type \"" + type + "\" is not " + (i == 2 ? "H, C or N" : "H or C"));
        p.types[static_cast<std::size_t>(i)] = *kind;
    }
    p.logEvents = value[31];
    for (int i = 0; i < 3; ++i)
        p.levels[static_cast<std::size_t>(i)] = value[static_cast<std::size_t>(32 + i)];
    for (int i = 0; i < 4; ++i)
        p.pauses[static_cast<std::size_t>(i)] = value[static_cast<std::size_t>(35 + i)];
    p.sound = value[39];
    p.levelLimits = {value[40], value[41]};
}

} // namespace

ProfileRead readProfile(std::span<const std::string_view> lines, std::size_t first)
{
    ProfileRead out;
    readProfileInto(lines, first, out);
    return out;
}

ProfileRead readProfile(const std::vector<std::string>& lines, std::size_t first)
{
    // The views point into `lines`, which outlives the call; the record keeps its own strings.
    const std::vector<std::string_view> views = platform::lineViews(lines);
    return readProfile(std::span<const std::string_view>(views), first);
}

// Values are written unchecked, so one outside kRanges gives a profile that readProfile refuses.
std::vector<std::string> writeProfile(const Profile& p)
{
    using platform::Item;
    std::vector<std::string> out;
    out.reserve(kProfileLines);
    // `line` only picks the label; the place in the file comes from the order of the calls, which
    // must therefore follow the line numbers.
    auto valueLine = [&](int n, int line) {
        out.push_back(platform::writeItems({Item::number(n), Item::string(p.lines[static_cast<std::size_t>(line)])}));
    };
    for (int k = 1; k <= 4; ++k)
        out.push_back(p.lines[static_cast<std::size_t>(k)]);
    valueLine(p.playerCount, 5);
    // Names are numbered 0 to 2 but the types below 1 to 3, as the reader demands.
    for (int i = 0; i < 3; ++i)
        out.push_back(platform::writeItems({Item::number(i), Item::string(p.names[static_cast<std::size_t>(i)])}));
    valueLine(p.initialArmies, 9);
    valueLine(p.extraArmies, 10);
    valueLine(p.extraTurns, 11);
    valueLine(p.thirdNeutral, 12);
    valueLine(p.dealRandomly, 13);
    valueLine(p.multiMoves, 14);
    for (int k = 1; k <= 4; ++k)
        valueLine(p.cardArmies[static_cast<std::size_t>(k)], 14 + k);
    for (int k = 1; k <= 9; ++k)
        valueLine(p.setValues[static_cast<std::size_t>(k)], 18 + k);
    for (int i = 0; i < 3; ++i)
        out.push_back(platform::writeItems({Item::number(i + 1), Item::string(playerKindCode(p.types[static_cast<std::size_t>(i)]))}));
    valueLine(p.logEvents, 31);
    for (int i = 0; i < 3; ++i)
        valueLine(p.levels[static_cast<std::size_t>(i)], 32 + i);
    for (int i = 0; i < 4; ++i)
        valueLine(p.pauses[static_cast<std::size_t>(i)], 35 + i);
    valueLine(p.sound, 39);
    valueLine(p.levelLimits[0], 40);
    valueLine(p.levelLimits[1], 41);
    out.push_back("END OF PROFILE");
    return out;
}

GameSettings profileSettings(const Profile& p)
{
    GameSettings s;
    s.playerCount = p.playerCount;
    s.playerNames = p.names;
    s.initialArmies = p.initialArmies;
    s.extraArmies = p.extraArmies;
    s.extraTurns = p.extraTurns;
    s.thirdNeutral = p.thirdNeutral;
    s.dealRandomly = p.dealRandomly;
    s.multiMoves = p.multiMoves;
    s.cardArmies = p.cardArmies;
    s.setValues = p.setValues;
    s.playerKinds = p.types;
    s.logEvents = p.logEvents;
    s.playerLevel = p.levels;
    s.pausePlace = p.pauses[0];
    s.pauseTrade = p.pauses[1];
    s.pauseAttack = p.pauses[2];
    s.pauseMove = p.pauses[3];
    s.soundEnabled = p.sound;
    s.levelLimits = p.levelLimits;
    return s;
}

// Cuts after the last slash of either kind: "maps\old/world.map" gives "world.map", and a path
// ending in a slash gives "".
std::string fileNamePart(std::string_view path)
{
    const auto cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

// Gives "" when no file is named, as for blanks, "maps/" or "maps/..", so callers need test only
// for empty.
std::string safeBaseName(std::string_view path)
{
    const std::string name = platform::trim(fileNamePart(path));
    if (name.empty() || name == "." || name == "..")
        return {};
    return name;
}

// The first line is skipped, and a name whose line is absent keeps its initial value. Nothing is
// reported here; startFileProblem gives the reasons.
StartNames parseStartFile(const std::vector<std::string>& lines)
{
    StartNames out;
    if (lines.size() > 1)
        out.profile = safeBaseName(lines[1]);
    if (lines.size() > 2)
        out.map = safeBaseName(lines[2]);
    return out;
}

// Returns "" when no problem is found, else the end of a sentence about the file.
std::string startFileProblem(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return "it is empty";
    if (lines.size() < 3)
        return "it is cut short";
    for (std::size_t i = 1; i <= 2; ++i) {
        const std::string& name = lines[i];
        if (name.size() > 255 || platform::printableText(name, name.size() + 1) != name)
            return "line " + std::to_string(i + 1) + " is not a file name";
        if (safeBaseName(name).empty())
            return "line " + std::to_string(i + 1) + " names no file";
    }
    return {};
}

// The order must match parseStartFile: date, profile, map. Folders are dropped, so only the bare
// names are stored.
std::vector<std::string> startFileLines(const std::string& dateLine, std::string_view profile, std::string_view map)
{
    return {dateLine, fileNamePart(profile), fileNamePart(map)};
}

} // namespace conquer
