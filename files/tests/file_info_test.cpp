// File information: time texts in local time, the property table, flags.
#include "files/tests/fixtures.h"
#include "files/tree/file_info.h"
#include "tests/support/user_locale.h"

#include <QMimeDatabase>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace files;

namespace {

// Sets a file's last write time to a local calendar time.
void setLocalWriteTime(const fs::path& p, int y, int mo, int d, int h, int mi, int s)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

} // namespace

TEST(FileInfo, TimeTextsOfAGivenTime)
{
    const CalendarTime t{2004, 3, 5, 9, 7, 3};
    EXPECT_EQ(FullTimeText(t), "5/3/2004 9:7:3");
    EXPECT_EQ(DateText(t), "5/3/2004");
    EXPECT_EQ(ShortTimeText(t), "5 Mar 2004 - 9:7:3");
    EXPECT_EQ(StampText(t), "05Mar2004^09_07_03");
    const CalendarTime late{2026, 12, 31, 23, 59, 58};
    EXPECT_EQ(StampText(late), "31Dec2026^23_59_58");
    EXPECT_EQ(ShortTimeText(late), "31 Dec 2026 - 23:59:58");
}

TEST(FileInfo, LastWriteShownInLocalTime)
{
    fx::TempDir d;
    const auto f = d.path / "a.txt";
    fx::writeFile(f, "x");
    setLocalWriteTime(f, 2004, 3, 5, 9, 7, 3);
    EXPECT_EQ(FileTimeText(f.string(), 1), "5 Mar 2004 - 9:7:3");
    EXPECT_EQ(FileTimeText(f.string(), 2), "") << "only selectors 0 and 1";
    GetFileProperties(defaultViewerState(), f.string(), 0);
    EXPECT_EQ(FilePropertyTexts[6], "5/3/2004 9:7:3");
    EXPECT_EQ(FilePropertyTexts[5], "5/3/2004");
    // The creation time is the birth time where kept (now), else the last write.
    const std::string stamp = CreationStamp(f.string());
    EXPECT_TRUE(stamp == "05Mar2004^09_07_03" || stamp.size() == 18u) << stamp;
}

TEST(FileInfo, PropertyTableAndFlags)
{
    fx::TempDir d;
    fx::writeFile(d.path / "big.txt", std::string(1234567, 'a'));
    fx::writeFile(d.path / "empty.txt", "");
    fx::writeFile(d.path / ".hidden", "h");
    {
        testsupport::UserLocale english("C");
        GetFileProperties(defaultViewerState(), (d.path / "big.txt").string(), 0);
        EXPECT_EQ(FilePropertyTexts[8], "1,234,567");
    }
    {
        testsupport::UserLocale user("tr_TR.UTF-8");
        GetFileProperties(defaultViewerState(), (d.path / "big.txt").string(), 0);
        if (user.available()) {
            EXPECT_EQ(FilePropertyTexts[8], "1.234.567") << "the length is grouped in the user's form";
        }
    }
    FilePropertyTexts[0] = "left from before";
    GetFileProperties(defaultViewerState(), (d.path / "big.txt").string(), 0);
    EXPECT_EQ(FilePropertyTexts[0], "") << "no version texts here";
    // The system names the type in the user's language: plain text, whatever its words.
    EXPECT_EQ(FilePropertyTexts[12], QMimeDatabase().mimeTypeForName("text/plain").comment().toStdString());
    EXPECT_NE(FilePropertyTexts[12], "unknown");
    EXPECT_EQ(FilePropertyTexts[16], "");
    for (int i : {14, 15, 17, 18, 19, 20, 21})
        EXPECT_EQ(FilePropertyTexts[static_cast<std::size_t>(i)], "False") << i;
    GetFileProperties(defaultViewerState(), (d.path / "big.txt").string(), 1);
    EXPECT_EQ(FilePropertyTexts[8], " 1234567");

    GetFileProperties(defaultViewerState(), (d.path / "empty.txt").string(), 0);
    EXPECT_EQ(FilePropertyTexts[8], "") << "0 bytes show an empty length";

    ReadAttributeFlags((d.path / ".hidden").string());
    EXPECT_EQ(FilePropertyTexts[17], "True");
    fs::permissions(d.path / ".hidden", fs::perms::owner_read | fs::perms::group_read);
    ReadAttributeFlags((d.path / ".hidden").string());
    EXPECT_EQ(FilePropertyTexts[19], "True") << "no write permission reads as read-only";

    GetFileProperties(defaultViewerState(), (d.path / "none").string(), 0);
    EXPECT_EQ(FilePropertyTexts[1], "1/1/1601 0:0:0");
    EXPECT_EQ(FilePropertyTexts[8], "");
    EXPECT_FALSE(GetFindData((d.path / "none").string()).found);
}
