// Copying basket rows with overwrite questions, versioned names and
// timestamp names; copies never lose the old file.
#include "files/paths.h"
#include "files/session.h"
#include "files/tests/fake_main.h"
#include "files/tests/fake_view.h"
#include "files/tests/fixtures.h"
#include "files/tests/recording_talk.h"
#include "files/tree/file_info.h"
#include "files/view_window.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;
using namespace files;

namespace {

using Names = std::vector<std::string>;

// Basket rows point into src and copies go to dst, so a test can compare both sides. windowOpened
// counts how often the overwrite window was asked for.
class Copying : public ::testing::Test {
protected:
    fx::TempDir src, dst;
    FakeMain w;
    FakeView v;
    RecordingTalk rt;
    ScopedTalk scoped{rt};
    int windowOpened = 0;
    Session s;

    void SetUp() override
    {
        InitBasketGrid(s.basket, v);
        // Without this callback no test could tell whether the window was wanted. It captures the
        // fixture, which owns s and so lives as long as the callback does.
        s.overwrites.openWindow = [this] { ++windowOpened; };
    }
    // Appends a basket row for a file of the source folder.
    void basket(const std::string& name, const std::string& bytes)
    {
        fx::writeFile(src.path / name, bytes);
        s.state.BasketDropRow = -1;
        const int rows = s.basket.grid.rows();
        // Writes the row straight into the grid and not through AddFileToBasket, so rows keep the
        // order of the calls. The tabs divide it into path, name, shown text and size.
        s.basket.grid.addItem(QString::fromStdString(src.str() + name + "\t" + name + "\t" + src.str() + name +
                                                         "\t" + std::to_string(bytes.size())));
        ASSERT_EQ(s.basket.grid.rows(), rows + 1);
    }
    // Copies all rows; the range includes both ends. CopyFileSet changes the folder text it is
    // given, so that text is returned for use in the expected messages.
    std::string copyAll()
    {
        std::string folder = dst.path.string();
        CopyFileSet(s, folder, 1, s.basket.grid.rows() - 1);
        return folder;
    }
    // A pair takes two rows, so it adds two flags to the list, which should agree.
    Names flags() const
    {
        Names out;
        const platform::GridModel& g = s.overwrites.grid;
        for (int r = 1; r < g.rows(); ++r)
            out.push_back(g.text(r, 1).toStdString());
        return out;
    }
};

} // namespace

TEST_F(Copying, NewFilesAreCopiedAndExistingOnesBecomePairs)
{
    basket("a.txt", "new a");
    basket("b.txt", "new b");
    basket("c.txt", "new c");
    basket("d.txt", "new d");
    fx::writeFile(dst.path / "b.txt", "old b");
    fx::writeFile(dst.path / "c.txt", "");      // empty: replaced without a question
    fx::writeFile(dst.path / "d.txt", "old d");

    const std::string folder = copyAll();
    EXPECT_EQ(folder, dst.str()) << "the folder comes back with its slash";
    EXPECT_EQ(fx::readFile(dst.path / "a.txt"), "new a");
    EXPECT_EQ(fx::readFile(dst.path / "c.txt"), "new c");
    EXPECT_EQ(fx::readFile(dst.path / "b.txt"), "old b");
    EXPECT_EQ(windowOpened, 1);
    EXPECT_TRUE(rt.asked.empty()) << "the window is shown instead of the count";

    const platform::GridModel& g = s.overwrites.grid;
    // a.txt was new and c.txt was empty, so only b.txt and d.txt wait for an answer.
    ASSERT_EQ(s.overwrites.pairs(), 2);
    EXPECT_EQ(g.text(0, 1).toStdString(), "OverWrite?");
    EXPECT_EQ(g.text(0, 4).toStdString(), "Name (destination,source)");
    EXPECT_EQ(g.text(1, 0).toStdString(), " 1");
    // The destination stands in the first row of a pair and the source in the second. Pair n
    // therefore starts at row 2n - 1: rows 1 and 2 for b.txt, rows 3 and 4 for d.txt.
    EXPECT_EQ(g.text(1, 4).toStdString(), dst.str() + "b.txt");
    EXPECT_EQ(g.text(2, 4).toStdString(), src.str() + "b.txt");
    EXPECT_EQ(g.text(1, 2).toStdString(), "5 bytes");
    EXPECT_EQ(g.text(3, 0).toStdString(), " 2");
    EXPECT_EQ(g.text(4, 4).toStdString(), src.str() + "d.txt");
    EXPECT_TRUE(std::regex_match(g.text(1, 3).toStdString(), std::regex(R"(\d+ [A-Z][a-z]{2} \d{4} - \d+:\d+:\d+)")))
        << g.text(1, 3).toStdString();
    EXPECT_EQ(flags(), (Names{"No", "No", "No", "No"}));
    for (int c = 0; c < 5; ++c)
        EXPECT_TRUE(g.mergeCol(c));
}

