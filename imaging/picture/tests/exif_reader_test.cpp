/*
 * Checks ExifReader and the IniFile behind its display table. Input comes from a tagged sample
 * picture, from files written to a temporary folder, or from blocks that block() builds byte by
 * byte and parseBytes takes directly. The tests look at status() first: tags are listed after
 * kRead, while kNotExif and kFailed each give a fixed sentence instead.
 */
#include <filesystem>
#include <fstream>
#include <array>
#include <iterator>

#include <gtest/gtest.h>

#include "imaging/picture/exif_reader.h"
#include "imaging/picture/ini_file.h"
#include "imaging/picture/tests/test_support.h"
#include "tests/support/user_locale.h"

namespace picture {
namespace {

class Exif : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and test name keep tests that run at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("exif_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    static std::string fixture()
    {
        std::ifstream in(test::dataFile("exif_tagged.jpg"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path dir;
};

TEST_F(Exif, ListsEveryTagWithItsFormatting)
{
    // The picture information writes "." under a decimal comma as well.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        testsupport::UserLocale user(locale);
        ExifReader exif(dir);   // no "exif.ini" here
        exif.setImageFile(test::dataFile("exif_tagged.jpg"));
        ASSERT_EQ(exif.status(), ExifReader::kRead);
        EXPECT_TRUE(exif.IntelByteAlignment());
        // ExifOffset holds the position of the sub-directory, whose tags are listed too. Without a
        // display table ExposureTime shows 125, though its quotient is 1/125.
        EXPECT_EQ(exif.ListInfo(),
                  "Make: TestCam\r\n"
                  "Orientation: 1\r\n"
                  "XResolution: 72.0\r\n"
                  "DateTime: 2004:05:06 07:08:09\r\n"
                  "WhitePoint: 0.313/0.329\r\n"
                  "ExifOffset: 138\r\n"
                  "ExposureTime: 125\r\n"
                  "FNumber: 2.8\r\n"
                  "ExifVersion: 2.20\r\n"
                  "ComponentsConfiguration: YCbCr\r\n"
                  "ShutterSpeedValue: 128\r\n"
                  "ApertureValue: 4.0\r\n"
                  "ExposureBiasValue: -0.7\r\n"
                  "ExifImageWidth: 640\r\n"
                  "Tag #41985: 0\r\n")
            << locale;
    }
}

TEST_F(Exif, DisplayTableRemapsAndFormats)
{
    // The file name is in capitals and one section in small letters; both must still be found. @X
    // stands for the value, and the DateTime section has no key that fits, so that tag keeps its
    // plain text.
    std::ofstream(dir / "EXIF.INI") << "[Orientation]\r\n1=top left\r\n\r\n[exifimagewidth]\r\nFormat = @X pixels\r\n"
                                       "[DateTime]\r\nother=x\r\n";
    ExifReader exif(dir);
    exif.setImageFile(test::dataFile("exif_tagged.jpg"));
    std::string text;
    // MetaInfo gives the value as a whole number by return and its wording through text; the
    // display table changes only the wording.
    EXPECT_EQ(exif.MetaInfo(274, text), 1);
    EXPECT_EQ(text, "top left");
    EXPECT_EQ(exif.MetaInfo(40962, text), 640);
    EXPECT_EQ(text, "640 pixels");
    exif.MetaInfo(306, text);
    EXPECT_EQ(text, "2004:05:06 07:08:09");
    EXPECT_EQ(exif.MetaInfo(33434, text), 0) << "the quotient 0.008 as a whole number";
    // In a picture that was read, a tag it lacks gives 0 and a message in text. Without EXIF data
    // text is left alone, as NotExifUnreadableAndDamaged shows.
    EXPECT_EQ(exif.MetaInfo(5, text), 0);
    EXPECT_EQ(text, "Tag 5 not found.");
}

TEST_F(Exif, ShippedDisplayTable)
{
    ExifReader exif(test::moduleFolder() / "data");
    exif.setImageFile(test::dataFile("exif_tagged.jpg"));
    std::string text;
    exif.MetaInfo(274, text);
    EXPECT_EQ(text, "top left");
    exif.MetaInfo(33434, text);
    // The same tag returns 0 as a number, so the fraction can be seen only in the text.
    EXPECT_EQ(text, "1/125 s");
    exif.MetaInfo(37380, text);
    EXPECT_EQ(text, "-0.7 EV");
}

TEST_F(Exif, NotExifUnreadableAndDamaged)
{
    ExifReader exif;
    // One reader takes all the files in turn, so each setImageFile has to replace the status of
    // the file before.
    exif.setImageFile(write("plain.jpg", "\xFF\xD8\xFF\xE0 no exif here"));
    EXPECT_EQ(exif.status(), ExifReader::kNotExif);
    EXPECT_EQ(exif.ListInfo(), "File is not in EXIF format.");
    std::string text = "kept";
    EXPECT_EQ(exif.MetaInfo(306, text), 0);
    EXPECT_EQ(text, "kept");

    exif.setImageFile((dir / "missing.jpg").string());
    EXPECT_EQ(exif.ListInfo(), "Could not open the file.");
    exif.setImageFile(write("empty.jpg", ""));
    EXPECT_EQ(exif.ListInfo(), "File is not in EXIF format.");

    const std::string whole = fixture();
    // The beginning that marks the file as EXIF survives each cut, but data after it is gone, so
    // the result is kFailed and not kNotExif.
    for (std::size_t cut : {std::size_t{40}, std::size_t{100}, std::size_t{200}}) {
        exif.setImageFile(write("cut.jpg", whole.substr(0, cut)));
        EXPECT_EQ(exif.status(), ExifReader::kFailed) << cut;
        EXPECT_EQ(exif.ListInfo(), "Could not open the file.") << cut;
    }
}

// "Exif\0\0" and a TIFF block of the given byte order holding one directory.
std::string block(bool intel, const std::vector<std::array<std::uint32_t, 4>>& entries, const std::string& extra)
{
    // The lengths are given because the literals contain zero bytes, at which a plain conversion
    // would stop.
    std::string t = intel ? std::string("II*\0", 4) : std::string("MM\0*", 4);
    auto put = [&](std::uint32_t v, int n) {
        // Writes the n low bytes of v, lowest first for Intel and highest first otherwise: 274 in
        // two bytes is 12 01 or 01 12 in hex.
        for (int i = 0; i < n; ++i)
            t += static_cast<char>(intel ? (v >> (8 * i)) & 0xFF : (v >> (8 * (n - 1 - i))) & 0xFF);
    };
    // The directory follows at once, 8 bytes into the block. Offsets count from the start of the
    // block, not from the start of the file.
    put(8, 4);
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const auto& e : entries) {
        put(e[0], 2);
        put(e[1], 2);
        put(e[2], 4);
        if (e[1] == 3 && e[2] == 1) {   // a short sits in the field's first bytes
            // Under big-endian order a 6 written in four bytes would put zeros in the first two,
            // and the short would read as 0.
            put(e[3], 2);
            put(0, 2);
        } else {
            put(e[3], 4);
        }
    }
    // No further directory. The extra bytes therefore start at 14 + 12 * entries.
    put(0, 4);
    // The literal is split because the E of Exif is a hex digit and would join the escape before
    // it. These 12 bytes come before the block.
    return std::string("\xFF\xD8\xFF\xE1\x00\x00" "Exif\0\0", 12) + t + extra;
}

TEST_F(Exif, BigEndianBlocksAndValueTypes)
{
    // Entries: Orientation short 6; ExposureBiasValue -2/3 at offset 62;
    // XResolution 5/0 at offset 70; a float 1.5 inline.
    const std::uint32_t data = 8 + 2 + 4 * 12 + 4;   // 62
    std::string extra;
    auto be32 = [&](std::uint32_t v) {
        for (int i = 3; i >= 0; --i)
            extra += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Two rationals of 8 bytes each, numerator first: -2/3 lands at offset 62 and 5/0 at 70, as
    // the entries below expect.
    be32(static_cast<std::uint32_t>(-2));
    be32(3);
    be32(5);
    be32(0);
    const std::string bytes = block(false, {{274, 3, 1, 6}, {37380, 10, 1, data}, {282, 5, 1, data + 8}, {41999, 11, 1, 0x3FC00000}}, extra);
    ExifReader exif;
    exif.parseBytes(bytes);
    ASSERT_EQ(exif.status(), ExifReader::kRead);
    EXPECT_FALSE(exif.IntelByteAlignment());
    // -2/3 is rounded to -0.7. The 70.0 is no quotient but the offset stored in the entry, data +
    // 8.
    EXPECT_EQ(exif.ListInfo(), "Orientation: 6\r\nExposureBiasValue: -0.7\r\nXResolution: 70.0\r\nTag #41999: 1.5\r\n")
        << "a zero denominator shows the value field";
}

TEST_F(Exif, HostileOffsetsAndCountsFailCleanly)
{
    struct Case { std::vector<std::array<std::uint32_t, 4>> entries; const char* why; };
    // With Intel order the text bytes sit lowest first: 0x39396539 reads 9e99 and 0x00312D reads
    // -1. 0x20000000 rationals of 8 bytes make 2^32, which is 0 in 32 bits, so a size worked out
    // in 32 bits would seem to fit.
    const Case kCases[] = {
        {{{270, 2, 0x7FFFFFFF, 8}}, "a text count beyond the block"},
        {{{270, 2, 40, 0xFFFFFFF0}}, "an offset beyond the block"},
        {{{5000, 13, 1, 0}}, "an unknown value type"},
        {{{34665, 4, 1, 60000}}, "a sub-directory beyond the block"},
        {{{282, 5, 0x20000000, 8}}, "a rational count that overflows the size"},
        {{{41999, 12, 0, 0}}, "a double with no values"},
        {{{34665, 2, 4, 0x39396539}}, "a sub-directory offset of 9e99"},
        {{{34665, 9, 1, 0xFFFFFFFB}}, "a negative sub-directory offset"},
        {{{34665, 2, 4, 0x00312D}}, "a sub-directory offset of -1 in text"},
    };
    for (const auto& c : kCases) {
        ExifReader exif;
        exif.parseBytes(block(true, c.entries, ""));
        EXPECT_EQ(exif.status(), ExifReader::kFailed) << c.why;
    }
    ExifReader many;
    std::string bytes = block(true, {}, "");
    // 12 bytes of prefix and 8 of block header come before the entry count, which takes two bytes;
    // only the four zero bytes of the closing offset follow it.
    bytes[12 + 8] = '\xFF';   // 65535 entries announced, none present
    bytes[12 + 9] = '\xFF';
    many.parseBytes(bytes);
    EXPECT_EQ(many.status(), ExifReader::kFailed);
}

TEST(ExifNames, TableAndUnknownTags)
{
    EXPECT_EQ(ExifReader::GetTagName(306), "DateTime");
    EXPECT_EQ(ExifReader::GetTagName(41730), "CFAPattern");
    // A number outside the table still gets a usable name, the same one ListInfo prints.
    EXPECT_EQ(ExifReader::GetTagName(41985), "Tag #41985");
}

TEST(IniFile, FreeTextKeysAndCase)
{
    IniFile ini;
    // Keys may hold blanks and commas. The second Flash section adds to the first, so its 0 meets
    // a key already present, and a line without an equals sign is passed over.
    ini.parse("; comment\n[Flash]\nflash fired, auto = yes\n0=\"no flash\"\n[Flash]\n0=second\nBad line\n[Other]\n=x\n");
    EXPECT_EQ(ini.value("FLASH", "Flash Fired, Auto"), "yes");
    EXPECT_EQ(ini.value("flash", "0"), "no flash") << "quotes dropped, the first key wins";
    EXPECT_EQ(ini.value("flash", "1", "none"), "none");
    EXPECT_EQ(ini.value("missing", "0"), "");
    EXPECT_FALSE(IniFile().load("/no/such/file.ini"));
}

TEST(IniFile, LinesThatAreNoTextAreSkipped)
{
    IniFile ini;
    // Escape and control characters spoil keys 0 and the section line, and bytes that are not
    // valid UTF-8 spoil key 1. The literal is split before Bad because its letters are hex digits
    // and would join the escape.
    ini.parse("[Flash]\n0=\x1b[31mred\x01\n1=\xff\xfe\n2=kept\n[\x02" "Bad]\n3=x\n");
    EXPECT_EQ(ini.value("flash", "0", "none"), "none");
    EXPECT_EQ(ini.value("flash", "1", "none"), "none");
    EXPECT_EQ(ini.value("flash", "2"), "kept");
    EXPECT_EQ(ini.value("flash", "3"), "x") << "a bad section line leaves the section before in force";
}

} // namespace
} // namespace picture
