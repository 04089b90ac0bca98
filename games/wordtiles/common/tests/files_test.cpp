// The settings file, the colour scheme files and the top-10 table.
#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"
#include "games/wordtiles/common/SchemeFile.h"
#include "games/wordtiles/common/Settings.h"
#include "games/wordtiles/common/TopTen.h"
#include "platform/files.h"
#include "tests/support/garbage_bytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace wordtiles;
namespace fs = std::filesystem;

struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("wt2-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    static int& serial() { static int n = 0; return n; }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

std::vector<std::string> newFileLines(bool lexitrail)
{
    StoredSettings s;
    if (!lexitrail)
        s.dropDelay = 0;
    applyFailedReadDefaults(s);
    return settingsLines(s, lexitrail, "01-02-2024 10:11:12");
}

// ---------------------------------------------------------------- settings

TEST(SettingsFile, NewFileHoldsTheDefaultsInTheirLines)
{
    StoredSettings s;
    applyFailedReadDefaults(s);
    const auto lines = settingsLines(s, true, "01-02-2024 10:11:12");
    const std::vector<std::string> expected{
        "01-02-2024 10:11:12", "", " 3 ", "BLUE", "UsrDict.txt", "SysDict1.txt", "SysDict2.txt", "SysDict3.txt",
        " 250 ", "False", "False", "True", "False", "False", "True", "False", "False", "False", "True", "True",
        "False", "True", "False"};
    EXPECT_EQ(lines, expected);
    const auto lettrove = newFileLines(false);
    ASSERT_EQ(lettrove.size(), 21u);
    EXPECT_EQ(lettrove[2], "UsrDict.txt");
    EXPECT_EQ(lettrove[6], " 0 ");
}

TEST(SettingsFile, ReadsBackWhatItWrote)
{
    StoredSettings s;
    s.schemeName = "Ocean.sch";
    s.digitWidth = 5;
    s.clockColor = "RED";
    s.dictionaryPaths = {"Mine.txt", "a", "b", "c"};
    s.dropDelay = 120;
    s.level = 4;
    s.meaning = 4;
    s.drop = 1;
    s.sound = 2;
    s.arrangement = 2;
    for (bool lexitrail : {true, false}) {
        StoredSettings r;
        ASSERT_TRUE(readSettingsLines(settingsLines(s, lexitrail, "x"), lexitrail, r));
        EXPECT_EQ(r.schemeName, "Ocean.sch");
        EXPECT_EQ(r.dictionaryPaths, s.dictionaryPaths);
        EXPECT_EQ(r.dropDelay, 120);
        EXPECT_EQ(r.level, 4);
        EXPECT_EQ(r.gameLevel(), 3);
        EXPECT_EQ(r.meaning, 4);
        EXPECT_EQ(r.drop, 1);
        EXPECT_EQ(r.sound, 2);
        EXPECT_EQ(r.arrangement, 2);
        if (lexitrail) {
            EXPECT_EQ(r.digitWidth, 5);
            EXPECT_EQ(r.clockColor, "RED");
        }
    }
}

TEST(SettingsFile, FileCutAfterLineTwoKeepsTheSchemeName)
{
    StoredSettings s;
    s.level = 2;
    s.sound = 2;
    s.dropDelay = 77;
    EXPECT_FALSE(readSettingsLines({"date", "Ocean.sch"}, true, s));
    EXPECT_EQ(s.schemeName, "Ocean.sch");
    applyFailedReadDefaults(s);
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.meaning, 2);
    EXPECT_EQ(s.drop, 2);
    EXPECT_EQ(s.arrangement, 1);
    EXPECT_EQ(s.sound, 2);      // sound and delay keep their values
    EXPECT_EQ(s.dropDelay, 77);
    EXPECT_EQ(s.dictionaryPaths[1], "SysDict1.txt");
}

TEST(SettingsFile, CustomLineOfOneSelectsWithoutOpeningTheBox)
{
    auto lines = newFileLines(true);
    lines[9] = "1";
    StoredSettings s;
    ASSERT_TRUE(readSettingsLines(lines, true, s));
    // Level 2 is read after Custom and takes the frame.
    EXPECT_EQ(s.level, 3);
    lines[11] = "False";
    StoredSettings t;
    ASSERT_TRUE(readSettingsLines(lines, true, t));
    EXPECT_EQ(t.level, 1);
    EXPECT_EQ(t.gameLevel(), 0);
    EXPECT_FALSE(t.customEnabled);
    lines[9] = "True";
    ASSERT_TRUE(readSettingsLines(lines, true, t));
    EXPECT_TRUE(t.customEnabled);
}

