#include "apps/catalyx/tools/zip_rows.h"

#include "apps/catalyx/engine/archive_list.h"
#include "apps/catalyx/tests/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace catalyx {
namespace {

namespace fs = std::filesystem;
using testing::ScriptTalk;
using testing::StopAfter;
using testing::TempTree;

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Entry names as the archive holds them ("/" separators).
std::vector<std::string> entryNames(const std::string& archive)
{
    ArchiveListing l;
    EXPECT_TRUE(ListArchive(archive, l));
    std::vector<std::string> out;
    for (auto n : l.names) {
        std::replace(n.begin(), n.end(), '\\', '/');
        out.push_back(n);
    }
    return out;
}

// Nothing of the writer's work is left beside the archive.
int entriesIn(const std::string& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

TEST(ZipArchiveTarget, CutsTheFileNameOnly)
{
    struct Case {
        const char* destination;
        const char* archive;
        const char* folder;
    };
    const Case cases[] = {
        {"report.txt", "/def/report.zip", "/def/"},
        {"/out/archive", "/out/archive.zip", "/out/"},
        {"/out/my.files/archive", "/out/my.files/archive.zip", "/out/my.files/"},
        {"/out/my.files/a.b.c", "/out/my.files/a.b.zip", "/out/my.files/"},
        {"", "/def/.zip", "/def/"},
    };
    for (const auto& c : cases) {
        const ZipTarget t = ZipArchiveTarget(c.destination, "/def/");
        EXPECT_EQ(t.archive, c.archive) << c.destination;
        EXPECT_EQ(t.folder, c.folder) << c.destination;
    }
}

TEST(ZipRatioText, OneDecimalWithoutLeadingZero)
{
    EXPECT_EQ(ZipRatioText(45.24, 100), "45.2");
    EXPECT_EQ(ZipRatioText(0.46, 100), ".5");
    EXPECT_EQ(ZipRatioText(100, 100), "100.");
}

struct ZipFixture : ::testing::Test {
    TempTree tree;
    ScriptTalk talk;
    Progress progress;
    std::vector<RowFile> twoOfOneName()
    {
        tree.file("a/x.txt", std::string(400, 'a'));
        tree.file("b/x.txt", std::string(300, 'b'));
        return {{tree.path("a/"), "x.txt"}, {tree.path("b/"), "x.txt"}};
    }
};

TEST_F(ZipFixture, StoredPathsAreRelativeAndNormal)
{
    auto files = twoOfOneName();
    // A folder written with ".." reaches the same file; its entry has no "..".
    files[1].folder = tree.path("a/../b/");
    const std::string out = tree.folder("out");
    const ZipResult r = ZipTableRows(out + "rows.txt", files, true, 1, "/nowhere/", talk, progress);
    ASSERT_EQ(r.outcome, ZipOutcome::Zipped) << (talk.notices.empty() ? "" : talk.notices.back());
    EXPECT_EQ(r.archive, out + "rows.zip");
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.sourceBytes, 700);
    const auto names = entryNames(r.archive);
    ASSERT_EQ(names.size(), 2u);
    for (const auto& n : names) {
        EXPECT_NE(n.front(), '/') << n;
        EXPECT_EQ(n.find(".."), std::string::npos) << n;
    }
    EXPECT_EQ(names[0], tree.path("a/x.txt").substr(1));
    EXPECT_EQ(names[1], tree.path("b/x.txt").substr(1));
    ASSERT_EQ(talk.notices.size(), 1u);
    EXPECT_EQ(talk.notices[0].rfind(" 2 files zipped to:\n" + r.archive + "\n\nsource =\t700 bytes\nzipped =\t", 0), 0u)
        << talk.notices[0];
    EXPECT_EQ(entriesIn(out), 1);
}

TEST_F(ZipFixture, EqualNamesWithoutPathsAreNotCreated)
{
    const auto files = twoOfOneName();
    const std::string out = tree.folder("out");
    const ZipResult r = ZipTableRows(out + "rows", files, false, 1, "/nowhere/", talk, progress);
    EXPECT_EQ(r.outcome, ZipOutcome::NotCreated);
    ASSERT_EQ(talk.notices.size(), 1u);
    EXPECT_EQ(talk.notices[0], out + "rows.zip was not created.\n\nThere may be duplicate file names in the Table.\n"
                                     "Use 'Store paths' option.");
    EXPECT_EQ(entriesIn(out), 0);
}

TEST_F(ZipFixture, OverwriteKeepsTheOldArchiveUntilTheNewOneIsWhole)
{
    const auto files = twoOfOneName();
    const std::string out = tree.folder("out");
    ASSERT_EQ(ZipTableRows(out + "keep", {files[0]}, true, 0, "/", talk, progress).outcome, ZipOutcome::Zipped);
    const std::string before = bytesOf(out + "keep.zip");

    // Overwrite agreed, but the new archive fails: the old one stays as it was.
    talk.answers = {kYes};
    EXPECT_EQ(ZipTableRows(out + "keep", files, false, 0, "/", talk, progress).outcome, ZipOutcome::NotCreated);
    EXPECT_EQ(talk.asked.back(), out + "keep.zip\nfile already exists, overwrite?");
    EXPECT_EQ(bytesOf(out + "keep.zip"), before);

    // A finished one replaces it whole: only the new entry is in it.
    tree.file("c/y.txt", "yyyy");
    talk.answers = {kYes};
    EXPECT_EQ(ZipTableRows(out + "keep", {{tree.path("c/"), "y.txt"}}, false, 0, "/", talk, progress).outcome,
              ZipOutcome::Zipped);
    EXPECT_EQ(entryNames(out + "keep.zip"), std::vector<std::string>{"y.txt"});
    EXPECT_EQ(entriesIn(out), 1);
}

TEST_F(ZipFixture, VersionModeWritesTheNextVersionBesideTheOld)
{
    const auto files = twoOfOneName();
    const std::string out = tree.folder("out");
    ASSERT_EQ(ZipTableRows(out + "v", {files[0]}, true, 1, "/", talk, progress).outcome, ZipOutcome::Zipped);
    const std::string before = bytesOf(out + "v.zip");
    talk.answers = {kYes};
    const ZipResult r = ZipTableRows(out + "v", {files[1]}, true, 1, "/", talk, progress);
    EXPECT_EQ(r.outcome, ZipOutcome::Zipped);
    EXPECT_EQ(r.archive, out + "v;01.zip");
    EXPECT_EQ(bytesOf(out + "v.zip"), before);

    talk.answers = {kNo};
    EXPECT_EQ(ZipTableRows(out + "v", {files[1]}, true, 1, "/", talk, progress).outcome, ZipOutcome::Declined);
}

TEST_F(ZipFixture, EmptyFilesGiveNothingToZip)
{
    tree.file("e/zero.txt");
    const std::string out = tree.folder("out");
    const ZipResult r = ZipTableRows(out + "z", {{tree.path("e/"), "zero.txt"}}, true, 1, "/", talk, progress);
    EXPECT_EQ(r.outcome, ZipOutcome::NothingToZip);
    EXPECT_EQ(talk.notices, std::vector<std::string>{"Nothing to zip"});
    EXPECT_FALSE(fs::exists(out + "z.zip"));
}

TEST_F(ZipFixture, MissingFolderIsCreatedOnlyWhenAgreed)
{
    const auto files = twoOfOneName();
    const std::string missing = tree.path("new/deeper/");
    EXPECT_EQ(ZipTableRows(missing + "n", files, true, 1, "/", talk, progress).outcome, ZipOutcome::Declined);
    EXPECT_EQ(talk.asked.back(), missing + "\nzip destination file directory does not exist, create one?");
    EXPECT_FALSE(fs::exists(missing));
    talk.answers = {kYes};
    EXPECT_EQ(ZipTableRows(missing + "n", files, true, 1, "/", talk, progress).outcome, ZipOutcome::Zipped);
    EXPECT_TRUE(fs::exists(missing + "n.zip"));
}

TEST_F(ZipFixture, FolderNameAndStopEndQuietly)
{
    const auto files = twoOfOneName();
    tree.folder("out/taken.zip");
    EXPECT_EQ(ZipTableRows(tree.path("out/taken"), files, true, 1, "/", talk, progress).outcome, ZipOutcome::IsFolder);
    EXPECT_EQ(talk.notices.back(), "zip destination file cannot be a directory:\n" + tree.path("out/taken.zip"));

    talk.notices.clear();
    StopAfter stop;
    stop.stopAt = 2;
    EXPECT_EQ(ZipTableRows(tree.path("out/s"), files, true, 1, "/", talk, stop).outcome, ZipOutcome::Stopped);
    EXPECT_TRUE(talk.notices.empty());
    EXPECT_FALSE(fs::exists(tree.path("out/s.zip")));
}

// A progress that counts its ends, and a talk that notes how many ends
// came before each message.
struct EndingProgress : Progress {
    int ends = 0;
    void end() override { ++ends; }
};
struct EndSeeingTalk : ScriptTalk {
    const EndingProgress* progress = nullptr;
    std::vector<int> endsAtNotice;
    void notice(const std::string& text) override
    {
        endsAtNotice.push_back(progress->ends);
        ScriptTalk::notice(text);
    }
};

TEST_F(ZipFixture, TheStatusBarRestsBeforeTheResultIsTold)
{
    EndingProgress ending;
    EndSeeingTalk seeing;
    seeing.progress = &ending;
    tree.file("c/one.txt", std::string(100, 'c'));
    tree.file("c/empty.txt", "");
    const std::string out = tree.folder("out");
    struct Case { std::vector<RowFile> files; ZipOutcome outcome; const char* what; };
    const Case kCases[] = {
        {{{tree.path("c/"), "one.txt"}}, ZipOutcome::Zipped, "zipped"},
        {twoOfOneName(), ZipOutcome::NotCreated, "not created"},
        {{{tree.path("c/"), "empty.txt"}}, ZipOutcome::NothingToZip, "nothing to zip"},
    };
    int n = 0;
    for (const Case& c : kCases) {
        ending.ends = 0;
        seeing.endsAtNotice.clear();
        const auto r = ZipTableRows(out + "run" + std::to_string(++n), c.files, false, 1, "/nowhere/", seeing, ending);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(seeing.endsAtNotice, std::vector<int>{1}) << c.what;
    }
    ending.ends = 0;
    seeing.endsAtNotice.clear();
    const CopyResult r = CopyTable2Folder(tree.folder("copies"), {{tree.path("c/"), "one.txt"}}, "/nowhere/", 1, {},
                                          seeing, ending);
    EXPECT_EQ(r.outcome, CopyOutcome::Copied);
    EXPECT_EQ(seeing.endsAtNotice, std::vector<int>{1}) << "copied";
}

struct CopyFixture : ::testing::Test {
    TempTree tree;
    ScriptTalk talk;
    Progress progress;
    std::vector<RowFile> files;
    void SetUp() override
    {
        for (const char* n : {"1.txt", "2.txt", "3.txt", "4.txt"})
            tree.file(std::string("src/") + n, "12345");
        for (const char* n : {"1.txt", "2.txt", "3.txt", "4.txt"})
            files.push_back({tree.path("src/"), n});
    }
};

TEST_F(CopyFixture, PlainNameMeansTheDefaultFolder)
{
    const std::string def = tree.folder("default");
    const CopyResult r = CopyTable2Folder("backup", files, def, 1, {}, talk, progress);
    EXPECT_EQ(r.outcome, CopyOutcome::Copied);
    EXPECT_EQ(r.folder, def);
    EXPECT_EQ(r.copied, 4);
    EXPECT_TRUE(fs::exists(def + "4.txt"));
    EXPECT_FALSE(fs::exists(tree.path("backup")));
    EXPECT_EQ(talk.notices.back(), " 4 files copied to:\n" + def);
}

TEST_F(CopyFixture, TooLittleRoomCopiesNothing)
{
    const std::string to = tree.folder("to");
    std::string asked;
    const CopyResult r = CopyTable2Folder(to, files, "/", 1,
                                          [&](const std::string& f) {
                                              asked = f;
                                              return std::int64_t{19};
                                          },
                                          talk, progress);
    EXPECT_EQ(r.outcome, CopyOutcome::NoRoom);
    EXPECT_EQ(asked, to);
    EXPECT_EQ(talk.notices.back(), "Not enough room on destination drive.\nFree space\t 19\nReqd space\t 20");
    EXPECT_EQ(entriesIn(to), 0);
}

TEST_F(CopyFixture, StopCountsTheFilesReallyCopied)
{
    const std::string to = tree.folder("to");
    StopAfter stop;
    stop.stopAt = 3;
    const CopyResult r = CopyTable2Folder(to, files, "/", 1, {}, talk, stop);
    EXPECT_EQ(r.copied, 3);
    EXPECT_EQ(entriesIn(to), 3);
    EXPECT_EQ(talk.notices.back(), " 3 files copied to:\n" + to);
}

TEST_F(CopyFixture, MissingFolderAndRootAsk)
{
    const std::string missing = tree.path("made/here/");
    EXPECT_EQ(CopyTable2Folder(missing, files, "/", 1, {}, talk, progress).outcome, CopyOutcome::Declined);
    EXPECT_EQ(talk.asked.back(), missing + "\ndestination directory does not exist, create one?");
    EXPECT_TRUE(talk.notices.empty());
    talk.answers = {kYes};
    EXPECT_EQ(CopyTable2Folder(missing, files, "/", 1, {}, talk, progress).copied, 4);

    EXPECT_EQ(CopyTable2Folder("/", files, "/", 1, {}, talk, progress).outcome, CopyOutcome::Declined);
    EXPECT_EQ(talk.asked.back(), "Do you really want to copy to a root directory?\n/");
}

} // namespace
} // namespace catalyx
