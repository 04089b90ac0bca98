// The zip writer: its options, archives read back by Python's zipfile,
// updates, deletes, cancels, and the basket zip with its messages.
#include "files/archive/cZip.h"
#include "files/paths.h"
#include "files/tests/fake_view.h"
#include "files/tests/recording_talk.h"
#include "files/tests/zip_fixtures.h"
#include "files/view_window.h"
#include "platform/text.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace files;
namespace fs = std::filesystem;

TEST(cZipOptions, NewObjectAndSetters)
{
    cZip z;
    EXPECT_FALSE(z.StoreDirectories());
    EXPECT_FALSE(z.StoreFolderNames());
    EXPECT_FALSE(z.RecurseSubDirs());
    EXPECT_FALSE(z.Encrypt());
    EXPECT_EQ(z.MessageLevel(), 2);
    EXPECT_FALSE(z.AllowAppend());
    EXPECT_FALSE(z.UpdateOnlyIfNewer());
    EXPECT_FALSE(z.FreshenFiles());
    EXPECT_EQ(z.FilePatternCount(), 0);

    z.StoreDirectories(true);
    EXPECT_TRUE(z.StoreDirectories());
    z.FreshenFiles(true);
    EXPECT_TRUE(z.FreshenFiles());
    EXPECT_FALSE(z.UpdateOnlyIfNewer()); // freshen is not update
    z.Encrypt(true);
    EXPECT_TRUE(z.Encrypt());
    for (int level : {0, 1, 2}) {
        z.MessageLevel(level);
        EXPECT_EQ(z.MessageLevel(), level);
    }
    z.MessageLevel(5);
    EXPECT_EQ(z.MessageLevel(), 2); // unknown levels change nothing

    z.AddFilePattern("a");
    z.AddFilePattern("b");
    z.AddFilePattern("c");
    EXPECT_EQ(z.FilePatternCount(), 3);
    EXPECT_EQ(z.FilePattern(2), "b");
    EXPECT_THROW(z.FilePattern(0), std::out_of_range);
    EXPECT_THROW(z.FilePattern(4), std::out_of_range);
    z.ClearFilePatterns();
    EXPECT_EQ(z.FilePatternCount(), 0);
}

namespace {

class ZipWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fx::haveTool("python3"))
            GTEST_SKIP() << "python3 reads the archives back";
        fx::writeFile(src / "one.txt", "first file\n");
        fx::writeFile(src / "two.txt", "second\r\nfile\r\n");
        fx::writeFile(src / "sub/three.bin", std::string(20000, 'z'));
        fx::writeFile(src / "sub/.hidden", "h");
        fx::writeFile(src / "other/one.txt", "another one");
    }
    fx::TempDir d;
    fs::path src = d.path / "src";
    std::string zip = (d.path / "out.zip").string();

    std::vector<std::string> names(const std::string& path)
    {
        std::vector<fx::PyEntry> py;
        std::string error;
        EXPECT_TRUE(fx::pyList(path, py, &error)) << error;
        std::vector<std::string> n;
        for (const auto& e : py)
            n.push_back(e.name);
        return n;
    }
    // An archive holding one.txt; its bytes.
    std::string zipOneFile()
    {
        cZip z;
        z.ZipFile = zip;
        z.AddFilePattern((src / "one.txt").string());
        EXPECT_TRUE(z.Zip()) << z.ErrorText;
        return fx::readFile(zip);
    }
    std::string content(const std::string& entry, const std::string& pw = {})
    {
        std::string out;
        EXPECT_TRUE(fx::pyRead(zip, entry, out, pw)) << entry;
        return out;
    }
};

} // namespace

TEST_F(ZipWriter, FilesUnderTheirNamesReadBackByPython)
{
    cZip z;
    z.ZipFile = zip;
    std::vector<std::string> progress, cancels;
    z.OnProgress = [&](long n, const std::string& m) {
        EXPECT_EQ(n, 1);
        progress.push_back(m);
    };
    z.OnCancel = [&](const std::string& m, bool&) { cancels.push_back(m); };
    z.AddFilePattern((src / "one.txt").string());
    z.AddFilePattern((src / "sub/three.bin").string());
    ASSERT_TRUE(z.Zip()) << z.ErrorText;
    EXPECT_EQ(z.Result, 0);
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "three.bin"}));
    EXPECT_EQ(content("three.bin"), std::string(20000, 'z'));
    EXPECT_EQ(cancels, (std::vector<std::string>{"one.txt", "three.bin"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"  adding: one.txt", "  adding: three.bin"}));
    EXPECT_LT(SafeFileLen(zip), 20000); // compressed
}

