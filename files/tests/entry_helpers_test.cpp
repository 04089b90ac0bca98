// Archive entry helpers: dates, names, method texts, the error box.
#include "files/archive/entry_helpers.h"
#include "files/tests/recording_talk.h"

#include <gtest/gtest.h>

using namespace files;

namespace {
// Packs a calendar date into the 16-bit DOS layout: years since 1980 from bit 9 up, the month from
// bit 5, the day in the low five bits. 2024-02-29 gives 44 << 9 | 2 << 5 | 29 = 22621. Nothing is
// range-checked, which lets the tests below build impossible dates such as month 13.
std::uint16_t dosDate(int y, int m, int d) { return static_cast<std::uint16_t>((y - 1980) << 9 | m << 5 | d); }
// Seconds are stored halved, so only even ones survive: 58 becomes 29 and comes back as 58, while
// 59 would also come back as 58.
std::uint16_t dosTime(int h, int mi, int s) { return static_cast<std::uint16_t>(h << 11 | mi << 5 | s / 2); }
} // namespace

TEST(EntryHelpers, DosTimes)
{
    EXPECT_DOUBLE_EQ(DosTimeToDate(0, 0), kFallbackDate);
    // The fallback prints as 03:00, so it stays distinct from a genuine midnight on 1980-01-01,
    // which is checked below as exactly 29221.0.
    EXPECT_EQ(FormatEntryDate(DosTimeToDate(0, 0)), "01-Jan-80 03:00");
    const double d = DosTimeToDate(dosDate(2024, 2, 29), dosTime(23, 59, 58));
    const DateParts p = dateToParts(d);
    EXPECT_EQ(p.year, 2024);
    EXPECT_EQ(p.month, 2);
    EXPECT_EQ(p.day, 29);
    EXPECT_EQ(p.hour, 23);
    EXPECT_EQ(p.minute, 59);
    EXPECT_EQ(p.second, 58);
    // The text drops the seconds and keeps two digits of the year.
    EXPECT_EQ(FormatEntryDate(d), "29-Feb-24 23:59");
    // 1980-01-01 is day 29221 of the date count.
    EXPECT_DOUBLE_EQ(DosTimeToDate(dosDate(1980, 1, 1), 0), 29221.0);
    // Invalid pairs fall back.
    for (auto bad : {dosDate(2023, 2, 29), dosDate(2023, 4, 31), dosDate(2023, 13, 1), dosDate(2023, 0, 1)})
        EXPECT_DOUBLE_EQ(DosTimeToDate(bad, 0), kFallbackDate) << bad;
    // Hour 24 and minute 60 still fit their bit fields, so the values arrive intact and must be
    // refused by range. The date is valid here, so the time alone causes the fallback.
    EXPECT_DOUBLE_EQ(DosTimeToDate(dosDate(2023, 1, 1), dosTime(24, 0, 0)), kFallbackDate);
    EXPECT_DOUBLE_EQ(DosTimeToDate(dosDate(2023, 1, 1), dosTime(1, 60, 0)), kFallbackDate);
}

TEST(EntryHelpers, FileTimes)
{
    // Zero counts as no time at all, not as the first moment of 1601.
    EXPECT_DOUBLE_EQ(FileTimeToDate(0, false), kFallbackDate);
    // 2000-01-01 00:00:00 UTC in 100-ns units since 1601.
    const std::uint64_t y2k = 125911584000000000ULL;
    // The count divided by 864000000000 units a day is 145731 days since 1601. Day 36526 is 7305
    // days after day 29221, which is twenty years with five leap days.
    EXPECT_DOUBLE_EQ(FileTimeToDate(y2k, false), 36526.0);
}

TEST(EntryHelpers, Names)
{
    // Both strings are reused across the cases, so SplitPath must also write the empty results:
    // "c.txt" follows a case that left "a/" in folder.
    std::string folder, file;
    struct Case {
        const char* name;
        const char* folder;
        const char* file;
    };
    // The separator stays with the folder, so folder plus file gives the name back. A backslash
    // splits only a name without a slash: "a/b\c.txt" is cut after "a/".
    constexpr Case kCases[] = {
        {"docs/readme.txt", "docs/", "readme.txt"}, {"docs/", "docs/", ""},   {"a\\b.txt", "a\\", "b.txt"},
        {"a/b\\c.txt", "a/", "b\\c.txt"},           {"c.txt", "", "c.txt"},   {"", "", ""},
    };
    for (const auto& c : kCases) {
        SplitPath(c.name, folder, file);
        EXPECT_EQ(folder, c.folder) << c.name;
        EXPECT_EQ(file, c.file) << c.name;
    }
    // The explicit length is needed because a plain literal would end at the embedded null.
    EXPECT_EQ(StripNull(std::string("abc\0xyz", 7)), "abc");
    EXPECT_EQ(StripNull("  abc  "), "abc");
    EXPECT_EQ(StripNull(std::string("\0abc", 4)), "");
    EXPECT_EQ(GetExt("Archive.ZIP"), "zip");
    EXPECT_EQ(GetExt("notes"), "");
    EXPECT_EQ(GetExt("notes."), "");
    EXPECT_EQ(GetExt(".profile"), "profile");
    // The folder part is not cut off first, so a dot in a folder name counts as the start of the
    // extension.
    EXPECT_EQ(GetExt("/x.y/file"), "y/file");
    EXPECT_EQ(AnsiPtrToString(nullptr), "");
    EXPECT_EQ(AnsiPtrToString("abc"), "abc");
}

