// RAR listing through libarchive, on stored RAR 4 archives written by our
// own fixture writer (checked with lsar where it is installed).
#include "files/archive/cArchive.h"
#include "files/archive/entry_helpers.h"
#include "files/tests/fixtures.h"

#include <gtest/gtest.h>

using namespace files;

namespace {
std::vector<fx::RarItem> fiveItems()
{
    std::vector<fx::RarItem> items = {
        {"readme.txt", "hello rar"},
        {"docs", "", true},
        {"docs/guide.txt", std::string(700, 'g')},
        {"docs/deep", "", true},
        {"secret.bin", "xyz", false, true},
    };
    return items;
}
} // namespace

TEST(RarListing, FoldersAreNeitherCountedNorListed)
{
    fx::TempDir d;
    const auto rar = (d.path / "t.rar").string();
    fx::writeFile(rar, fx::makeRar4(fiveItems()));
    const auto l = fx::listArchive(rar, "rar");
    EXPECT_TRUE(l.problem.empty()) << l.problem;
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_EQ(l.count, 3);
    const char* names[] = {"readme.txt", "docs/guide.txt", "secret.bin"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = l.entries[i];
        EXPECT_EQ(e.Index, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(e.Total, 3);
        EXPECT_EQ(e.path + e.FileName, names[i]);
        EXPECT_EQ(e.Comments, "");
        EXPECT_EQ(e.Method, 0); // not given by the library
        EXPECT_EQ(e.CompSize, 0);
        EXPECT_EQ(e.Crc, 0u);
        EXPECT_EQ(RarMethodName(e.Method, static_cast<int>(e.Flags)), "Unknown");
    }
    EXPECT_EQ(l.entries[1].Size, 700);
    EXPECT_EQ(l.entries[1].path, "docs/");
    EXPECT_EQ(l.entries[0].Flags & 4, 0u);
    EXPECT_EQ(l.entries[2].Flags & 4, 4u); // encrypted
    EXPECT_EQ(FormatEntryDate(l.entries[0].Modified), "14-Mar-25 09:26");
}

TEST(RarListing, OpenFailsForOtherFilesAndAceListsNothing)
{
    fx::TempDir d;
    fx::writeFile(d.path / "no.rar", "this is not a rar archive at all");
    cArchive a;
    bool multi = true;
    EXPECT_FALSE(a.OpenRARArchive((d.path / "no.rar").string(), 0, multi));
    EXPECT_TRUE(multi); // left as it was
    EXPECT_TRUE(fx::listArchive((d.path / "no.rar").string(), "rar").entries.empty());
    EXPECT_TRUE(fx::listArchive((d.path / "missing.rar").string(), "rar").entries.empty());

    fx::writeFile(d.path / "x.ace", std::string(100, 'a'));
    EXPECT_EQ(a.OpenACEArchive((d.path / "x.ace").string(), 0, multi), 0);
    const auto ace = fx::listArchive((d.path / "x.ace").string(), "ace");
    EXPECT_TRUE(ace.entries.empty());
    EXPECT_EQ(ace.count, 0);
}

TEST(RarListing, TruncatedCopiesNeverCrashNorInvent)
{
    const std::string bytes = fx::makeRar4(fiveItems());
    fx::TempDir d;
    const auto rar = (d.path / "cut.rar").string();
    for (std::size_t len = 0; len < bytes.size(); len += 7) {
        fx::writeFile(rar, bytes.substr(0, len));
        const auto l = fx::listArchive(rar, "rar");
        ASSERT_LE(l.entries.size(), 3u) << len;
        const char* names[] = {"readme.txt", "docs/guide.txt", "secret.bin"};
        for (std::size_t i = 0; i < l.entries.size(); ++i)
            EXPECT_EQ(l.entries[i].path + l.entries[i].FileName, names[i]) << len;
    }
}

TEST(RarListing, WriterCheckedByLsar)
{
    if (!fx::haveTool("lsar"))
        GTEST_SKIP() << "lsar (unar) is not installed";
    fx::TempDir d;
    const auto rar = (d.path / "t.rar").string();
    auto items = fiveItems();
    items.back().encrypted = false; // lsar would ask for a password
    fx::writeFile(rar, fx::makeRar4(items));
    std::string out;
    ASSERT_EQ(fx::run("lsar -t '" + rar + "' 2>&1", &out), 0) << out;
    for (const char* n : {"readme.txt", "docs/guide.txt", "secret.bin"})
        EXPECT_NE(out.find(n), std::string::npos) << out;
}

TEST(RarListing, AFileThatCannotBeOpenedSaysWhy)
{
    fx::TempDir d;
    const auto rar = (d.path / "r.rar").string();
    fx::writeFile(rar, fx::makeRar4(fiveItems()));
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "");
    fx::writeFile(rar, "this is not a rar archive at all");
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "the file cannot be opened as a RAR archive");
    fx::writeFile(rar, "");
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "") << "an empty file holds nothing to complain of";
    EXPECT_EQ(fx::listArchive((d.path / "missing.rar").string(), "rar").problem,
              "the file cannot be opened as a RAR archive");
}