TEST(SettingsFile, LaterTrueLineOfAFrameWinsAndAllFalseSelectsNone)
{
    auto lines = newFileLines(true);
    lines[10] = "True"; // Level 1
    lines[11] = "False";
    lines[12] = "True"; // Level 3
    StoredSettings s;
    ASSERT_TRUE(readSettingsLines(lines, true, s));
    EXPECT_EQ(s.level, 4);
    lines[12] = "False";
    lines[10] = "False";
    StoredSettings none;
    ASSERT_TRUE(readSettingsLines(lines, true, none));
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.gameLevel(), -1);
}

TEST(SettingsFile, NumbersAndBadLines)
{
    // `line` counts from 0; `problem` is empty where the file reads whole.
    struct Case { int line; const char* text; const char* problem; };
    constexpr Case kCases[] = {
        {8, " 250 ", ""},   // "No Animation" then sets the delay to 0
        {8, "abc", ""},
        {1, "Caf\xC3\xA9 \xE2\x82\xAC.sch", ""}, // text from the code page is a name like any other
        {8, "99999", "line 9 is too large a number"},
        {2, "x", "line 3 is not a whole number"},      // digit width
        {2, "70000", "line 3 is not a whole number"},
        {13, "maybe", "line 14 is neither True nor False"},
        {1, "\x01\x02Ocean\x7F", "line 2 holds characters that are not text"}, // the scheme name
        {3, "BL\x1BUE", "line 4 holds characters that are not text"},          // the clock colour
        {5, "Sys\xC2\x81.txt", "line 6 holds characters that are not text"},  // an undefined code-page byte
    };
    for (const auto& c : kCases) {
        auto lines = newFileLines(true);
        lines[static_cast<std::size_t>(c.line)] = c.text;
        StoredSettings s;
        std::string problem = "stale";
        EXPECT_EQ(readSettingsLines(lines, true, s, &problem), *c.problem == 0) << c.line << " " << c.text;
        EXPECT_EQ(problem, c.problem) << c.line << " " << c.text;
        if (c.line == 1 && *c.problem) {
            EXPECT_EQ(s.schemeName, "") << "a scheme line that is not text is not taken";
        }
    }
    std::string problem;
    StoredSettings cut;
    EXPECT_FALSE(readSettingsLines({"date", "Ocean.sch", " 3 "}, true, cut, &problem));
    EXPECT_EQ(problem, "line 4 is missing");
    EXPECT_FALSE(readSettingsLines({}, false, cut, &problem));
    EXPECT_EQ(problem, "line 1 is missing");
    auto lines = newFileLines(true);
    lines[8] = " 250 ";
    lines[17] = "True";  // Animation
    lines[18] = "False";
    StoredSettings s;
    ASSERT_TRUE(readSettingsLines(lines, true, s));
    EXPECT_EQ(s.dropDelay, 250);
    lines[8] = " ";
    ASSERT_TRUE(readSettingsLines(lines, true, s));
    EXPECT_EQ(s.dropDelay, 0);
}

// ---------------------------------------------------------------- schemes

TEST(SchemeFiles, ThreeComponentFormAndShortLine)
{
    TempFolder f;
    std::string ok;
    for (int i = 0; i < 13; ++i)
        ok += i == 0 ? "0;0;255\r\n" : i == 1 ? "300; 20 ;7.6\r\n" : "1;2;3\r\n";
    f.write("Ocean.sch", ok);
    SchemeColours slots = kBuiltInScheme;
    std::string name = "ocean.SCH";
    ASSERT_TRUE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(slots[0], platform::rgb(0, 0, 255));
    EXPECT_EQ(slots[1], platform::rgb(255, 20, 8));
    EXPECT_EQ(slots[12], platform::rgb(1, 2, 3));

    f.write("Short.sch", "9;9;9\r\n9;9\r\n");
    slots = kBuiltInScheme;
    name = "Short.sch";
    EXPECT_FALSE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(name, "Default.sch");
    EXPECT_EQ(slots[0], platform::rgb(9, 9, 9)); // read before the failure
    EXPECT_EQ(slots[1], kBuiltInScheme[1]);      // the rest keep theirs
}

