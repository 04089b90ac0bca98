/*
 * Checks how the picture list and the settings are read from text and written back, and how a
 * folder is scanned for pictures. The list tests go from a single line to a whole list and then to
 * a real file; the settings tests end in values or in a reason for refusal. What counts as a valid
 * picture is a callback: `always` lets made-up names pass with no file on disk, while other tests
 * ask for a file size of at least one byte.
 */
#include "games/puzzles/spinnel/SpinnelFiles.h"

#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using spinnel::PictureEntry;

namespace {

// A folder for one test, deleted with the object. Its path holds the test's name, so tests do not
// share files. It has to be made inside a running test, because current_test_info() is null
// outside one.
struct TempFolder {
    fs::path path;
    TempFolder()
    {
        path = fs::temp_directory_path() / ("spinnel-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left files here, which would turn up in a folder scan.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    void file(const std::string& rel, const std::string& bytes = "x") const
    {
        // An ofstream does not create folders, so "sub/deeper/d.png" needs its parents made first.
        fs::create_directories((path / rel).parent_path());
        std::ofstream(path / rel, std::ios::binary) << bytes;
    }
};

bool always(const std::string&) { return true; }

} // namespace

// A line is path, x and y, parted by tabs. A missing or wordy field counts as 0, "12x" reads as
// 12, and text after y is dropped. Halves round to the even number: 2.5 gives 2 and 3.5 gives 4.
TEST(SpinnelFiles, ListLinesParseWithMissingAndBadFields)
{
    struct Case { const char* line; PictureEntry expect; };
    const Case kCases[] = {
        {"a.bmp", {"a.bmp", 0, 0}},
        {"a.bmp\t 12x\tword", {"a.bmp", 12, 0}},
        {"/p/b.jpg\t 151\t 61\textra", {"/p/b.jpg", 151, 61}},
        {"c.gif\t-30\t 4", {"c.gif", -30, 4}},
        {"e.gif\t 32767\t-32768", {"e.gif", 32767, -32768}},
        {"f.gif\t 2.5\t 3.5", {"f.gif", 2, 4}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(spinnel::parseListLine(c.line), c.expect) << c.line;
    EXPECT_EQ(spinnel::listLine({"a.bmp", 0, 0}), "a.bmp\t 0\t 0");
    // The place before the digits is for the sign: a space for zero and above, a minus below zero.
    EXPECT_EQ(spinnel::listLine({"a.bmp", -30, 61}), "a.bmp\t-30\t 61");
}

TEST(SpinnelFiles, AnOffsetOutsideSixteenBitsMakesTheListDamaged)
{
    struct Case { const char* line; const char* reason; };
    const Case kCases[] = {
        {"d.gif\t 99999\t 1", "99999 is out of range (-32768 to 32767)"},
        {"d.gif\t 1\t-32769", "-32769 is out of range (-32768 to 32767)"},
        {"d.gif\t 32767.5\t 0", "32767.5 is out of range (-32768 to 32767)"},
        {"d.gif\t 1e300", "1E+300 is out of range (-32768 to 32767)"},
    };
    for (const Case& c : kCases) {
        std::string reason;
        EXPECT_FALSE(spinnel::parseListLine(c.line, &reason)) << c.line;
        EXPECT_EQ(reason, c.reason) << c.line;
        // Refused whole, with the line, even after good entries.
        const auto read = spinnel::readPictureList({"a.png\t 1\t 2", c.line, "b.png"}, always);
        EXPECT_TRUE(read.entries.empty()) << c.line;
        EXPECT_EQ(read.problem, std::string("line 2: ") + c.reason) << c.line;
    }
    EXPECT_EQ(spinnel::readPictureList({"a.png\t 1\t 2"}, always).problem, "");
}

TEST(SpinnelFiles, ListRoundTripThroughTheFile)
{
    TempFolder t;
    // The same path twice stays two entries, and a space in a name does no harm since tabs part
    // the fields.
    const std::vector<PictureEntry> entries = {{"/x/one.png", 0, 0}, {"/x/two wide.jpg", 151, 61}, {"/x/one.png", 1, 1}};
    const fs::path file = t.path / "SpinnelConfig.rot";
    ASSERT_TRUE(spinnel::writePictureList(file, entries));
    EXPECT_EQ(*platform::readBytes(file), "/x/one.png\t 0\t 0\r\n/x/two wide.jpg\t 151\t 61\r\n/x/one.png\t 1\t 1\r\n");
    const auto read = spinnel::readPictureList(spinnel::listFileLines(file), always);
    EXPECT_EQ(read.entries, entries);
    EXPECT_FALSE(read.full);
}

TEST(SpinnelFiles, InvalidLinesAreSkippedAndDamageNeverThrows)
{
    TempFolder t;
    t.file("good.png", "12");
    t.file("empty.png", "");
    const std::string good = (t.path / "good.png").string();
    const auto valid = [](const std::string& p) { return spinnel::fileSizeOrZero(p) >= 1; };
    // Of these six lines only the second and the last pass: the others are an empty line, an empty
    // file, a missing file and junk. The junk string is given its length because it starts with a
    // zero byte, which would otherwise end it.
    const std::vector<std::string> lines = {"", good, (t.path / "empty.png").string(), (t.path / "missing.png").string(),
                                            std::string("\0\xff\t\t", 4), good + "\t 5"};
    const auto read = spinnel::readPictureList(lines, valid);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[1].x, 5);
    // A list file that is not there reads as no lines rather than as an error.
    EXPECT_TRUE(spinnel::listFileLines(t.path / "nothing.rot").empty());
    // Binary junk as a list file reads as lines without a valid entry.
    t.file("junk.rot", std::string("\x01\x02\r\r\n\xfe\t\t\t\x00", 10));
    EXPECT_TRUE(spinnel::readPictureList(spinnel::listFileLines(t.path / "junk.rot"), valid).entries.empty());
}

// Lines p0 to p1000 are one more than the list takes, so p999 is the last one kept. `full` means
// that a valid line was left over: exactly 1000 lines fill the list without setting it.
TEST(SpinnelFiles, AThousandAndOneValidLinesStopAtTheCapacity)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 1001; ++i)
        lines.push_back("p" + std::to_string(i) + ".png");
    const auto read = spinnel::readPictureList(lines, always);
    EXPECT_EQ(read.entries.size(), 1000u);
    EXPECT_TRUE(read.full);
    EXPECT_EQ(read.entries.back().path, "p999.png");
    lines.pop_back();
    EXPECT_FALSE(spinnel::readPictureList(lines, always).full);
}

TEST(SpinnelFiles, SettingsAsTheyAreWrittenAreRead)
{
    // The base supplies whatever the text leaves out, as the list name does for the text "0"
    // below.
    const spinnel::Settings base{70, "SpinnelConfig.rot"};
    std::string reason;
    auto s = spinnel::parseSettings(" 120\r\nOther.rot\r\n", base, reason);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pause, 120);
    EXPECT_EQ(s->listName, "Other.rot");
    s = spinnel::parseSettings("0", base, reason);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pause, 0);
    EXPECT_EQ(s->listName, "SpinnelConfig.rot") << "a missing line keeps its value";
    // The settings file cut short still reads: the name it gives is checked where it is used.
    s = spinnel::parseSettings(" 50\r\nSpinnel", base, reason);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->listName, "Spinnel");

    // Only the file name is written, without its folder; slash and backslash both count as
    // separators.
    EXPECT_EQ(spinnel::settingsLines(50, "/home/u/lists/My.rot"), (std::vector<std::string>{" 50", "My.rot"}));
    EXPECT_EQ(spinnel::settingsLines(0, "C:\\pics\\x.rot")[1], "x.rot");
}

