/*
 * Writes small worksheets to temporary files through XlsWorksheet and compares the bytes found
 * there after CloseFile. Records are a two-byte type, a two-byte length and a body, low byte
 * first. An 8-byte opening record and a 4-byte closing one frame the rest, so an empty worksheet
 * is 12 bytes. The refusal and failure cases check both the returned code and what is left in the
 * file.
 */
#include "games/sudoku/window/XlsWorksheet.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Process id and object address together keep the names of concurrent test processes and of two
// living objects apart. Declare it before the worksheet, so that the worksheet is destroyed first
// and has closed the file when it is removed.
struct TempFile {
    fs::path path;
    TempFile()
    {
        path = fs::temp_directory_path() / ("sudoku_xls_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".xls");
    }
    ~TempFile()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
    std::string bytes() const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

std::string hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    // unsigned char keeps a byte such as F8 from being sign-extended to FFFFFFF8, which would not
    // fit the four-byte buffer.
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

TEST(XlsWorksheet, CreateReplacesAFileAndStartsWithTheWorksheetRecord)
{
    TempFile f;
    {
        // The temporary stream is closed at the end of this statement, so the old text is on disk
        // before CreateFile runs.
        std::ofstream(f.path) << "old content that must go";
    }
    XlsWorksheet x;
    ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    // Version 2, document type 0x10: the worksheet type readers accept.
    EXPECT_EQ(hex(f.bytes()), "09 00 04 00 02 00 10 00 0A 00 00 00");
}

TEST(XlsWorksheet, RecordsOfTheExportAreByteExact)
{
    TempFile f;
    XlsWorksheet x;
    ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    const std::size_t start = 8;
    x.PrintGridLines(false);
    EXPECT_EQ(x.SetMargin(XlsWorksheet::xlsTopMargin, 1.5), 0);
    // The height is stored in twentieths of a point: 10 gives 200, or C8 00.
    EXPECT_EQ(x.SetFont("Arial", 10, XlsWorksheet::xlsNoFormat), 0);
    EXPECT_EQ(x.SetFont("Arial", 10, XlsWorksheet::xlsBold), 0);
    // Columns 1 to 10 are stored as 00 and 09, and width 6 as 6 * 256, bytes 00 06.
    EXPECT_EQ(x.SetColumnWidth(1, 10, 6), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, XlsWorksheet::xlsFont0, XlsWorksheet::xlsCentreAlign, 0, 3, 2, 7.0), 0);
    // The body length 0E is 4 bytes of row and column, 3 of attributes, 1 of text length and 6
    // characters.
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsText, XlsWorksheet::xlsFont1, XlsWorksheet::xlsLeftAlign, 0, 1, 2, std::string("PUZZLE")), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsNumber, 0, 0, 0, 1, 1, 1.5), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const std::string body = f.bytes().substr(start);
    const std::string expected =
        "2B 00 02 00 00 00 "
        "28 00 08 00 00 00 00 00 00 00 F8 3F "
        "31 00 0A 00 C8 00 00 00 05 41 72 69 61 6C "
        "31 00 0A 00 C8 00 01 00 05 41 72 69 61 6C "
        "24 00 04 00 00 09 00 06 "
        "02 00 09 00 02 00 01 00 00 00 02 07 00 "
        "04 00 0E 00 00 00 01 00 00 40 01 06 50 55 5A 5A 4C 45 "
        "03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F "
        "0A 00 00 00";
    EXPECT_EQ(hex(body), expected);
}

TEST(XlsWorksheet, RefusalsReturnTheirErrorAndWriteNothing)
{
    TempFile f;
    XlsWorksheet x;
    ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    // The text length is stored in one byte, which holds at most 255.
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsText, 0, 0, 0, 1, 1, std::string(256, 'a')), XlsWorksheet::ErrOverflow);
    // An unknown type returns 0 rather than an error, yet the size check below shows that it wrote
    // nothing.
    EXPECT_EQ(x.WriteValue(5, 0, 0, 0, 1, 1, 1.0), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, 0, 0, 0, 32768, 1, 1.0), XlsWorksheet::ErrOverflow);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, 0, 0, 0, 1, 1, 40000.0), XlsWorksheet::ErrOverflow);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, 0, 0, 0, 1, 1, std::string("seven")), XlsWorksheet::ErrTypeMismatch);
    EXPECT_EQ(x.SetColumnWidth(1, 1, 128), XlsWorksheet::ErrOverflow);
    EXPECT_EQ(x.SetFont(std::string(256, 'F'), 10, 0), XlsWorksheet::ErrOverflow);
    ASSERT_EQ(x.CloseFile(), 0);
    EXPECT_EQ(f.bytes().size(), 12u) << "only the beginning and end records";
}

TEST(XlsWorksheet, RowsAboveTheSignedRangeWrapAndOneAndOneIsTheFirstCell)
{
    TempFile f;
    XlsWorksheet x;
    ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, 0, 0, 0, 1, 1, 1.0), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsInteger, 0, 0, 0, 65536, 1, 1.0), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const std::string b = f.bytes();
    // The first cell starts at 8 and its row at 12, after the header. That cell takes 4 + 9 = 13
    // bytes, so the second cell's row is at 8 + 13 + 4 = 25.
    EXPECT_EQ(hex(b.substr(12, 4)), "00 00 00 00") << "row 1, column 1 are written as 0, 0";
    EXPECT_EQ(hex(b.substr(25, 4)), "FF FF 00 00");
}

TEST(XlsWorksheet, CallsWithoutAnOpenFileFailAndReleaseAfterCloseLeavesTheFile)
{
    TempFile f;
    {
        XlsWorksheet x;
        EXPECT_EQ(x.SetMargin(XlsWorksheet::xlsLeftMargin, 1), XlsWorksheet::ErrBadFile);
        ASSERT_EQ(x.CreateFile(f.path.string()), 0);
        ASSERT_EQ(x.CloseFile(), 0);
        EXPECT_EQ(x.CloseFile(), 0) << "a second close writes nothing";
    }
    EXPECT_EQ(f.bytes().size(), 12u);
    {
        XlsWorksheet x; // released while open: closes the file
        ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    }
    EXPECT_EQ(hex(f.bytes()), "09 00 04 00 02 00 10 00 0A 00 00 00");
    XlsWorksheet bad;
    EXPECT_EQ(bad.CreateFile("/nonexistent-folder/x.xls"), XlsWorksheet::ErrPathAccess);
}

TEST(XlsWorksheet, AnInterruptedCloseReportsTheFailureAndLeavesNoHalfWorksheet)
{
    TempFile f;
    XlsWorksheet x;
    ASSERT_EQ(x.CreateFile(f.path.string()), 0);
    EXPECT_EQ(x.WriteValue(XlsWorksheet::xlsText, 0, 0, 0, 1, 1, std::string("PUZZLE")), 0);
    EXPECT_EQ(x.SetMargin(XlsWorksheet::xlsTopMargin, 1.5), 0);
    // The cell record is 4 + 14 = 18 bytes long and fills offsets 8 to 25, so a limit of 20 cuts
    // it.
    platform::failAtomicWritesAfter(20); // the disk fills in the middle of the cell record
    const std::int16_t closed = x.CloseFile();
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(closed, XlsWorksheet::ErrPathAccess);
    EXPECT_FALSE(x.isOpen());
    EXPECT_EQ(hex(f.bytes()), "09 00 04 00 02 00 10 00") << "the file still holds only what was complete";
}

} // namespace