TEST(SchemeFiles, DefaultFormHoldsSystemColours)
{
    TempFolder f;
    std::string text = "-2147483633\r\n";
    for (int i = 1; i < 13; ++i)
        text += "255;0;0\r\n"; // only the first field is read
    f.write("Default.sch", text);
    SchemeColours slots{};
    std::string name;
    ASSERT_TRUE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(name, "Default.sch");
    EXPECT_EQ(slots[0], platform::sys::ButtonFace);
    EXPECT_EQ(slots[5], 255u);
    // The same line in a three-component file fails at its slot.
    f.write("Sys.sch", text);
    name = "Sys.sch";
    EXPECT_FALSE(loadColourScheme(f.path, name, slots));
}

TEST(SchemeFiles, MissingDefaultKeepsTheBuiltInColours)
{
    TempFolder f;
    SchemeColours slots = kBuiltInScheme;
    std::string name;
    EXPECT_FALSE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(name, "Default.sch");
    EXPECT_EQ(slots, kBuiltInScheme);
}

// ---------------------------------------------------------------- top 10

const std::string kKey{ScrambleKeys::kDefaultTopTenKey};

TEST(TopTen, EachCreatorWritesItsDefaultsHighestFirst)
{
    for (int base : {15, 20}) {
        TempFolder f;
        const auto path = f.path / "LexitrailScores.txt";
        const auto read = readTopTen(path, kKey, base);
        EXPECT_TRUE(read.created);
        EXPECT_EQ(read.table.lowest(), base - 10);
        const auto lines = platform::readLines(path);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 10u);
        EXPECT_EQ(XorHexDecodeText(lines->front(), kKey), (base == 15 ? "00014" : "00019") + std::string("\tVorel"));
        EXPECT_EQ(XorHexDecodeText(lines->back(), kKey), (base == 15 ? "00005" : "00010") + std::string("\tVorel"));
        EXPECT_EQ(lines->front().size(), 2 * std::string("00014\tVorel").size());
        // A second read finds the file and creates nothing.
        EXPECT_FALSE(readTopTen(path, kKey, base).created);
    }
}

TEST(TopTen, EntriesSortByScoreValueAndEqualScoresByName)
{
    TopTenTable t = TopTenTable::defaults(15);
    EXPECT_FALSE(t.enters(5));   // equal to the lowest: stays out
    EXPECT_TRUE(t.enters(6));
    t.add(6, "zed");
    t.add(6, "Amy");
    EXPECT_EQ(t.ascending()[0].name, "Amy");  // equal scores in name order
    EXPECT_EQ(t.ascending()[1].name, "zed");
    t.add(123456 % 100000, "Big");  // six digits would not sort as text
    t.add(100, "12ab");
    const auto& a = t.ascending();
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a.back().name, "Big");
    EXPECT_EQ(a.back().score, 23456);
    EXPECT_EQ(a[a.size() - 2].score, 100);  // "12ab" does not change its score
    EXPECT_EQ(a[a.size() - 2].name, "12ab");
    EXPECT_EQ(a.front().name, "Vorel");
    EXPECT_EQ(a.front().score, 7);
    TopTenTable big = TopTenTable::defaults(15);
    big.add(12345, "x");
    big.add(9999, "y");
    EXPECT_EQ(big.ascending().back().score, 12345);
}

// The lines of a table holding "Ann" (50) and nine default rows, lowest first.
std::vector<std::string> annTableLines()
{
    TopTenTable t = TopTenTable::defaults(15);
    t.add(50, "Ann");
    return t.lines(kKey);
}

std::string scrambled(const std::string& entry) { return XorHexEncodeText(entry, kKey); }

