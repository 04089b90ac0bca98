// The zip writer: its options, archives read back by Python's zipfile,
// updates, deletes, cancels, and the basket zip with its messages.
#include "files/archive/zip_writer.h"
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

using namespace files;
namespace fs = std::filesystem;

namespace {

// Gives each test its own small source tree and an archive path inside a temporary folder. The
// tree is shaped for the cases below: a CRLF text, a file that compresses well, a hidden file, and
// two files named one.txt in different folders, which clash once folder names are dropped.
class ZipWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also skips the test body, so without python3 no test here reports
        // a failure. It comes before the writes, as the files would serve nothing.
        if (!fx::haveTool("python3"))
            GTEST_SKIP() << "python3 reads the archives back";
        fx::writeFile(src / "one.txt", "first file\n");
        fx::writeFile(src / "two.txt", "second\r\nfile\r\n");
        fx::writeFile(src / "sub/three.bin", std::string(20000, 'z'));
        fx::writeFile(src / "sub/.hidden", "h");
        fx::writeFile(src / "other/one.txt", "another one");
    }
    // Must stay declared before src and zip: members are initialised in declaration order, and
    // both build their paths from d.path.
    fx::TempDir d;
    fs::path src = d.path / "src";
    std::string zip = (d.path / "out.zip").string();

    // Returns the names in the order Python lists them, so callers compare entry order as well as
    // presence. EXPECT is used here and in the helpers below because gtest's ASSERT macros only
    // work in functions returning void.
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
        // Relies on zip not existing yet. The returned bytes let a test show later that a failed
        // run left the archive untouched, byte for byte.
        const ZipResult r = zipFiles(zip, {(src / "one.txt").string()});
        EXPECT_TRUE(r) << r.reason;
        return fx::readFile(zip);
    }
    // Reads from the fixture's zip only; tests that write to another path have to call the fx
    // helpers themselves. An entry that cannot be read fails the test but still returns whatever
    // is in out.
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
    std::vector<std::string> progress, cancels;
    ZipQuestions q;
    // Both callbacks get one call per file, but with different texts: progress receives the whole
    // message line, stopBefore the bare entry name. Returning false lets the run go on.
    q.progress = [&](const std::string& m) { progress.push_back(m); };
    q.stopBefore = [&](const std::string& m) {
        cancels.push_back(m);
        return false;
    };
    const ZipResult r = zipFiles(zip, {(src / "one.txt").string(), (src / "sub/three.bin").string()}, {}, q);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(r.error, ZipError::None);
    EXPECT_EQ(r.reason, "");
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "three.bin"}));
    EXPECT_EQ(content("three.bin"), std::string(20000, 'z'));
    EXPECT_EQ(cancels, (std::vector<std::string>{"one.txt", "three.bin"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"  adding: one.txt", "  adding: three.bin"}));
    // three.bin alone holds 20000 bytes, so storing it uncompressed would already push the archive
    // past this limit, headers included.
    EXPECT_LT(SafeFileLen(zip), 20000); // compressed
}

TEST_F(ZipWriter, FolderNamesRecursionPatternsAndHiddenFiles)
{
    // The relative pattern "*" is resolved against baseFolder, and entry names are relative to it
    // too. With folder entries on, "other/" and "sub/" appear as entries of their own; sub/.hidden
    // stays out because includeHidden is off.
    ZipOptions all;
    all.baseFolder = src.string();
    all.storeFolderNames = true;
    all.recurse = true;
    all.storeFolderEntries = true;
    ZipResult r = zipFiles(zip, {"*"}, all);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "other/", "other/one.txt", "sub/", "sub/three.bin", "two.txt"}));

    // Differs from the first run in two ways: hidden files are let in, and storeFolderEntries is
    // left off, so "sub/" itself is missing from the list. Naming the folder as the pattern is
    // enough to bring in its contents.
    ZipOptions hidden;
    hidden.baseFolder = src.string();
    hidden.storeFolderNames = true;
    hidden.recurse = true;
    hidden.includeHidden = true;
    const std::string hiddenZip = (d.path / "hidden.zip").string();
    r = zipFiles(hiddenZip, {"sub"}, hidden);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(hiddenZip), (std::vector<std::string>{"sub/.hidden", "sub/three.bin"}));

    const std::string patternZip = (d.path / "pattern.zip").string();
    // An absolute pattern works without a baseFolder. Default options do not recurse, so
    // other/one.txt is not picked up; under its bare name it would clash with one.txt.
    r = zipFiles(patternZip, {(src / "*.txt").string()});
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(patternZip), (std::vector<std::string>{"one.txt", "two.txt"}));
}

