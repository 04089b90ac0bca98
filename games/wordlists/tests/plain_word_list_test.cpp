/*
 * Exercises the plain word list functions against real files, comparing exact bytes as well as the
 * lines read back. The fixture gives each test a folder of its own, fills it through write() and
 * deletes it afterwards. Reading accepts mixed line ends, while appending produces upper case and
 * CR LF, so the tests check both directions separately and then together.
 */
#include "games/wordlists/PlainWordList.h"

#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace wordlists;

class PlainWordListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time from sharing, or
        // deleting, each other's files.
        dir_ = fs::temp_directory_path() / ("plainlist-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps CR and LF exactly as given. The unnamed stream closes at the end of
        // the statement, so the bytes are on file before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    std::string bytesOf(const fs::path& p) { return platform::readBytes(p).value_or("<missing>"); }

    fs::path dir_;
};

TEST_F(PlainWordListTest, SixLetterReaderTakesOnlySixCharacterLinesAsTheyStand)
{
    // Mixed lengths and line ends; a blank or a digit inside a six-character
    // line is still a word for this reader; empty lines are skipped.
    const auto p = write("mixed.txt", "PLANET\r\nCAT\r\n\r\nABC DE\nTOOLONG\rAB12CD\r\nlowerx");
    // A lone CR must end a line too: otherwise TOOLONG and AB12CD would form one 14-character line
    // and AB12CD would be lost.
    const PlainListRead r = readWordsOfLength(p, 6, 250000);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"PLANET", "ABC DE", "AB12CD", "lowerx"}));
}

TEST_F(PlainWordListTest, ReaderStopsAtTheLimitAndSaysSo)
{
    const auto p = write("big.txt", "AAAAAA\r\nBBBBBB\r\nCC\r\nDDDDDD\r\n");
    const PlainListRead r = readWordsOfLength(p, 6, 2);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"AAAAAA", "BBBBBB"}));
    // Reaching the limit exactly is not truncation. CC has the wrong length and does not count, so
    // three words fit a limit of 3.
    EXPECT_FALSE(readWordsOfLength(p, 6, 3).truncated);
}

TEST_F(PlainWordListTest, MissingFileIsNotOkAndEmptyFileHasNoLines)
{
    EXPECT_FALSE(readPlainLines(dir_ / "none.txt").ok);
    EXPECT_FALSE(readWordsOfLength(dir_ / "none.txt", 6, 10).ok);
    const PlainListRead empty = readPlainLines(write("empty.txt", ""));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.lines.empty());
}

TEST_F(PlainWordListTest, EveryLineIsReadIncludingOneWithoutLineEnd)
{
    const PlainListRead r = readPlainLines(write("b.dic", "ABOUT\r\nBRAVE\r\nCRANE"));
    EXPECT_EQ(r.lines, (std::vector<std::string>{"ABOUT", "BRAVE", "CRANE"}));
}

TEST_F(PlainWordListTest, AppendWritesUpperCaseOnALineOfItsOwn)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"ABOUT\r\n", "ABOUT\r\nBRAVE\r\n"},
        {"ABOUT", "ABOUT\r\nBRAVE\r\n"}, // unfinished last line is closed first
        {"", "BRAVE\r\n"},
    };
    for (const auto& c : cases) {
        // Opening the stream truncates a.dic, so each case starts from its own bytes and not from
        // the previous result.
        const auto p = write("a.dic", c.before);
        ASSERT_TRUE(appendPlainWord(p, "brave")) << c.before;
        EXPECT_EQ(bytesOf(p), c.after) << c.before;
        EXPECT_EQ(readPlainLines(p).lines.back(), "BRAVE");
    }
    // A missing file is created.
    const auto fresh = dir_ / "new.dic";
    ASSERT_TRUE(appendPlainWord(fresh, "Crane"));
    EXPECT_EQ(bytesOf(fresh), "CRANE\r\n");
    // A folder in the way cannot be written.
    fs::create_directories(dir_ / "folder.dic");
    EXPECT_FALSE(appendPlainWord(dir_ / "folder.dic", "CRANE"));
}

TEST_F(PlainWordListTest, UpperWordTestTakesLettersAToZOnly)
{
    struct Case {
        const char* word;
        bool ok;
    };
    const Case cases[] = {{"ABBEY", true}, {"abbey", false}, {"AB EY", false}, {"AB1EY", false},
                          {"ABBE", false}, {"ABBEYS", false}, {"ÄBBEY", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isUpperWord(c.word, 5), c.ok) << c.word;
}

} // namespace