// The pause is read more strictly than a list offset: "5x" is refused where "12x" in a list gives
// 12. A second line must leave a name after its last separator, so a path that ends in a
// separator, or in one and a blank, is refused, as is a name with a control character.
TEST(SpinnelFiles, SettingsThatAreNotSettingsAreRefusedWithTheirReason)
{
    struct Case {
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"300\r\nA.rot", "its first line is not a solve pause from 0 to 200"},
        {"-1\r\nA.rot", "its first line is not a solve pause from 0 to 200"},
        {"5x\r\nA.rot", "its first line is not a solve pause from 0 to 200"},
        {std::string("\x04\x1b\x81garbage\r\n", 11), "its first line is not a solve pause from 0 to 200"},
        {" 50\r\n  \r\n", "its second line is not the name of a picture list"},
        {std::string(" 50\r\nA\x1b.rot", 10), "its second line is not the name of a picture list"},
        {" 50\r\nlists\\\\", "its second line is not the name of a picture list"},
        {" 50\r\n/home/u/ ", "its second line is not the name of a picture list"},
        {" 50\r\nA.rot\r\nmore", "it holds more than the two lines of the settings"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_FALSE(spinnel::parseSettings(c.bytes, {}, reason)) << c.bytes;
        EXPECT_EQ(reason, c.reason) << c.bytes;
    }
}

// Expected are a folder's own files in name order, then those of its subfolders. The ending
// matches in either case, so b.JPG counts, while the hidden .gif and the text file do not.
TEST(SpinnelFiles, FolderScanOwnFilesFirstAndNeverFollowsFolderLinks)
{
    TempFolder t;
    t.file("b.JPG");
    t.file("a.bmp");
    t.file("notes.txt");
    t.file(".hidden.gif");
    t.file("sub/c.gif");
    t.file("sub/deeper/d.png");
    std::error_code ec;
    // The link leads back to the top folder, so a scan that followed it would find the same
    // pictures again below "loop".
    fs::create_directory_symlink(t.path, t.path / "sub" / "loop", ec);
    ASSERT_FALSE(ec);
    int denied = 0;
    const auto found = spinnel::findDirFiles(t.path.string(), [&](const std::string&) { ++denied; });
    const std::string root = t.path.string() + "/";
    EXPECT_EQ(found, (std::vector<std::string>{root + "a.bmp", root + "b.JPG", root + "sub/c.gif", root + "sub/deeper/d.png"}));
    // The skipped link is not reported as a denied folder either.
    EXPECT_EQ(denied, 0);
}

TEST(SpinnelFiles, UnreadableFolderIsReported)
{
    std::vector<std::string> denied;
    const auto found = spinnel::findDirFiles("/nonexistent/spinnel/folder", [&](const std::string& f) { denied.push_back(f); });
    EXPECT_TRUE(found.empty());
    ASSERT_EQ(denied.size(), 1u);
    // The folder is reported with a slash added at its end.
    EXPECT_EQ(denied[0], "/nonexistent/spinnel/folder/");
}
