// Saved games: the file laid out line for line, a save loaded back as the
// same game, a loaded game saved again, and damaged files refused whole.
#include "games/conquer/conquer/SavedGame.h"

#include "engine_support.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace conquer {
namespace {

using test::Fixture;

// A game on the shipped map: Player#1 human, Player#2 computer, Player#3
// neutral; areas owned round the players with a areas' armies, area 5
// unowned; cards in the first two hands; Player#2 on move.
struct SavedFixture : Fixture {
    // Loads the map through the normal path, then overwrites the board by hand. The order matters:
    // load() comes before the edits to s(), and clearBoard() comes before owners, armies and cards
    // are set, so nothing dealt by the load is left in the expected values.
    SavedFixture()
    {
        const auto path = std::filesystem::path(CONQUER_DATA) / "DEFAULT.cma";
        const auto lines = platform::readLines(path);
        // A fatal ASSERT cannot be used in a constructor, since it returns from the enclosing
        // function. A map that cannot be read therefore throws, which gtest reports as a failed
        // test.
        if (!lines)
            throw std::runtime_error("no map");
        const auto map = readMapLayout(platform::joinLines(*lines));
        Profile p = test::testProfile({"H", "C", "N"});
        p.playerCount = 3;
        p.thirdNeutral = 1;
        p.names = {"Smith, Ann", "Bo", "NEUTRAL"};
        p.initialArmies = 2;
        p.extraArmies = 4;
        p.extraTurns = 2;
        p.levels = {4, 0, 4};
        p.pauses = {1, 0, 1, 0};
        load(*map.value, p);
        // These profile lines come from a different, two-player profile than the one just loaded.
        // The layout test reads three players and 4 extra armies back from the save, so a writer
        // that merely copied these lines would fail there.
        s().files.profileLines = writeProfile(test::testProfile({"H", "C"}));
        s().files.mapLines = *lines;
        // Chosen so that the decimal forms in the file are easy to tell apart: 0x0000FF is written
        // as 255, 0x00FF00 as 65280 and 0x808080 as 8421504.
        s().playerColour = s().playerPanelColour = {0x0000FF, 0x00FF00, 0x808080};
        clearBoard(s());
        for (int a = 1; a <= s().areaCount; ++a) {
            // Owners are zero-based and cycle with the area number: area 1 goes to player 1, area
            // 2 to player 2, area 3 to player 0. Armies equal the area number, so a shifted row
            // shows up at once. Area 5 has owner -1 and no armies.
            s().areaOwner[static_cast<std::size_t>(a)] = a == 5 ? -1 : a % 3;
            s().areaArmies[static_cast<std::size_t>(a)] = a == 5 ? 0 : a;
        }
        // Two area cards and one from beyond the areas: areaCount + 2 is written as the second
        // wild card and is the highest number the pack has, since the damage test has areaCount +
        // 3 refused.
        for (int c : {1, 7, s().areaCount + 2})
            game.cards().addToHand(c, 0);
        game.cards().addToHand(4, 1);
        s().armiesToAdd = {3, 0, 0};
        s().setsTraded = 2;
        // With -1 here the save names the player on move. The set-up test below changes this one
        // field to 1 and gets -1 written instead.
        s().setupMode = -1;
        s().extraPlacePlayer = -1;
        s().manualSetUp = 0;
        s().playerOnMove = 1;
    }
};

// Returns the lines from the first one equal to the heading up to the end, or nothing when no line
// matches. Callers that index into the result rely on the heading being there.
std::vector<std::string> tail(const std::vector<std::string>& lines, const std::string& from)
{
    const auto at = std::find(lines.begin(), lines.end(), from);
    return {at, lines.end()};
}

TEST(SavedGame, TheFileIsWrittenLineForLine)
{
    SavedFixture f;
    const auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
    const std::size_t mapSize = f.s().files.mapLines.size();
    // The terms follow the file: 42 profile lines, the map, 14 lines of game data (heading, date,
    // 3 players, log, 3 levels, 4 pauses, sound), 4 lines down to the armies heading, one line per
    // area, 6 for armies to add and sets traded, a heading and a count for each of 3 hands, 4
    // cards and the end line.
    ASSERT_EQ(lines.size(), 42 + mapSize + 14 + 4 + f.s().areaCount + 6 + 3 * 2 + 4 + 1);
    EXPECT_EQ(lines[41], "END OF PROFILE");
    // The map part has to be the stored lines unchanged, not a map written afresh from the model.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 42, lines.begin() + 42 + static_cast<long>(mapSize)),
              f.s().files.mapLines);
    // The profile part holds the settings in play.
    const auto read = readProfile(lines);
    ASSERT_TRUE(read.profile) << read.error;
    EXPECT_EQ(read.profile->names[0], "Smith, Ann");
    EXPECT_EQ(read.profile->extraArmies, 4);
    EXPECT_EQ(read.profile->types[2], PlayerKind::Neutral);
    // Colours are decimal with a leading blank inside the quotes. An area row reads number, owner,
    // armies, so "3,0,3" is area 3 held by player 0 with 3 armies, and "5,-1,0" is the unowned
    // area.
    const std::vector<std::string> head = {
        "GAME DATA",
        "03-04-2031 05:06:07",
        R"x("H","Smith, Ann"," 255")x",
        R"x("C","Bo"," 65280")x",
        R"x("N","NEUTRAL"," 8421504")x",
        R"x(1,"Keep event log (Y=1/N=0)")x",
        R"x(4,"Computer plays defensive (0=def,4=att)")x",
        R"x(0,"Computer plays defensive (0=def,4=att)")x",
        R"x(4,"Computer plays defensive (0=def,4=att)")x",
        R"x(1,"Pause at places armies (Y=1/N=0)")x",
        R"x(0,"Pause at places armies (Y=1/N=0)")x",
        R"x(1,"Pause at places armies (Y=1/N=0)")x",
        R"x(0,"Pause at places armies (Y=1/N=0)")x",
        R"x(1,"Sound On (Y=1/N=0)")x",
        "GAME STATUS",
        "PLAYER ON MOVE",
        "1",
        "NUMBER OF ARMIES",
        "1,1,1",
        "2,2,2",
        "3,0,3",
        "4,1,4",
        "5,-1,0"};
    const auto data = tail(lines, "GAME DATA");
    // Fatal on purpose: the next line builds a range of head.size() lines and would run past the
    // end of a shorter file.
    ASSERT_GT(data.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(data.begin(), data.begin() + static_cast<long>(head.size())), head);
    const auto& n = f.s().areaCount;
    // A hand is a heading, its number of cards and one line per card. An empty hand still writes
    // its heading and a 0, as for player 2.
    const std::vector<std::string> end = {
        "NUMBER OF ARMIES TO ADD", "3", "0", "0", "SETS TRADED", "2",
        "CARDS FOR PLAYER             0 ", "3",
        "1,\"" + cardText(f.s(), 1) + "\"",
        "7,\"" + cardText(f.s(), 7) + "\"",
        std::to_string(n + 2) + ",\"9WILD CARD2\"",
        "CARDS FOR PLAYER             1 ", "1", "4,\"" + cardText(f.s(), 4) + "\"",
        "CARDS FOR PLAYER             2 ", "0",
        "END OF GAME DATA"};
    // Compared through to the last line, so anything written after END OF GAME DATA fails here
    // too.
    EXPECT_EQ(tail(lines, "NUMBER OF ARMIES TO ADD"), end);
    // The width is fixed: 16 characters of text, 13 blanks, the player number and one trailing
    // blank make 31. A reader comparing whole lines needs that last blank.
    EXPECT_EQ(end[6].size(), 31u);
}