TEST_F(ZipWriter, FolderNamesRecursionPatternsAndHiddenFiles)
{
    cZip z;
    z.ZipFile = zip;
    z.BasePath = src.string();
    z.StoreFolderNames(true);
    z.RecurseSubDirs(true);
    z.StoreDirectories(true);
    z.AddFilePattern("*");
    ASSERT_TRUE(z.Zip()) << z.ErrorText;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "other/", "other/one.txt", "sub/", "sub/three.bin", "two.txt"}));

    cZip h;
    h.ZipFile = (d.path / "hidden.zip").string();
    h.BasePath = src.string();
    h.StoreFolderNames(true);
    h.RecurseSubDirs(true);
    h.IncludeSystemAndHiddenFiles(true);
    h.AddFilePattern("sub");
    ASSERT_TRUE(h.Zip()) << h.ErrorText;
    EXPECT_EQ(names(h.ZipFile), (std::vector<std::string>{"sub/.hidden", "sub/three.bin"}));

    cZip p;
    p.ZipFile = (d.path / "pattern.zip").string();
    p.AddFilePattern((src / "*.txt").string());
    ASSERT_TRUE(p.Zip()) << p.ErrorText;
    EXPECT_EQ(names(p.ZipFile), (std::vector<std::string>{"one.txt", "two.txt"}));
}

TEST_F(ZipWriter, UpdateKeepsOtherEntriesAndReplacesSameNamed)
{
    {
        cZip z;
        z.ZipFile = zip;
        z.AddFilePattern((src / "one.txt").string());
        z.AddFilePattern((src / "two.txt").string());
        ASSERT_TRUE(z.Zip()) << z.ErrorText;
    }
    cZip again;
    again.ZipFile = zip;
    std::vector<std::string> progress;
    again.OnProgress = [&](long, const std::string& m) { progress.push_back(m); };
    again.AddFilePattern((src / "other/one.txt").string());
    again.AddFilePattern((src / "sub/three.bin").string());
    ASSERT_TRUE(again.Zip()) << again.ErrorText;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "two.txt", "three.bin"}));
    EXPECT_EQ(content("one.txt"), "another one");
    EXPECT_EQ(content("two.txt"), "second\r\nfile\r\n");
    EXPECT_EQ(progress, (std::vector<std::string>{"updating: one.txt", "  adding: three.bin"}));

    cZip del;
    del.ZipFile = zip;
    del.AddFilePattern("two.txt");
    ASSERT_TRUE(del.Delete()) << del.ErrorText;
    EXPECT_FALSE(del.deleteFlag());
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "three.bin"}));
}

TEST_F(ZipWriter, FailedOrCancelledRunsKeepTheOldArchive)
{
    const std::string before = zipOneFile();
    cZip c;
    c.ZipFile = zip;
    c.AddFilePattern((src / "two.txt").string());
    c.OnCancel = [](const std::string&, bool& cancel) { cancel = true; };
    EXPECT_FALSE(c.Zip());
    EXPECT_NE(c.Result, 0);
    EXPECT_EQ(fx::readFile(zip), before);

    cZip dup;
    dup.ZipFile = zip;
    dup.AddFilePattern((src / "one.txt").string());
    dup.AddFilePattern((src / "other/one.txt").string());
    EXPECT_FALSE(dup.Zip());
    EXPECT_NE(dup.ErrorText.find("one.txt"), std::string::npos);
    EXPECT_EQ(fx::readFile(zip), before);

    cZip none;
    none.ZipFile = zip;
    none.AddFilePattern((src / "nothing-here.txt").string());
    EXPECT_FALSE(none.Zip());
    EXPECT_EQ(fx::readFile(zip), before);

    // A damaged old archive is not overwritten with a half copy.
    fx::writeFile(zip, before.substr(0, before.size() / 2));
    cZip onto;
    onto.ZipFile = zip;
    onto.AddFilePattern((src / "two.txt").string());
    EXPECT_FALSE(onto.Zip());
    EXPECT_EQ(fx::readFile(zip).size(), before.size() / 2);
    // No temporary files are left beside it.
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_EQ(e.path().string().find("out.zip."), std::string::npos) << e.path();
}

