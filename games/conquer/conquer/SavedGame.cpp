/*
 * Turns a game in play into the text lines of a saved game and back. The writer, savedGameLines,
 * puts the profile from profileInPlay first, then the map part, the settings and the board status.
 * Reading goes in two steps: readSavedGameHead takes the profile, map and settings, and
 * readGameStatus takes the board afterwards, since it needs the area and player counts the caller
 * passes in. Both readers walk the lines with a Lines cursor that keeps the first error.
 * applySavedGameHead then hands the head to the game. The line order in the writer and the readers
 * must stay the same, because values are found by position and their labels are not looked at.
 */
#include "games/conquer/conquer/SavedGame.h"

#include "games/conquer/conquer/Game.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <span>

namespace conquer {

namespace {

constexpr const char* kEndOfProfile = "END OF PROFILE";
constexpr const char* kEndOfMap = "END OF MAP DEFINITION";
constexpr const char* kGameData = "GAME DATA";
constexpr const char* kGameStatus = "GAME STATUS";
// The map part's title, date, counts and picture lines are free text, so
// even "END OF MAP DEFINITION" may stand there: the end is looked for after them.
constexpr std::size_t kMapHeadLines = 4;

// The line that ends the map part, or lines.size() when there is none. A
// map's free lines may read "GAME STATUS" too: the game part is looked for
// only after this line.
std::size_t mapPartEnd(std::span<const std::string_view> lines)
{
    std::size_t end = kProfileLines + kMapHeadLines;
    while (end < lines.size() && lines[end] != kEndOfMap)
        ++end;
    // The start index can already lie past a short file: with 20 lines, end is 46 and 20 is
    // returned, which callers compare with lines.size().
    return std::min(end, lines.size());
}

// A whole number with nothing after it but blanks; none beyond nine digits.
std::optional<long> savedNumber(std::string_view text)
{
    // Nine digits reach 999999999 at most, which fits a 32-bit long, so the cast below cannot
    // overflow.
    const auto n = platform::wholeNumber(text, 9);
    return n ? std::optional<long>(static_cast<long>(*n)) : std::nullopt;
}

// Lines read one after another, each failure naming the line.
class Lines {
public:
    Lines(std::span<const std::string_view> lines, std::size_t at) : lines_(lines), at_(at) {}
    std::size_t at() const { return at_; }
    const std::string_view* next()
    {
        // The step past the line happens here, so at_ afterwards is the 1-based number of the line
        // just handed out: reading index 46 leaves 47. Error messages rely on this.
        return at_ < lines_.size() ? &lines_[at_++] : nullptr;
    }
    // The next line, its first item a whole number in lo..hi; its items stay
    // in items() until the next line is read.
    std::optional<long> number(long lo, long hi)
    {
        const std::string_view* line = next();
        if (!line)
            return fail("the file ends early");
        // The items replace those of the line before, so a caller must take what it needs from
        // items() before it calls number() or record() again.
        items_.readLine(*line);
        const auto n = savedNumber(items_[0]);
        if (!n)
            return fail("a whole number is expected, not \"" + std::string(*line) + "\"");
        if (*n < lo || *n > hi)
            return fail("the number " + std::to_string(*n) + " lies outside " + std::to_string(lo) + " to " +
                        std::to_string(hi));
        return n;
    }
    // The items of the next line, or none at the end of the file.
    const platform::ItemReader* record()
    {
        const std::string_view* line = next();
        if (!line)
            return nullptr;
        items_.readLine(*line);
        return &items_;
    }
    const platform::ItemReader& items() const { return items_; }
    bool skip()
    {
        if (next())
            return true;
        fail("the file ends early");
        return false;
    }
    // Returns nullopt so that number() can report and leave in one statement. Only the first
    // message is kept: a later failure is usually a result of the first and would hide the real
    // line.
    std::nullopt_t fail(const std::string& why)
    {
        if (error.empty())
            error = "line " + std::to_string(at_) + ": " + why;
        return std::nullopt;
    }
    std::string error;

private:
    std::span<const std::string_view> lines_;
    std::size_t at_;
    platform::ItemReader items_;
};

} // namespace

// Starts from the stored profile lines, or the default profile when they don't read, so that
// titles and labels survive, then lays the current settings over them. Numbers with a known range
// are clamped on the way, since readProfile refuses a value out of range and the saved file could
// not be loaded again.
Profile profileInPlay(const GameState& s)
{
    const ProfileRead read = readProfile(s.files.profileLines);
    Profile p = read.profile ? *read.profile : defaultProfile();
    if (!s.files.helpFile.empty())
        p.lines[3] = s.files.helpFile;
    p.playerCount = std::clamp(s.settings.playerCount, 2, 3);
    p.names = s.settings.playerNames;
    p.initialArmies = std::clamp(s.settings.initialArmies, 1, 99);
    p.extraArmies = std::clamp(s.settings.extraArmies, 0, 99);
    p.extraTurns = std::clamp(s.settings.extraTurns, 0, 99);
    p.thirdNeutral = s.settings.thirdNeutral == 1 ? 1 : 0;
    p.dealRandomly = s.settings.dealRandomly == 1 ? 1 : 0;
    p.multiMoves = s.settings.multiMoves == 1 ? 1 : 0;
    p.cardArmies = s.settings.cardArmies;
    p.setValues = s.settings.setValues;
    for (int i = 0; i < kPlayers; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const PlayerKind kind = s.settings.playerKinds[k];
        // Only the third seat, index 2, may be neutral. A neutral kind in seat 0 or 1 is written
        // as a computer player.
        p.types[k] = kind == PlayerKind::Neutral && i != 2 ? PlayerKind::Computer : kind;
        p.levels[k] = std::clamp(s.settings.playerLevel[k], 0, 4);
    }
    p.logEvents = s.settings.logEvents == 1 ? 1 : 0;
    p.pauses = {s.settings.pausePlace, s.settings.pauseTrade, s.settings.pauseAttack, s.settings.pauseMove};
    p.sound = s.settings.soundEnabled == 1 ? 1 : 0;
    p.levelLimits = s.settings.levelLimits;
    return p;
}

// Any one of four signs is enough: manual set-up is on, a set-up mode is running (0 or more), a
// player is still placing extra armies, or nobody is on move yet.
bool inSetUp(const GameState& s)
{
    return s.manualSetUp == 1 || s.setupMode >= 0 || s.extraPlacePlayer >= 0 || s.playerOnMove < 0;
}

std::vector<std::string> savedGameLines(const GameState& s, const std::string& dateLine)
{
    using platform::Item;
    std::vector<std::string> out = writeProfile(profileInPlay(s));
    // Sized once: the map part with its end, 31 lines of headings and
    // values, and a line for each area and each card held.
    std::size_t cards = 0;
    for (const auto& hand : s.playerCards)
        cards += hand.size();
    out.reserve(out.size() + s.files.mapLines.size() + 32 + static_cast<std::size_t>(std::max(0, s.areaCount)) + cards);
    bool ended = false;
    for (std::size_t k = 0; k < s.files.mapLines.size() && !ended; ++k) {
        out.push_back(s.files.mapLines[k]);
        // The map lines start at 0 here, so k >= 4 is the same place as index 46 in mapPartEnd.
        // Writer and reader thus agree on which marker ends the map, even when a title line reads
        // like the marker.
        ended = k >= kMapHeadLines && s.files.mapLines[k] == kEndOfMap;
    }
    // Without this marker readSavedGameHead would refuse the file, so it is added when the map
    // lines lack it.
    if (!ended)
        out.push_back(kEndOfMap);
    out.push_back(kGameData);
    out.push_back(dateLine);
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // Three items for each seat, in the order readSavedGameHead takes them: kind code, name,
        // colour. All kPlayers seats are written, also in a game for two.
        out.push_back(platform::writeItems({Item::string(playerKindCode(s.settings.playerKinds[i])), Item::string(s.settings.playerNames[i]),
                                            Item::string(platform::numberText(s.playerColour[i]))}));
    }
    // The label is there for people who open the file; the reader uses the first item only.
    auto valueLine = [&](int n, const char* label) {
        out.push_back(platform::writeItems({Item::number(n), Item::string(label)}));
    };
    valueLine(s.settings.logEvents, "Keep event log (Y=1/N=0)");
    for (int p = 0; p < kPlayers; ++p)
        valueLine(s.settings.playerLevel[static_cast<std::size_t>(p)], "Computer plays defensive (0=def,4=att)");
    for (int v : {s.settings.pausePlace, s.settings.pauseTrade, s.settings.pauseAttack, s.settings.pauseMove})
        valueLine(v, "Pause at places armies (Y=1/N=0)");
    valueLine(s.settings.soundEnabled, "Sound On (Y=1/N=0)");
    out.push_back(kGameStatus);
    out.push_back("PLAYER ON MOVE");
    // During set-up -1 is written whatever playerOnMove holds. readGameStatus later refuses such a
    // file's status, while its head can still be read.
    out.push_back(platform::writeItems({Item::number(inSetUp(s) ? -1 : s.playerOnMove)}));
    out.push_back("NUMBER OF ARMIES");
    for (int a = 1; a <= s.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const bool owned = s.areaOwner[i] >= 0;
        // An area without an owner is written as owner -1 with 0 armies, whatever the tables hold
        // for it.
        out.push_back(platform::writeItems(
            {Item::number(a), Item::number(owned ? s.areaOwner[i] : -1), Item::number(owned ? s.areaArmies[i] : 0)}));
    }
    out.push_back("NUMBER OF ARMIES TO ADD");
    for (int p = 0; p < kPlayers; ++p)
        out.push_back(platform::writeItems({Item::number(s.armiesToAdd[static_cast<std::size_t>(p)])}));
    out.push_back("SETS TRADED");
    out.push_back(platform::writeItems({Item::number(s.setsTraded)}));
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // One heading, one count and then a line for each card. The count comes first because the
        // reader uses it to know how many card lines follow.
        out.push_back("CARDS FOR PLAYER" + std::string(12, ' ') + platform::numberText(p) + " ");
        out.push_back(platform::writeItems({Item::number(static_cast<double>(s.playerCards[i].size()))}));
        for (int c : s.playerCards[i])
            out.push_back(platform::writeItems({Item::number(c), Item::string(cardText(s, c))}));
    }
    out.push_back("END OF GAME DATA");
    return out;
}

