// The settings file, the colour scheme files and the top-10 table.
#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"
#include "games/wordtiles/common/SchemeFile.h"
#include "games/wordtiles/common/Settings.h"
#include "games/wordtiles/common/TopTen.h"
#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/garbage_bytes.h"
#include "tests/support/ordinary_user.h"

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace wordtiles;
namespace fs = std::filesystem;

// Process id and counter together keep folders apart, both between test programs running at once
// and between the folders of one test. The counter is stepped while the path member is
// initialised, before the constructor body creates the folder. The destructor removes the folder
// with all that a test left in it.
struct TempFolder {
    fs::path path = fs::temp_directory_path() / ("wt2-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
    TempFolder() { fs::create_directories(path); }
    ~TempFolder() { fs::remove_all(path); }
    static int& serial() { static int n = 0; return n; }
    void write(const std::string& name, const std::string& bytes) const
    {
        // Binary mode stores the bytes as given, so line ends and control characters reach the
        // reader unchanged. The stream is a temporary and closes at the end of the statement, so a
        // read that follows finds the file complete.
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

// The delay has to be set here for Lettrove, because applyFailedReadDefaults leaves delay and
// sound as they are. The date is a fixed text, so the lines come out the same on each run.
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
    // After the delay, each frame writes one True or False line per option: four for the level
    // starting with Custom, four for the meaning, then two each for drop, sound and arrangement.
    // The third level line is True, so it reads back as level 3. The delay is written as 250
    // although No Animation is selected; it is the reading that turns it into 0.
    const std::vector<std::string> expected{
        "01-02-2024 10:11:12", "", " 3 ", "BLUE", "UsrDict.txt", "SysDict1.txt", "SysDict2.txt", "SysDict3.txt",
        " 250 ", "False", "False", "True", "False", "False", "True", "False", "False", "False", "True", "True",
        "False", "True", "False"};
    EXPECT_EQ(lines, expected);
    const auto lettrove = newFileLines(false);
    // Lettrove's file has no digit width and no clock colour, so it is two lines shorter than the
    // 23 of Lexitrail and the later lines move up by two: the first dictionary from index 4 to 2,
    // the delay from 8 to 6.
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
    // Animation has to be selected here: with drop at 2 the reader would set the delay to 0 and
    // the 120 would not come back.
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
        // The level counts the options of its frame from 1 with Custom first, and gameLevel is one
        // less: option 4 is game level 3, Custom is 0, and no selection gives -1.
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
    // Values are stored as their lines are read, so a failed read can leave the settings partly
    // changed. Here the scheme name is taken before the missing third line ends the read, and the
    // defaults applied afterwards do not touch it.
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
    // In a yes/no line a number counts as well as a word. On the Custom line, 1 selects the option
    // but leaves customEnabled false; only True does both.
    lines[9] = "1";
    StoredSettings s;
    ASSERT_TRUE(readSettingsLines(lines, true, s));
    // Level 2 is read after Custom and takes the frame.
    EXPECT_EQ(s.level, 3);
    // With the Level 2 line set to False nothing after Custom claims the frame, so the selection
    // made by the 1 stays.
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
    // Two options of one frame are True here. The lines are read in file order and each True
    // overwrites the one before, so Level 3, the fourth option, is what remains.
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
    // A frame without a True line is no read error. It gives option 0, which code using the level
    // has to expect, as gameLevel then returns -1.
    EXPECT_EQ(none.level, 0);
    EXPECT_EQ(none.gameLevel(), -1);
}

// A yes/no line is True or False in any ASCII case, with blanks around;
// letters outside ASCII never spell either word.
TEST(SettingsFile, YesNoLinesIgnoreAsciiCaseOnly)
{
    struct Case { const char* text; int arrangement; const char* problem; };
    // Rows with a problem text are expected to fail, and their arrangement number is not compared.
    // The long s row is written as two literals because a hexadecimal escape takes in each
    // hexadecimal digit that follows, and the e would become part of it.
    constexpr Case kCases[] = {
        {"True", 1, ""},
        {" tRUE ", 1, ""},
        {"FALSE", 0, ""},
        {"  false", 0, ""},
        {"Tru\xC3\xA9", 0, "line 22 is neither True nor False"},  // a letter beyond ASCII
        {"TRU\xC3\x89", 0, "line 22 is neither True nor False"},
        {"Fal\xC5\xBF" "e", 0, "line 22 is neither True nor False"}, // a long s, upper case S elsewhere
        {"Tru", 0, "line 22 is neither True nor False"},
        {"Truee", 0, "line 22 is neither True nor False"},
    };
    for (const auto& c : kCases) {
        auto lines = newFileLines(true);
        ASSERT_EQ(lines.size(), 23u);
        lines[21] = c.text; // Arrangement 1
        lines[22] = "False";
        StoredSettings s;
        // The text set beforehand shows that a whole read clears the problem, so a caller may pass
        // a string it has used before.
        std::string problem = "stale";
        EXPECT_EQ(readSettingsLines(lines, true, s, &problem), *c.problem == 0) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
        if (!*c.problem) {
            EXPECT_EQ(s.arrangement, c.arrangement) << c.text;
        }
    }
}

TEST(SettingsFile, NumbersAndBadLines)
{
    // `line` counts from 0; `problem` is empty where the file reads whole.
    struct Case { int line; const char* text; const char* problem; };
    // Numbers are rounded before the range check: 32767.4 becomes 32767 and passes, 32767.5
    // becomes 32768 and fails. The check has to see the full value, since 4294967546 cut to 32
    // bits would be 250 and look like a good delay. The delay line accepts text that is no number,
    // while the digit width line refuses it.
    constexpr Case kCases[] = {
        {8, " 250 ", ""},   // "No Animation" then sets the delay to 0
        {8, "abc", ""},
        {1, "Caf\xC3\xA9 \xE2\x82\xAC.sch", ""}, // text from the code page is a name like any other
        {8, "32767.4", ""},
        {8, "-32768", ""},
        {8, "99999", "line 9: 99999 is out of range (-32768 to 32767)"},
        {8, "32767.5", "line 9: 32767.5 is out of range (-32768 to 32767)"}, // rounds to 32768
        {8, "-1E+300", "line 9: -1E+300 is out of range (-32768 to 32767)"},
        {8, " 4294967546 ", "line 9: 4294967546 is out of range (-32768 to 32767)"}, // 2^32 + 250
        {2, "x", "line 3 is not a whole number"},      // digit width
        {2, "70000", "line 3: 70000 is out of range (-32768 to 32767)"},
        {2, "-32769", "line 3: -32769 is out of range (-32768 to 32767)"},
        {2, "32767", ""},
        {13, "maybe", "line 14 is neither True nor False"},
        {13, "1", ""},
        {13, "65536", "line 14: 65536 is out of range (-32768 to 32767)"}, // a yes/no number too
        {9, "-99999", "line 10: -99999 is out of range (-32768 to 32767)"}, // the Custom line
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
    // Animation is switched on so that the delay is kept as read. The 0 expected after the second
    // read then comes from the blank line itself and not from No Animation, and it replaces the
    // 250 already held in the settings.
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
    // The second line covers the leniency of the form: 300 is limited to 255, blanks around 20 are
    // ignored and 7.6 is rounded to 8. A scheme has 13 lines, one for each colour slot.
    for (int i = 0; i < 13; ++i)
        ok += i == 0 ? "0;0;255\r\n" : i == 1 ? "300; 20 ;7.6\r\n" : "1;2;3\r\n";
    f.write("Ocean.sch", ok);
    SchemeColours slots = kBuiltInScheme;
    // The name differs from the file's in letter case only and must still find it.
    std::string name = "ocean.SCH";
    ASSERT_TRUE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(slots[0], platform::rgb(0, 0, 255));
    EXPECT_EQ(slots[1], platform::rgb(255, 20, 8));
    EXPECT_EQ(slots[12], platform::rgb(1, 2, 3));

    // The second line has two numbers, so the load stops there. Slots are filled as lines are
    // read, so a caller that wants its old colours after a failure has to keep a copy. The name is
    // set to the default one, but the default file is not loaded in its place.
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
    // As an unsigned 32-bit value this number is 0x8000000F, which is how the system's button face
    // colour is stored. Default.sch therefore takes signed numbers and keeps all 32 bits, where
    // the three-component form limits each part to 0 to 255.
    std::string text = "-2147483633\r\n";
    for (int i = 1; i < 13; ++i)
        text += "255;0;0\r\n"; // only the first field is read
    f.write("Default.sch", text);
    SchemeColours slots{};
    // An empty name stands for the default scheme, and the load fills in the name it used.
    std::string name;
    ASSERT_TRUE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(name, "Default.sch");
    EXPECT_EQ(slots[0], platform::sys::ButtonFace);
    EXPECT_EQ(slots[5], 255u);
    // The same line in a three-component file fails at its slot.
    f.write("Sys.sch", text);
    // The name alone decides which form is read. Under any other name the first line is one number
    // where three are needed, so the same text fails.
    name = "Sys.sch";
    EXPECT_FALSE(loadColourScheme(f.path, name, slots));
}

// A number out of range makes the file unreadable, and the reason names its
// line; the values at both ends of each range still read.
TEST(SchemeFiles, NumbersOutOfRangeSayWhichLineAndWhy)
{
    struct Case {
        const char* file;
        int line; // 0-based line replaced in a file of good lines
        const char* text;
        const char* why; // empty: the file reads
        platform::Colour colour; // the slot's colour when it reads
    };
    // A component may be anything in the 16-bit range and is then limited to 0 to 255, so
    // -32768;300;32767 reads as 0, 255, 255. The default form takes the signed and unsigned 32-bit
    // ranges together, from -2147483648 to 4294967295. Colours in the failing rows are
    // placeholders that are not compared.
    const Case kCases[] = {
        {"Ocean.sch", 1, "-32768;300;32767", "", platform::rgb(0, 255, 255)},
        {"Ocean.sch", 1, "40000;0;0", "line 2: 40000 is out of range (-32768 to 32767)", 0},
        {"Ocean.sch", 4, "1;-1E+300;1", "line 5: -1E+300 is out of range (-32768 to 32767)", 0},
        {"Ocean.sch", 12, "0;0;32767.5", "line 13: 32767.5 is out of range (-32768 to 32767)", 0},
        {"Ocean.sch", 12, "0;0;4294967306", "line 13: 4294967306 is out of range (-32768 to 32767)", 0},
        {"Ocean.sch", 2, "1;2", "line 3 holds fewer than three numbers", 0},
        {"Default.sch", 0, "4294967295", "", 0xFFFFFFFFu},
        {"Default.sch", 0, "-2147483648", "", 0x80000000u},
        {"Default.sch", 0, "4294967296", "line 1: 4294967296 is out of range (-2147483648 to 4294967295)", 0},
        {"Default.sch", 6, "-2147483649;0;0", "line 7: -2147483649 is out of range (-2147483648 to 4294967295)", 0},
    };
    for (const auto& c : kCases) {
        TempFolder f;
        std::vector<std::string> lines(13, "1;2;3");
        lines[static_cast<std::size_t>(c.line)] = c.text;
        f.write(c.file, platform::joinLines(lines));
        SchemeColours slots = kBuiltInScheme;
        std::string name = c.file;
        std::string why = "stale";
        EXPECT_EQ(loadColourScheme(f.path, name, slots, &why), *c.why == 0) << c.text;
        if (*c.why) {
            EXPECT_EQ(why, c.why) << c.text;
            EXPECT_EQ(name, "Default.sch") << c.text;
            // The bad line's own slot must keep its old colour: a line is checked in full before
            // its slot is written, so no colour is made of some new and some old parts.
            EXPECT_EQ(slots[static_cast<std::size_t>(c.line)], kBuiltInScheme[static_cast<std::size_t>(c.line)]) << c.text;
        } else {
            EXPECT_EQ(slots[static_cast<std::size_t>(c.line)], c.colour) << c.text;
        }
    }
    TempFolder f;
    // Twelve good lines are one short of the 13 slots, and the reason names the line that is not
    // there.
    f.write("Cut.sch", platform::joinLines(std::vector<std::string>(12, "1;2;3")));
    SchemeColours slots = kBuiltInScheme;
    std::string name = "Cut.sch", why;
    EXPECT_FALSE(loadColourScheme(f.path, name, slots, &why));
    EXPECT_EQ(why, "line 13 is missing");
}

// A name whose file holds a program is refused before anything is read,
// under either form, and the games fall back to the default name.
TEST(SchemeFiles, AProgramUnderASchemeNameIsNeverRead)
{
    // The ELF mark is split into two literals because E is a hexadecimal digit and would otherwise
    // be read as part of the \x7f escape.
    for (const char* start : {"#!/bin/sh\n", "\x7f" "ELF\x02\x01\x01"}) {
        for (const char* file : {"Ocean.sch", "Default.sch"}) {
            TempFolder f;
            std::string text = start;
            for (int i = 0; i < 13; ++i)
                text += "1;2;3\r\n";
            f.write(file, text);
            SchemeColours slots = kBuiltInScheme;
            std::string name = file;
            std::string why;
            EXPECT_FALSE(loadColourScheme(f.path, name, slots, &why)) << file;
            // The reason concerns the file as a whole and names no line. The slots are all
            // unchanged as well, which sets this refusal apart from a bad line, where slots before
            // it may already be filled.
            EXPECT_EQ(why, "it is no scheme file") << file;
            EXPECT_EQ(name, "Default.sch") << file;
            EXPECT_EQ(slots, kBuiltInScheme) << file;
        }
    }
}

TEST(SchemeFiles, MissingDefaultKeepsTheBuiltInColours)
{
    TempFolder f;
    SchemeColours slots = kBuiltInScheme;
    // The missing file counts as a failed load, so the result is false although the colours in
    // place can be used as they are.
    std::string name;
    EXPECT_FALSE(loadColourScheme(f.path, name, slots));
    EXPECT_EQ(name, "Default.sch");
    EXPECT_EQ(slots, kBuiltInScheme);
}

// ---------------------------------------------------------------- top 10

const std::string kKey{ScrambleKeys::kDefaultTopTenKey};

TEST(TopTen, EachCreatorWritesItsDefaultsHighestFirst)
{
    // The base sets the ten default scores, from base - 1 down to base - 10: 14 to 5 for 15, and
    // 19 to 10 for 20.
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
        // Scrambling turns each byte into two hexadecimal digits, so the 11 characters of five
        // score digits, a TAB and a five-letter name make 22.
        EXPECT_EQ(lines->front().size(), 2 * std::string("00014\tVorel").size());
        // A second read finds the file and creates nothing.
        EXPECT_FALSE(readTopTen(path, kKey, base).created);
    }
}

TEST(TopTen, EntriesSortByScoreValueAndEqualScoresByName)
{
    TopTenTable t = TopTenTable::defaults(15);
    // A score has to beat the lowest row to enter; an equal one stays out.
    EXPECT_FALSE(t.enters(5));   // equal to the lowest: stays out
    EXPECT_TRUE(t.enters(6));
    t.add(6, "zed");
    // Adding replaces the lowest row first and sorts afterwards. The scores 5 to 14 lose their 5
    // to zed, then the default row with 6 gives way to Amy. Sorting before dropping would put Amy
    // lowest and lose her at once.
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
    // Scores compare as numbers: as plain text 9999 would come after 12345.
    big.add(12345, "x");
    big.add(9999, "y");
    EXPECT_EQ(big.ascending().back().score, 12345);
}

// The lines of a table holding "Ann" (50) and nine default rows, lowest first.
std::vector<std::string> annTableLines()
{
    // Ann takes the place of the default 5, so the table holds 6 to 14 and 50. Her line is the
    // last one, and the cases that damage or replace the first lines rely on that to find her
    // still there.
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
    // Each case alters good lines in one way. Scores may have more than five digits as long as
    // they fit an int, so 123456 and 2147483647 read and 2147483648 does not. Eleven digits are
    // refused even for the value 1. The cut case keeps five lines of 22 digits and a two-byte line
    // end, 24 bytes each, and 7 bytes of the sixth, whose odd half pair cannot be decoded.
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
        {"the largest score", [&] { auto l = annTableLines(); l[0] = scrambled("2147483647\tMax"); return join(l); },
         "", {"Ann", "Max"}},
        {"a score past int", [&] { auto l = annTableLines(); l[0] = scrambled("2147483648\tBig"); return join(l); },
         "line 1 is not a score entry", {"Ann"}},
        {"a score of eleven digits", [&] { auto l = annTableLines(); l[0] = scrambled("00000000001\tBig"); return join(l); },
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
        // The file exists in each case, so created has to stay false even when nothing in it can
        // be used.
        const auto read = readTopTen(path, kKey, 15);
        EXPECT_EQ(read.damage, c.problem) << c.what;
        EXPECT_FALSE(read.created) << c.what;
        EXPECT_EQ(platform::readBytes(path), bytes) << c.what << ": the reader writes nothing";
        const auto& a = read.table.ascending();
        // A table has ten rows however few entries could be read, because default rows fill the
        // gaps. The fill must not repeat a row that was read: with one bad line, Ann and eight
        // defaults survive and the tenth row has to differ from all of them.
        ASSERT_EQ(a.size(), 10u) << c.what;
        for (std::size_t i = 1; i < a.size(); ++i) {
            EXPECT_FALSE(a[i].score == a[i - 1].score && a[i].name == a[i - 1].name) << c.what << ": repeated row " << i;
            EXPECT_TRUE(a[i - 1].score < a[i].score
                        || (a[i - 1].score == a[i].score && platform::compareNoCase(a[i - 1].name, a[i].name) <= 0))
                << c.what << ": row " << i << " out of order";
        }
        for (const auto& name : c.names)
            EXPECT_TRUE(std::any_of(a.begin(), a.end(), [&](const TopTenEntry& e) { return e.name == name; }))
                << c.what << ": " << name << " lost";
    }
}

TEST(TopTen, TheLargestScoreReadsBackAsWritten)
{
    TempFolder f;
    TopTenTable t = TopTenTable::defaults(15);
    // This score has ten digits, twice the width that smaller scores are padded to, so it shows
    // that writer and reader do not depend on a fixed width.
    t.add(2147483647, "Max");
    ASSERT_TRUE(writeTopTen(f.path / "s.txt", t, kKey));
    const auto read = readTopTen(f.path / "s.txt", kKey, 15);
    EXPECT_EQ(read.damage, "");
    EXPECT_EQ(read.table.ascending().back().score, 2147483647);
    EXPECT_EQ(read.table.ascending().back().name, "Max");
}

TEST(TopTen, ElevenEntriesKeepTheBestTen)
{
    auto lines = annTableLines();
    // The extra entry comes last in the file and is dropped for its score, not its place: in the
    // case of eleven entries above, Zed's 70 stands in the same last place and is kept.
    lines.push_back(scrambled("00003\tLow"));
    std::string problem;
    const auto t = TopTenTable::fromLines(lines, kKey, 15, &problem);
    EXPECT_EQ(problem, "it holds more than ten entries");
    EXPECT_EQ(t.ascending().front().score, 6); // Low's 3 is the one left out
    EXPECT_EQ(t.ascending().back().name, "Ann");
}

// What stands where the table is expected but cannot be read is damaged,
// never taken for a missing file and written over; these hold for root too.
TEST(TopTen, WhatCannotBeReadIsDamagedNotMissing)
{
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* damage;
    };
    // The link's target is its own file name, so following it goes round until the system gives
    // up. The pipe has no writer, and an ordinary open for reading would wait for one without end,
    // so the reader has to find out what kind of file it is before opening it.
    const std::vector<Case> cases = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder stands in its place"},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "it cannot be read (Too many levels of symbolic links)"},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
    };
    for (const auto& c : cases) {
        TempFolder f;
        const auto path = f.path / "LexitrailScores.txt";
        c.make(path);
        const auto read = readTopTen(path, kKey, 20);
        EXPECT_EQ(read.damage, c.damage) << c.what;
        EXPECT_FALSE(read.created) << c.what;
        // The caller still gets a usable table, the defaults for base 20, whose lowest score is
        // 10.
        EXPECT_EQ(read.table.lowest(), 10) << c.what;
        // symlink_status looks at the link itself; following it would fail on the loop.
        const auto status = fs::symlink_status(path);
        EXPECT_TRUE(fs::is_directory(status) || fs::is_symlink(status) || fs::is_fifo(status))
            << c.what << ": left in its place";
        // A single entry in the folder shows that neither a new table nor a temporary file was
        // left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(f.path), fs::directory_iterator()), 1) << c.what << ": nothing written";
    }
}