// Every step that stops a run says why, and the archive there stays as it was.
TEST_F(ZipWriter, EachStepThatStopsSaysWhyAndKeepsTheArchive)
{
    const std::string before = zipOneFile();
    const std::string missing = (d.path / "missing.zip").string();
    struct Case {
        const char* what;
        std::function<void(cZip&)> setUp;
        bool deleting;
        std::string why;
    };
    const Case kCases[] = {
        {"no archive name", [](cZip& z) { z.ZipFile = "  "; }, false, "no archive name"},
        {"deleting from no archive", [&](cZip& z) { z.ZipFile = missing; z.AddFilePattern("one.txt"); }, true,
         "the archive does not exist"},
        {"deleting what is not there", [](cZip& z) { z.AddFilePattern("nothing*.txt"); }, true, "no entry matched"},
        {"freshening with nothing newer",
         [&](cZip& z) {
             z.FreshenFiles(true);
             z.AddFilePattern((src / "one.txt").string());
         },
         false, "nothing to do"},
        {"a declined password",
         [&](cZip& z) {
             z.Encrypt(true);
             z.AddFilePattern((src / "two.txt").string());
             z.OnPasswordRequest = [](std::string& pw, bool&) { pw = "   "; };
         },
         false, "no password given"},
    };
    for (const auto& c : kCases) {
        cZip z;
        z.ZipFile = zip;
        c.setUp(z);
        EXPECT_FALSE(c.deleting ? z.Delete() : z.Zip()) << c.what;
        EXPECT_EQ(z.Result, 1) << c.what;
        EXPECT_EQ(z.ErrorText, c.why) << c.what;
        EXPECT_EQ(fx::readFile(zip), before) << c.what;
    }
    EXPECT_FALSE(fs::exists(missing));
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_EQ(e.path().filename().string().find("out.zip."), std::string::npos) << e.path();
}

TEST_F(ZipWriter, EncryptionAndLineEnds)
{
    cZip z;
    z.ZipFile = zip;
    z.Encrypt(true);
    z.OnPasswordRequest = [](std::string& pw, bool&) { pw = "  s3cret  "; };
    z.ConvertCRLFToLF(true);
    z.AddFilePattern((src / "two.txt").string());
    z.AddFilePattern((src / "sub/three.bin").string());
    ASSERT_TRUE(z.Zip()) << z.ErrorText;
    EXPECT_EQ(content("two.txt", "s3cret"), "second\nfile\n");
    EXPECT_EQ(content("three.bin", "s3cret"), std::string(20000, 'z'));
    std::string out;
    EXPECT_FALSE(fx::pyRead(zip, "two.txt", out)); // not readable without the password

    cZip declined;
    declined.ZipFile = (d.path / "declined.zip").string();
    declined.Encrypt(true);
    declined.OnPasswordRequest = [](std::string&, bool& cancel) { cancel = true; };
    declined.AddFilePattern((src / "one.txt").string());
    EXPECT_FALSE(declined.Zip());
    EXPECT_FALSE(fs::exists(declined.ZipFile));
}

TEST_F(ZipWriter, BasketZipReportsTotals)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    RecordingTalk talk;
    ScopedTalk scope(talk);
    fx::writeFile(src / "r1.dat", std::string(4000, 'a'));
    fx::writeFile(src / "r2.dat", std::string(5000, 'b'));
    fx::writeFile(src / "r3.dat", std::string(1000, 'c'));
    const std::vector<std::string> rows = {(src / "r1.dat").string(), (src / "r2.dat").string(),
                                           (src / "r3.dat").string()};
    ASSERT_TRUE(ZipFileSet(zip, rows, nullptr));
    ASSERT_EQ(talk.asked.size(), 1u);
    const std::string& msg = talk.asked[0].text;
    EXPECT_EQ(msg.rfind(" 3 files zipped to:\r\n" + zip + "\r\n\r\ntotal source =\t9.766 Kb\r\ntotal zipped =\t", 0), 0u) << msg;
    EXPECT_NE(msg.find("% of source)"), std::string::npos);
    EXPECT_EQ(names(zip), (std::vector<std::string>{"r1.dat", "r2.dat", "r3.dat"}));
    EXPECT_EQ(talk.pointer.front(), true);
    EXPECT_EQ(talk.pointer.back(), false);
}

namespace {

// Records, at each message, the view's status text and whether the busy
// pointer was still up.
struct SeeingTalk : RecordingTalk {
    FakeView* view = nullptr;
    std::vector<std::string> statusAtAsk;
    std::vector<bool> busyAtAsk;
    Answer ask(const Question& q) override
    {
        statusAtAsk.push_back(view->status[1]);
        busyAtAsk.push_back(!pointer.empty() && pointer.back());
        return RecordingTalk::ask(q);
    }
};

// The percentage of "... (12.3% of source)" in a basket zip's message.
double percentOf(const std::string& msg)
{
    const auto open = msg.rfind(" (");
    return platform::leadingNumber(msg.substr(open + 2, msg.find('%', open) - open - 2));
}

} // namespace