Checked<SavedGameHead> readSavedGameHead(const std::vector<std::string>& lines)
{
    const std::vector<std::string_view> views = platform::lineViews(lines);
    // The explicit span picks the other overload, which does the work. The vector of views lives
    // until that call has returned.
    return readSavedGameHead(std::span<const std::string_view>(views));
}

Checked<SavedGameHead> readSavedGameHead(std::span<const std::string_view> lines)
{
    Checked<SavedGameHead> out;
    ProfileRead profile = readProfile(lines);
    if (!profile.profile) {
        out.error = "its profile part, " + profile.error;
        return out;
    }
    // The size is tested first, so that index 41 is only read when the file has it.
    if (lines.size() < kProfileLines || lines[kProfileLines - 1] != kEndOfProfile) {
        out.error = "line " + std::to_string(kProfileLines) + ": \"END OF PROFILE\" is expected";
        return out;
    }
    const std::size_t end = mapPartEnd(lines);
    if (end == lines.size()) {
        out.error = "its map part has no line \"END OF MAP DEFINITION\"";
        return out;
    }
    // From index 42 through the end marker, hence the + 1: with the marker at index 100 the part
    // is 59 lines long.
    const auto mapPart = lines.subspan(kProfileLines, end + 1 - kProfileLines);
    // Made only for a file whose profile reads, and filled in place: the map
    // is a large record, not to be made twice or moved.
    SavedGameHead& h = out.value.emplace();
    // Every return gives `out` itself: the record is never copied.
    auto refuse = [&](std::string why) {
        out.value.reset();
        out.error = std::move(why);
    };
    if (std::string why = readMapLayoutInto(mapPart, h.map); !why.empty()) {
        refuse("its map part, " + why);
        return out;
    }
    const int areas = h.map.map.areaCount;
    // Cards are numbered up to areas + 2, so the upper limit keeps the highest card number at
    // kTable - 1, still a valid table index.
    if (areas < 6 || areas > kTable - 3) {
        refuse("its map has " + std::to_string(areas) + " areas");
        return out;
    }
    h.profile = std::move(*profile.profile);
    // The cursor starts just behind the map's end marker, where the game data heading must stand.
    Lines in(lines, end + 1);
    const std::string_view* data = in.next();
    if (!data || *data != kGameData) {
        refuse("line " + std::to_string(in.at()) + ": \"GAME DATA\" is expected");
        return out;
    }
    in.skip(); // the date line
    // The loop condition also stops at once when the date line was missing, so no seat is read
    // after a failure.
    for (int p = 0; p < kPlayers && in.error.empty(); ++p) {
        const auto i = static_cast<std::size_t>(p);
        const platform::ItemReader* items = in.record();
        if (!items) {
            in.fail("the file ends early");
            break;
        }
        const std::string type = platform::toUpper(platform::trim(items->itemOr(0)));
        // The seat number goes along because the codes allowed depend on it: as the message below
        // says, N is for the third seat only.
        const auto kind = playerKindFromCode(type, p);
        if (!kind) {
            in.fail("the player type \"" + type + "\" is not " + (p == 2 ? "H, C or N" : "H or C"));
            break;
        }
        const auto colour = savedNumber(items->itemOr(2));
        // A colour has 24 bits, so 0xFFFFFF (16777215) is the largest. It has eight digits and
        // passes the nine-digit limit of savedNumber.
        if (!colour || *colour < 0 || *colour > 0xFFFFFF) {
            in.fail("a colour number is expected, not \"" + std::string(items->itemOr(2)) + "\"");
            break;
        }
        h.types[i] = *kind;
        h.names[i] = items->itemOr(1);
        h.colours[i] = static_cast<platform::Colour>(*colour);
    }
    struct Value {
        int* target;
        int hi;
    };
    // The order is that of the lines in the file: event log, three levels, four pauses, sound. The
    // pointers aim into h, so the record must not be reset or moved until the loop is done.
    const Value values[] = {{&h.logEvents, 1},  {&h.levels[0], 4}, {&h.levels[1], 4}, {&h.levels[2], 4},
                            {&h.pauses[0], 1},  {&h.pauses[1], 1}, {&h.pauses[2], 1}, {&h.pauses[3], 1},
                            {&h.sound, 1}};
    for (const Value& v : values) {
        if (!in.error.empty())
            break;
        if (const auto n = in.number(0, v.hi))
            *v.target = static_cast<int>(*n);
    }
    if (in.error.empty()) {
        const std::string_view* status = in.next();
        if (!status || *status != kGameStatus)
            in.fail("\"GAME STATUS\" is expected");
    }
    if (!in.error.empty()) {
        refuse(in.error);
        return out;
    }
    // A neutral third player deals at random with three players, whatever
    // the profile's count.
    h.playerCount = h.profile.playerCount;
    // Example: a profile with a count of 2, thirdNeutral 1 and dealRandomly 1 gives 3 here, and
    // the status part is then to be checked with three players.
    if (h.profile.thirdNeutral == 1 && h.profile.dealRandomly == 1)
        h.playerCount = 3;
    h.profileLines.assign(lines.begin(), lines.begin() + kProfileLines);
    h.mapLines.assign(mapPart.begin(), mapPart.end());
    return out;
}