// The options left as they are: bare file names, no subfolders, no folder
// entries, no hidden files; and what each message level says.
TEST_F(ZipWriter, DefaultOptionsAndMessageLevels)
{
    struct Case {
        ZipMessages level;
        std::vector<std::string> said;
    };
    const Case kCases[] = {
        {ZipMessages::Normal, {"  adding: one.txt", "  adding: two.txt"}},
        {ZipMessages::Verbose, {"  adding: one.txt", "  adding: two.txt", "total entries: 2"}},
        {ZipMessages::Quiet, {}},
    };
    EXPECT_EQ(ZipOptions{}.messages, ZipMessages::Normal);
    for (const auto& c : kCases) {
        // Each level has to start without an archive. With the previous pass's file still there,
        // the messages would read "updating: one.txt" instead of "  adding: one.txt".
        fs::remove(zip);
        ZipOptions o;
        o.baseFolder = src.string();
        o.messages = c.level;
        std::vector<std::string> said;
        ZipQuestions q;
        q.progress = [&](const std::string& m) { said.push_back(m); };
        const ZipResult r = zipFiles(zip, {"*"}, o, q);
        ASSERT_TRUE(r) << r.reason;
        EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "two.txt"}));
        EXPECT_EQ(said, c.said);
    }
    // An unmatched pattern is said at the normal level and not when quiet.
    for (const auto level : {ZipMessages::Normal, ZipMessages::Quiet}) {
        // The archive left by the last pass above is still there, which does not matter: only the
        // warning is looked for, and the result of the run is not checked.
        ZipOptions o;
        o.messages = level;
        std::vector<std::string> said;
        ZipQuestions q;
        q.progress = [&](const std::string& m) { said.push_back(m); };
        const std::string nowhere = (src / "nowhere.txt").string();
        zipFiles(zip, {nowhere, (src / "one.txt").string()}, o, q);
        // Searches the list instead of comparing it whole, since at the normal level the run also
        // has something to say about one.txt, which does match.
        const bool warned = std::find(said.begin(), said.end(), "zip warning: name not matched: " + nowhere) != said.end();
        EXPECT_EQ(warned, level == ZipMessages::Normal);
    }
}

TEST_F(ZipWriter, UpdateKeepsOtherEntriesAndReplacesSameNamed)
{
    ZipResult r = zipFiles(zip, {(src / "one.txt").string(), (src / "two.txt").string()});
    ASSERT_TRUE(r) << r.reason;
    std::vector<std::string> progress;
    ZipQuestions q;
    q.progress = [&](const std::string& m) { progress.push_back(m); };
    // other/one.txt is stored under its bare name and so replaces the existing one.txt. The
    // replaced entry keeps its place at the front, two.txt is carried over unchanged, and the new
    // three.bin goes to the end.
    r = zipFiles(zip, {(src / "other/one.txt").string(), (src / "sub/three.bin").string()}, {}, q);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "two.txt", "three.bin"}));
    EXPECT_EQ(content("one.txt"), "another one");
    EXPECT_EQ(content("two.txt"), "second\r\nfile\r\n");
    // The leading blanks in "  adding" bring it to the eight letters of "updating" and "deleting",
    // so they are part of the expected text.
    EXPECT_EQ(progress, (std::vector<std::string>{"updating: one.txt", "  adding: three.bin"}));

    // q's callback holds a reference to this vector, so it has to be emptied before q is used
    // again, or the delete would be compared along with the update's messages.
    progress.clear();
    r = deleteEntries(zip, {"two.txt"}, {}, q);
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "three.bin"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"deleting: two.txt"}));
    // A zip after a delete zips, it does not delete.
    r = zipFiles(zip, {(src / "two.txt").string()});
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt", "three.bin", "two.txt"}));
}

