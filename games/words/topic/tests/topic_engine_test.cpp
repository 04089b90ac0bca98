/*
 * Checks the item file format, the composing of topic lines and the random draws of the engine,
 * without a window. The file tests share a fixture that gives each test its own temporary folder,
 * and most of them start from sample(), change it and follow it through writing and reading.
 * Saving turns columns into lines and then bytes, loading goes the other way, and the tests look
 * in at the line stage as well as at the bytes on disk. The random tests use fixed seeds and wide
 * tolerances, so their outcome is repeatable.
 */
#include "games/words/topic/TopicEngine.h"

#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace topic;

// The folder name joins the process id and the test name, so test runs going on at the same time
// do not delete each other's files.
class TopicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("topic-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        fs::remove_all(dir_);
    }
    // Binary mode keeps "\r\n" as given on every platform. The stream is a temporary that closes
    // at the end of its statement, so the bytes are on disk before the path is returned.
    fs::path write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    fs::path dir_;
};

// Column 2 is left without items on purpose, so that the tests also cover a block made of a
// caption and a zero count.
Columns sample()
{
    Columns c;
    c[0] = {"WHO, then", {"The cat", "A judge"}};
    c[1] = {"Does", {"sings"}};
    c[2] = {"Is", {}};
    c[3] = {"How", {"badly", "in Latin", "on Tuesdays"}};
    c[4] = {"Where", {"at sea"}};
    return c;
}

TEST_F(TopicFileTest, RoundTripKeepsCaptionsItemsAndOrder)
{
    const auto path = dir_ / "sample.tpc";
    ASSERT_TRUE(saveItemFile(path, sample()));
    const auto back = loadItemFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, sample());
    const std::string bytes = *platform::readBytes(path);
    // The first block is 11 + 5 + 9 + 9 = 34 bytes: caption, count line and two items, each with
    // its "\r\n".
    EXPECT_EQ(bytes.substr(0, 34), "WHO, then\r\n 2 \r\nThe cat\r\nA judge\r\n");
    EXPECT_NE(bytes.find("Is\r\n 0 \r\nHow\r\n 3 \r\n"), std::string::npos);
}

TEST_F(TopicFileTest, CountLineIsWrittenWithBlanksAroundAndReadWithout)
{
    EXPECT_EQ(countLine(12), " 12 ");
    EXPECT_EQ(countLine(0), " 0 ");
    Columns c;
    for (int i = 0; i < 12; ++i)
        c[1].items.push_back("item " + std::to_string(i));
    // Column 0 is empty and takes two lines, caption and count, so column 1 has its caption at
    // index 2 and its count at index 3.
    EXPECT_EQ(itemFileLines(c)[3], " 12 ");
    const auto back = parseItemFile(itemFileLines(c));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[1].items.size(), 12u);
}

TEST_F(TopicFileTest, BlankEntriesAreSavedAsEmptyLinesAndDroppedOnLoad)
{
    Columns c = sample();
    c[0].items.insert(c[0].items.begin() + 1, "        ");
    c[3].items[1] = "  in Latin  ";
    const auto lines = itemFileLines(c);
    // The count includes the blank entry, because it tells how many lines follow and not how many
    // items survive a load.
    EXPECT_EQ(lines[1], " 3 ");
    EXPECT_EQ(lines[3], "");
    // Counted from the end: "at sea", " 1 ", "Where", "on Tuesdays", then "in Latin", already
    // trimmed when written.
    EXPECT_EQ(lines[lines.size() - 5], "in Latin");
    const auto back = parseItemFile(lines);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, sample());
}

TEST_F(TopicFileTest, ReaderCases)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool ok;
    };
    // A count of -2 reads as no items. A count of 3 takes three raw lines, blank ones included, so
    // the second case ends up with two items. The code below picks that case by its index, so keep
    // it second.
    const std::vector<Case> cases = {
        {"five empty blocks", {"A", "0", "B", " 0 ", "C", "0", "D", "0", "E", "-2"}, true},
        {"trims and skips blanks", {"A", " 3 ", "word", "", "  two words  ", "B", "0", "C", "0", "D", "0", "E", "0"}, true},
        {"only four blocks", {"A", "0", "B", "0", "C", "0", "D", "0"}, false},
        {"count past the end", {"A", "0", "B", "0", "C", "0", "D", "0", "E", "3", "x"}, false},
        {"count is no number", {"A", "many", "B", "0", "C", "0", "D", "0", "E", "0"}, false},
        {"empty file", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseItemFile(c.lines).has_value(), c.ok) << c.what;
    const auto trimmed = parseItemFile(cases[1].lines);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ((*trimmed)[0].items, (std::vector<std::string>{"word", "two words"}));
    EXPECT_FALSE(loadItemFile(dir_ / "missing.tpc"));
    EXPECT_FALSE(loadItemFile(""));
}