TEST(EntryHelpers, MethodNames)
{
    struct Case {
        int method, flags;
        const char* text;
    };
    // Flag values 2 and 4 are read separately for method 6: 2 selects the 8K dictionary, 4 the
    // third tree. For method 8 the same two bits together choose the letter, and bit 0 changes
    // nothing. The Reduced number is the method less one, so 3 reads as 2.
    constexpr Case kZip[] = {
        {0, 0, "Stored"},  {1, 0, "Shrunk"},   {3, 0, "Reduced:2"}, {5, 0, "Reduced:4"},
        {6, 0, "Imploded:4KDict:2Tree"}, {6, 2, "Imploded:8KDict:2Tree"}, {6, 4, "Imploded:4KDict:3Tree"},
        {6, 6, "Imploded:8KDict:3Tree"}, {7, 0, "Tokenized"}, {8, 0, "Deflated:N"}, {8, 2, "Deflated:X"},
        {8, 4, "Deflated:F"}, {8, 6, "Deflated:S"}, {8, 1, "Deflated:N"}, {9, 0, "EnhDef"},
        {10, 0, "ImplDCL"}, {12, 0, "Unknown"}, {99, 0, "Unknown"},
    };
    for (const auto& c : kZip)
        EXPECT_EQ(ZipMethodName(c.method, c.flags), c.text) << c.method << "/" << c.flags;
    EXPECT_EQ(RarMethodName(48, 0), "Stored");
    EXPECT_EQ(RarMethodName(51, 0), "Deflated:64Kb");
    // The dictionary sizes fit 64 shifted left by the top three bits of the flags byte: 128 >> 5
    // is 4 and 64 << 4 is 1024, while 0xE0 >> 5 is 7 and gives 8192.
    EXPECT_EQ(RarMethodName(51, 128), "Deflated:1024Kb");
    EXPECT_EQ(RarMethodName(51, 0xE0), "Deflated:8192Kb");
    EXPECT_EQ(RarMethodName(49, 0), "Unknown");
    EXPECT_EQ(RarMethodName(0, 0), "Unknown");
    EXPECT_EQ(AceMethodName(0, 0), "Stored");
    EXPECT_EQ(AceMethodName(1, 99), "Deflated:1024Kb");
    EXPECT_EQ(AceMethodName(2, 0), "Unknown");
    EXPECT_EQ(CabMethodName(0), "None");
    EXPECT_EQ(CabMethodName(1), "MsZip");
    // The low four bits hold the type, here 3, and the higher byte 0x15 is the window exponent: 2
    // to the power 21 is 2 MiB. The name must ignore the window.
    EXPECT_EQ(CabMethodName(0x1503), "Lzx"); // LZX with a 2 MiB window
    EXPECT_EQ(CabMethodName(2), "Quantum");
    // An unknown cabinet type gives an empty text, unlike the other three functions, which answer
    // "Unknown".
    EXPECT_EQ(CabMethodName(7), "");
}

TEST(EntryHelpers, ErrorBoxRetryOrCancel)
{
    RecordingTalk talk;
    // ShowErrorBox takes no talk argument, so this scope is what leads its question to the
    // recorder. Declared after talk, it is destroyed before it.
    ScopedTalk scope(talk);
    // The answers are used up in order: the first box gets Retry and returns true, the second gets
    // Cancel and returns false.
    talk.answers = {Answer::Retry, Answer::Cancel};
    EXPECT_TRUE(ShowErrorBox("GetRar", 53, "File not found"));
    EXPECT_FALSE(ShowErrorBox("GetRar", 53, "File not found"));
    // A fatal check, because the lines below index into the list.
    ASSERT_EQ(talk.asked.size(), 2u);
    EXPECT_EQ(talk.asked[0].text, "Error: 53. File not found");
    EXPECT_EQ(talk.asked[0].title, "GetRar");
    EXPECT_EQ(talk.asked[0].buttons, Buttons::RetryCancel);
    EXPECT_EQ(talk.asked[0].icon, Icon::Critical);
}

TEST(EntryHelpers, Crc32)
{
    EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(crc32("", 0), 0u);
}
