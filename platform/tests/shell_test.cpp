/*
 * Checks how text becomes a desktop address and how programs are started. The first tests install
 * a RecordingShell through a ScopedShell and compare the recorded calls, so nothing is opened or
 * run. Others call desktopUrl directly, or start real programs and read back what those leave on
 * disk. A started program runs on its own, so these tests poll for its result for up to five
 * seconds.
 */
#include "platform/shell.h"

#include "platform/files.h"
#include "platform/qt_text.h"
#include "tests/support/byte_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform;

TEST(Shell, OpenWithDesktopPassesAddressesAndAbsolutePaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("help.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // The recorder is declared before the guard, so it is destroyed after it and stays alive for
    // as long as it is installed.
    RecordingShell recorder;
    ScopedShell guard(recorder);
    EXPECT_TRUE(openWithDesktop("https://example.org/define?word=a%20b"));
    EXPECT_TRUE(openWithDesktop(dir.filePath("help.html")));
    EXPECT_TRUE(openWithDesktop("relative/page.html"));
    EXPECT_TRUE(openWithDesktop("mailto:someone@example.org"));
    EXPECT_FALSE(openWithDesktop(""));
    EXPECT_FALSE(openWithDesktop("   "));

    const auto& calls = recorder.calls();
    // Six requests but four records: the empty and the blank text are refused before they reach
    // the shell.
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& c : calls)
        EXPECT_EQ(c.kind, RecordingShell::Call::Open);
    EXPECT_EQ(calls[0].url, QUrl("https://example.org/define?word=a%20b"));
    EXPECT_EQ(calls[1].url, QUrl::fromLocalFile(dir.filePath("help.html")));
    // A relative path is resolved against the current folder of this process.
    EXPECT_EQ(calls[2].url, QUrl::fromLocalFile(QDir::current().absoluteFilePath("relative/page.html")));
    EXPECT_EQ(calls[3].url.scheme(), "mailto");
}

TEST(Shell, DesktopUrlTreatsOddNamesAsFiles)
{
    // `local` marks texts that must be taken as file paths; the others must come out as the
    // address they already are. In "/tmp/a b#c.html" the # belongs to the file name and must not
    // begin a fragment.
    struct Case {
        const char* in;
        bool local;
    };
    constexpr Case kCases[] = {
        {"C:\\games\\help.htm", true}, // a drive letter is not a scheme
        {"notes.txt", true},
        {"/tmp/a b#c.html", true},
        {"file:///tmp/x.html", false},
        {"http://example.org", false},
    };
    for (const auto& c : kCases) {
        const QUrl url = desktopUrl(c.in);
        EXPECT_TRUE(url.isValid()) << c.in;
        if (c.local)
            EXPECT_EQ(url, QUrl::fromLocalFile(QFileInfo(c.in).absoluteFilePath())) << c.in;
        else
            EXPECT_EQ(url, QUrl(c.in)) << c.in;
    }
}

// "ab:cd.txt" reads as an address with scheme "ab", yet a file of that name exists in the current
// folder, and the file wins.
TEST(Shell, ExistingFileWhoseNameLooksLikeAnAddressOpensAsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("ab:cd.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QUrl url = desktopUrl("ab:cd.txt");
    // The current folder belongs to the whole process, so it is put back before any check and
    // before the temporary folder is deleted.
    QDir::setCurrent(saved);
    EXPECT_EQ(url, QUrl::fromLocalFile(path));
}

TEST(Shell, StartProgramPassesArgumentsAsAList)
{
    RecordingShell recorder;
    ScopedShell guard(recorder);
    EXPECT_TRUE(startProgram("/usr/bin/editor", {"a file.txt", "; rm -rf x"}, "/tmp"));
    // From here the recorder answers false. The call is still recorded, and startProgram passes
    // the answer on.
    recorder.setResult(false);
    EXPECT_FALSE(startProgram("viewer", {}));
    EXPECT_FALSE(startProgram("", {"x"})); // nothing to start: not asked

    const auto& calls = recorder.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, RecordingShell::Call::Start);
    EXPECT_EQ(calls[0].program, "/usr/bin/editor");
    EXPECT_EQ(calls[0].args, (QStringList{"a file.txt", "; rm -rf x"}));
    EXPECT_EQ(calls[0].workingFolder, "/tmp");
    EXPECT_EQ(calls[1].program, "viewer");
    EXPECT_TRUE(calls[1].workingFolder.isEmpty());
    recorder.clear();
    EXPECT_TRUE(recorder.calls().empty());
}

TEST(Shell, RealStartReportsWhetherTheProgramStarted)
{
    // No recorder may be installed here, or the starts below would only be noted down.
    ASSERT_EQ(dynamic_cast<RecordingShell*>(&shell()), nullptr);
    EXPECT_TRUE(startProgram("/bin/true", {}));
    EXPECT_FALSE(startProgram("/nonexistent/program", {}));
}

TEST(Shell, RealStartRunsInTheWorkingFolderWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Handed to a shell, this text would be split at the semicolon and create "pwned". As a single
    // argument it names one odd file.
    const QString odd = "a b;touch pwned $(id)";
    ASSERT_TRUE(startProgram("touch", {odd}, dir.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(dir.filePath(odd)); }, 5000));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{odd});
}