TEST_F(ZipWriter, FailedOrCancelledRunsKeepTheOldArchive)
{
    const std::string before = zipOneFile();
    ZipQuestions stop;
    // Answers yes before the first file, so the run ends without any file added. Comparing the
    // whole content afterwards catches even a rewrite that would keep the same entries.
    stop.stopBefore = [](const std::string&) { return true; };
    const ZipResult c = zipFiles(zip, {(src / "two.txt").string()}, {}, stop);
    EXPECT_FALSE(c);
    EXPECT_EQ(c.error, ZipError::Stopped);
    EXPECT_EQ(c.reason, "cancelled");
    EXPECT_EQ(fx::readFile(zip), before);

    // Both paths reduce to the entry name one.txt. Two sources for one name within a run are
    // refused, whereas a source matching an entry already in the archive replaces it, as the
    // update test shows. The reason has to contain the name that clashed.
    const ZipResult dup = zipFiles(zip, {(src / "one.txt").string(), (src / "other/one.txt").string()});
    EXPECT_FALSE(dup);
    EXPECT_EQ(dup.error, ZipError::DuplicateNames);
    EXPECT_NE(dup.reason.find("one.txt"), std::string::npos);
    EXPECT_EQ(fx::readFile(zip), before);

    EXPECT_FALSE(zipFiles(zip, {(src / "nothing-here.txt").string()}));
    EXPECT_EQ(fx::readFile(zip), before);

    // A damaged old archive is not overwritten with a half copy.
    fx::writeFile(zip, before.substr(0, before.size() / 2));
    // Cutting the file in half removes the record that closes a zip, so its entries cannot be
    // listed. The run must report the old archive as the cause and not start a new one in its
    // place.
    const ZipResult onto = zipFiles(zip, {(src / "two.txt").string()});
    EXPECT_FALSE(onto);
    EXPECT_EQ(onto.error, ZipError::OldArchive);
    EXPECT_EQ(fx::readFile(zip).size(), before.size() / 2);
    // No temporary files are left beside it.
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_EQ(e.path().string().find("out.zip."), std::string::npos) << e.path();
}

