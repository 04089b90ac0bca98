// Saved games, settings, trace names and named built-in settings.
#include "games/marblix/MarbleFiles.h"

#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <optional>

using namespace marblix;
namespace fs = std::filesystem;

namespace {

// Gives a test its own empty folder and deletes it again when the object goes out of scope. The
// name includes the running test's name, so an instance can only be built while a test runs:
// current_test_info() is null otherwise.
struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() / ("marblix-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Plays both sides from the standard layout with the computer's own choice, so the history holds
// real moves. Each turn is played, then recorded under the side that moved, and only then is the
// turn swapped.
Game gameInProgress()
{
    Game g;
    g.setLayout(Layout::Standard);
    for (int i = 0; i < 30; ++i) {
        const auto plan = g.chooseAutomove(g.sideToMove());
        g.playAutomove(*plan);
        g.recordAutomove(*plan, g.sideToMove());
        g.swapTurn();
        // Stops early only when a side has lost a marble and i is at least 9, so at least ten
        // moves are recorded; an ejection at i = 3 still lets play go on to i = 9. Thirty moves is
        // the upper limit.
        if (g.counts()[0] < 14 || g.counts()[1] < 14)
            if (i > 8)
                break;
    }
    return g;
}

} // namespace

TEST(SavedGame, FreshGameHasFiftyLines)
{
    Game g;
    g.setLayout(Layout::Standard);
    const auto lines = gameLines(g.toSaved());
    // Four heading lines, one line for each of the 28 marbles at indexes 4 to 31, the weights from
    // index 32 and the move number at index 49 make fifty; a game with moves adds its history
    // after them.
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], "Standard Layout");
    EXPECT_EQ(lines[1], "GREEN");
    EXPECT_EQ(lines[2], " 83            77 ");
    EXPECT_EQ(lines[3], "14,14");
    EXPECT_EQ(lines[4], " 1             3 ");
    EXPECT_EQ(lines[49], " 0 ");
    EXPECT_EQ(lines[32], " 50 ");
}

TEST(SavedGame, RoundTripKeepsEverything)
{
    Game g = gameInProgress();
    // Red differs from the GREEN of a fresh game, so a lost or misread second line would show in
    // the checks below.
    g.setSideToMove(kRed);
    const Game::Saved saved = g.toSaved();
    const auto lines = gameLines(saved);
    ASSERT_GT(lines.size(), 50u);
    // Through the file format's bytes, as the window writes and reads them.
    const auto back = parseGame(platform::splitLines(platform::joinLines(lines)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, saved.title);
    EXPECT_FALSE(back->greenToMove);
    EXPECT_EQ(back->whereis, saved.whereis);
    EXPECT_EQ(back->weights, saved.weights);
    EXPECT_EQ(back->moveNumber, saved.moveNumber);
    EXPECT_EQ(back->history, saved.history);
    EXPECT_EQ(back->redSlot, saved.redSlot);
    EXPECT_EQ(back->greenCount, saved.greenCount);

    Game h;
    h.loadSaved(*back, "/x/g.mrq");
    EXPECT_EQ(h.board(), g.board());
    EXPECT_EQ(h.counts(), g.counts());
    EXPECT_EQ(h.sideToMove(), kRed);
    EXPECT_FALSE(h.greenFirst());
    EXPECT_EQ(h.movesList(), g.movesList());
    EXPECT_EQ(h.moveNumber(), g.moveNumber());
    // The history can be taken back to the start.
    while (h.undo()) {
    }
    EXPECT_EQ(h.moveNumber(), 0);
    Game fresh;
    fresh.setLayout(Layout::Standard);
    EXPECT_EQ(h.board(), fresh.board());
}

// The first item of the second line, trimmed and cut at the comma, means green when it reads
// exactly GREEN. The other texts tried here, the empty one included, still parse and mean red.
TEST(SavedGame, SideToMoveIsGreenOnlyForExactGreen)
{
    auto lines = gameLines(Game().toSaved());
    for (const char* text : {"Green", "green", "RED", "xyz", ""}) {
        lines[1] = text;
        const auto g = parseGame(lines);
        ASSERT_TRUE(g) << text;
        EXPECT_FALSE(g->greenToMove) << text;
    }
    lines[1] = "  GREEN, extra";
    EXPECT_TRUE(parseGame(lines)->greenToMove);
}

TEST(SavedGame, DamagedFilesAreRefusedWhole)
{
    Game g = gameInProgress();
    const auto good = gameLines(g.toSaved());
    ASSERT_TRUE(parseGame(good));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
        const char* why; // how the reason starts
    };
    const Case cases[] = {
        {"empty", [](auto& l) { l.clear(); }, "it holds fewer than three lines"},
        {"ends early", [](auto& l) { l.resize(30); }, "it ends before the move number: "},
        {"word for a number", [](auto& l) { l[10] = " 7 abc"; }, "line 11 holds \"abc\" where a whole number belongs"},
        {"piece 29", [](auto& l) { l[4] = " 29 3 "; }, "marble 29 is not one of 1 to 28"},
        {"piece twice", [](auto& l) { l[5] = l[4]; }, "marble "},
        {"cell off the board", [](auto& l) { l[4] = " 1 10 "; }, "marble 1 stands on cell 10, which is off the board"},
        {"cell 90", [](auto& l) { l[4] = " 1 90 "; }, "marble 1 stands on cell 90"},
        {"green in a red slot", [](auto& l) { l[4] = " 1 89 "; }, "marble 1 stands on cell 89"},
        {"two pieces on one cell", [](auto& l) {
             // The last item of marble 1's line is its cell; giving marble 2 the same cell keeps
             // the line well formed, so the clash of the two marbles is what gets reported.
             const auto items = platform::split(platform::trim(l[4]), " ");
             l[5] = " 2 " + items.back();
         }, "marble 2 stands on cell "},
        {"counts disagree", [](auto& l) { l[3] = "14,13"; }, "the marble counts or ejection slots disagree"},
        {"slot disagrees", [](auto& l) { l[2] = " 88 77 "; }, "the marble counts or ejection slots disagree"},
        {"weight beyond 32 bits", [](auto& l) { l[35] = " 99999999999 "; }, "line 36 holds \"99999999999\""},
        {"negative move number", [](auto& l) { l[49] = "-1 "; }, "the move number -1 is outside 0 to 32767"},
    };
    for (const auto& c : cases) {
        auto lines = good;
        c.damage(lines);
        std::string why;
        EXPECT_FALSE(parseGame(lines, &why)) << c.what;
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.what << ": " << why;
    }
}