// The reader's damage text for `path`, read as the unprivileged user `nobody`
// when this runs as root (root opens any file); nullopt when neither is
// possible.
std::optional<std::string> damageReadAsUser(const fs::path& path)
{
    return testsupport::asOrdinaryUser([&]() -> std::optional<std::string> {
        // A closed folder gives the same access error as a closed file, so without this check the
        // test could pass without the file's own mode having been tried.
        if (::access(path.parent_path().c_str(), X_OK) != 0) // the test's folder closed to others
            return std::nullopt;
        return readTopTen(path, kKey, 20).damage;
    });
}

TEST(TopTen, AFileItsUserMayNotReadIsDamagedNotMissing)
{
    TempFolder f;
    // Only the file is to be closed. The folder is opened to everyone so that the error comes from
    // the file's mode, which is set to 0 below.
    fs::permissions(f.path, fs::perms::all); // nobody reaches the file
    const auto path = f.path / "LettroveScores.txt";
    const std::string bytes = platform::joinLines(annTableLines());
    f.write("LettroveScores.txt", bytes);
    ::chmod(path.c_str(), 0);
    const auto damage = damageReadAsUser(path);
    // Leaving early with the file at mode 0 does not hinder the clean-up, since deleting a file
    // needs rights on its folder and not on the file.
    if (!damage)
        GTEST_SKIP() << "runs as root and cannot read as an unprivileged user";
    EXPECT_EQ(*damage, std::string("it cannot be read (") + std::strerror(EACCES) + ")");
    ::chmod(path.c_str(), 0600);
    // The mode is given back first, because an ordinary user running the test could not read the
    // bytes for this comparison otherwise.
    EXPECT_EQ(platform::readBytes(path), bytes) << "the reader writes nothing";
}

TEST(TopTen, FailedWriteLeavesTheOldFileAndSaysSo)
{
    TempFolder f;
    const auto path = f.path / "s.txt";
    ASSERT_TRUE(writeTopTen(path, TopTenTable::defaults(20), kKey));
    const auto before = platform::readBytes(path);
    TopTenTable t = TopTenTable::defaults(20);
    t.add(99, "Zoe");
    // The forced failure applies to the whole process until it is taken back, so it is set only
    // after the first good write and lifted before anything else writes. The check between the two
    // is an EXPECT, not an ASSERT, so that the reset still runs when it fails.
    platform::failAtomicWritesAfter(10);
    EXPECT_FALSE(writeTopTen(path, t, kKey));
    platform::failAtomicWritesAfter(std::nullopt);
    // The old bytes must be there whole, neither cut short nor mixed with the new table, so a
    // failed save costs the new score but not the earlier ones.
    EXPECT_EQ(platform::readBytes(path), before);
}

} // namespace