TEST_F(Copying, CountMessageWhenNothingNeedsAQuestion)
{
    basket("a.txt", "1");
    basket("b.txt", "2");
    const std::string folder = copyAll();
    ASSERT_EQ(rt.texts(), (Names{" 2 files copied to:\r\n" + folder}));
    EXPECT_EQ(windowOpened, 0);
    rt.asked.clear();
    std::string none = dst.path.string();
    // The first row lies after the last, which makes the range empty.
    CopyFileSet(s, none, 3, 2);
    EXPECT_TRUE(rt.asked.empty()) << "nothing copied, nothing listed: nothing said";
}

TEST_F(Copying, ClicksAndFlipAll)
{
    basket("a.txt", "new a");
    basket("b.txt", "new b");
    fx::writeFile(dst.path / "a.txt", "old a");
    fx::writeFile(dst.path / "b.txt", "old b");
    copyAll();
    ClickOverwriteCell(s.overwrites, 4, 1);
    EXPECT_EQ(flags(), (Names{"No", "No", "Yes", "Yes"})) << "a click on row 4 marks rows 3 and 4";
    ClickOverwriteCell(s.overwrites, 1, 2);
    ClickOverwriteCell(s.overwrites, 0, 1);
    EXPECT_EQ(flags(), (Names{"No", "No", "Yes", "Yes"})) << "other columns and the header do nothing";
    // This does not turn each flag round: from a mix of No and Yes all pairs become Yes, and only
    // when all are Yes do they go back to No.
    FlipAllOverwriteFlags(s.overwrites);
    EXPECT_EQ(flags(), (Names{"Yes", "Yes", "Yes", "Yes"}));
    FlipAllOverwriteFlags(s.overwrites);
    EXPECT_EQ(flags(), (Names{"No", "No", "No", "No"}));
    // Two clicks on one pair cancel each other out.
    ClickOverwriteCell(s.overwrites, 3, 1);
    ClickOverwriteCell(s.overwrites, 3, 1);
    EXPECT_EQ(flags(), (Names{"No", "No", "No", "No"}));
}

TEST_F(Copying, MarkedPairsOverwriteOrGetTheNextVersion)
{
    basket("report.txt", "new report");
    basket("x;99.txt", "new x");
    fx::writeFile(dst.path / "report.txt", "old report");
    fx::writeFile(dst.path / "x;99.txt", "old x");
    copyAll();

    // The result tells whether anything was copied. It is false when no pair is marked, and also
    // when every marked copy fails.
    EXPECT_FALSE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(rt.texts().back(), "nothing marked Yes to copy");
    EXPECT_EQ(s.overwrites.pairs(), 2) << "the window keeps its pairs";

    FlipAllOverwriteFlags(s.overwrites);
    s.overwrites.useNextVersion = true;
    EXPECT_TRUE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(rt.texts().back(), " 2 files copied");
    EXPECT_EQ(fx::readFile(dst.path / "report;01.txt"), "new report");
    EXPECT_EQ(fx::readFile(dst.path / "report.txt"), "old report") << "the old file stays";
    // 99 is the last two-digit number, so the count starts over at 01.
    EXPECT_EQ(fx::readFile(dst.path / "x;01.txt"), "new x");

    // Pairs and their Yes flags outlive a copy, so the same call can run again. report;01.txt is
    // taken by now, which makes 02 the next version.
    EXPECT_TRUE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(fx::readFile(dst.path / "report;02.txt"), "new report");

    // The same marked pairs now go onto the listed destinations themselves, with the number in
    // x;99.txt left as it is.
    s.overwrites.useNextVersion = false;
    EXPECT_TRUE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(fx::readFile(dst.path / "report.txt"), "new report");
    EXPECT_EQ(fx::readFile(dst.path / "x;99.txt"), "new x");
}