// The map is loaded first, then the profile with the saved settings laid over it, then the files
// and colours. It does no checks of its own, so h should come from a successful readSavedGameHead.
// The board itself is not set here.
void applySavedGameHead(Game& game, const SavedGameHead& h, double factorX, double factorY)
{
    game.loadMapLayout(h.map, factorX, factorY);
    // The saved game's players part overrides its profile.
    Profile profile = h.profile;
    profile.playerCount = h.playerCount;
    profile.types = h.types;
    profile.names = h.names;
    profile.logEvents = h.logEvents;
    profile.levels = h.levels;
    profile.pauses = h.pauses;
    profile.sound = h.sound;
    GameSetup& setup = game.setup();
    setup.chooseProfile(profile);
    // A copy is changed and put back, so the other members of GameFiles keep the values they have
    // after chooseProfile.
    GameFiles files = setup.files();
    files.profileLines = h.profileLines;
    files.mapLines = h.mapLines;
    setup.setFiles(std::move(files));
    setup.useSavedColours(h.colours);
    setup.setManualSetUp(false);
}

Checked<GameStatus> readGameStatus(const std::vector<std::string>& lines, int areaCount, int playerCount)
{
    const std::vector<std::string_view> views = platform::lineViews(lines);
    return readGameStatus(std::span<const std::string_view>(views), areaCount, playerCount);
}