TEST(SavedGame, NumbersReadWholeOrRoundedWithinThirtyTwoBits)
{
    const auto good = gameLines(Game().toSaved());
    struct Case {
        std::string item;
        std::optional<std::int32_t> weight; // none: the file is refused
    };
    // Numbers outside the range are refused and not wrapped: 2147483648 is one above INT32_MAX and
    // refuses the file. The run of 400 nines is the odd one out, read as 0 where nineteen nines
    // are refused.
    const Case cases[] = {
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2.5", 2}, // halves to even
        {"3.5", 4},
        {"-2147483648", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"999999999999999999", std::nullopt},  // eighteen digits
        {"9999999999999999999", std::nullopt}, // nineteen
        {"000000000000000000000000042", 42},
        {std::string(400, '9'), 0}, // too large for any reading: read as 0
        {"+", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases) {
        auto lines = good;
        lines[33] = " " + c.item + " ";
        const auto g = parseGame(lines);
        ASSERT_EQ(g.has_value(), c.weight.has_value()) << c.item;
        if (g) {
            EXPECT_EQ(g->weights[1], *c.weight) << c.item;
        }
    }
}

// The check looks at the file name without its folder and minds case: the trace name in capitals
// is not silent.
TEST(SavedGame, SilentNames)
{
    EXPECT_TRUE(isSilentSaveName("debug.mrq"));
    EXPECT_TRUE(isSilentSaveName("/prog/TraceOfLastGame;03.mrq"));
    EXPECT_FALSE(isSilentSaveName("TRACEOFLASTGAME;03.mrq"));
    EXPECT_FALSE(isSilentSaveName("g3.mrq"));
}

TEST(Settings, MissingFileKeepsDefaults)
{
    const SettingsRead r = readSettings(std::nullopt);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.settings.redAuto, 1);
    EXPECT_EQ(r.settings.greenAuto, 0);
    EXPECT_EQ(r.settings.standard, 1);
    EXPECT_FALSE(r.settings.boardPlaced);
}

