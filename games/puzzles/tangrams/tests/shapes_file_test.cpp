/*
 * Checks how shapes files are read, appended to, cut down, copied and generated, working on real
 * files in a temporary folder made afresh for each test. The fixture builds a file from the 65
 * lines of an empty one plus a line per record, and marks each record in the x of piece 0, so a
 * test can tell which records outlived a change. The case tables compare refusals by their exact
 * text, and failed writes are checked by comparing the file's bytes before and after.
 */
#include "games/puzzles/tangrams/ShapeMaker.h"
#include "games/puzzles/tangrams/ShapesFile.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tangram;
namespace fs = std::filesystem;

namespace {

class ShapesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep tests that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("tangrams-test-" + std::to_string(::getpid()) + "-"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The failure setting outlives the test that made it, so it is cleared here before the
        // next test writes its files.
        platform::failAtomicWritesAfter(std::nullopt);
        fs::remove_all(dir);
    }
    // A record for number n whose piece 0 x tells the records apart.
    static Record rec(long long n, int mark)
    {
        // Fields 0 to 2 are the number and the box corner; piece p then takes three from 3 + 3p:
        // orientation, x, y. With the corner at 30, a mark of 7 stores x 37 for piece 0, which
        // reads back as 7.
        Record r{};
        r[0] = n;
        r[1] = 30;
        r[2] = 30;
        for (int p = 0; p < kPieces; ++p) {
            r[3 + 3 * p] = 0;
            r[4 + 3 * p] = 30 + 10 * p;
            r[5 + 3 * p] = 30;
        }
        r[4] = 30 + mark;
        return r;
    }
    fs::path withRecords(const std::vector<Record>& records)
    {
        auto lines = emptyShapesFile();
        for (const auto& r : records)
            lines.push_back(recordLine(r));
        const fs::path p = dir / "T.tan";
        // EXPECT, since the ASSERT macros return without a value and cannot stand in a function
        // that returns a path.
        EXPECT_TRUE(platform::writeLines(p, lines));
        return p;
    }
    std::vector<std::string> recordsOf(const fs::path& p)
    {
        auto lines = *platform::readLines(p);
        return std::vector<std::string>(lines.begin() + 65, lines.end());
    }
    fs::path dir;
};

} // namespace

TEST_F(ShapesFileTest, HiddenRecordsAreSkippedAndTargetsAreRelativeToTheBox)
{
    // Numbers 0 and -3 hide their records, so the second target is the fourth record: piece 0
    // gives 37 - 30 = 7 and piece 1 gives 40 - 30 = 10.
    const auto p = withRecords({rec(1, 0), rec(0, 5), rec(-3, 6), rec(2, 7)});
    auto r = readShapes(p);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.targets.size(), 2u);
    EXPECT_EQ(r.targets[0].x[0], 0);
    EXPECT_EQ(r.targets[1].x[0], 7);
    EXPECT_EQ(r.targets[1].x[1], 10);
}

TEST_F(ShapesFileTest, RemoveTakesTheShownTangramAndKeepsHiddenOnes)
{
    const auto p = withRecords({rec(1, 1), rec(0, 2), rec(2, 3), rec(3, 4)});
    // The position counts shown records only: the hidden one is passed over, and the record after
    // the removed one drops from number 3 to 2.
    ASSERT_TRUE(removeShown(p, 2)); // the second shown: mark 3
    const auto recs = recordsOf(p);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0], recordLine(rec(1, 1)));
    EXPECT_EQ(recs[1], recordLine(rec(0, 2))); // hidden, as it was
    EXPECT_EQ(recs[2], recordLine(rec(2, 4))); // renumbered
    auto r = readShapes(p);
    ASSERT_EQ(r.targets.size(), 2u);
    EXPECT_EQ(r.targets[1].x[0], 4);
    // No temporary file is left beside it or in the current folder.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    EXPECT_FALSE(fs::exists(fs::current_path() / "TanFile.tmp"));
}

TEST_F(ShapesFileTest, RemovingTheOnlyTangramLeavesAnEmptyList)
{
    const auto p = withRecords({rec(1, 1)});
    ASSERT_TRUE(removeShown(p, 1));
    auto r = readShapes(p);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_TRUE(r.targets.empty());
    EXPECT_EQ(r.lines.size(), 65u);
}