// Reads a saved game into a fresh game as the options window and the board do.
void loadInto(Fixture& g, const std::vector<std::string>& lines, const std::string& path)
{
    const auto head = readSavedGameHead(lines);
    // In a helper a fatal ASSERT leaves the helper alone; the calling test carries on with
    // whatever state the game is in.
    ASSERT_TRUE(head) << head.error;
    applySavedGameHead(g.game, *head.value);
    // The head has to be applied first, because the area and player counts passed here come from
    // the game it has just set up.
    const auto status = readGameStatus(lines, g.s().areaCount, g.s().settings.playerCount);
    ASSERT_TRUE(status) << status.error;
    g.game.loadSavedGame(*status.value, path);
}

TEST(SavedGame, ASaveLoadsBackAsTheSameGame)
{
    SavedFixture f;
    const auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
    Fixture g;
    // The game as it stands at the prompt, before the turn it hands on.
    GameState b;
    bool seen = false;
    // Has to be set before loadInto, since loadSavedGame reaches the prompt and plays on within
    // the same call. The state is copied at the first wait; later waits are just answered so that
    // play continues.
    g.view.onWait = [&](long) {
        if (!seen)
            b = g.s();
        seen = true;
        return WaitResult::Answered;
    };
    loadInto(g, lines, "/games/one.gam");
    // Without this the comparisons below would run against a default GameState.
    ASSERT_TRUE(seen);
    EXPECT_EQ(b.message, "New game loaded from /games/one.gam, click here to continue");
    EXPECT_EQ(b.playerOnMove, 0); // one below the saved player, so End Turn hands it the move
    const GameState& a = f.s();
    EXPECT_EQ(b.areaCount, a.areaCount);
    EXPECT_EQ(b.areaOwner, a.areaOwner);
    EXPECT_EQ(b.areaArmies, a.areaArmies);
    EXPECT_EQ(b.playerCards, a.playerCards);
    EXPECT_EQ(b.cardCount, a.cardCount);
    // Cards are numbered from 1, so slot 0 and slots above cardTotal are left out of the
    // comparison.
    for (int c = 1; c <= a.cardTotal; ++c)
        EXPECT_EQ(b.cardHolder[static_cast<std::size_t>(c)], a.cardHolder[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(b.setsTraded, 2);
    EXPECT_EQ(b.settings.playerNames, a.settings.playerNames);
    EXPECT_EQ(b.settings.playerKinds, a.settings.playerKinds);
    EXPECT_EQ(b.playerColour, a.playerColour);
    EXPECT_EQ(b.settings.playerLevel, a.settings.playerLevel);
    EXPECT_EQ(b.settings.playerCount, 3);
    EXPECT_EQ(b.settings.thirdNeutral, 1);
    EXPECT_EQ(b.settings.extraArmies, 4);
    EXPECT_EQ(b.settings.initialArmies, 2);
    EXPECT_EQ(b.settings.pausePlace, 1);
    EXPECT_EQ(b.settings.pauseTrade, 0);
    EXPECT_EQ(b.armiesToAdd, a.armiesToAdd);
    EXPECT_EQ(b.panelCaption[0], " 3 armies, 3 cards");
    // From here on the checks read g.s(), the game after play has gone on, and no longer the copy
    // taken at the prompt.
    EXPECT_EQ(g.s().files.savedGameFile, "/games/one.gam");
    EXPECT_TRUE(g.view.logged("Loaded Saved Game from /games/one.gam"));
    // Player#2 (a computer) was on move: it played its turn, the neutral
    // player was skipped, and the human Player#1 now places its 3 armies to
    // add with its turn armies on top.
    EXPECT_TRUE(g.view.logged("START TURN"));
    EXPECT_EQ(g.s().playerOnMove, 0);
    // A lower bound: the 3 armies from the save plus at least 3 for the turn.
    EXPECT_GE(g.s().armiesToAdd[0], 3 + 3);
}

// A map's title, date and picture lines and the free lines after its region
// positions are its own text: one reading as a heading of the saved game
// ("END OF MAP DEFINITION", "GAME STATUS") is saved and loaded back whole.
TEST(SavedGame, MapLinesLikeTheSavedGamesHeadingsLoadBackWhole)
{
    struct Case {
        std::size_t line; // kFree: a line added before the map's end
        const char* text;
    };
    // All bits set gives the largest size_t, which cannot be the index of a real line.
    constexpr std::size_t kFree = ~std::size_t{0};
    constexpr Case kCases[] = {{0, "END OF MAP DEFINITION"}, {1, "END OF MAP DEFINITION"},
                               {3, "END OF MAP DEFINITION"}, {0, "GAME STATUS"},
                               {3, "GAME STATUS"},           {kFree, "GAME STATUS"}};
    for (const Case& c : kCases) {
        SavedFixture f;
        auto mapLines = f.s().files.mapLines;
        const std::size_t headLine = c.line;
        // The search for the end marker skips the first four lines, so a title or picture line
        // with the same text is not taken for it. The free line goes in directly before the
        // marker.
        if (c.line == kFree)
            mapLines.insert(std::find(mapLines.begin() + 4, mapLines.end(), std::string("END OF MAP DEFINITION")),
                            c.text);
        else
            mapLines[headLine] = c.text;
        // The altered map is read on its own first. That shows the map reader accepts it and gives
        // the result the saved copy is compared with.
        const auto map = readMapLayout(platform::joinLines(mapLines));
        ASSERT_TRUE(map) << headLine << ": " << map.error;
        f.s().files.mapLines = mapLines;
        const auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
        const auto head = readSavedGameHead(lines);
        ASSERT_TRUE(head) << headLine << ": " << head.error;
        EXPECT_TRUE(sameContent(head.value->map.map, map.value->map)) << headLine;
        // A map part cut off at the look-alike heading would come back with fewer lines.
        EXPECT_EQ(head.value->mapLines.size(), mapLines.size()) << headLine;
        // The status reader has to find the real GAME STATUS, even where a map line with that text
        // comes earlier.
        EXPECT_TRUE(readGameStatus(lines, f.s().areaCount, 3)) << headLine;
    }
    // A saved game cut inside its map's head is refused, not read past its end.
    SavedFixture f;
    auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
    // Keeps the whole profile but no more than the first two lines of the map.
    lines.resize(kProfileLines + 2);
    EXPECT_FALSE(readSavedGameHead(lines));
}

TEST(SavedGame, MapTitlesOutsideAsciiComeBackFromTheFile)
{
    // Written to bytes and read back as the window reads a saved game.
    for (const char* title : {"Plain", "\xC3\x89t\xC3\xA9 \xC3\xA0 Z\xC3\xBCrich", "\xE2\x82\xAC \xE2\x80\xB0 \xC5\x92",
                              "\xC2\x81 and \xC2\x9D"}) {
        SavedFixture f;
        // Only the stored lines change, not the map already loaded in the fixture, so the title
        // read back can come from nowhere but the map lines in the save.
        f.s().files.mapLines[0] = title;
        const auto lines = platform::splitLines(platform::joinLines(savedGameLines(f.s(), "03-04-2031 05:06:07")));
        const auto head = readSavedGameHead(lines);
        ASSERT_TRUE(head) << title << ": " << head.error;
        EXPECT_EQ(head.value->map.map.title, title);
        EXPECT_EQ(head.value->map.head.title, title);
        EXPECT_EQ(head.value->mapLines.front(), title);
    }
}

TEST(SavedGame, ALoadedGameSavedAgainHoldsOnePartOfEach)
{
    SavedFixture f;
    auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
    // The second round loads what the first one saved, so a part that was appended rather than
    // replaced would be counted twice.
    for (int round = 0; round < 2; ++round) {
        Fixture g;
        loadInto(g, lines, "/games/one.gam");
        // The number differs per round, 77 and then 78, so armies left over from the earlier save
        // cannot pass the check below.
        g.s().areaArmies[2] = 77 + round; // play went on
        lines = savedGameLines(g.s(), "03-04-2031 05:06:08");
        for (const char* once : {"END OF PROFILE", "END OF MAP DEFINITION", "GAME DATA", "GAME STATUS",
                                 "END OF GAME DATA"})
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(once)), 1) << once << " round " << round;
        const auto status = readGameStatus(lines, g.s().areaCount, 3);
        ASSERT_TRUE(status) << status.error;
        EXPECT_EQ(status.value->armies[2], 77 + round);
    }
}

