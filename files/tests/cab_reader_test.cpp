// The cabinet directory reader on hand-built cabinets, gcab's, and damaged copies.
#include "files/archive/byte_source.h"
#include "files/archive/entry_helpers.h"
#include "files/tests/fixtures.h"

#include <gtest/gtest.h>

#include <set>

using namespace files;

namespace {

// Goes through a file on disk because listArchive takes a path. The folder d ends with this call,
// so what a test looks at must already be in the returned Listing.
fx::Listing listBytes(const std::string& bytes)
{
    fx::TempDir d;
    const auto p = d.path / "t.cab";
    fx::writeFile(p, bytes);
    return fx::listArchive(p.string(), "cab");
}

} // namespace

TEST(CabReader, ThreeFilesInOneMsZipFolder)
{
    const auto l = listBytes(fx::makeCab({1}, {{"a.txt", 10}, {"sub\\file.txt", 20}, {"c.bin", 30}}));
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_EQ(l.count, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = l.entries[i];
        EXPECT_EQ(e.index, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(e.total, 3);
        EXPECT_EQ(e.method, 1);
        // A cabinet packs the files of a folder as one stream and keeps neither a packed size nor
        // a checksum for a single file, so both stay 0.
        EXPECT_EQ(e.packedSize, 0);
        EXPECT_EQ(e.crc, 0u);
        EXPECT_EQ(e.comment, "");
        EXPECT_EQ(e.kind, files::ArchiveKind::Cab);
        EXPECT_EQ(e.attributes, 0x20u);
        EXPECT_EQ(e.size, static_cast<std::int64_t>(10 * (i + 1)));
        EXPECT_EQ(FormatEntryDate(e.modified), "01-Jul-24 12:00");
    }
    // The stored name is split after its last backslash, which stays with the folder.
    EXPECT_EQ(l.entries[1].folder, "sub\\");
    EXPECT_EQ(l.entries[1].name, "file.txt");
}

TEST(CabReader, EachEntryReportsItsOwnFolderType)
{
    // Two folders, stored and LZX; reserve areas in the header and folders.
    const auto bytes = fx::makeCab({0, 0x1503}, {{"plain.txt", 1, 0}, {"packed.txt", 2, 1}, {"more.txt", 3, 1}},
                                   4, 6, 2);
    const auto l = listBytes(bytes);
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_EQ(l.entries[0].method, 0);
    EXPECT_EQ(l.entries[1].method, 0x1503);
    // The low four bits choose the method, here 3 for LZX. The upper byte holds the LZX window
    // size and must not disturb the name.
    EXPECT_EQ(CabMethodName(l.entries[1].method), "Lzx");
    // In the cabinet format 4 marks a header with reserve areas. Their lengths have to be skipped,
    // or the folder and file records would be read from the wrong place.
    EXPECT_EQ(l.entries[2].flags, 4u);
    EXPECT_TRUE(l.problem.empty()) << l.problem;
}

TEST(CabReader, LongNamesUtf8NamesAndNoFiles)
{
    // The longest name the format allows before its closing zero byte. The entry after it shows
    // that the reader still finds the next record.
    const std::string longName(255, 'n');
    const auto l = listBytes(fx::makeCab({1}, {{longName, 1}, {"after.txt", 2}}));
    ASSERT_EQ(l.entries.size(), 2u);
    EXPECT_EQ(l.entries[0].name, longName);
    EXPECT_EQ(l.entries[1].name, "after.txt");

    fx::CabItem utf{"caf\xc3\xa9.txt", 4};
    // 0x80 marks the name as UTF-8. Without it the name of ansi is taken as single bytes, yet both
    // entries come out as the same text.
    utf.attr = 0x80 | 0x20;
    fx::CabItem ansi{"caf\xe9.txt", 4};
    const auto u = listBytes(fx::makeCab({1}, {utf, ansi}));
    ASSERT_EQ(u.entries.size(), 2u);
    EXPECT_EQ(u.entries[0].name, "caf\xc3\xa9.txt");
    EXPECT_EQ(u.entries[1].name, "caf\xc3\xa9.txt"); // single-byte name read as Windows-1252

    EXPECT_TRUE(listBytes(fx::makeCab({1}, {})).entries.empty());
    std::string msce = fx::makeCab({1}, {{"a", 1}});
    // A cabinet begins with MSCF, so this one changed letter means that nothing may be listed.
    msce[3] = 'E';
    const auto m = listBytes(msce);
    EXPECT_TRUE(m.entries.empty());
    EXPECT_EQ(m.count, 0);
}

TEST(CabReader, TruncatedCopiesListOnlyWholeEntries)
{
    const auto bytes = fx::makeCab({1, 3}, {{"one.txt", 1, 0}, {"dir\\two.txt", 2, 1}, {"three.txt", 3, 1}}, 4, 3, 1);
    MemorySource whole(bytes);
    const auto full = readCabDirectory(whole);
    ASSERT_EQ(full.entries.size(), 3u);
    for (std::size_t len = 0; len < bytes.size(); ++len) {
        const std::string cut = bytes.substr(0, len);
        MemorySource src(cut);
        const auto l = readCabDirectory(src);
        ASSERT_LE(l.entries.size(), 3u);
        // The fixed cabinet header is 36 bytes long. Shorter copies may come back empty without a
        // problem text; from there on, a missing entry has to be explained.
        if (len < bytes.size() && l.entries.size() < 3 && len >= 36) {
            EXPECT_FALSE(l.problem.empty()) << len;
        }
        for (std::size_t i = 0; i < l.entries.size(); ++i) {
            // What a cut copy still lists must be the beginning of the full list, entry by entry.
            EXPECT_EQ(l.entries[i].name, full.entries[i].name) << len;
            EXPECT_EQ(l.entries[i].method, full.entries[i].method) << len;
        }
    }
    // Spoiled bytes: never a crash, never more entries than declared.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string b = bytes;
        b[i] = static_cast<char>(b[i] ^ 0xFF);
        MemorySource s(b);
        // The format counts files in 16 bits, so 0xFFFF is the most a spoiled header can declare.
        EXPECT_LE(readCabDirectory(s).entries.size(), 0xFFFFu);
    }
}