// Fills a local GameStatus and moves it into the result only when every line has passed, so a
// caller never sees half a board. The two counts must be those of the head just read: they set the
// ranges and the number of lines expected.
Checked<GameStatus> readGameStatus(std::span<const std::string_view> lines, int areaCount, int playerCount)
{
    Checked<GameStatus> out;
    GameStatus g;
    const std::size_t mapEnd = mapPartEnd(lines);
    // Without a map end marker mapEnd equals lines.size(); the min then gives an empty search
    // range and the heading counts as missing.
    const auto found = std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(mapEnd + 1, lines.size())),
                                 lines.end(), std::string_view(kGameStatus));
    if (found == lines.end()) {
        out.error = "there is no line \"GAME STATUS\"";
        return out;
    }
    Lines in(lines, static_cast<std::size_t>(found - lines.begin()) + 1);
    // Two cards more than areas: a map of 42 areas has cards 1 to 44.
    const int cards = areaCount + 2;
    auto run = [&]() -> bool {
        // Heading lines inside the status part are stepped over without comparing their text; only
        // their place counts.
        if (!in.skip())
            return false;
        // -1 is let through here so that the next test can explain it, instead of a bare message
        // about the range.
        const auto onMove = in.number(-1, playerCount - 1);
        if (!onMove)
            return false;
        if (*onMove < 0) {
            in.fail("no player is on move: the game was saved before play began");
            return false;
        }
        g.playerOnMove = static_cast<int>(*onMove);
        if (!in.skip())
            return false;
        Table<int> seen{};
        // The areas may come in any order. Exactly areaCount lines, numbers within 1..areaCount
        // and no repeats together mean that each area is given once.
        for (int k = 0; k < areaCount; ++k) {
            const auto a = in.number(1, areaCount);
            if (!a)
                return false;
            const platform::ItemReader& items = in.items();
            const auto owner = savedNumber(items.itemOr(1));
            const auto armies = savedNumber(items.itemOr(2));
            if (!owner || *owner < -1 || *owner >= playerCount) {
                in.fail("the owner \"" + std::string(items.itemOr(1)) + "\" is not a player of the game");
                return false;
            }
            if (!armies || *armies < 0 || *armies > 99999) {
                in.fail("the armies \"" + std::string(items.itemOr(2)) + "\" are not a number of armies");
                return false;
            }
            const auto i = static_cast<std::size_t>(*a);
            if (seen[i]++) {
                in.fail("area " + std::to_string(*a) + " is given twice");
                return false;
            }
            g.owner[i] = static_cast<int>(*owner);
            // An area without an owner gets 0 armies, even if its line names more.
            g.armies[i] = *owner < 0 ? 0 : static_cast<int>(*armies);
        }
        if (!in.skip())
            return false;
        // Always kPlayers lines, also with two players, as the writer gives them.
        for (int p = 0; p < kPlayers; ++p) {
            const auto n = in.number(0, 99999);
            if (!n)
                return false;
            g.armiesToAdd[static_cast<std::size_t>(p)] = static_cast<int>(*n);
        }
        if (!in.skip())
            return false;
        const auto sets = in.number(0, 99999);
        if (!sets)
            return false;
        g.setsTraded = static_cast<int>(*sets);
        // Shared by all hands, so a card held by two players is caught as well as one listed twice
        // in a single hand.
        Table<int> held{};
        for (int p = 0; p < kPlayers; ++p) {
            if (!in.skip())
                return false;
            // A seat outside the game still has its heading and count lines, but the count must be
            // 0: with two players the third seat may hold no cards.
            const auto count = in.number(0, p < playerCount ? cards : 0);
            if (!count)
                return false;
            for (long k = 0; k < *count; ++k) {
                const auto c = in.number(1, cards);
                if (!c)
                    return false;
                if (held[static_cast<std::size_t>(*c)]++) {
                    in.fail("card " + std::to_string(*c) + " is held twice");
                    return false;
                }
                g.hands[static_cast<std::size_t>(p)].push_back(static_cast<int>(*c));
            }
        }
        // The closing line "END OF GAME DATA" is not read, so a file that lacks it is still
        // accepted.
        return true;
    };
    if (!run()) {
        out.error = in.error;
        return out;
    }
    out.value = std::move(g);
    return out;
}

} // namespace conquer