TEST_F(Copying, AFailingOverwriteKeepsTheOldFile)
{
    basket("a.txt", "new a");
    fx::writeFile(dst.path / "a.txt", "precious");
    copyAll();
    ClickOverwriteCell(s.overwrites, 1, 1);
    fs::remove(src.path / "a.txt"); // the source went away meanwhile
    EXPECT_FALSE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(rt.texts().back(), "no files copied");
    EXPECT_EQ(fx::readFile(dst.path / "a.txt"), "precious");
    EXPECT_EQ(fx::treeOf(dst.path), (Names{"a.txt"})) << "no temporary file left behind";
}

TEST_F(Copying, AFailingCopyIsReportedAndNotCounted)
{
    basket("a.txt", "1");
    basket("b.txt", "2");
    fs::remove(src.path / "a.txt");
    const std::string folder = copyAll();
    // One failure does not end the run: a.txt is reported, then b.txt is still copied and is the
    // only file counted.
    ASSERT_EQ(rt.texts().size(), 2u);
    EXPECT_EQ(rt.texts()[0], "error copying:\r\n" + src.str() + "a.txt\r\nTO\r\n" + folder + "a.txt\r\n" +
                                 std::strerror(ENOENT))
        << "the system's reason follows";
    EXPECT_EQ(rt.texts()[1], " 1 files copied to:\r\n" + folder);
    EXPECT_EQ(fx::treeOf(dst.path), (Names{"b.txt"}));
}

TEST_F(Copying, OneFileUnderTwoNamesIsNeverCopiedOntoItself)
{
    basket("a.txt", "keep me");
    // The destination is a link back to the source, so writing through it could empty the very
    // file that is being read.
    fs::create_symlink(src.path / "a.txt", dst.path / "a.txt");
    copyAll();
    EXPECT_EQ(rt.texts(), (Names{"source and destination files are same, copying ignored"}));
    EXPECT_EQ(fx::readFile(src.path / "a.txt"), "keep me");
    EXPECT_EQ(windowOpened, 0);

    // Into its own folder: the same text.
    rt.asked.clear();
    std::string own = src.path.string();
    CopyFileSet(s, own, 1, 1);
    EXPECT_EQ(rt.texts(), (Names{"source and destination files are same, copying ignored"}));

    // A pair whose destination became the source (a link) is skipped too.
    std::string why;
    // CopyFileSafely refuses by itself as well, without CopyFileSet in front of it, and the source
    // keeps its bytes.
    EXPECT_FALSE(CopyFileSafely(src.str() + "a.txt", dst.str() + "a.txt", &why));
    EXPECT_EQ(fx::readFile(src.path / "a.txt"), "keep me");
}

TEST_F(Copying, NamesDifferingInCaseAreDistinctFiles)
{
    // Relies on a file system that keeps case apart. Elsewhere data.txt would count as the
    // existing destination, and a pair would be listed in place of the copy.
    basket("Data.txt", "upper");
    fx::writeFile(dst.path / "data.txt", "lower");
    copyAll();
    EXPECT_EQ(fx::readFile(dst.path / "Data.txt"), "upper");
    EXPECT_EQ(fx::readFile(dst.path / "data.txt"), "lower");
}