TEST(CabReader, FolderIndexOutOfRangeEndsTheListing)
{
    // The cabinet has a single folder, so index 7 leads nowhere. The listing stops there and does
    // not skip the entry: later.txt is missing too, though its own index is good.
    const auto l = listBytes(fx::makeCab({1}, {{"ok.txt", 1, 0}, {"bad.txt", 1, 7}, {"later.txt", 1, 0}}));
    ASSERT_EQ(l.entries.size(), 1u);
    EXPECT_FALSE(l.problem.empty());
}

TEST(CabReader, GcabCabinets)
{
    if (!fx::haveTool("gcab"))
        GTEST_SKIP() << "gcab is not installed";
    fx::TempDir d;
    fx::writeFile(d.path / "src/alpha.txt", "alpha");
    fx::writeFile(d.path / "src/beta.txt", std::string(3000, 'b'));
    fx::writeFile(d.path / "src/gamma.bin", std::string(10, '\0'));
    const auto cab = (d.path / "g.cab").string();
    // Changing into src first keeps the stored names free of folders.
    ASSERT_EQ(fx::run("cd '" + (d.path / "src").string() + "' && gcab -c -z '" + cab + "' alpha.txt beta.txt gamma.bin"), 0);
    std::string listing;
    ASSERT_EQ(fx::run("gcab -l '" + cab + "'", &listing), 0);
    const auto l = fx::listArchive(cab, "cab");
    ASSERT_EQ(l.entries.size(), 3u);
    std::set<std::string> names;
    for (const auto& e : l.entries) {
        names.insert(e.name);
        EXPECT_NE(listing.find(e.name), std::string::npos) << e.name;
        EXPECT_EQ(e.method & 15, 1); // -z compresses with MSZIP
    }
    EXPECT_EQ(names, (std::set<std::string>{"alpha.txt", "beta.txt", "gamma.bin"}));
    // Entries come in the order of the command line, so the second is beta.txt with its 3000
    // bytes.
    EXPECT_EQ(l.entries[1].size, 3000);
}