// A name from an old disk reaches the desktop as its own bytes, each one
// that is not UTF-8 percent-encoded as itself.
TEST(Shell, ADesktopAddressSpellsANamesOwnBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = ss(dir.path());
    // Declared after `dir`, so its destructor runs first, while the temporary folder still exists.
    const testsupport::RemovedAtEnd removed{folder};
    struct Case {
        std::string name;
        QByteArray encoded; // after the folder
        // False leaves the file uncreated: the address must be spelled the same way whether or not
        // the file exists.
        bool made;
    };
    const Case kCases[] = {
        {"lat1_caf\xE9.txt", "/lat1_caf%E9.txt", true},
        {"bad\xFF\xFEname.txt", "/bad%FF%FEname.txt", true},
        {"caf\xC3\xA9 caf\xE9.txt", "/caf%C3%A9%20caf%E9.txt", true},
        {"gone\xE9.txt", "/gone%E9.txt", false},
        {"caf\xC3\xA9.txt", "/caf%C3%A9.txt", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        if (c.made) {
            ASSERT_TRUE(platform::writeAtomic(folder + "/" + c.name, "x"));
        }
        const QUrl url = desktopUrl(qs(folder + "/" + c.name));
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), "file");
        // The expected text is built by hand from bytes. In the third case the same letter appears
        // as %C3%A9 and as %E9, each spelled as the name holds it.
        EXPECT_EQ(url.toEncoded(), "file://" + QUrl::toPercentEncoding(dir.path(), "/") + c.encoded);
    }
}

// The program named by its bytes runs, and is given its arguments and its
// working folder as their bytes, one by one.
TEST(Shell, RealStartPassesEveryArgumentsBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = ss(dir.path());
    const testsupport::RemovedAtEnd removed{root};
    const std::string folder = root + "/work\xE9" + testsupport::everyHighByte();
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string out = root + "/said";
    const std::string script = root + "/say\xFF\xE9.sh";
    // The script prints its own path, its working folder and each argument on separate lines. It
    // writes to a .part file and renames it, so once `out` exists it is complete.
    ASSERT_TRUE(platform::writeAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$(pwd)\" \"$@\" > " + out + ".part && mv " +
                                                  out + ".part " + out + "\n"));
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
    const std::vector<std::string> args = {"x" + testsupport::everyHighByte() + ".txt", "lat1_caf\xE9.txt",
                                           "caf\xC3\xA9 caf\xE9.txt", "\xEF\xBB\xBFmarked", "; rm -rf $HOME"};
    QStringList given;
    for (const auto& a : args)
        given << qs(a);
    ASSERT_TRUE(startProgram(qs(script), given, qs(folder)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::access(out.c_str(), F_OK) == 0; }, 5000));
    // Same order as the script's printf: $0, then pwd, then the arguments.
    std::string expected = script + "\n" + folder + "\n";
    for (const auto& a : args)
        expected += a + "\n";
    EXPECT_EQ(platform::readBytes(out).value_or("<none>"), expected);
}

// A started program stands alone: its own session, none of this program's
// open files, and once it ends no zombie is left behind.
TEST(Shell, AStartedProgramStandsAloneAndLeavesNoZombie)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = ss(dir.path());
    // A file this program holds open without closing it on exec.
    const int first = ::open((root + "/held").c_str(), O_CREAT | O_RDWR, 0600);
    ASSERT_GE(first, 0);
    // F_DUPFD returns the lowest free descriptor from 100 up, with close-on-exec off. A number
    // that high is unlikely to match one the script's shell opens itself.
    const int open = ::fcntl(first, F_DUPFD, 100);
    ::close(first);
    ASSERT_GE(open, 100);
    const std::string out = root + "/facts";
    const std::string script = root + "/facts.sh";
    // The script looks for that descriptor number among its own open files. Field 6 of its stat
    // line is the session id, which equals $$ only if the script leads its own session.
    ASSERT_TRUE(platform::writeAtomic(
        script, "#!/bin/sh\nif [ -e /proc/$$/fd/" + std::to_string(open) +
                    " ]; then held=yes; else held=no; fi\n"
                    "session=$(cut -d' ' -f6 /proc/$$/stat)\n"
                    "echo \"$held $([ \"$session\" = $$ ] && echo own || echo shared)\" > " + out + ".part && mv " + out +
                    ".part " + out + "\n"));
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);
    ASSERT_TRUE(startProgram(qs(script), {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::access(out.c_str(), F_OK) == 0; }, 5000));
    // "no" means the descriptor was not inherited, "own" that the session is its own.
    EXPECT_EQ(platform::readBytes(out).value_or("<none>"), "no own\n");
    ::close(open);

    // Children of this process that ended and were not waited for.
    auto zombies = [] {
        int n = 0;
        const std::string me = std::to_string(::getpid());
        DIR* proc = ::opendir("/proc");
        while (dirent* e = ::readdir(proc)) {
            std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
            std::string line;
            // Entries without a readable stat file, such as those that are not processes or have
            // just ended, are passed over.
            if (!std::getline(stat, line))
                continue;
            // The command name stands in parentheses and may contain blanks or a ")" itself, so
            // the last one is taken. From "42 (a) b) Z 7" this leaves "Z 7": state, then parent.
            const auto close = line.rfind(')');
            // The "." entry leads to /proc/stat, whose first line has no parenthesis.
            if (close == std::string::npos)
                continue;
            std::istringstream rest(line.substr(close + 2));
            std::string state, parent;
            rest >> state >> parent;
            n += state == "Z" && parent == me ? 1 : 0;
        }
        ::closedir(proc);
        return n;
    };
    // Counts every ended child of this process, including those from earlier tests. The script may
    // exit slightly after its file appears, so the count is polled until it reaches zero.
    EXPECT_TRUE(QTest::qWaitFor([&] { return zombies() == 0; }, 5000)) << zombies() << " zombies";
}

} // namespace