TEST_F(ZipWriter, BasketZipIntoAnArchiveThereCountsThisRunsFilesOnly)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    FakeView view;
    SeeingTalk talk;
    talk.view = &view;
    ScopedTalk scope(talk);
    // An archive already holding 200,000 bytes that do not compress.
    std::string noise(200000, '\0');
    unsigned x = 12345;
    for (char& c : noise) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    fx::writeFile(src / "noise.bin", noise);
    ASSERT_TRUE(ZipFileSet(zip, {(src / "noise.bin").string()}, &view));
    const double whole = percentOf(talk.asked.at(0).text);
    EXPECT_GT(whole, 99.0) << "a new archive: its whole length against the file";

    fx::writeFile(src / "small.txt", std::string(1000, 'a'));
    ASSERT_TRUE(ZipFileSet(zip, {(src / "small.txt").string()}, &view));
    ASSERT_EQ(talk.asked.size(), 2u);
    const std::string& msg = talk.asked[1].text;
    EXPECT_EQ(msg.rfind(" 1 files zipped to:\r\n" + zip + "\r\n\r\ntotal source =\t1000 bytes\r\ntotal zipped =\t", 0), 0u) << msg;
    EXPECT_LT(percentOf(msg), 10.0) << "1000 equal bytes, not the whole archive against one file: " << msg;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"noise.bin", "small.txt"}));

    // "Zipping files..." showed while zipping and was gone, with the busy
    // pointer, before each message.
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), "status1 [Zipping files...]"), view.log.end());
    EXPECT_EQ(talk.statusAtAsk, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(talk.busyAtAsk, (std::vector<bool>{false, false}));

    talk.asked.clear();
    talk.statusAtAsk.clear();
    EXPECT_FALSE(ZipFileSet(zip, {(src / "missing.txt").string()}, &view));
    EXPECT_EQ(talk.texts(), (std::vector<std::string>{"nothing to zip"}));
    EXPECT_EQ(talk.statusAtAsk, (std::vector<std::string>{""}));
}

TEST_F(ZipWriter, BasketZipRefusesDuplicatesAndNothingToZip)
{
    RecordingTalk talk;
    ScopedTalk scope(talk);
    fx::writeFile(zip, "an old archive that must stay");
    const std::vector<std::string> dup = {(src / "one.txt").string(), (src / "other/one.txt").string()};
    EXPECT_FALSE(ZipFileSet(zip, dup, nullptr));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, zip + " was not created.\r\n\r\nThere may be duplicate file names in the Table.\r\nUse 'Store paths' option.");
    EXPECT_EQ(fx::readFile(zip), "an old archive that must stay"); // not reported as success either

    talk.asked.clear();
    fx::writeFile(src / "empty.txt", "");
    EXPECT_FALSE(ZipFileSet((d.path / "new.zip").string(), {(src / "missing.txt").string(), (src / "empty.txt").string()}, nullptr));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, "nothing to zip");
    EXPECT_FALSE(fs::exists(d.path / "new.zip"));

    // A run that fails says "was not created" even when an old archive stands there.
    talk.asked.clear();
    fx::writeFile(zip, "not a zip archive");
    EXPECT_FALSE(ZipFileSet(zip, {(src / "one.txt").string()}, nullptr));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text.rfind(zip + " was not created.", 0), 0u) << talk.asked[0].text;
    EXPECT_EQ(fx::readFile(zip), "not a zip archive");
}

TEST_F(ZipWriter, BasketZipStopsOnCancel)
{
    const std::vector<std::string> rows = {(src / "one.txt").string(), (src / "two.txt").string()};
    // ZipFileSet starts its own work, so press after that start by answering through the pump.
    struct Pressing : RecordingTalk {
        void pumpEvents() override
        {
            if (++pumps == 1)
                noteEscapePress();
        }
    } pressing;
    pressing.answers = {Answer::Yes};
    ScopedTalk scope(pressing);
    EXPECT_FALSE(ZipFileSet(zip, rows, nullptr));
    ASSERT_EQ(pressing.asked.size(), 1u);
    EXPECT_EQ(pressing.asked[0].text, "cancel?");
    EXPECT_FALSE(fs::exists(zip));
}

TEST_F(ZipWriter, SingleFile)
{
    ASSERT_TRUE(ZipSingleFile((src / "one.txt").string(), zip));
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt"}));
    EXPECT_EQ(content("one.txt"), "first file\n");
}
