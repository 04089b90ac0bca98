/*
 * Exercises versioned copying, removal, date changes and the name rules behind them on real files.
 * A test builds its files in a TempTree, calls an engine function and then reads the disk back, so
 * what counts is the state left behind as well as the returned value. Questions and notices go to
 * a ScriptTalk, whose queued answers must be set before the call that uses them and whose records
 * are checked after it. Calls that share one CopyBatch act as one run: its running, skipQuestions
 * and copied fields carry over from file to file.
 */
#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/row_tools.h"
#include "apps/catalyx/tests/fixture.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include <sys/stat.h>

using namespace catalyx;
using catalyx::testing::ScriptTalk;
using catalyx::testing::TempTree;
namespace fs = std::filesystem;

namespace {


// A missing file reads as "<missing>", so a comparison fails with a readable value, and an absent
// file can be told from an empty one.
std::string contents(const std::string& path) { return platform::readBytes(path).value_or("<missing>"); }

} // namespace

// The number counts on from the path that is passed in, whether or not that file exists:
// "report;05.txt" gives 06 in an empty folder, and 99 goes round to 01. A number already taken on
// disk is passed over, so "report.txt" beside "report;01.txt" gives 02. Text after ";" that is no
// number is replaced, as in "a;old.doc" to "a;01.doc". The number goes before the extension, which
// for ".profile" is the whole name.
TEST(Versions, NextVersionPathCases)
{
    TempTree tmp;
    struct Case { const char* existing; const char* path; const char* want; };
    const Case kCases[] = {
        {"", "report.txt", "report;01.txt"},
        {"report;01.txt", "report.txt", "report;02.txt"},
        {"", "report;05.txt", "report;06.txt"},
        {"", "report;99.txt", "report;01.txt"},
        {"", "a;old.doc", "a;01.doc"},
        {"", ".profile", ";01.profile"},
        {"", "README", "README;01"},
        {".hidden;01.txt", ".hidden.txt", ".hidden;02.txt"},
    };
    for (const auto& c : kCases) {
        // Each case has its own tree, since a version file left by one case would take a number
        // from the next.
        TempTree t;
        if (*c.existing)
            t.file(c.existing, "x");
        EXPECT_EQ(NextVersionPath(t.path(c.path)), t.path(c.want)) << c.path;
    }
    // A hidden version is still a file: it is not offered.
    tmp.file("my.dat", "x");
    EXPECT_EQ(NextVersionPath(tmp.path("my.dat")), tmp.path("my;01.dat"));
}

// With 01 to 99 all taken, the search must end with no value. As 99 goes round to 01, a search
// without a stop would circle for good.
TEST(Versions, AllVersionsTakenIsReportedAndStops)
{
    TempTree tmp;
    tmp.file("r.txt", "old");
    // Numbers below 10 get a leading zero to match the two-digit form: 7 makes "r;07.txt" and 42
    // makes "r;42.txt".
    for (int n = 1; n <= 99; ++n)
        tmp.file("r;" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".txt", "v");
    EXPECT_FALSE(NextVersionPath(tmp.path("r.txt")));

    ScriptTalk talk;
    std::string path = tmp.path("r.txt");
    // In version mode with no free number there is nothing to ask about: the answer is kNo, the
    // path stays as it was, and the user gets one notice.
    EXPECT_EQ(ConfirmCopyOverwrite(path, 1, talk), kNo);
    EXPECT_EQ(path, tmp.path("r.txt"));
    EXPECT_TRUE(talk.asked.empty());
    ASSERT_EQ(talk.notices.size(), 1u);

    const std::string src = tmp.folder("src");
    tmp.file("src/r.txt", "new");
    CopyBatch batch;
    CopyFileVersioned(src, "r.txt", tmp.root(), 1, batch, talk);
    // ScriptTalk answers kNo when its queue is empty, and a No leaves a batch running. The stop
    // seen here is therefore not the effect of an unanswered question.
    EXPECT_FALSE(batch.running);
    EXPECT_EQ(contents(tmp.path("r.txt")), "old");
}