TEST_F(ShapesFileTest, AFailedRewriteKeepsTheOldFile)
{
    const auto p = withRecords({rec(1, 1), rec(2, 2)});
    const auto before = platform::readBytes(p);
    // Set only after the starting file is written, because that write goes through the platform
    // layer too.
    platform::failAtomicWritesAfter(100);
    EXPECT_FALSE(removeShown(p, 1));
    EXPECT_FALSE(appendRecord(p, rec(3, 3)));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(p), before);
}

TEST_F(ShapesFileTest, FiveHundredLoadAndTheFiveHundredAndFirstIsRefused)
{
    std::vector<Record> recs;
    for (int i = 1; i <= 500; ++i)
        recs.push_back(rec(i, i % 50));
    auto p = withRecords(recs);
    auto r = readShapes(p);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.targets.size(), 500u);
    recs.push_back(rec(501, 1));
    p = withRecords(recs);
    r = readShapes(p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, kTooMany);
    // A hidden 501st record does not count.
    recs.back()[0] = 0;
    // The file still holds 501 record lines, but only 500 are shown, and the limit is on those.
    p = withRecords(recs);
    EXPECT_TRUE(readShapes(p).ok);
}

TEST_F(ShapesFileTest, DamagedFilesAreRefusedWithAReason)
{
    const std::string good = recordLine(rec(1, 0));
    // The first 12 of the 24 numbers: number, box corner and pieces 0 to 2. The cases add the four
    // pieces left.
    const std::string head = "1,30,30,0,30,30,0,40,30,0,50,30,";
    struct Case { std::string line; const char* error; };
    const Case kCases[] = {
        {"1,30,30,0,30,30", "line 67 holds 6 numbers, not 24"},
        {good + ",5", "line 67 holds more than 24 numbers"},
        {head + "0,60,30,0,70,30,0,80,30,0,9x,30", "line 67 holds \"9x\" where a number belongs"},
        {head + "0,60,30,0,70,30,0,80,30,0,90,40000", "line 67: 40000 is out of range (-32768 to 32767)"},
        {head + "0,60,30,0,70,30,0,80,30,0,90,-32768.5", ""}, // halves to even: -32768
        {head + "0,60,30,0,70,30,0,80,30,0,90,32767.5", "line 67: 32767.5 is out of range (-32768 to 32767)"},
        {head + "0,60,30,0,70,30,0,80,30,1e300,90,30", "line 67: 1E+300 is out of range (-32768 to 32767)"},
        {"1,-1000000000.5,30,0,30,30,0,40,30,0,50,30,0,60,30,0,70,30,0,80,30,0,90,30", ""},
        {"1,30,1000000001,0,30,30,0,40,30,0,50,30,0,60,30,0,70,30,0,80,30,0,90,30",
         "line 67: 1000000001 is out of range (-1000000000 to 1000000000)"},
        {"1,30,30,0,30,30,0,40,30,0,50,30,2,60,30,0,70,30,0,80,30,0,90,30",
         "line 67 gives piece 3 an orientation it does not have"},
    };
    for (const Case& c : kCases) {
        auto lines = emptyShapesFile();
        lines.push_back(good);
        lines.push_back(c.line);
        auto r = parseShapes(lines);
        EXPECT_EQ(r.ok, *c.error == 0) << c.line;
        EXPECT_EQ(r.error, c.error) << c.line;
    }
    auto shortFile = emptyShapesFile();
    // Cuts the file off inside its 65 header lines, before any record.
    shortFile.resize(30);
    EXPECT_FALSE(parseShapes(shortFile).ok);
    EXPECT_FALSE(readShapes(dir / "missing.tan").ok);
    EXPECT_EQ(fileLength(dir / "missing.tan"), 0);
    // Blank lines at the end are no records.
    auto lines = emptyShapesFile();
    lines.push_back(good);
    lines.push_back("");
    EXPECT_TRUE(parseShapes(lines).ok);
}