// Every step that stops a run says why, and the archive there stays as it was.
TEST_F(ZipWriter, EachStepThatStopsSaysWhyAndKeepsTheArchive)
{
    // Each case below runs against this one archive in turn, so the cases depend on none of them
    // changing it. A case that did would also fail the ones after it.
    const std::string before = zipOneFile();
    const std::string missing = (d.path / "missing.zip").string();
    ZipOptions freshen;
    freshen.freshenOnly = true;
    ZipOptions encrypt;
    encrypt.encrypt = true;
    ZipQuestions blankPassword;
    // A password made only of blanks counts as none given. This fits the encryption test, where
    // the blanks around a password are dropped.
    blankPassword.password = [] { return std::optional<std::string>("   "); };
    // One row per way to stop. The rows are filled by position, so a new field has to be added at
    // the same place in each of them; deleting chooses between deleteEntries and zipFiles.
    struct Case {
        const char* what;
        std::string archive;
        std::vector<std::string> patterns;
        ZipOptions options;
        ZipQuestions questions;
        bool deleting;
        ZipError error;
        std::string why;
    };
    const Case kCases[] = {
        {"no archive name", "  ", {}, {}, {}, false, ZipError::NoArchive, "no archive name"},
        {"deleting from no archive", missing, {"one.txt"}, {}, {}, true, ZipError::OldArchive,
         "the archive does not exist"},
        {"deleting what is not there", zip, {"nothing*.txt"}, {}, {}, true, ZipError::NothingToDo, "no entry matched"},
        {"freshening with nothing newer", zip, {(src / "one.txt").string()}, freshen, {}, false,
         ZipError::NothingToDo, "nothing to do"},
        {"a blank password", zip, {(src / "two.txt").string()}, encrypt, blankPassword, false, ZipError::NoPassword,
         "no password given"},
        {"no one to ask for the password", zip, {(src / "two.txt").string()}, encrypt, {}, false,
         ZipError::NoPassword, "no password given"},
    };
    for (const auto& c : kCases) {
        const ZipResult r = c.deleting ? deleteEntries(c.archive, c.patterns, c.options, c.questions)
                                       : zipFiles(c.archive, c.patterns, c.options, c.questions);
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
        EXPECT_EQ(r.reason, c.why) << c.what;
        // Checks the fixture's archive even for the rows that name another path or none, so a run
        // that wrote to the wrong place would show up too.
        EXPECT_EQ(fx::readFile(zip), before) << c.what;
    }
    // Deleting from an archive that is not there must not create an empty one as a side effect.
    EXPECT_FALSE(fs::exists(missing));
    // The trailing dot in the searched text matters: out.zip itself does not match, while a
    // leftover named out.zip plus a further suffix would.
    for (const auto& e : fs::directory_iterator(d.path))
        EXPECT_EQ(e.path().filename().string().find("out.zip."), std::string::npos) << e.path();
}

TEST_F(ZipWriter, EncryptionAndLineEnds)
{
    ZipOptions o;
    o.encrypt = true;
    o.crlfToLf = true;
    ZipQuestions q;
    // The blanks around the password are dropped before it is used: the entries below open with
    // "s3cret" alone.
    q.password = [] { return std::optional<std::string>("  s3cret  "); };
    const ZipResult r = zipFiles(zip, {(src / "two.txt").string(), (src / "sub/three.bin").string()}, o, q);
    ASSERT_TRUE(r) << r.reason;
    // The source has CRLF line ends and the entry has LF, so the conversion happens on the way
    // into the archive. three.bin holds no line ends and must come back unchanged.
    EXPECT_EQ(content("two.txt", "s3cret"), "second\nfile\n");
    EXPECT_EQ(content("three.bin", "s3cret"), std::string(20000, 'z'));
    std::string out;
    // Calls pyRead directly because content() would count the expected failure as a test failure.
    EXPECT_FALSE(fx::pyRead(zip, "two.txt", out)); // not readable without the password

    const std::string declined = (d.path / "declined.zip").string();
    ZipQuestions decline;
    // An empty optional means the user declined. It ends in the same error as a blank password,
    // and the new archive must not appear on disk.
    decline.password = [] { return std::nullopt; };
    const ZipResult no = zipFiles(declined, {(src / "one.txt").string()}, o, decline);
    EXPECT_FALSE(no);
    EXPECT_EQ(no.error, ZipError::NoPassword);
    EXPECT_FALSE(fs::exists(declined));
}