TEST(Versions, ConfirmOverwriteDeletesNothingAndVersionModeRenames)
{
    TempTree tmp;
    tmp.file("report.txt", "old");
    ScriptTalk talk;
    // The path is passed as a variable because ConfirmCopyOverwrite may write a new name into it.
    // Mode 0 keeps the name; a Yes in mode 1 puts the next version there, and the caller must then
    // write to that.
    std::string path = tmp.path("report.txt");
    talk.answers = {kYes};
    EXPECT_EQ(ConfirmCopyOverwrite(path, 0, talk), kYes);
    EXPECT_EQ(talk.asked[0], path + "\nfile already exists, overwrite?");
    EXPECT_EQ(contents(path), "old") << "the writer replaces it, nothing is deleted before";

    talk.answers = {kNo};
    EXPECT_EQ(ConfirmCopyOverwrite(path, 0, talk), kNo);

    tmp.file("report;01.txt", "v1");
    talk.answers = {kYes};
    EXPECT_EQ(ConfirmCopyOverwrite(path, 1, talk), kYes);
    // The expected text is built from tmp.path, not from `path`, because the call before has
    // already changed `path` to "report;02.txt".
    EXPECT_EQ(talk.asked.back(), tmp.path("report.txt") + "\nfile already exists, create next version?\n" +
                                     tmp.path("report;02.txt"));
    EXPECT_EQ(path, tmp.path("report;02.txt"));
}

TEST(Versions, AWriteFailingHalfWayLeavesTheOldFileWhole)
{
    TempTree tmp;
    const std::string target = tmp.file("out.csv", "the old contents");
    tmp.file("big.txt", std::string(10000, 'n'));
    // Both writes below go well past the limit of 100: the copy has 10000 bytes, and the 50 lines
    // of 24 characters make 1200 before any line ends. Each must fail after it has begun, with the
    // target still whole.
    platform::failAtomicWritesAfter(100);
    const bool ok = CopyFileAtomic(tmp.path("big.txt"), target);
    const bool written = bool(platform::writeLines(target, std::vector<std::string>(50, "a new line of the export")));
    // The limit holds until it is cleared, and a limit left in place would reach the writes of
    // later tests. The results are kept in `ok` and `written` so that it can be cleared before
    // they are checked.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(written);
    EXPECT_EQ(contents(target), "the old contents");
    // The two files are out.csv and big.txt. A temporary file left by either failed write would
    // make the count 3 or more.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(tmp.root()))
        files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2u) << "no temporary file is left behind";
}

TEST(Versions, SameFileThroughALinkIsNeverOverwritten)
{
    TempTree tmp;
    const std::string folder = tmp.folder("real");
    tmp.file("real/a.txt", "data");
    fs::create_directory_symlink(tmp.path("real"), tmp.path("alias"));
    // The two paths differ as text but lead to one file through the linked folder, so comparing
    // strings would not find this out. The other spelling, "A.txt", names no file where case
    // matters.
    EXPECT_TRUE(SameFile(tmp.path("real/a.txt"), tmp.path("alias/a.txt")));
    EXPECT_FALSE(SameFile(tmp.path("real/a.txt"), tmp.path("real/A.txt")));

    ScriptTalk talk;
    CopyBatch batch;
    // Mode 0 would normally ask and then replace. As source and target are one file, replacing is
    // ruled out, and the copy goes to the next version with a notice and no question.
    CopyFileVersioned(folder, "a.txt", tmp.path("alias/"), 0, batch, talk);
    EXPECT_TRUE(batch.running);
    EXPECT_EQ(contents(tmp.path("real/a.txt")), "data");
    EXPECT_EQ(contents(tmp.path("real/a;01.txt")), "data");
    ASSERT_EQ(talk.notices.size(), 1u);
    // The notice names the new file through the source folder "real", although the destination was
    // given as "alias".
    EXPECT_EQ(talk.notices[0], "Cannot copy file to itself, will copy to next version\n" + tmp.path("real/a;01.txt"));
}

