/*
 * Checks the guess-the-word rules without a window: how a row is marked, how a word is drawn from
 * the list file, how typing moves along a row, how a game ends and how a word is added. The
 * fixture gives each test its own folder and list path; a test writes the list's bytes, runs a
 * game on them and reads the results back through the game or the file. Tests that need a known
 * word set it with startGameWith and need no list.
 */
#include "games/words/blankfill/BlankfillGame.h"

#include "platform/files.h"
#include "platform/text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace blankfill;
using V = Verdict;

class BlankfillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders of tests run side by side apart.
        dir_ = fs::temp_directory_path() / ("blankfill-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        list_ = dir_ / "Blankfill.DIC";
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Binary mode writes \r\n as given, and the temporary stream is closed at the end of the
    // statement, so the bytes are in the file before the game reads it.
    void writeList(const std::string& bytes) { std::ofstream(list_, std::ios::binary) << bytes; }
    // A marker in place of the bytes tells an unreadable file from an empty one when a comparison
    // fails.
    std::string listBytes() { return platform::readBytes(list_).value_or("<missing>"); }

    fs::path dir_, list_;
    // The fixed seed makes the draws the same on each run.
    platform::Random rng_{4242};
};

TEST(BlankfillScore, VerdictTable)
{
    struct Case {
        const char* secret;
        const char* row;
        std::array<Verdict, 5> want;
        int inPlace;
    };
    // In STEEL / SLEET the S and both E's are in place, which gives 3; the L and the T then find
    // the T and L left over in the word, so both are elsewhere.
    const Case cases[] = {
        // A letter in place is never marked elsewhere for a later copy.
        {"ABBEY", "BBXXX", {V::Elsewhere, V::InPlace, V::Absent, V::Absent, V::Absent}, 1},
        {"ABBEY", "XXXXB", {V::Absent, V::Absent, V::Absent, V::Absent, V::Elsewhere}, 0},
        {"ABBEY", "ABBEY", {V::InPlace, V::InPlace, V::InPlace, V::InPlace, V::InPlace}, 5},
        // The third E finds no unmatched E.
        {"STEEL", "EERIE", {V::Elsewhere, V::Elsewhere, V::Absent, V::Absent, V::Absent}, 0},
        {"STEEL", "SLEET", {V::InPlace, V::Elsewhere, V::InPlace, V::InPlace, V::Elsewhere}, 3},
        {"LEVEL", "LEVEL", {V::InPlace, V::InPlace, V::InPlace, V::InPlace, V::InPlace}, 5},
        {"LEVEL", "ELLLE", {V::Elsewhere, V::Elsewhere, V::Elsewhere, V::Absent, V::Elsewhere}, 0},
    };
    for (const auto& c : cases) {
        const RowScore s = ScoreGuessRow(c.row, c.secret);
        EXPECT_EQ(s.verdicts, c.want) << c.secret << " / " << c.row;
        EXPECT_EQ(s.inPlace, c.inPlace) << c.secret << " / " << c.row;
    }
}

TEST_F(BlankfillTest, DrawsReachEveryLineIncludingTheLast)
{
    // The last line has no line end, so the test also fails if such a word is dropped.
    writeList("ABOUT\r\nBRAVE\r\nCRANE");
    BlankfillGame g(rng_);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
        seen.insert(g.secret());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"ABOUT", "BRAVE", "CRANE"}));
    EXPECT_EQ(g.wordCount(), 3);
}

TEST_F(BlankfillTest, ConsecutiveDrawsChangeFirstLetterWhenTheyCan)
{
    writeList("ABOUT\r\nAPPLE\r\nBRAVE\r\n");
    BlankfillGame g(rng_);
    ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
    for (int i = 0; i < 50; ++i) {
        // From an A word only BRAVE qualifies; from BRAVE either A word does.
        const char before = g.secret()[0];
        ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
        EXPECT_NE(g.secret()[0], before);
    }
    // One first letter only: the draws give up and keep a word.
    writeList("ABOUT\r\nAPPLE\r\n");
    ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
    EXPECT_EQ(g.secret()[0], 'A');
}