TEST(Settings, RoundTripAndPartialFiles)
{
    Settings s;
    s.boardLeft = 1200;
    s.boardTop = 300;
    s.logLeft = 4000;
    s.logTop = -15;
    s.greenAuto = 1;
    s.pauseInterval = 3;
    s.bowl = 1;
    s.standard = 0;
    s.sound = 1;
    s.trace = 1;
    const auto lines = settingsLines(s);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " 1200          300 ");
    const SettingsRead back = readSettings(platform::joinLines(lines));
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(back.settings.logTop, -15);
    EXPECT_EQ(back.settings.bowl, 1);
    EXPECT_EQ(back.settings.trace, 1);
    EXPECT_EQ(back.settings.sound, 1);

    // Three lines: positions and line 3 taken, the rest default.
    const SettingsRead three = readSettings(platform::joinLines({lines[0], lines[1], lines[2]}));
    // The text ends before its eighteen numbers are read, so ok is false, though what was read is
    // kept. Bowl and standard were saved as 1 and 0 but come back as the defaults 0 and 1.
    EXPECT_FALSE(three.ok);
    EXPECT_EQ(three.settings.greenAuto, 1);
    EXPECT_EQ(three.settings.pauseInterval, 3);
    EXPECT_EQ(three.settings.bowl, 0);
    EXPECT_EQ(three.settings.standard, 1);
    EXPECT_EQ(three.settings.sound, 0);

    // A position beyond 16 bits stops the reading there.
    const SettingsRead big = readSettings(std::string(" 40000  300\r\n"));
    // 40000 is above 32767, so the first item already fails; boardPlaced stays false and the left
    // position keeps its default of 75.
    EXPECT_FALSE(big.ok);
    EXPECT_FALSE(big.settings.boardPlaced);
    EXPECT_EQ(big.settings.boardLeft, 75);
    // Whatever follows the eighteen numbers is not read.
    const SettingsRead tail = readSettings(platform::joinLines(lines) + "7 x 99999999999\r\n");
    EXPECT_TRUE(tail.ok);
    EXPECT_EQ(tail.settings.sound, 1);
    // Commas separate items too; a word stops the reading.
    const SettingsRead words = readSettings(std::string("10,20,30,40, 1 ,x"));
    // The four positions take 10 to 40 and greenAuto the 1; x then stops the reading, so redAuto
    // keeps its default of 1.
    EXPECT_EQ(words.settings.logTop, 40);
    EXPECT_EQ(words.settings.greenAuto, 1);
    EXPECT_EQ(words.settings.redAuto, 1);
}

TEST(Settings, EachNumberIsTakenHalvesToEvenWithinSixteenBits)
{
    struct Case {
        const char* first;
        bool placed; // the first two items read
        int left;
    };
    // The range is tested after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
    // and does not, and -32768.6 becomes -32769.
    const Case cases[] = {
        {" 2.5 ", true, 2},          {" 3.5 ", true, 4},          {"-32768", true, -32768},
        {"32767.4", true, 32767},    {"32767.5", false, 75},      {"-32768.6", false, 75},
        {"99999999999", false, 75},  {"-1e300", false, 75},       {"1e3", false, 75},
    };
    for (const Case& c : cases) {
        const SettingsRead r = readSettings(std::string(c.first) + " 300\r\n");
        EXPECT_EQ(r.settings.boardPlaced, c.placed) << c.first;
        EXPECT_EQ(r.settings.boardLeft, c.left) << c.first;
        EXPECT_FALSE(r.ok) << c.first; // the rest of the file is missing
    }
}

TEST(TraceNames, FirstFreeThenTheOldest)
{
    TempDir dir;
    EXPECT_EQ(nextFreeTraceName(dir.path), "TraceOfLastGame;01.mrq");
    std::ofstream(dir.path / "traceoflastgame;01.mrq") << "x";
    // The lower-case file on disk takes number 01, so names are compared without regard to case.
    EXPECT_EQ(nextFreeTraceName(dir.path), "TraceOfLastGame;02.mrq");
    for (int n = 1; n <= 99; ++n) {
        const fs::path p = dir.path / ("TraceOfLastGame;" + twoDigits(n) + ".mrq");
        // Number 1 exists already in lower case; writing it again would add a second file where
        // the file system minds case.
        if (n > 1)
            std::ofstream(p) << "x";
        // Ages fall from 199 hours for number 1 to 101 for number 99, but number 40 gets 500 more
        // and is 660 hours old. With no number free, the oldest file's name is given.
        const auto t = fs::file_time_type::clock::now() - std::chrono::hours(200 - n);
        fs::last_write_time(platform::findFile(dir.path, p.filename().string()), n == 40 ? t - std::chrono::hours(500) : t);
    }
    EXPECT_EQ(nextFreeTraceName(dir.path), "TraceOfLastGame;40.mrq");
    std::ofstream(dir.path / "keep.mrq") << "x";
    // The lower-case file goes too, or 01 would still be taken; keep.mrq is not a trace name and
    // stays.
    deleteTraceGames(dir.path);
    EXPECT_EQ(nextFreeTraceName(dir.path), "TraceOfLastGame;01.mrq");
    EXPECT_TRUE(fs::exists(dir.path / "keep.mrq"));
}

TEST(IniSettings, AnIniBesideTheProgramOverridesTheAccessCode)
{
    TempDir dir;
    platform::setProgramFolder(dir.path);
    EXPECT_EQ(traceAccessCode(), "k7m2q9x4");
    // The key under [Other] is passed over, and the spaces around the key and its value are
    // dropped.
    std::ofstream(dir.path / "marblix.INI") << "[Other]\r\nTraceAccessCode=no\r\n[settings]\r\n TraceAccessCode = abc123 \r\n";
    EXPECT_EQ(traceAccessCode(), "abc123");
    // The program folder setting outlives this test, so it is reset; otherwise later tests would
    // look in a folder that dir deletes.
    platform::setProgramFolder(std::nullopt);
}