TEST(TopTen, ReadsWholeOrSaysWhyKeepingTheGoodEntriesAndWritingNothing)
{
    const std::string garbage = testsupport::garbageBytes(300);
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* problem; // empty: the file reads whole
        std::vector<std::string> names; // names that must be in the table
    };
    auto join = [](std::vector<std::string> lines) { return platform::joinLines(lines); };
    const std::vector<Case> cases = {
        {"written by the game", [&] { return join(annTableLines()); }, "", {"Ann"}},
        {"blank lines around", [&] { auto l = annTableLines(); l.insert(l.begin() + 4, "  "); l.push_back(""); return join(l); },
         "", {"Ann"}},
        {"a score past five digits", [&] { auto l = annTableLines(); l[0] = scrambled("123456\tBig"); return join(l); },
         "", {"Ann", "Big"}},
        {"one line not hexadecimal", [&] { auto l = annTableLines(); l[3] = "ZZ"; return join(l); },
         "line 4 is not a score entry", {"Ann"}},
        {"a pair with a blank second", [&] { auto l = annTableLines(); l[2][1] = ' '; return join(l); },
         "line 3 is not a score entry", {"Ann"}},
        {"no TAB", [&] { auto l = annTableLines(); l[0] = scrambled("00014Vorel"); return join(l); },
         "line 1 is not a score entry", {"Ann"}},
        {"a score that is no number", [&] { auto l = annTableLines(); l[0] = scrambled("0x014\tVorel"); return join(l); },
         "line 1 is not a score entry", {"Ann"}},
        {"a name with a control character", [&] { auto l = annTableLines(); l[0] = scrambled("00014\tVo\x07rel"); return join(l); },
         "line 1 is not a score entry", {"Ann"}},
        {"cut in its sixth line", [&] { return join(annTableLines()).substr(0, 5 * 24 + 7); },
         "line 6 is not a score entry", {}},
        {"cut after its ninth line", [&] { auto l = annTableLines(); l.erase(l.begin()); return join(l); },
         "it holds 9 of its ten entries", {"Ann"}},
        {"eleven entries", [&] { auto l = annTableLines(); l.push_back(scrambled("00070\tZed")); return join(l); },
         "it holds more than ten entries", {"Ann", "Zed"}},
        {"garbage", [&] { return garbage; }, "line 1 is not a score entry", {}},
    };
    for (const auto& c : cases) {
        TempFolder f;
        const auto path = f.path / "LettroveScores.txt";
        const std::string bytes = c.bytes();
        f.write("LettroveScores.txt", bytes);
        const auto read = readTopTen(path, kKey, 15);
        EXPECT_EQ(read.damage, c.problem) << c.what;
        EXPECT_FALSE(read.created) << c.what;
        EXPECT_EQ(platform::readBytes(path), bytes) << c.what << ": the reader writes nothing";
        const auto& a = read.table.ascending();
        ASSERT_EQ(a.size(), 10u) << c.what;
        for (std::size_t i = 1; i < a.size(); ++i)
            EXPECT_FALSE(a[i].score == a[i - 1].score && a[i].name == a[i - 1].name) << c.what << ": repeated row " << i;
        for (const auto& name : c.names)
            EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const TopTenEntry& e) { return e.name == name; }))
                << c.what << ": " << name << " lost";
    }
}

TEST(TopTen, ElevenEntriesKeepTheBestTen)
{
    auto lines = annTableLines();
    lines.push_back(scrambled("00003\tLow"));
    std::string problem;
    const auto t = TopTenTable::fromLines(lines, kKey, 15, &problem);
    EXPECT_EQ(problem, "it holds more than ten entries");
    EXPECT_EQ(t.ascending().front().score, 6); // Low's 3 is the one left out
    EXPECT_EQ(t.ascending().back().name, "Ann");
}

TEST(TopTen, AFolderOrAnUnopenableFileIsDamagedNotMissing)
{
    TempFolder f;
    fs::create_directory(f.path / "LexitrailScores.txt");
    const auto folder = readTopTen(f.path / "LexitrailScores.txt", kKey, 20);
    EXPECT_EQ(folder.damage, "a folder stands in its place");
    EXPECT_FALSE(folder.created);
    EXPECT_EQ(folder.table.lowest(), 10);
    EXPECT_TRUE(fs::is_directory(f.path / "LexitrailScores.txt"));
    if (::geteuid() != 0) { // root opens any file
        f.write("LettroveScores.txt", platform::joinLines(annTableLines()));
        ::chmod((f.path / "LettroveScores.txt").c_str(), 0);
        EXPECT_EQ(readTopTen(f.path / "LettroveScores.txt", kKey, 20).damage, "it cannot be read (Permission denied)");
    }
}

TEST(TopTen, FailedWriteLeavesTheOldFileAndSaysSo)
{
    TempFolder f;
    const auto path = f.path / "s.txt";
    ASSERT_TRUE(writeTopTen(path, TopTenTable::defaults(20), kKey));
    const auto before = platform::readBytes(path);
    TopTenTable t = TopTenTable::defaults(20);
    t.add(99, "Zoe");
    platform::failAtomicWritesAfter(10);
    EXPECT_FALSE(writeTopTen(path, t, kKey));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(path), before);
}

} // namespace