TEST_F(ShapesFileTest, AppendAddsOneRecordAndCopyMakesAnEqualFile)
{
    const auto p = withRecords({rec(1, 1)});
    ASSERT_TRUE(appendRecord(p, rec(2, 9)));
    auto r = readShapes(p);
    ASSERT_EQ(r.targets.size(), 2u);
    EXPECT_EQ(r.targets[1].x[0], 9);
    ASSERT_TRUE(copyShapes(p, dir / "B.tan"));
    EXPECT_EQ(platform::readBytes(p), platform::readBytes(dir / "B.tan"));
}

TEST_F(ShapesFileTest, ARecordTheReaderWouldRefuseIsNeverAppended)
{
    // Pieces placed past the 16 bits a record holds (a start place at the
    // edge of that range, moved by the board origin) or given a code the
    // piece does not have.
    struct Case { std::size_t field; long long value; const char* error; };
    // Field 4 is the x of piece 0, 23 the y of piece 6, 1 the box x, and 12 and 3 the orientations
    // of pieces 3 and 0.
    constexpr Case kCases[] = {
        {4, 32774, "the tangram: 32774 is out of range (-32768 to 32767)"},
        {23, -32769, "the tangram: -32769 is out of range (-32768 to 32767)"},
        {1, 2000000000, "the tangram: 2000000000 is out of range (-1000000000 to 1000000000)"},
        {12, 2, "the tangram gives piece 3 an orientation it does not have"},
        {3, 8, "the tangram gives piece 0 an orientation it does not have"},
    };
    const auto p = withRecords({rec(1, 1)});
    const auto before = platform::readBytes(p);
    for (const Case& c : kCases) {
        Record r = rec(2, 0);
        r[c.field] = c.value;
        std::string error;
        EXPECT_FALSE(appendRecord(p, r, &error)) << c.field;
        EXPECT_EQ(error, c.error) << c.field;
        EXPECT_EQ(platform::readBytes(p), before) << c.field;
    }
    Record edge = rec(2, 0);
    // Both ends of the 16-bit range are themselves allowed.
    edge[4] = 32767;
    edge[23] = -32768;
    EXPECT_TRUE(appendRecord(p, edge));
    EXPECT_TRUE(readShapes(p).ok);
}

TEST_F(ShapesFileTest, OurShapesFilePassesEveryCheck)
{
    const fs::path p = dir / "TANGRAM.tan";
    std::string error;
    ASSERT_TRUE(writeShapesFile(p, 84, &error)) << error;
    auto lines = *platform::readLines(p);
    auto geo = readGeometry(lines);
    ASSERT_TRUE(geo.geometry) << geo.error;
    auto r = readShapes(p);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_GE(r.targets.size(), 80u);
    int n = 0;
    for (const Target& t : r.targets) {
        ++n;
        // A new board for each shape, so no solved state carries over from the one before.
        TangramBoard b(*geo.geometry);
        b.setTargets(r.targets);
        b.setCurrentTangram(n);
        b.layOut(t, 35, 35);
        EXPECT_FALSE(piecesOverlap(b)) << n;
        const auto box = b.outlineBox();
        EXPECT_LE(box.maxX - box.minX, kMaxBox) << n;
        EXPECT_LE(box.maxY - box.minY, kMaxBox) << n;
        EXPECT_EQ(b.findIsolated(b.hitSurface()), -1) << n;
        EXPECT_GE(b.density(box), 20) << n;
        // Every piece inside the drop bounds where the shape was laid, and
        // the shape solved there and at the far corner of the board.
        for (int p2 = 0; p2 < kPieces; ++p2)
            EXPECT_FALSE(dropRefused(b.pieceX()[p2], b.pieceY()[p2], b.outlineOf(p2))) << n << " piece " << p2;
        b.checkAllOrientations();
        EXPECT_TRUE(b.solved()) << n;
        // The box measured at the first place still serves, as moving a shape does not change its
        // size: one 200 wide is laid at x 130.
        b.layOut(t, 330 - (box.maxX - box.minX), 360 - (box.maxY - box.minY));
        // Without this the second check could pass on the result of the first.
        b.markUnsolved();
        b.checkAllOrientations();
        EXPECT_TRUE(b.solved()) << n;
    }
}