// Four files go through one batch in each mode. a.txt gets No and is skipped; b.txt gets Yes with
// Shift held; c.txt then follows without a question; e.txt asks nothing because its target is
// empty. Two questions are asked and three files are copied.
TEST(Versions, CopyBatchWithShiftYesNoAndCancel)
{
    for (const int mode : {0, 1}) {
        TempTree tmp;
        const std::string src = tmp.folder("src"), dst = tmp.folder("dst");
        for (const char* n : {"a.txt", "b.txt", "c.txt", "d.txt"}) {
            tmp.file(std::string("src/") + n, std::string("new ") + n);
            tmp.file(std::string("dst/") + n, std::string("old ") + n);
        }
        tmp.file("src/e.txt", "new e");
        tmp.file("dst/e.txt", ""); // empty: replaced without a question
        ScriptTalk talk;
        CopyBatch batch;
        talk.answers = {kNo, kYes};
        // The single true must be read at the Yes. If the No for a.txt used it up, the Yes would
        // find Shift released, and c.txt would ask a third question.
        talk.shift = {true};
        for (const char* n : {"a.txt", "b.txt", "c.txt", "e.txt"})
            CopyFileVersioned(src, n, dst, mode, batch, talk);
        EXPECT_EQ(talk.asked.size(), 2u) << "after Shift+Yes no more questions";
        EXPECT_EQ(talk.titles[0], "copy files");
        EXPECT_NE(talk.asked[0].find("destinatin file:"), std::string::npos);
        EXPECT_NE(talk.asked[0].find(mode == 0 ? "replace exiting files" : "create next version"), std::string::npos);
        EXPECT_EQ(contents(dst + "a.txt"), "old a.txt") << "No skips this file";
        // This holds in version mode too: an empty target is replaced in place and gets no ";01"
        // copy.
        EXPECT_EQ(contents(dst + "e.txt"), "new e");
        if (mode == 0) {
            EXPECT_EQ(contents(dst + "b.txt"), "new b.txt");
            EXPECT_EQ(contents(dst + "c.txt"), "new c.txt");
        } else {
            EXPECT_EQ(contents(dst + "b.txt"), "old b.txt");
            EXPECT_EQ(contents(dst + "b;01.txt"), "new b.txt");
            EXPECT_EQ(contents(dst + "c;01.txt"), "new c.txt");
        }
        EXPECT_TRUE(batch.running);
        // The three are b.txt, c.txt and e.txt; the skipped a.txt is not counted.
        EXPECT_EQ(batch.copied, 3);

        // No clears the skip; Cancel stops the batch.
        talk.answers = {kNo, kCancel};
        // Shift+Yes has left the flag set. Without this reset d.txt would be copied unasked, and
        // the two queued answers would stay unused.
        batch.skipQuestions = false;
        CopyFileVersioned(src, "d.txt", dst, mode, batch, talk);
        EXPECT_TRUE(batch.running);
        // The same file is offered twice, since No left the batch running and the target as it
        // was. The second answer, Cancel, ends the batch and writes nothing either.
        CopyFileVersioned(src, "d.txt", dst, mode, batch, talk);
        EXPECT_FALSE(batch.running);
        EXPECT_EQ(contents(dst + "d.txt"), "old d.txt");
    }
}

TEST(Versions, FailedCopyIsReported)
{
    TempTree tmp;
    ScriptTalk talk;
    CopyBatch batch;
    // The destination folder is new and empty, so no question can come up and the one notice is
    // about the failed copy. A failure also ends the batch.
    CopyFileVersioned(tmp.root(), "missing.txt", tmp.folder("d"), 0, batch, talk);
    EXPECT_FALSE(batch.running);
    ASSERT_EQ(talk.notices.size(), 1u);
    EXPECT_EQ(talk.notices[0].rfind("Error copying file:\n", 0), 0u);
}

TEST(Removal, RemoveFileModesAndFailures)
{
    TempTree tmp;
    const std::string ro = tmp.file("ro.txt", "x");
    // This has to hold before going on, as removing a file that is still writable would prove
    // nothing about read-only ones.
    ASSERT_TRUE(SetReadOnly(ro, true));
    EXPECT_TRUE(IsReadOnly(ro));
    EXPECT_TRUE(RemoveFile(ro, 0));
    EXPECT_FALSE(fs::exists(ro));
    EXPECT_FALSE(RemoveFile(tmp.path("missing"), 0));

    std::vector<std::string> trashed;
    const std::string t = tmp.file("t.txt", "x");
    // Mode 1 hands the path to the given function in place of deleting the file itself. The
    // function's result becomes the result of RemoveFile.
    EXPECT_TRUE(RemoveFile(t, 1, [&](const std::string& p) {
        trashed.push_back(p);
        return fs::remove(p);
    }));
    EXPECT_EQ(trashed, std::vector<std::string>{t});
    const std::string kept = tmp.file("kept.txt", "x");
    // When the function reports failure the file must stay: there is no falling back to a plain
    // delete.
    EXPECT_FALSE(RemoveFile(kept, 1, [](const std::string&) { return false; }));
    EXPECT_TRUE(fs::exists(kept));
}

