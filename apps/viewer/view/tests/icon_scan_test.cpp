/*
 * Checks that icon images are found inside arbitrary bytes and saved as icon files. dib builds an
 * image byte by byte with put16 and put32, so the tests know its exact length and can compare
 * whole strings. The scan tests work in memory on scanIconImages and iconFileOf; the fixture tests
 * go through IconFile, files in a temporary folder and the recorded messages. Image numbers passed
 * to SaveIconImage count from 1, while the scan's results are indexed from 0.
 */
#include "apps/viewer/view/engine/icon_scan.h"

#include "files/tests/recording_talk.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using viewer::IconFile;

namespace {

void put32(std::string& s, std::uint32_t v)
{
    // Writes the low byte first whatever the machine's own order: 40 becomes 28 00 00 00 in hex.
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// A hand-made icon image: 40-byte header, colour table, colour rows, mask rows.
std::string dib(int w, int bits, std::uint32_t used = 0, char fill = 'U')
{
    std::string s;
    put32(s, 40);
    put32(s, static_cast<std::uint32_t>(w));
    // The height in the header counts the colour rows and the mask rows together, so a square
    // image has twice its width here.
    put32(s, static_cast<std::uint32_t>(2 * w));
    put16(s, 1);
    put16(s, static_cast<unsigned>(bits));
    // Compression, image size and the two resolutions, which may all be 0 for an uncompressed
    // image.
    for (int i = 0; i < 4; ++i)
        put32(s, 0);
    put32(s, used);
    put32(s, 0);
    // Up to 8 bits there is a colour table, full when used is 0: 4 bits give 16 entries, and 8
    // bits with used 3 give 3. Deeper images have none.
    const std::size_t colours = bits <= 8 ? (used ? used : (1u << bits)) : 0;
    for (std::size_t i = 0; i < colours; ++i)
        put32(s, static_cast<std::uint32_t>(i * 0x00101010u) & 0xFFFFFFu);
    // Rows are padded to whole 32-bit words. At width 16 and 4 bits a colour row is 64 bits, so 8
    // bytes; a mask row is 16 bits, padded to 4 bytes.
    const std::size_t xorRow = ((static_cast<std::size_t>(w) * bits + 31) / 32) * 4;
    const std::size_t andRow = ((static_cast<std::size_t>(w) + 31) / 32) * 4;
    s += std::string(xorRow * static_cast<std::size_t>(w), fill);
    s += std::string(andRow * static_cast<std::size_t>(w), '\0');
    return s;
}

struct IconFiles : ::testing::Test {
    fs::path dir;
    files::RecordingTalk talk;
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("viewer_icons_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        files::setTalk(&talk);
    }
    void TearDown() override
    {
        // The talk object goes away with the fixture, so its pointer is withdrawn first.
        files::setTalk(nullptr);
        fs::remove_all(dir);
    }
    std::string file(const std::string& name, const std::string& bytes)
    {
        const auto p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
};

} // namespace

TEST(IconScan, HeaderFieldsAndColourCounts)
{
    struct Case {
        int width, bits, colourCount;
    };
    // The colour count has one byte in the file, so the 256 colours of an 8-bit image do not fit
    // and are written as 0, as for 24 and 32 bits.
    const Case cases[] = {{32, 4, 16}, {16, 24, 0}, {32, 1, 2}, {48, 8, 0}, {16, 32, 0}};
    for (const auto& c : cases) {
        const std::string image = dib(c.width, c.bits);
        // Four bytes in front put the image at offset 4, which shows that the scan looks beyond
        // the start.
        const std::string bytes = "lead" + image;
        const auto found = viewer::scanIconImages(bytes);
        ASSERT_EQ(found.size(), 1u) << c.width << "x" << c.bits;
        EXPECT_EQ(found[0].offset, 4u);
        EXPECT_EQ(found[0].bytes, image.size());
        const auto icon = viewer::iconFileOf(bytes, found[0]);
        ASSERT_TRUE(icon);
        // A plain char may be signed, and a byte of 0x80 or more would then turn negative and
        // spoil the values put together below.
        const auto at = [&](int i) { return static_cast<unsigned char>((*icon)[static_cast<std::size_t>(i)]); };
        // The file header: a reserved 0, type 1 for an icon, and a count of one image.
        EXPECT_EQ(at(0) | at(1) << 8, 0);
        EXPECT_EQ(at(2) | at(3) << 8, 1);
        EXPECT_EQ(at(4) | at(5) << 8, 1);
        EXPECT_EQ(at(6), c.width);
        EXPECT_EQ(at(7), c.width);
        EXPECT_EQ(at(8), c.colourCount);
        EXPECT_EQ(at(10) | at(11) << 8, 1);
        EXPECT_EQ(at(12) | at(13) << 8, c.bits);
        // Three of the four length bytes are enough, since the images here are far below 16 MB.
        EXPECT_EQ(static_cast<std::size_t>(at(14) | at(15) << 8 | at(16) << 16), image.size());
        // The image starts right after the 6-byte file header and one 16-byte directory entry: 6 +
        // 16 = 22.
        EXPECT_EQ(at(18), 22);
        EXPECT_EQ(icon->substr(22), image);
    }
}

TEST(IconScan, WhatIsNotAnIconHeader)
{
    EXPECT_TRUE(viewer::scanIconImages(dib(128, 8)).empty());  // 256 high: not in one byte
    std::string narrow = dib(16, 4);
    // Width 15 with height 30 keeps the height at twice the width, so the width alone is the
    // reason for refusal.
    narrow[4] = 15;
    narrow[8] = 30;
    EXPECT_TRUE(viewer::scanIconImages(narrow).empty());
    std::string square = dib(16, 4);
    // A height equal to the width leaves no room for mask rows, so this is some other bitmap.
    square[8] = 16;
    EXPECT_TRUE(viewer::scanIconImages(square).empty());
    std::string planes = dib(16, 4);
    planes[12] = 2;
    EXPECT_TRUE(viewer::scanIconImages(planes).empty());
    std::string bits = dib(16, 4);
    // The depth is set to 16 bits, which is not accepted, while the other fields stay valid.
    bits[14] = 16;
    EXPECT_TRUE(viewer::scanIconImages(bits).empty());
}

TEST(IconScan, HeaderNeedsFortyOneBytes)
{
    const std::string head = dib(16, 4).substr(0, 40);
    EXPECT_TRUE(viewer::scanIconImages(head).empty());
    const auto found = viewer::scanIconImages(head + "x");
    // One byte past the header is enough for a hit, but the image is marked incomplete because its
    // data runs past the end.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].complete);
    EXPECT_FALSE(viewer::iconFileOf(head + "x", found[0]));   // cut off: nothing to save
}

TEST(IconScan, SavedBytesAreTheImagesOwnNotUpToTheNextHit)
{
    // Junk after the first image must not travel with it.
    const std::string first = dib(16, 4), second = dib(32, 8, 0, 'V');
    // The second image has another fill byte, so the two cannot be mistaken for each other. The
    // trailer shows that the last image ends at its own size and not at the end of the data.
    const std::string bytes = "MZ" + first + std::string(100, 'j') + second + "trailer";
    const auto found = viewer::scanIconImages(bytes);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(viewer::iconFileOf(bytes, found[0])->substr(22), first);
    EXPECT_EQ(viewer::iconFileOf(bytes, found[1])->substr(22), second);
    // A colour table shortened by "colours used" is sized by it.
    const std::string few = dib(16, 8, 3);
    const auto f = viewer::scanIconImages(few);
    ASSERT_EQ(f.size(), 1u);
    // Three table entries give 40 + 12 + 256 + 64 = 372 bytes; a full table of 256 would give
    // 1384.
    EXPECT_EQ(f[0].bytes, few.size());
}

TEST_F(IconFiles, SizeLimitsAndEmptyFiles)
{
    std::string big(static_cast<std::size_t>(viewer::kMaxIconFileSize), 'x');
    IconFile f;
    // The limit itself is still accepted; one byte more is too big.
    EXPECT_EQ(f.load(file("exact.bin", big)), IconFile::Load::Ok);
    big += 'x';
    EXPECT_EQ(f.load(file("over.bin", big)), IconFile::Load::TooBig);
    EXPECT_EQ(f.load(file("empty.bin", "")), IconFile::Load::Empty);
    EXPECT_EQ(f.load((dir / "gone.bin").string()), IconFile::Load::Unreadable);
    viewer::tellIconLoad(IconFile::Load::TooBig);
    viewer::tellIconLoad(IconFile::Load::Empty);
    viewer::tellIconLoad(IconFile::Load::Unreadable);
    // Three results are told but two messages appear: an unreadable file is passed over in silence
    // here.
    ASSERT_EQ(talk.asked.size(), 2u);
    EXPECT_EQ(talk.asked[0].text, "file size > 5 MB - too big!");
    EXPECT_EQ(talk.asked[1].text, "there are no icons associated with this file");
}

TEST_F(IconFiles, SaveAsksBeforeReplacingAndRefusesMissingNumbers)
{
    IconFile f;
    ASSERT_EQ(f.load(file("two.bin", "ab" + dib(16, 4) + dib(32, 24))), IconFile::Load::Ok);
    ASSERT_EQ(f.images().size(), 2u);
    const auto target = (dir / "out.ico").string();
    // Numbers run from 1 to the count of images, so with two images both 3 and 0 are refused, and
    // no file is created.
    EXPECT_FALSE(viewer::SaveIconImage(f, 3, target));   // past the found images
    EXPECT_FALSE(viewer::SaveIconImage(f, 0, target));
    EXPECT_FALSE(fs::exists(target));
    ASSERT_TRUE(viewer::SaveIconImage(f, 2, target));
    EXPECT_EQ(*platform::readBytes(target), *f.iconFile(2));
    EXPECT_TRUE(talk.asked.empty());

    talk.answers = {files::Answer::No};
    // After No the target must still hold image 2.
    EXPECT_FALSE(viewer::SaveIconImage(f, 1, target));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, target + " exists\rReplace ?");
    EXPECT_EQ(talk.asked[0].title, "Icon saving");
    EXPECT_EQ(*platform::readBytes(target), *f.iconFile(2));
    talk.answers = {files::Answer::Yes};
    ASSERT_TRUE(viewer::SaveIconImage(f, 1, target));
    // Image 1 is much shorter than image 2, so a tail left over from the old content would show in
    // this comparison.
    EXPECT_EQ(*platform::readBytes(target), *f.iconFile(1));   // exactly as long as the new content
}

TEST_F(IconFiles, NoImagesSaysSo)
{
    IconFile f;
    // A file without icons loads without complaint; the message comes when an image is to be
    // saved.
    ASSERT_EQ(f.load(file("plain.txt", "no icons here")), IconFile::Load::Ok);
    EXPECT_FALSE(viewer::SaveIconImage(f, 1, (dir / "x.ico").string()));
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, "there are no icons associated with this file");
}

