// The player profile and the start file: round trip, refusals, base names.
#include "games/conquer/conquer/GameSetup.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/conquer/SavedGame.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace conquer {
namespace {

// Sets every field, writes the profile, reads it back and compares. Names and the label hold
// commas and quotes because those characters also delimit a profile line, so a reader that split
// at the first comma or quote would fail here.
TEST(Profile, WritesAndReadsBackEveryValueAndLabel)
{
    Profile p = defaultProfile();
    p.lines[1] = "My profile, with a comma";
    p.playerCount = 2;
    p.names = {"Ann \"the bold\"", "Bob, the second", "Cy"};
    p.initialArmies = 5;
    p.extraArmies = 4;
    p.extraTurns = 2;
    p.thirdNeutral = 1;
    p.dealRandomly = 0;
    p.multiMoves = 1;
    p.cardArmies = {0, 1, 2, 3, 4};
    p.setValues = {0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Neutral can stand only in the third slot: the reader refuses "N" for players 1 and 2, so
    // another order would not survive the round trip.
    p.types = {PlayerKind::Computer, PlayerKind::Human, PlayerKind::Neutral};
    p.logEvents = 0;
    p.levels = {0, 4, 2};
    p.pauses = {1, 0, 1, 0};
    p.sound = 0;
    p.levelLimits = {15, 70};
    const auto lines = writeProfile(p);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[41], "END OF PROFILE");
    // Through the file format: CR LF, Windows-1252.
    const auto read = readProfile(platform::splitLines(platform::joinLines(lines)));
    // Stops the test here on a refusal, since the next line dereferences the optional.
    ASSERT_TRUE(read.profile) << read.error;
    const Profile& q = *read.profile;
    for (int k = 1; k <= 42; ++k)
        if ((k < 6 || k > 8) && (k < 28 || k > 30)) {
            EXPECT_EQ(q.lines[static_cast<std::size_t>(k)], p.lines[static_cast<std::size_t>(k)]) << k;
        }
    EXPECT_EQ(q.playerCount, 2);
    EXPECT_EQ(q.names, p.names);
    EXPECT_EQ(q.initialArmies, 5);
    EXPECT_EQ(q.extraArmies, 4);
    EXPECT_EQ(q.extraTurns, 2);
    EXPECT_EQ(q.thirdNeutral, 1);
    EXPECT_EQ(q.dealRandomly, 0);
    EXPECT_EQ(q.multiMoves, 1);
    EXPECT_EQ(q.cardArmies, p.cardArmies);
    EXPECT_EQ(q.setValues, p.setValues);
    EXPECT_EQ(q.types, p.types);
    EXPECT_EQ(q.logEvents, 0);
    EXPECT_EQ(q.levels, p.levels);
    EXPECT_EQ(q.pauses, p.pauses);
    EXPECT_EQ(q.sound, 0);
    EXPECT_EQ(q.levelLimits, p.levelLimits);
    // Writing the result again must give identical text, which also covers the six lines skipped
    // in the loop.
    EXPECT_EQ(writeProfile(q), lines);
}

TEST(Profile, RefusesABadLineAndSaysWhich)
{
    struct Case {
        int line;                 // 1-based line to replace
        std::string text;
        std::string error;
    };
    // Each row breaks one line, either in its number (not whole, or out of range) or in its text.
    // On a name line the number must be 0, so "2,"Ann"" fails on the 2 and not on the name.
    const std::vector<Case> cases = {
        {5, "7,\"NUMBER OF PLAYERS\"", "line 5: the number 7 lies outside 2 to 3"},
        {6, "2,\"Ann\"", "line 6: the number 2 lies outside 0 to 0"},
        {9, "x,\"INITIAL\"", "line 9: a whole number is expected, not \"x,\"INITIAL\"\""},
        {9, "0,\"INITIAL\"", "line 9: the number 0 lies outside 1 to 99"},
        {19, "100,\"1st\"", "line 19: the number 100 lies outside 0 to 99"},
        {29, "2,\"N\"", "line 29: the player type \"N\" is not H or C"},
        {32, "5,\"level\"", "line 32: the number 5 lies outside 0 to 4"},
        {36, "-1,\"pause\"", "line 36: the number -1 lies outside 0 to 1"},
    };
    for (const Case& c : cases) {
        // A fresh valid profile for each case keeps the replaced line the only bad one, so the
        // error must name it.
        auto lines = writeProfile(defaultProfile());
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        const auto read = readProfile(lines);
        EXPECT_FALSE(read.profile) << c.line;
        EXPECT_EQ(read.error, c.error);
    }
    auto shortFile = writeProfile(defaultProfile());
    shortFile.resize(20);
    const auto read = readProfile(shortFile);
    EXPECT_FALSE(read.profile);
    EXPECT_EQ(read.error, "line 21: the profile ends early");
    EXPECT_FALSE(readProfile(std::vector<std::string>{}).profile);
}

TEST(Profile, PlayerTypesAreReadAsKindsInAnyCase)
{
    struct Case {
        int line; // 28..30: players 1..3
        std::string text;
        // The kind expected after reading, or nullopt where the whole profile must be refused.
        std::optional<PlayerKind> kind;
    };
    const std::vector<Case> cases = {
        {28, "1,\" h \"", PlayerKind::Human},
        {29, "2,\"c\"", PlayerKind::Computer},
        {30, "3,\"n\"", PlayerKind::Neutral},
        {30, "3,\"H\"", PlayerKind::Human},
        {28, "1,\"N\"", std::nullopt}, // only the third player may be neutral
        {30, "3,\"X\"", std::nullopt},
        {30, "3,\"\"", std::nullopt},
    };
    for (const Case& c : cases) {
        auto lines = writeProfile(defaultProfile());
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        const auto read = readProfile(lines);
        // Both sides must agree on success, so once this passes a case with a kind also has a
        // profile to dereference.
        ASSERT_EQ(read.profile.has_value(), c.kind.has_value()) << c.text << ": " << read.error;
        if (c.kind) {
            EXPECT_EQ(read.profile->types[static_cast<std::size_t>(c.line - 28)], *c.kind) << c.text;
        }
    }
}

TEST(Profile, ReadsFromAGivenLineAsASavedGameHoldsIt)
{
    std::vector<std::string> lines{"something before"};
    const auto profile = writeProfile(defaultProfile());
    lines.insert(lines.end(), profile.begin(), profile.end());
    // Read from the top, the extra line shifts every profile line down by one, and the reader
    // refuses it. The second argument is a 0-based start index, so 1 skips just that line.
    EXPECT_FALSE(readProfile(lines).profile);
    EXPECT_TRUE(readProfile(lines, 1).profile);
}

TEST(Profile, ChosenProfileFillsTheSettingsAndHelpPage)
{
    Profile p = defaultProfile();
    p.dealRandomly = 0;
    p.levels = {1, 2, 3};
    GameState s;
    // GameSetup works on the caller's state, so the results stay in s after this temporary is
    // gone.
    GameSetup(s).chooseProfile(p);
    EXPECT_EQ(s.files.helpFile, "CONQUER.HLP");
    EXPECT_EQ(s.settings.playerCount, 3);
    EXPECT_EQ(s.settings.dealRandomly, 0);
    EXPECT_EQ(s.settings.playerLevel, (PerPlayer<int>{1, 2, 3}));
    EXPECT_EQ(s.settings.playerKinds[0], PlayerKind::Human);
    EXPECT_EQ(s.settings.levelLimits[1], 60);
    EXPECT_EQ(s.setupMode, 0); // player 1 selects first, as the profile deals by hand
}

// Settings chosen for a game put it back into set-up; a switch flipped in
// play (sound, pauses) leaves the game in play, so it can still be saved.
TEST(GameSetup, OnlyChosenSettingsRestartTheSetUp)
{
    GameState s;
    // A set-up mode of -1 with a player on move stands for a game in play; 0 and above, as below,
    // means set-up.
    s.setupMode = -1;
    s.playerOnMove = 0;
    GameSetup setup(s);
    // Starting from a copy of the current settings means only the two switches differ when it is
    // handed back.
    GameSettings quiet = setup.settings();
    quiet.soundEnabled = 0;
    quiet.pauseAttack = 1;
    setup.adjustSettings(quiet);
    EXPECT_EQ(s.settings.soundEnabled, 0);
    EXPECT_EQ(s.settings.pauseAttack, 1);
    EXPECT_FALSE(inSetUp(s));

    GameSettings dealt = setup.settings();
    dealt.dealRandomly = 1;
    setup.chooseSettings(dealt);
    // Dealing at random starts set-up in mode 1, where a profile that deals by hand gives 0.
    EXPECT_EQ(s.setupMode, 1);
    EXPECT_TRUE(inSetUp(s));
}

TEST(StartFile, NamesAreBaseNamesThatStayInTheFolder)
{
    struct Case {
        std::string written, read;
    };
    // Both slash styles count as separators. What follows the last one is the name, and a blank,
    // "." or ".." there reads as empty: "/tmp/." leaves ".", hence "".
    const std::vector<Case> cases = {
        {"mine.cpr", "mine.cpr"},     {"C:\\games\\mine.cpr", "mine.cpr"}, {"../../etc/passwd", "passwd"},
        {"..\\..\\x.cpr", "x.cpr"},   {"..", ""},                          {"maps\\", ""},
        {"  ", ""},                   {"/tmp/.", ""},
    };
    for (const Case& c : cases) {
        // The same text fills the profile and map entries, so both must be cut down alike.
        const auto names = parseStartFile({"01-01-2030 00:00:00", c.written, c.written});
        EXPECT_EQ(names.profile, c.read) << c.written;
        EXPECT_EQ(names.map, c.read) << c.written;
    }
    // A missing map line reads as an empty name and does not spoil the profile name before it.
    const auto twoLines = parseStartFile({"date", "A.cpr"});
    EXPECT_EQ(twoLines.profile, "A.cpr");
    EXPECT_EQ(twoLines.map, "");
    // Folders are dropped on writing too, while the first line passes through as given.
    EXPECT_EQ(startFileLines("d", "C:\\x\\P.cpr", "M.cma"), (std::vector<std::string>{"d", "P.cpr", "M.cma"}));
    EXPECT_EQ(fileNamePart("C:\\maps\\europe.cma"), "europe.cma");
    EXPECT_EQ(fileNamePart("europe.cma"), "europe.cma");
    EXPECT_EQ(fileNamePart("C:\\maps\\"), "");
}

} // namespace
} // namespace conquer
