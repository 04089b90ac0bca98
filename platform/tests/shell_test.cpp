#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Shell, OpenWithDesktopPassesAddressesAndAbsolutePaths)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("help.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    RecordingShell recorder;
    ScopedShell guard(recorder);
    EXPECT_TRUE(openWithDesktop("https://example.org/define?word=a%20b"));
    EXPECT_TRUE(openWithDesktop(dir.filePath("help.html")));
    EXPECT_TRUE(openWithDesktop("relative/page.html"));
    EXPECT_TRUE(openWithDesktop("mailto:someone@example.org"));
    EXPECT_FALSE(openWithDesktop(""));
    EXPECT_FALSE(openWithDesktop("   "));

    const auto& calls = recorder.calls();
    ASSERT_EQ(calls.size(), 4u);
    for (const auto& c : calls)
        EXPECT_EQ(c.kind, RecordingShell::Call::Open);
    EXPECT_EQ(calls[0].url, QUrl("https://example.org/define?word=a%20b"));
    EXPECT_EQ(calls[1].url, QUrl::fromLocalFile(dir.filePath("help.html")));
    EXPECT_EQ(calls[2].url, QUrl::fromLocalFile(QDir::current().absoluteFilePath("relative/page.html")));
    EXPECT_EQ(calls[3].url.scheme(), "mailto");
}

TEST(Shell, DesktopUrlTreatsOddNamesAsFiles)
{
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
    QDir::setCurrent(saved);
    EXPECT_EQ(url, QUrl::fromLocalFile(path));
}

TEST(Shell, StartProgramPassesArgumentsAsAList)
{
    RecordingShell recorder;
    ScopedShell guard(recorder);
    EXPECT_TRUE(startProgram("/usr/bin/editor", {"a file.txt", "; rm -rf x"}, "/tmp"));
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
    ASSERT_EQ(dynamic_cast<RecordingShell*>(&shell()), nullptr);
    EXPECT_TRUE(startProgram("/bin/true", {}));
    EXPECT_FALSE(startProgram("/nonexistent/program", {}));
}

TEST(Shell, RealStartRunsInTheWorkingFolderWithoutAShell)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString odd = "a b;touch pwned $(id)";
    ASSERT_TRUE(startProgram("touch", {odd}, dir.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(dir.filePath(odd)); }, 5000));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{odd});
}

} // namespace