// Hidden means a leading dot. A folder is refused with or without the trailing "/", and an empty
// path is simply not a file. The files here have no bytes, so length plays no part.
TEST(Removal, NormalFileExistsSkipsHiddenAndFolders)
{
    TempTree tmp;
    tmp.file("a.txt");
    tmp.file(".h.txt");
    tmp.folder("d");
    EXPECT_TRUE(NormalFileExists(tmp.path("a.txt")));
    EXPECT_FALSE(NormalFileExists(tmp.path(".h.txt")));
    EXPECT_FALSE(NormalFileExists(tmp.path("d")));
    EXPECT_FALSE(NormalFileExists(tmp.path("d/")));
    EXPECT_FALSE(NormalFileExists(""));
}

// A backslash is part of a name on this file system, never a folder break.
TEST(Removal, NormalFileExistsTakesABackslashAsPartOfTheName)
{
    // The literal holds one backslash, so the name is x\.txt. Read as a folder break it would mean
    // a hidden ".txt" in a folder "x", and the check would answer false.
    TempTree tmp;
    tmp.file("x\\.txt");
    EXPECT_TRUE(NormalFileExists(tmp.path("x\\.txt")));
    EXPECT_EQ(NextVersionPath(tmp.path("x\\.txt")), tmp.path("x\\;01.txt"));
}

TEST(Dates, ChangeDatesTriesEachFileAndRestoresReadOnly)
{
    TempTree tmp;
    FileTable t;
    // The full path of a row is put together from these two cells, so both columns must be there.
    // Rows count from 1: gone.txt, which has no file, is row 2.
    t.setColumns({{"NAME", NAME, 1000}, {"DIRECTORY", DIRECTORY, 1000}});
    for (const char* n : {"a.txt", "gone.txt", "c.txt"}) {
        FileRow r;
        r.cells = {n, tmp.root()};
        t.addRow(r);
    }
    tmp.file("a.txt", "a");
    const std::string c = tmp.file("c.txt", "c");
    SetReadOnly(c, true);
    std::vector<std::string> failed;
    const Day day{2005, 1, 5};
    // Kind 2 sets the last write time, and kind 1, used at the end, the creation time. The result
    // lists the row numbers that were changed, while the paths that failed go into `failed`.
    const auto changed = ChangeDates(t, {1, 2, 3}, 2, day, failed);
    EXPECT_EQ(changed, (std::vector<int>{1, 3})) << "the missing file does not stop the rest";
    EXPECT_EQ(failed, std::vector<std::string>{tmp.path("gone.txt")});
    EXPECT_TRUE(IsReadOnly(c)) << "read-only is put back";
    for (const char* n : {"a.txt", "c.txt"}) {
        struct stat st {};
        ASSERT_EQ(::stat(tmp.path(n).c_str(), &st), 0);
        std::tm tm{};
        // Read back in local time, because a UTC reading could land on the day before or after.
        // tm_year counts from 1900 and tm_mon from 0, so 5 January 2005 is stored as 105, 0 and 5.
        localtime_r(&st.st_mtime, &tm);
        EXPECT_EQ(tm.tm_year + 1900, 2005);
        EXPECT_EQ(tm.tm_mon + 1, 1);
        EXPECT_EQ(tm.tm_mday, 5) << "the chosen day itself, as the table shows local days";
    }
    // The list still holds gone.txt from the first call, which would blur the count of one below.
    failed.clear();
    EXPECT_TRUE(ChangeDates(t, {1}, 1, day, failed).empty()) << "creation times cannot be set";
    EXPECT_EQ(failed.size(), 1u);
}