TEST_F(Copying, NamesFromTheListStayInTheTargetFolder)
{
    fx::writeFile(src.path / "e.txt", "entry");
    s.basket.grid.addItem(QString::fromStdString(src.str() + "e.txt\tsub/dir/e.txt\tx|a.zip|sub/dir/e.txt\t5"));
    // A name of two dots would lead to the folder above the target, so this row must fail and
    // leave nothing behind.
    s.basket.grid.addItem(QString::fromStdString(src.str() + "e.txt\t..\tx\t5"));
    const std::string folder = copyAll();
    EXPECT_EQ(fx::readFile(dst.path / "e.txt"), "entry") << "an entry's folders are dropped";
    // The message ends at the name: no system reason follows, unlike for a missing source.
    EXPECT_EQ(rt.texts()[0], "error copying:\r\n" + src.str() + "e.txt\r\nTO\r\n" + folder + "..");
    EXPECT_EQ(fx::treeOf(dst.path), (Names{"e.txt"}));
}

TEST_F(Copying, CancelKeepsCopiesSoFarAndSaysNothing)
{
    basket("a.txt", "1");
    basket("b.txt", "2");
    basket("c.txt", "3");
    fx::writeFile(dst.path / "c.txt", "old");
    // Escape is pressed while the first row is being copied.
    int polls = 0;
    struct CountingTalk : RecordingTalk {
        int* polls;
        void pumpEvents() override
        {
            // Counts the polls and presses Escape at the second. The expected files place that
            // moment after a.txt was copied and before b.txt.
            if (++*polls == 2)
                noteEscapePress();
        }
    } ct;
    // polls has no initial value, so it must be set before ct is installed and can be asked to
    // pump events.
    ct.polls = &polls;
    // Yes is the reply to "cancel?". With it the run stops, and neither the count message nor the
    // overwrite window follows.
    ct.answers = {Answer::Yes};
    setTalk(&ct);
    copyAll();
    // setTalk does not own what it installs, and ct ends with this test. rt goes back in so that
    // no pointer to a dead object is left behind.
    setTalk(&rt);
    EXPECT_EQ(ct.texts(), (Names{"cancel?"}));
    // c.txt was there from the start; a.txt is the only copy, and the missing b.txt shows where
    // the run stopped.
    EXPECT_EQ(fx::treeOf(dst.path), (Names{"a.txt", "c.txt"}));
    EXPECT_EQ(windowOpened, 0);
}

TEST(NextVersionName, Table)
{
    fx::TempDir d;
    const std::string f = d.str();
    fx::writeFile(d.path / "taken;01.txt", "");
    struct Case {
        const char* name;
        const char* want;
    };
    // A number after the semicolon goes up by one, so 07 gives 08, and 99 starts over at 01.
    // taken;01.txt exists, which moves taken.txt on to 02. In ;3x only the 3 counts, giving 04,
    // and a semicolon without a number gives 01. The last dot alone starts the extension, so a.b.c
    // becomes a.b;01.c.
    constexpr Case kCases[] = {
        {"report.txt", "report;01.txt"}, {"report;07.txt", "report;08.txt"}, {"x;99.txt", "x;01.txt"},
        {"taken.txt", "taken;02.txt"},   {"notes", "notes;01"},              {"notes;04", "notes;05"},
        {"a.b.c", "a.b;01.c"},           {"v;3x.doc", "v;04.doc"},           {"w;.doc", "w;01.doc"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(NextVersionName(f, c.name), c.want) << c.name;
    // With an empty folder the name may carry its own path, and the result keeps it.
    EXPECT_EQ(NextVersionName("", f + "report.txt"), f + "report;01.txt");
    const std::string dotted = (d.path / "a.dir").string() + "/readme";
    EXPECT_EQ(NextVersionName("", dotted), dotted + ";01") << "the folder's dot is not the extension";
}

TEST(NextVersionName, GivesUpWhenEveryVersionIsTaken)
{
    fx::TempDir d;
    for (int i = 1; i <= 99; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "full;%02d.txt", i);
        fx::writeFile(d.path / n, "");
    }
    EXPECT_EQ(NextVersionName(d.str(), "full.txt"), "");
    // Starting from 50, the search has to pass 99 and go round to the low numbers before it can
    // give up. The empty result shows that it ends and does not circle for ever.
    EXPECT_EQ(NextVersionName(d.str(), "full;50.txt"), "");
}

TEST_F(Copying, ExhaustedVersionsLeaveThePairUncopied)
{
    basket("full.txt", "new");
    fx::writeFile(dst.path / "full.txt", "old");
    for (int i = 1; i <= 99; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "full;%02d.txt", i);
        fx::writeFile(dst.path / n, "v");
    }
    copyAll();
    ClickOverwriteCell(s.overwrites, 1, 1);
    s.overwrites.useNextVersion = true;
    // When no version is free, the pair is left alone. It must not fall back to overwriting, as
    // the user asked for the old file to be kept.
    EXPECT_FALSE(CopyMarkedPairs(s.overwrites));
    EXPECT_EQ(rt.texts().back(), "no files copied");
    EXPECT_EQ(fx::readFile(dst.path / "full.txt"), "old");
}

