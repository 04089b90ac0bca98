#include "apps/viewer/view/engine/workbook_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

using namespace viewer;

namespace {

std::string sourceFile(const std::string& name)
{
    const char* root = std::getenv("SUITE_TEST_DATA");
    return std::string(root ? root : ".") + "/" + name;
}

std::string bytesOf(const std::string& name)
{
    std::ifstream in(sourceFile(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void put16(std::string& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

void put32(std::string& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

// Where things stand in tests/data/sheets.xls (512-byte sectors; sector n at
// (n + 1) * 512): the allocation table in sector 8, the directory in sector
// 9, the workbook stream in sectors 0-7 (4096 bytes, its records from 512).
constexpr std::size_t kTable = 9 * 512;
constexpr std::size_t kBookEntry = 10 * 512 + 128;
constexpr std::size_t kFirstBof = 512;
constexpr std::size_t kFormat = 961;       // index 0xA4, "General"
constexpr std::size_t kFirstSheet = 1423;  // "Wide"
constexpr std::size_t kStrings = 1472;     // 63 shared strings
constexpr std::size_t kLastEof = 4049;

struct Damage {
    const char* what;
    void (*apply)(std::string&);
    const char* why;
};

const Damage kDamages[] = {
    // Records and strings.
    {"a record longer than the stream", [](std::string& b) { put16(b, kLastEof + 2, 0x300); },
     "the workbook is damaged: a record runs past its stream"},
    {"the first record as long as it can be", [](std::string& b) { put16(b, kFirstBof + 2, 0xFFFF); },
     "the workbook is damaged: a record runs past its stream"},
    {"a sheet name longer than its record", [](std::string& b) { b[kFirstSheet + 4 + 6] = char(200); },
     "the workbook is damaged: a string runs past its record"},
    {"a shared string longer than its record", [](std::string& b) { put16(b, kStrings + 4 + 8, 0x4000); },
     "the workbook is damaged: a string runs past its record"},
    {"more shared strings than the record holds", [](std::string& b) { put32(b, kStrings + 4 + 4, 64); },
     "the workbook is damaged: a string runs past its record"},
    {"a number format longer than its record", [](std::string& b) { put16(b, kFormat + 4 + 2, 50); },
     "the workbook is damaged: a string runs past its record"},
    {"a sheet beyond its stream", [](std::string& b) { put32(b, kFirstSheet + 4, 5000); },
     "the workbook is damaged: a sheet lies outside its stream"},
    {"a stream not beginning with a workbook record", [](std::string& b) { put16(b, kFirstBof, 0x0001); },
     "the workbook is damaged: its workbook stream does not begin with a workbook record"},
    // Sector chains.
    {"a chain that meets itself", [](std::string& b) { put32(b, kTable + 4 * 3, 2); },
     "the workbook is damaged: the sector chain of its workbook stream runs in a loop"},
    {"a chain into a free sector", [](std::string& b) { put32(b, kTable + 4 * 5, 0xFFFFFFFF); },
     "the workbook is damaged: the sector chain of its workbook stream leaves its allocation table"},
    {"a chain shorter than its stream", [](std::string& b) { put32(b, kTable + 4 * 5, 0xFFFFFFFE); },
     "the workbook is damaged: its workbook stream is longer than its sector chain"},
    {"a chain through a sector past the file's end", [](std::string& b) {
         put32(b, kTable + 4 * 6, 100);
         put32(b, kTable + 4 * 100, 0xFFFFFFFE);
     },
     "the workbook is damaged: its workbook stream lies outside the file"},
    // Directory entries.
    {"a stream longer than the file", [](std::string& b) { put32(b, kBookEntry + 0x78, 100000); },
     "the workbook is damaged: its workbook stream is longer than the file"},
    {"a stream starting outside its table", [](std::string& b) { put32(b, kBookEntry + 0x74, 5000); },
     "the workbook is damaged: the sector chain of its workbook stream leaves its allocation table"},
    {"a name longer than its entry", [](std::string& b) { put16(b, kBookEntry + 0x40, 200); },
     "the workbook is damaged: a directory entry's name is longer than its entry"},
    {"no workbook stream named", [](std::string& b) { b[kBookEntry] = 'X'; },
     "the file is no workbook: it holds no workbook stream"},
    // The header.
    {"a directory outside the file", [](std::string& b) { put32(b, 0x30, 60); },
     "the workbook is damaged: the sector chain of its directory leaves its allocation table"},
    {"an allocation table larger than the file", [](std::string& b) { put32(b, 0x2C, 1000); },
     "the workbook is damaged: its sector allocation table is larger than the file"},
    {"an allocation table sector outside the file", [](std::string& b) { put32(b, 0x4C, 60); },
     "the workbook is damaged: a sector of its allocation table lies outside the file"},
    {"no compound file at all", [](std::string& b) { b[0] = 'X'; },
     "the file is no workbook: it is not a compound file"},
};

// The fixture with its shared strings split in two records, the second a
// CONTINUE, inside the first string's characters ("F" | "1"): the second
// begins with the characters' flags byte, as a split string's next piece
// does. The stream keeps its size: five bytes of its end padding go.
std::string withSplitStrings()
{
    const std::string b = bytesOf("tests/data/sheets.xls");
    const std::size_t split = kStrings + 4 + 8 + 3 + 1; // after the "F"
    const std::size_t end = kStrings + 4 + 427;
    std::string out = b.substr(0, kStrings);
    out += std::string("\xFC\x00", 2);
    out += char(split - kStrings - 4);
    out += '\0';
    out += b.substr(kStrings + 4, split - kStrings - 4);
    const std::size_t rest = end - split + 1;
    out += std::string("\x3C\x00", 2);
    out += char(rest & 0xFF);
    out += char(rest >> 8);
    out += '\0'; // one byte a character
    out += b.substr(split, 512 + 4096 - split - 5);
    out += b.substr(512 + 4096);
    return out;
}

} // namespace

TEST(WorkbookCheck, TheFixturePasses)
{
    const std::string book = bytesOf("tests/data/sheets.xls");
    ASSERT_EQ(book.size(), 5632u);
    EXPECT_EQ(workbookDamage(book), "");
    EXPECT_EQ(workbookFileDamage(sourceFile("tests/data/sheets.xls")), "");
}

// Nothing in an unused directory entry is read: not even its name's length,
// which could reach past the directory's end in the last entry.
TEST(WorkbookCheck, AnUnusedEntryIsNotRead)
{
    std::string book = bytesOf("tests/data/sheets.xls");
    ASSERT_EQ(book.size(), 5632u);
    put16(book, kBookEntry + 2 * 128 + 0x40, 0xFFFF); // the directory's last entry
    put32(book, kBookEntry + 2 * 128 + 0x74, 5000);
    EXPECT_EQ(workbookDamage(book), "");
}

TEST(WorkbookCheck, DamagedCopiesOfTheFixtureAreRefusedWithTheirReason)
{
    const std::string good = bytesOf("tests/data/sheets.xls");
    ASSERT_EQ(good.size(), 5632u);
    for (const Damage& d : kDamages) {
        std::string book = good;
        d.apply(book);
        EXPECT_EQ(workbookDamage(book), d.why) << d.what;
    }
}

TEST(WorkbookCheck, StringsContinuedInTheNextRecord)
{
    const std::string split = withSplitStrings();
    ASSERT_EQ(split.size(), 5632u);
    EXPECT_EQ(workbookDamage(split), "");
    // The first string as long as both records and more.
    std::string tooLong = split;
    put16(tooLong, kStrings + 4 + 8, 500);
    EXPECT_EQ(workbookDamage(tooLong), "the workbook is damaged: a string runs past its record");
    // One string more than the records hold.
    std::string more = split;
    put32(more, kStrings + 4 + 4, 64);
    EXPECT_EQ(workbookDamage(more), "the workbook is damaged: a string runs past its record");
}

TEST(WorkbookCheck, CutWorkbooksAreRefused)
{
    const std::string good = bytesOf("tests/data/sheets.xls");
    // Cut inside the header, inside the stream and inside the directory.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{100}, std::size_t{2816}, std::size_t{5200}})
        EXPECT_NE(workbookDamage(good.substr(0, keep)), "") << keep;
    EXPECT_EQ(workbookFileDamage("/no/such/file.xls"), "the workbook cannot be read");
}

TEST(WorkbookCheck, TheDamagedInputsTheFuzzerFoundAreRefused)
{
    // The first has a directory of garbage where its root entry should be.
    const std::pair<const char*, const char*> found[] = {
        {"found_record_past_stream.xls", "the workbook is damaged: a directory entry's name is longer than its entry"},
        {"cut_sheets.xls", "the workbook is damaged: "},
        {"header_only.xls", "the workbook is damaged: "},
        {"not_workbook.xls", "the file is no workbook: it is not a compound file"},
    };
    for (const auto& [name, why] : found) {
        const std::string said = workbookDamage(bytesOf(std::string("fuzz/corpus/workbook/") + name));
        EXPECT_TRUE(said.starts_with(why)) << name << ": " << said;
    }
}