TEST_F(TopicFileTest, FailedSaveLeavesTheOldFileWhole)
{
    const auto path = write("keep.tpc", "old\r\n");
    platform::failAtomicWritesAfter(10); // the disk fills up mid-write
    EXPECT_FALSE(saveItemFile(path, sample()));
    // The failure switch is global. It must be off before the next two saves, which have to fail
    // because of their paths and not because of the switch.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(*platform::readBytes(path), "old\r\n");
    EXPECT_FALSE(saveItemFile("", sample()));
    EXPECT_FALSE(saveItemFile(dir_ / "no folder" / "x.tpc", sample()));
}

TEST_F(TopicFileTest, ItemFilesAreListedLastNameFirst)
{
    write("a.tpc", "");
    write("C.TPC", "");
    write("b.tpc", "");
    write("notes.txt", "");
    fs::create_directories(dir_ / "d.tpc");
    // The order ignores case: by plain bytes, "C.TPC" would come last here. The extension matches
    // in either case too, and the folder d.tpc is left out although its name would sort first.
    EXPECT_EQ(itemFileNames(dir_), (std::vector<std::string>{"C.TPC", "b.tpc", "a.tpc"}));
    EXPECT_TRUE(itemFileNames(dir_ / "none").empty());
}

TEST(TopicCompose, TopicLines)
{
    // The number is padded to four places and followed by a point and two blanks. Each draw that
    // is not empty brings its own leading blank, hence three blanks before a sentence and two when
    // there is none.
    EXPECT_EQ(topicLine(1, composeSentence({"", "", "", "", ""})), "   1.  ");
    EXPECT_EQ(topicLine(2, composeSentence({"", "", "a pirate", "", ""})), "   2.   WHO IS a pirate");
    EXPECT_EQ(topicLine(12, composeSentence({"The cat", "sings", "a judge", "badly", "at sea"})),
              "  12.   The cat sings WHO IS a judge badly at sea");
    // Five digits outgrow the padding, and the line gets longer instead of losing a digit.
    EXPECT_EQ(topicLine(10000, "").size(), std::string("10000.  ").size());
    EXPECT_EQ(printLine(3, "   1.   x"), "   3.     1.   x");
}

TEST(TopicCompose, RandomItemIsEvenAndTrimmed)
{
    platform::Random rng(777);
    EXPECT_EQ(randomItem({}, rng, false), "");
    EXPECT_EQ(randomItem({"  only  "}, rng, false), "only");
    std::map<std::string, int> seen;
    const std::vector<std::string> items{"a", "b", "c", "d"};
    for (int i = 0; i < 4000; ++i)
        ++seen[randomItem(items, rng, false)];
    ASSERT_EQ(seen.size(), 4u);
    // Each of the four items is expected 1000 times. The standard deviation is about 27, so 150
    // leaves ample room for chance but still catches a skewed draw.
    for (const auto& [item, n] : seen)
        EXPECT_NEAR(n, 1000, 150) << item;
}

TEST(TopicFigure, PoseChances)
{
    platform::Random rng(31337);
    std::array<int, 3> arm{};
    std::array<int, 2> eye{};
    const int n = 8000;
    for (int i = 0; i < n; ++i) {
        const Pose p = nextPose(rng, false);
        // The range check stops the test before a bad value could index past the end of arm. Only
        // the left arm is tallied afterwards.
        for (int v : {p.leftArm, p.rightArm, p.leftLeg, p.rightLeg}) {
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 2);
        }
        ++arm[static_cast<std::size_t>(p.leftArm)];
        ++eye[static_cast<std::size_t>(p.eye)];
    }
    // Limb positions fall 1:2:1, so about 2000, 4000 and 2000 of the 8000 poses, give or take 320.
    EXPECT_NEAR(arm[0], n / 4, n / 25);
    EXPECT_NEAR(arm[1], n / 2, n / 25);
    EXPECT_NEAR(arm[2], n / 4, n / 25);
    EXPECT_NEAR(eye[0], n / 2, n / 25);
}

} // namespace
