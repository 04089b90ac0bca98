// Size tables: the file table of a node, the group table of a grouped
// tree's root with its percentages, and the all-empty case.
#include "apps/viewer/mainlib/engine/size_table.h"

#include "apps/viewer/mainlib/tests/sized_facts.h"
#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using viewer::testing::sizes;

// A value shows at most one decimal, rounded, and the point stays even when nothing follows it:
// 12.05 gives "12.1", and 99.96 rounds up to "100.". A fraction below one loses its leading zero,
// as .5 does, but 0 itself keeps the digit and gives "0.".
TEST(SizeTable, PercentPattern)
{
    const std::pair<double, const char*> cases[] = {
        {12.34, "12.3"}, {0.5, ".5"}, {100, "100."}, {30, "30."}, {12.05, "12.1"}, {99.96, "100."}, {0, "0."}};
    for (const auto& [v, text] : cases)
        EXPECT_EQ(viewer::percentText(v), text) << v;
}

// The second argument picks the node, counted from 1 with the root first, and the third is the
// grouping, 0 here for a plain name tree. The file "gone" has no entry in the size map, so it
// still gets a row, with size 0.
TEST(SizeTable, FileTableOfANameTreeRoot)
{
    platform::NodeTree t;
    t.add({}, "R", "/data");
    for (const char* n : {"a", "b", "gone"})
        t.add("R", std::string("/data/") + n, n);
    const auto table = viewer::showSizeTable(t, 1, 0, "/data/", sizes({{"/data/a", 12}, {"/data/b", 3000}}));
    ASSERT_TRUE(table.shown);
    EXPECT_FALSE(table.groupTable);
    ASSERT_EQ(table.columns.size(), 3u);
    EXPECT_EQ(table.columns[1].title, "Name");
    EXPECT_EQ(table.columns[1].widthTwips, 2000);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"1", "a", "12"}));
    EXPECT_EQ(table.rows[1], (std::vector<std::string>{"2", "b", "3000"}));
    EXPECT_EQ(table.rows[2], (std::vector<std::string>{"3", "gone", "0"}));
    EXPECT_EQ(table.gridTag, "[/data/]");
    EXPECT_EQ(table.statusText, "FileSizes: /data/");

    // Node numbers start at 1, so 0 selects nothing and the table comes back not shown.
    EXPECT_FALSE(viewer::showSizeTable(t, 0, 0, "/data/", {}).shown);
}

// Basket nodes carry the whole path as their text and the folder argument is empty, so the size
// must be found under "/x/one" as it stands.
TEST(SizeTable, BasketRootUsesFullPathsAndNoTag)
{
    platform::NodeTree t;
    files::AddBasketRoot(t, "27");
    t.add("R", "/x/one", "/x/one");
    const auto table = viewer::showSizeTable(t, 1, 0, "", sizes({{"/x/one", 7}}));
    EXPECT_EQ(table.rows[0][2], "7");
    EXPECT_EQ(table.gridTag, "");
}

struct GroupTable : ::testing::Test {
    platform::NodeTree t;
    std::map<std::string, std::int64_t> disk;
    // File keys are folder plus name without the group's text, and the same key goes into the size
    // map, so the engine's lookup finds it. The parent "R" comes from SetUp. Nodes are numbered in
    // the order added, which makes the first group node 2.
    void group(const std::string& text, const std::vector<std::pair<std::string, std::int64_t>>& files)
    {
        t.add("R", "/d/" + text, text);
        for (const auto& [name, size] : files) {
            t.add("/d/" + text, "/d/" + name, name);
            disk["/d/" + name] = size;
        }
    }
    void SetUp() override { t.add({}, "R", "/d"); }
};

// The totals are 100 for three TXT files and 900 for seven DOC files. TXT therefore has 3 of 10
// files, "30. ", and 100 of 1000 bytes, "10. ". Counting the 5000 of the "|" entry would shift
// both shares.
TEST_F(GroupTable, CountsTotalsAndShares)
{
    group(".TXT", {{"a.txt", 10}, {"b.txt", 20}, {"c.txt", 70}});
    group(".DOC", {{"d1", 100}, {"d2", 100}, {"d3", 100}, {"d4", 100}, {"d5", 100}, {"d6", 100}, {"d7", 300}});
    group(".LOG", {{"|entry", 5000}});
    const auto table = viewer::showSizeTable(t, 1, 1, "/d/", sizes(disk));
    ASSERT_TRUE(table.groupTable);
    ASSERT_EQ(table.columns.size(), 7u);
    EXPECT_EQ(table.columns[1].title, "Ext");
    EXPECT_EQ(table.columns[1].widthTwips, 650);
    EXPECT_EQ(table.columns[6].title, "%Size");
    ASSERT_EQ(table.rows.size(), 2u); // the "|" file is left out, so its group has no row
    // The cells are file count, group, total, smallest size, largest size, share of files and
    // share of size.
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"3", "TXT", " 100", " 10", " 70", "30. ", "10. "}));
    EXPECT_EQ(table.rows[1][0], "7");
    EXPECT_EQ(table.rows[1][6], "90. ");

    // A group node gives the file table of its files.
    const auto files = viewer::showSizeTable(t, 2, 1, "/d/", sizes(disk));
    EXPECT_FALSE(files.groupTable);
    EXPECT_EQ(files.rows.size(), 3u);
}

// With a total of 0 the size share would be a division of zero by zero, so it has to come out as
// 0. The share of files is unaffected: two of three files give 66.7.
TEST_F(GroupTable, AllEmptyFilesGiveZeroSizeShares)
{
    group(".TXT", {{"a.txt", 0}, {"b.txt", 0}});
    group(".DOC", {{"c.doc", 0}});
    const auto table = viewer::showSizeTable(t, 1, 3, "/d/", sizes(disk));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.columns[1].title, "Size");
    EXPECT_EQ(table.rows[0][5], "66.7 ");
    EXPECT_EQ(table.rows[0][6], "0. ");
    EXPECT_EQ(table.rows[1][6], "0. ");
}

} // namespace