TEST(SavedGame, AGameInItsSetUpIsWrittenWithNoPlayerOnMoveAndRefused)
{
    SavedFixture f;
    f.s().setupMode = 1; // area selection still running
    const auto lines = savedGameLines(f.s(), "03-04-2031 05:06:07");
    // Index 0 is the heading and index 1 its value. playerOnMove is still 1 in the fixture, so the
    // -1 comes from the set-up mode.
    EXPECT_EQ(tail(lines, "PLAYER ON MOVE")[1], "-1");
    const auto status = readGameStatus(lines, f.s().areaCount, 3);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error.find("before play began"), std::string::npos) << status.error;
}

TEST(SavedGame, ChainNumbersBeyondAnIntRefuseTheGameWithTheirReason)
{
    SavedFixture f;
    const auto good = savedGameLines(f.s(), "03-04-2031 05:06:07");
    struct Case {
        const char* heading;
        std::string record;
        std::string reason;
    };
    // The first value lies above the largest int. The second uses an exponent and is reported
    // written out, so the reader has to take the number in full before it checks the range.
    const Case cases[] = {
        {"BLITZ", "1,\"02,99999999999,03\"", "blitz chain: 99999999999 is out of range (-2147483648 to 2147483647)"},
        {"BREAKS", "1,\"01,-1e10,03\"", "break pairs: -10000000000 is out of range (-2147483648 to 2147483647)"},
    };
    for (const Case& c : cases) {
        auto lines = good;
        const auto heading = std::find(lines.begin(), lines.end(), std::string(c.heading));
        ASSERT_NE(heading, lines.end()) << c.heading;
        *(heading + 1) = c.record;
        const auto mapLine = std::to_string(heading + 2 - lines.begin() - static_cast<std::ptrdiff_t>(kProfileLines));
        const auto head = readSavedGameHead(lines);
        EXPECT_FALSE(head) << c.heading;
        EXPECT_EQ(head.error, "its map part, line " + mapLine + ": " + c.reason);
    }
}