TEST_F(IconFiles, SavedIconsReadBackWithAnIndependentReader)
{
    IconFile f;
    ASSERT_EQ(f.load(file("three.bin", "MZ" + dib(32, 4) + "pad" + dib(16, 24) + dib(48, 32))), IconFile::Load::Ok);
    const std::array<std::string, 3> sizes = {"--width=32 --height=32 --bit-depth=4",
                                              "--width=16 --height=16 --bit-depth=24",
                                              "--width=48 --height=48 --bit-depth=32"};
    for (int n = 1; n <= 3; ++n) {
        const auto target = (dir / ("i" + std::to_string(n) + ".ico")).string();
        ASSERT_TRUE(viewer::SaveIconImage(f, n, target));
        // Sending the tool's errors into the same pipe puts them in the failure text. The test
        // needs icotool on the path; without it the shell's exit status fails the check below.
        const std::string cmd = "icotool -l '" + target + "' 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buf[256];
        // The output is read to its end before pclose, so the tool can finish writing and its exit
        // status is its own.
        while (fgets(buf, sizeof buf, p))
            out += buf;
        EXPECT_EQ(pclose(p), 0) << out;
        EXPECT_NE(out.find(sizes[static_cast<std::size_t>(n - 1)]), std::string::npos) << out;
    }
}
