/*
 * Checks the folder-size chart from the disk to the mouse click. GatherFolderSizes turns a tree
 * into text entries, smallest first, which SplitDirSizeEntry reads back, NarrowToFolder filters,
 * ChartRows turns into drawn rows and ChartEntryAt finds from the height of a click. The entries
 * stay in ascending order while the rows run from the largest down, so row r belongs to entry
 * count - 1 - r.
 */
#include "apps/catalyx/tools/dir_chart.h"

#include "apps/catalyx/tests/fixture.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace catalyx {
namespace {

using testing::TempTree;

TEST(GatherFolderSizes, EachFolderWithEverythingBelow)
{
    TempTree tree;
    tree.file("a/f", std::string(100, 'a'));
    tree.file("a/b/g", std::string(50, 'b'));
    tree.file("c/h", std::string(10, 'c'));
    tree.folder("empty");
    tree.file("a/.hid/x", std::string(7, 'x'));
    // The link leads back up to the root: followed, it would add an a/b/up entry and count the
    // same bytes again.
    std::filesystem::create_directory_symlink(tree.root(), tree.path("a/b/up"));
    Progress p;
    const auto entries = GatherFolderSizes(tree.root(), false, p);
    // a/ is its own 100 bytes plus the 50 of a/b/, and the root adds the 10 of c/. The folder
    // without files gets no entry, and the 7 hidden bytes are left out.
    const std::vector<std::string> expected = {DirSizeEntry(10, tree.path("c/")), DirSizeEntry(50, tree.path("a/b/")),
                                               DirSizeEntry(150, tree.path("a/")), DirSizeEntry(160, tree.root())};
    EXPECT_EQ(entries, expected);
    // Fifteen digits with leading zeros make text order agree with size order, as long as a size
    // fits in them.
    EXPECT_EQ(entries[0], "000000000000010 " + tree.path("c/"));

    const auto withHidden = GatherFolderSizes(tree.root(), true, p);
    EXPECT_EQ(withHidden.back(), DirSizeEntry(167, tree.root()));
}

TEST(DirSizeEntry, SplitsBackIntoBytesAndFolder)
{
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string entry;
        std::int64_t bytes;
        const char* folder;
    };
    const Case cases[] = {
        {DirSizeEntry(0, "/x/"), 0, "/x/"},
        {DirSizeEntry(123456789012345, "/a b/"), 123456789012345, "/a b/"},
        {DirSizeEntry(kMost, "/all/"), kMost, "/all/"}, // reads back past the range through a double
        {"99999999999999999999 /over/", kMost, "/over/"},
        {"-99999999999999999999", std::numeric_limits<std::int64_t>::min(), ""},
    };
    for (const Case& c : cases) {
        const DirSize d = SplitDirSizeEntry(c.entry);
        EXPECT_EQ(d.bytes, c.bytes) << c.entry;
        EXPECT_EQ(d.folder, c.folder) << c.entry;
    }
}

TEST(NarrowToFolder, TakesTheFolderAndItsSubfoldersOnly)
{
    const std::vector<std::string> full = {DirSizeEntry(5, "/x/ab/"), DirSizeEntry(10, "/x/a/b/"),
                                           DirSizeEntry(20, "/x/a/"), DirSizeEntry(40, "/x/")};
    // "/x/ab/" begins like "/x/a" but not like "/x/a/", so the closing slash is what keeps it out.
    EXPECT_EQ(NarrowToFolder(full, full[2]), (std::vector<std::string>{full[1], full[2]}));
    EXPECT_EQ(NarrowToFolder(full, full[3]), full);
}

TEST(ChartRows, LargestTwentyFourLargestFirst)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    std::vector<std::string> shown;
    for (int i = 1; i <= 30; ++i)
        shown.push_back(DirSizeEntry(i * 1000, "/f" + std::to_string(i) + "/"));
    const auto rows = ChartRows(shown, 0, 12000);
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].folder, "/f30/");
    EXPECT_EQ(rows[0].sizeText, "          30,000");
    // The longest bar is the width less 2000, so 12000 gives 10000 here and 5000 gives 3000 below;
    // the other bars are in proportion to their bytes.
    EXPECT_DOUBLE_EQ(rows[0].barLength, 10000);
    EXPECT_DOUBLE_EQ(rows[0].top, 50);
    EXPECT_EQ(rows[23].folder, "/f7/");
    EXPECT_DOUBLE_EQ(rows[23].top, 50 + 300 * 23);
    EXPECT_DOUBLE_EQ(rows[23].barLength, 10000.0 * 7 / 30);

    const auto one = ChartRows({DirSizeEntry(123, "/only/")}, 0, 5000);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].barLength, 3000);

    // In Gb, folders under 1 Gb show no size and no bar.
    const auto gb = ChartRows({DirSizeEntry(5, "/s/"), DirSizeEntry(900, "/t/")}, 3, 5000);
    ASSERT_EQ(gb.size(), 2u);
    EXPECT_EQ(gb[0].sizeText, std::string(16, ' '));
    EXPECT_DOUBLE_EQ(gb[0].barLength, 0);
    EXPECT_EQ(ChartCaption(3), "Directory Sizes ( Gb)");
    EXPECT_EQ(ChartCaption(0), "Directory Sizes (bytes)");
}

TEST(ChartEntryAt, OnlyDrawnRowsNameAnEntry)
{
    struct Case {
        int count;
        double y;
        int entry;
    };
    // Rows start at 20 and are 300 high: y = 320 is row 1, and with three entries that is entry 3
    // - 1 - 1 = 1.
    const Case cases[] = {
        {30, 20, 29},             // the top row: the largest
        {30, 20 + 300 * 23 + 5, 6}, // the 24th drawn row
        {30, 20 + 300 * 24 + 5, -1}, // below the drawn rows
        {3, 20 + 300 * 3 + 5, -1},   // below the last entry
        {3, 10, -1},                 // above the first row
        {3, 320, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartEntryAt(c.count, c.y), c.entry) << c.count << " " << c.y;
}

} // namespace
} // namespace catalyx