TEST(SavedGame, DamagedFilesAreRefusedWithTheLineNamed)
{
    SavedFixture f;
    const auto good = savedGameLines(f.s(), "03-04-2031 05:06:07");
    const int n = f.s().areaCount;
    // Gives l.size() when the text is missing, so a damage function may use it just for headings
    // that the good file has.
    auto indexOf = [&](const std::vector<std::string>& l, const std::string& text) {
        return static_cast<std::size_t>(std::find(l.begin(), l.end(), text) - l.begin());
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> damage;
        bool headFails; // the options window's reading already refuses it
    };
    // Offsets count from a heading. After GAME DATA, +1 is the date, +2 to +4 the players, +5 the
    // log switch and +6 the first level, where 7 falls outside 0 to 4. After NUMBER OF ARMIES, +1
    // is area 1, so putting "1,0,5" at +2 gives area 1 twice and area 2 never. Three players are
    // numbered 0 to 2, which makes 3 wrong both as player on move and as owner. Card 1 is already
    // in player 0's hand when player 1 is given it.
    const std::vector<Case> cases = {
        {"cut in the profile", [](auto& l) { l.resize(20); }, true},
        {"profile value not a number", [](auto& l) { l[8] = "x,\"INITIAL\""; }, true},
        {"no END OF MAP DEFINITION",
         [](auto& l) { l.erase(std::find(l.begin(), l.end(), std::string("END OF MAP DEFINITION"))); }, true},
        {"no GAME DATA", [&](auto& l) { l[indexOf(l, "GAME DATA")] = "GAME"; }, true},
        {"bad player type", [&](auto& l) { l[indexOf(l, "GAME DATA") + 3] = R"x("Q","Bo"," 1")x"; }, true},
        {"colour not a number", [&](auto& l) { l[indexOf(l, "GAME DATA") + 2] = R"x("H","Ann","red")x"; }, true},
        {"level out of range", [&](auto& l) { l[indexOf(l, "GAME DATA") + 6] = R"x(7,"level")x"; }, true},
        {"no GAME STATUS", [&](auto& l) { l[indexOf(l, "GAME STATUS")] = "GAME"; }, true},
        {"player on move not of the game", [&](auto& l) { l[indexOf(l, "PLAYER ON MOVE") + 1] = "3"; }, false},
        {"area given twice", [&](auto& l) { l[indexOf(l, "NUMBER OF ARMIES") + 2] = "1,0,5"; }, false},
        {"area number outside the map",
         [&](auto& l) { l[indexOf(l, "NUMBER OF ARMIES") + 1] = std::to_string(n + 1) + ",0,5"; }, false},
        {"owner not a player", [&](auto& l) { l[indexOf(l, "NUMBER OF ARMIES") + 1] = "1,3,5"; }, false},
        {"negative armies", [&](auto& l) { l[indexOf(l, "NUMBER OF ARMIES") + 1] = "1,0,-2"; }, false},
        {"armies to add not a number", [&](auto& l) { l[indexOf(l, "NUMBER OF ARMIES TO ADD") + 1] = "many"; },
         false},
        {"card held twice",
         [&](auto& l) { l[indexOf(l, "CARDS FOR PLAYER             1 ") + 2] = "1,\"x\""; }, false},
        {"card outside the pack",
         [&](auto& l) { l[indexOf(l, "CARDS FOR PLAYER             0 ") + 2] = std::to_string(n + 3) + ",\"x\""; },
         false},
        {"more cards than the pack", [&](auto& l) { l[indexOf(l, "CARDS FOR PLAYER             2 ") + 1] = "999"; },
         false},
        {"file ends in the hands", [&](auto& l) { l.resize(indexOf(l, "CARDS FOR PLAYER             1 ") + 1); },
         false},
    };
    // The undamaged file has to pass both readers first, or the refusals below would prove
    // nothing.
    ASSERT_TRUE(readSavedGameHead(good));
    ASSERT_TRUE(readGameStatus(good, n, 3));
    for (const Case& c : cases) {
        auto lines = good;
        c.damage(lines);
        const auto head = readSavedGameHead(lines);
        // Called even when the head was refused, so it has to cope with files cut short or lacking
        // their headings. Its result is checked just for the cases where the head passes.
        const auto status = readGameStatus(lines, n, 3);
        // Checks both directions: damage marked false has to get past the head reader, which shows
        // that the status reader is the one refusing it.
        EXPECT_EQ(!head, c.headFails) << c.name << ": " << head.error;
        if (!c.headFails) {
            EXPECT_FALSE(status) << c.name;
            EXPECT_FALSE(status.error.empty()) << c.name;
        } else {
            EXPECT_FALSE(head.error.empty()) << c.name;
        }
    }
    // A two-player game refuses a third player's areas and cards.
    auto lines = good;
    // With two players, owners may be 0 or 1, while area 2 of the good file belongs to player 2.
    EXPECT_FALSE(readGameStatus(lines, n, 2));
}

} // namespace
} // namespace conquer