TEST_F(BlankfillTest, UnusableListsAreReportedAndLeaveNoGame)
{
    struct Case {
        const char* what;
        const char* bytes; // nullptr: no file
        ListState state;
    };
    const Case cases[] = {
        {"missing", nullptr, ListState::Missing},
        {"empty", "", ListState::TooSmall},
        {"one line", "ABOUT\r\n", ListState::TooSmall},
        {"no usable words", "AB UT\r\nABC\r\n12345\r\nabout\r\n", ListState::TooSmall},
    };
    for (const auto& c : cases) {
        // The list of the case before goes first, so a case without bytes really has no file.
        fs::remove(list_);
        if (c.bytes)
            writeList(c.bytes);
        BlankfillGame g(rng_);
        EXPECT_EQ(g.newGame(list_), c.state) << c.what;
        EXPECT_FALSE(g.playing()) << c.what;
        // Five blanks stand for no word.
        EXPECT_EQ(g.secret(), "     ") << c.what;
    }
    // Lines that are not words are never drawn.
    writeList("AB UT\r\nCRANE\r\n1234\r\nBRAVE\r\n");
    BlankfillGame g(rng_);
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
        EXPECT_TRUE(g.secret() == "CRANE" || g.secret() == "BRAVE") << g.secret();
    }
}

TEST_F(BlankfillTest, TypingMovingAndSubmitting)
{
    BlankfillGame g(rng_);
    g.startGameWith("ABBEY");
    EXPECT_EQ(g.letter(0), 'A');
    // The first letter is given, so typing starts at box 1.
    EXPECT_EQ(g.currentBox(), 1);
    for (char c : std::string("bbe"))
        g.typeLetter(c);
    EXPECT_EQ(g.currentBox(), 4);
    // An empty box: the column goes to it and nothing is scored.
    EXPECT_EQ(g.submitRow(), SubmitResult::Incomplete);
    EXPECT_EQ(g.column(), 4);
    EXPECT_EQ(g.row(), 1);
    g.typeLetter('X');
    EXPECT_EQ(g.column(), 0); // wraps
    // Box 0 steps left to box 4, and box 4 steps right to box 0.
    g.moveLeft();
    EXPECT_EQ(g.column(), 4);
    g.clearLetter();
    EXPECT_EQ(g.letter(4), ' ');
    g.moveRight();
    EXPECT_EQ(g.column(), 0);
    g.moveLeft();
    g.typeLetter('Q');
    // The row is now ABBEQ, full but wrong, so play moves to row 2, which starts empty with no
    // letter given.
    EXPECT_EQ(g.submitRow(), SubmitResult::NextTry);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.column(), 0);
    EXPECT_EQ(g.letter(0), ' ');
    for (char c : std::string("ABBEY"))
        g.typeLetter(c);
    EXPECT_EQ(g.submitRow(), SubmitResult::Won);
    EXPECT_FALSE(g.playing());
}

TEST_F(BlankfillTest, FiveWrongTriesLose)
{
    BlankfillGame g(rng_);
    g.startGameWith("LEVEL");
    for (int row = 1; row <= 5; ++row) {
        // Row 1 already holds the L, so four letters fill it; later rows need five.
        if (row > 1)
            g.typeLetter('X');
        for (char c : std::string("XXXX"))
            g.typeLetter(c);
        EXPECT_EQ(g.submitRow(), row < 5 ? SubmitResult::NextTry : SubmitResult::Lost) << row;
    }
    EXPECT_FALSE(g.playing());
}

TEST_F(BlankfillTest, AddWordCases)
{
    writeList("ABOUT\r\nBRAVE\r\n");
    BlankfillGame g(rng_);
    ASSERT_EQ(g.PickRandomWord(list_), ListState::Ok);
    struct Case {
        const char* answer;
        AddCheck check;
    };
    // The cases run in order on one file: crane is stored as CRANE, so the CRANE after it is a
    // duplicate.
    const Case cases[] = {
        {"", AddCheck::Cancelled},   {"CRAN", AddCheck::NotAWord},  {"CRANES", AddCheck::NotAWord},
        {"CR NE", AddCheck::NotAWord}, {"CRAN3", AddCheck::NotAWord}, {"about", AddCheck::Duplicate},
        {"BRAVE", AddCheck::Duplicate}, {"crane", AddCheck::Added},   {"CRANE", AddCheck::Duplicate},
    };
    for (const auto& c : cases) {
        std::string line;
        EXPECT_EQ(g.addWord(list_, c.answer, &line), c.check) << c.answer;
        if (c.check == AddCheck::Duplicate) {
            EXPECT_EQ(line, platform::toUpper(c.answer)) << c.answer;
        }
    }
    EXPECT_EQ(listBytes(), "ABOUT\r\nBRAVE\r\nCRANE\r\n");
    EXPECT_EQ(g.wordCount(), 3);
    // A folder in the list's place cannot be appended to.
    fs::remove(list_);
    fs::create_directories(list_);
    EXPECT_EQ(g.addWord(list_, "SHINE", nullptr), AddCheck::WriteFailed);
}

} // namespace