TEST_F(Copying, TimestampNamesCountersAndTheSecondRun)
{
    basket("b.jpg", "2");
    basket("a.txt", "1");
    basket("noext", "3");
    std::string folder = dst.path.string();
    TimestampCopyFileSet(s, folder, 1, 3);
    const platform::GridModel& g = s.basket.grid;
    // A name is the source's creation stamp, a three-digit counter and the extension in capitals.
    // The counter follows the rows and not the alphabet: b.jpg in row 1 gets -001.JPG, a.txt gets
    // -002.TXT, and noext ends after its number.
    const Names want = {CreationStamp(g.text(1, 0).toStdString()) + "-001.JPG", CreationStamp(g.text(2, 0).toStdString()) + "-002.TXT",
                        CreationStamp(g.text(3, 0).toStdString()) + "-003"};
    for (const auto& n : want)
        EXPECT_TRUE(fs::exists(dst.path / n)) << n;
    EXPECT_EQ(rt.texts().back(), " 3 files copied to:\r\n" + folder);

    // Same rows, same stamps and same counters give the same names, so all three targets exist by
    // now and become pairs.
    TimestampCopyFileSet(s, folder, 1, 3);
    EXPECT_EQ(s.overwrites.pairs(), 3) << "the second run meets its own copies";
    EXPECT_EQ(windowOpened, 1);
    EXPECT_EQ(s.overwrites.grid.text(1, 4).toStdString(), folder + want[0]);

    // A row whose file is gone: the zero time names it and the copy is reported as failed.
    fs::remove(src.path / "noext");
    rt.asked.clear();
    ResetOverwriteList(s.overwrites);
    std::string three = (dst.path / "three").string();
    // A folder of its own for this run, so that files from the earlier runs cannot stand in the
    // way of a name.
    fs::create_directory(three);
    TimestampCopyFileSet(s, three, 3, 3);
    ASSERT_EQ(rt.texts().size(), 1u);
    // three got its slash during the call, so the name follows directly. The counter is 001
    // although the row is 3, since it starts with the range. The date is the zero point of Windows
    // file times.
    EXPECT_EQ(rt.texts()[0], "error copying:\r\n" + src.str() + "noext\r\nTO\r\n" + three +
                                 "01Jan1601^00_00_00-001\r\n" + std::strerror(ENOENT));

    ResetOverwriteList(s.overwrites);
    std::string one = (dst.path / "one").string();
    fs::create_directory(one);
    TimestampCopyFileSet(s, one, 2, 2);
    EXPECT_TRUE(fs::exists(fs::path(one) / (CreationStamp(g.text(2, 0).toStdString()) + "-001.TXT")))
        << "a range of one row counts from 001";
}