TEST_F(ZipWriter, BasketZipReportsTotals)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    // Declared before scope so that it is destroyed after it; the talk has to outlive the scope
    // that refers to it.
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
    // Searching backwards from position 0 makes this a test of the message's beginning. The source
    // total is 4000 + 5000 + 1000 = 10000 bytes, and 10000 / 1024 = 9.7656, shown as 9.766. The
    // zipped total depends on the compressor, so the expected text stops before it.
    EXPECT_EQ(msg.rfind(" 3 files zipped to:\r\n" + zip + "\r\n\r\ntotal source =\t9.766 Kb\r\ntotal zipped =\t", 0), 0u) << msg;
    EXPECT_NE(msg.find("% of source)"), std::string::npos);
    EXPECT_EQ(names(zip), (std::vector<std::string>{"r1.dat", "r2.dat", "r3.dat"}));
    // The first pointer change turns the busy pointer on and the last turns it off, so it is not
    // left on after the run.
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
    // The last " (" is taken, so one inside the archive's path does no harm. In " (12.3% of
    // source)" the number starts two characters after open and runs up to the percent sign: 6 - 0
    // - 2 = 4 characters, "12.3".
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
    // A fixed seed gives the same bytes in every run, with unsigned arithmetic wrapping as
    // intended. The top byte is used because the low bits of such a generator repeat after short
    // periods and could compress.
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
    // Two messages by now, one per run: index 0 belongs to noise.bin and index 1 to small.txt.
    ASSERT_EQ(talk.asked.size(), 2u);
    const std::string& msg = talk.asked[1].text;
    EXPECT_EQ(msg.rfind(" 1 files zipped to:\r\n" + zip + "\r\n\r\ntotal source =\t1000 bytes\r\ntotal zipped =\t", 0), 0u) << msg;
    // Counting the whole archive would give about 200,000 / 1000, or 20,000%. Staying below 10%
    // means that less than 100 bytes were put down to this run.
    EXPECT_LT(percentOf(msg), 10.0) << "1000 equal bytes, not the whole archive against one file: " << msg;
    EXPECT_EQ(names(zip), (std::vector<std::string>{"noise.bin", "small.txt"}));

    // "Zipping files..." showed while zipping and was gone, with the busy
    // pointer, before each message.
    EXPECT_NE(std::find(view.log.begin(), view.log.end(), "status1 [Zipping files...]"), view.log.end());
    // One entry per message: the status panel was empty and the busy pointer off both times, so
    // the cleanup has to come before the message and not after it.
    EXPECT_EQ(talk.statusAtAsk, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(talk.busyAtAsk, (std::vector<bool>{false, false}));

    // Emptied so that the checks below see the third run alone. Even a run that finds nothing to
    // zip has to leave the status clear before it speaks.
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
    // The content is no zip at all, so any attempt to rewrite or update it would show in the
    // comparison below.
    fx::writeFile(zip, "an old archive that must stay");
    const std::vector<std::string> dup = {(src / "one.txt").string(), (src / "other/one.txt").string()};
    EXPECT_FALSE(ZipFileSet(zip, dup, nullptr));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, zip + " was not created.\r\n\r\nThere may be duplicate file names in the Table.\r\nUse 'Store paths' option.");
    EXPECT_EQ(fx::readFile(zip), "an old archive that must stay"); // not reported as success either

    talk.asked.clear();
    // An empty file counts as nothing to zip here, just like a missing one. With no other rows the
    // run ends before the archive is created.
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
    // Only the beginning is compared; the rest of the text is left open, and printed if the check
    // fails.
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
            // Pumping events stands in for the user here. The press is noted on the first pump
            // only, so one question is expected.
            if (++pumps == 1)
                noteEscapePress();
        }
    } pressing;
    // Confirms the "cancel?" question that the press brings up. After that ZipFileSet must return
    // false and leave no archive behind.
    pressing.answers = {Answer::Yes};
    ScopedTalk scope(pressing);
    EXPECT_FALSE(ZipFileSet(zip, rows, nullptr));
    ASSERT_EQ(pressing.asked.size(), 1u);
    EXPECT_EQ(pressing.asked[0].text, "cancel?");
    EXPECT_FALSE(fs::exists(zip));
}

TEST_F(ZipWriter, SingleFile)
{
    // The source comes first and the archive second, the reverse of ZipFileSet and zipFiles. Both
    // are path strings, so a swapped call would still compile.
    ASSERT_TRUE(ZipSingleFile((src / "one.txt").string(), zip));
    EXPECT_EQ(names(zip), (std::vector<std::string>{"one.txt"}));
    EXPECT_EQ(content("one.txt"), "first file\n");
}
