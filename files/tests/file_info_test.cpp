// File information: time texts in local time, the property table, flags.
#include "files/tests/fixtures.h"
#include "files/tree/file_info.h"
#include "files/view_kinds.h"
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
    // tm counts years from 1900 and months from 0, so March 2004 is stored as 104 and 2.
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    // A negative flag lets mktime work out whether daylight saving applied on that date. With 0, a
    // summer time could end up an hour off.
    t.tm_isdst = -1;
    const std::time_t when = std::mktime(&t);
    // Access and write time are both set, with no nanoseconds.
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    // ASSERT_EQ returns from the function it stands in, which is why this helper must return void.
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

} // namespace

TEST(FileInfo, TimeTextsOfAGivenTime)
{
    // Single-digit values in every field show which texts pad: the first three do not, and the day
    // comes before the month. StampText pads to two digits, which gives it a fixed width.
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
    // Selector 1 is the last write time.
    EXPECT_EQ(FileTimeText(f.string(), 1), "5 Mar 2004 - 9:7:3");
    EXPECT_EQ(FileTimeText(f.string(), 2), "") << "only selectors 0 and 1";
    const PropertyTexts texts = PropertyTextsOf(ReadFileProperties(defaultViewerState(), f.string()), LengthText::Grouped);
    EXPECT_EQ(texts[6], "5/3/2004 9:7:3");
    EXPECT_EQ(texts[5], "5/3/2004");
    // The creation time is the birth time where kept (now), else the last write.
    const std::string stamp = CreationStamp(f.string());
    // Where the file system keeps a birth time, the stamp holds the moment of the test run, so
    // only its width can be checked: 2 + 3 + 4 + 1 + 8 = 18 characters.
    EXPECT_TRUE(stamp == "05Mar2004^09_07_03" || stamp.size() == 18u) << stamp;
}

TEST(FileInfo, PropertyTableAndFlags)
{
    fx::TempDir d;
    fx::writeFile(d.path / "big.txt", std::string(1234567, 'a'));
    fx::writeFile(d.path / "empty.txt", "");
    fx::writeFile(d.path / ".hidden", "h");
    const auto textsOf = [&](const char* name, LengthText length) {
        return PropertyTextsOf(ReadFileProperties(defaultViewerState(), (d.path / name).string()), length);
    };
    {
        // The braces end this locale object's life before the next one is made.
        testsupport::UserLocale english("C");
        EXPECT_EQ(textsOf("big.txt", LengthText::Grouped)[8], "1,234,567");
    }
    {
        testsupport::UserLocale user("tr_TR.UTF-8");
        const PropertyTexts texts = textsOf("big.txt", LengthText::Grouped);
        // The Turkish locale may not be installed, in which case the grouping cannot be checked.
        if (user.available()) {
            EXPECT_EQ(texts[8], "1.234.567") << "the length is grouped in the user's form";
        }
    }
    const PropertyTexts big = textsOf("big.txt", LengthText::Grouped);
    for (int i : {0, 2, 3, 4, 7, 9, 10, 11, 22})
        EXPECT_EQ(big[static_cast<std::size_t>(i)], "") << "no version texts here: " << i;
    // The system names the type in the user's language: plain text, whatever its words.
    EXPECT_EQ(big[12], QMimeDatabase().mimeTypeForName("text/plain").comment().toStdString());
    EXPECT_NE(big[12], "unknown");
    EXPECT_EQ(big[13], std::to_string(IconIndexOfExtension(defaultViewerState(), ".TXT")));
    EXPECT_EQ(big[16], "");
    // Flags are shown as words. Entries 17 and 19 are the hidden and read-only flags, as the
    // checks on .hidden below show.
    for (int i : {14, 15, 17, 18, 19, 20, 21})
        EXPECT_EQ(big[static_cast<std::size_t>(i)], "False") << i;
    // The plain form has no grouping but keeps one leading blank.
    EXPECT_EQ(textsOf("big.txt", LengthText::Plain)[8], " 1234567");

    EXPECT_EQ(textsOf("empty.txt", LengthText::Grouped)[8], "") << "0 bytes show an empty length";

    EXPECT_TRUE(ReadFileAttributes((d.path / ".hidden").string()).hidden);
    EXPECT_FALSE(ReadFileAttributes((d.path / ".hidden").string()).readOnly);
    EXPECT_EQ(textsOf(".hidden", LengthText::Grouped)[17], "True");
    // Removes the write permission while the leading dot stays, so both flags must now hold
    // together.
    fs::permissions(d.path / ".hidden", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(ReadFileAttributes((d.path / ".hidden").string()).readOnly) << "no write permission reads as read-only";
    EXPECT_EQ(textsOf(".hidden", LengthText::Grouped)[19], "True");
    EXPECT_FALSE(ReadFileAttributes((d.path / "big.txt").string()).hidden);

    const PropertyTexts none = textsOf("none", LengthText::Grouped);
    // A missing file has no time, and the text falls on the start of the 1601 count, with no shift
    // to local time.
    EXPECT_EQ(none[1], "1/1/1601 0:0:0");
    EXPECT_EQ(none[8], "");
    EXPECT_EQ(none[12], "") << "no type for a missing file";
    // The empty length text cannot tell a missing file from an empty one, since both give "". The
    // found flag can.
    EXPECT_FALSE(GetFindData((d.path / "none").string()).found);
}
