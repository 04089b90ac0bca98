/*
 * Builds trees from a small in-memory table and checks the group labels, size sums, row order,
 * collapse state and scratch file that MakeTree leaves behind. The tests fill the fixture through
 * add, build through make, then read the grid directly or through groups. No listed file exists on
 * disk, since sizes and type names come from callbacks keyed by path. MakeTree also sorts the
 * table it is given, so a second build on the same fixture starts from the order the first one
 * left. Column and row numbers passed to calls count from 1, while g.rows is indexed from 0.
 */
#include "apps/catalyx/engine/tree_views.h"
#include "apps/catalyx/tests/fixture.h"

#include "platform/files.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>
#include <map>

using namespace catalyx;
using catalyx::testing::TempTree;

namespace {

// Holds the table and the byte lengths side by side. The SIZE part of a tree is looked up by path
// in lengths, not read from a cell, so a test can make the two disagree.
struct TreeViewsFixture {
    TempTree tmp;
    FileTable table;
    std::map<std::string, std::int64_t> lengths;

    TreeViewsFixture()
    {
        table.setColumns({{"NAME", NAME, 1404}, {"TYPE", TYPE, 996}, {"DIRECTORY", DIRECTORY, 3912},
                          {"LASTWRITETIME", LASTWRITETIME, 1200}});
    }
    // The directory cell is fixed at "/f/", and the same prefix forms the key in lengths. A path
    // joined from the DIRECTORY and NAME cells therefore finds its length, and adding a name twice
    // would overwrite the first length.
    void add(const std::string& name, const std::string& type, const std::string& date, std::int64_t length)
    {
        FileRow r;
        r.extKey = ExtensionKey(name);
        r.cells = {name, type, "/f/", date};
        table.addRow(r);
        lengths["/f/" + name] = length;
    }
    // The returned function keeps a pointer to this fixture, so it must not outlive it. An unknown
    // path gives -1, the same value the tests use for a file that is gone.
    LengthOf lengthOf() const
    {
        return [this](const std::string& p) {
            auto it = lengths.find(p);
            return it == lengths.end() ? std::int64_t{-1} : it->second;
        };
    }
    // The day is fixed at 15 March 2005 so that age groups do not depend on when the test runs.
    // The type lookup echoes its path, which lets a test see which file a group's type was asked
    // for.
    TreeResult make(TreeKind kind, int column, TreeGrid& grid)
    {
        return MakeTree(table, kind, column, tmp.path("tree.tmp"), false, Day{2005, 3, 15}, grid, quietProgress(),
                        lengthOf(), [](const std::string& p) { return "type of " + p; });
    }
};

// Keeps just the group rows, as "label | size", so one comparison covers the labels, the sums and
// their order.
std::vector<std::string> groups(const TreeGrid& g)
{
    std::vector<std::string> out;
    for (const auto& r : g.rows)
        if (r.isGroup())
            out.push_back(r.text + " | " + r.size);
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(TreeViews, ItemTreeGroupsRunsAndSumsSizes)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    TreeViewsFixture f;
    f.add("a1", "A", "", 1024);
    f.add("b1", "B", "", 100);
    f.add("a2", "A", "", 2048);
    f.add("blank", "  ", "", 5);
    TreeGrid g;
    const auto r = f.make(TreeKind::Item, 2, g);
    ASSERT_TRUE(r.built) << r.message;
    EXPECT_EQ(g.title, "TYPE TREE: 3 files") << "blank cells are left out";
    // 1024 + 100 + 2048 = 3172 bytes, and 3172 / 1024 rounds to 3.098. The 5 bytes of the blank
    // row would have shown here.
    EXPECT_EQ(g.headerSize, "3.098 Kb");
    EXPECT_EQ(groups(g), (Texts{"A, 2 files | 3 Kb", "B, 1 files | 100 bytes"}));
    EXPECT_EQ(g.rows[0].text, "TYPE TREE:") << "the hidden first row";
    EXPECT_EQ(g.rows[2].text, "       /f/a1");
    EXPECT_FALSE(g.rows[2].shown) << "groups start collapsed";
    EXPECT_EQ(f.table.sortOrder(), catalyx::SortOrder::Ascending) << "the table stays sorted by the tree's column";
    const auto lines = *platform::readLines(f.tmp.path("tree.tmp"));
    // Fields are separated by tabs. The group line carries the key "xA", and the file line below
    // starts with that key to name its group.
    EXPECT_EQ(lines[1], ".R\txA\tA");
    EXPECT_EQ(lines[2], "xA\t/f/a1\t/f/a1");
}

TEST(TreeViews, ExpandingShowsFilesWithTheirBranchPictures)
{
    TreeViewsFixture f;
    f.add("a1", "A", "", 1);
    f.add("a2", "A", "", 1);
    f.add("b1", "B", "", 1);
    TreeGrid g;
    f.make(TreeKind::Item, 2, g);
    // rows: 1 hidden, 2 group A, 3 a1, 4 a2, 5 group B, 6 b1
    g.toggle(2);
    EXPECT_EQ(g.rows[1].mark, "    -");
    EXPECT_TRUE(g.rows[2].shown);
    // A file with another below it in its group gets Branch, and the last one gets MinusPart.
    EXPECT_EQ(g.rows[2].picture, TreeRow::Branch);
    EXPECT_EQ(g.rows[3].picture, TreeRow::MinusPart);
    EXPECT_FALSE(g.rows[5].shown) << "the other group stays closed";
    g.toggle(3);
    EXPECT_EQ(g.rows[1].mark, "    -") << "a file row changes nothing";
    g.toggle(2);
    EXPECT_FALSE(g.rows[2].shown);
    EXPECT_EQ(g.rows[1].picture, TreeRow::Plus);
}

TEST(TreeViews, TimeTreesByDateAndAgeWithUnreadableDates)
{
    TreeViewsFixture f;
    f.add("x", "", "15 Mar 2004", 1);
    f.add("y", "", "5 Mar 2004", 1);
    f.add("z", "", "", 1);
    f.add("w", "", "14 Mar 2005", 1);
    TreeGrid g;
    ASSERT_TRUE(f.make(TreeKind::TimeByDate, 4, g).built);
    EXPECT_EQ(g.title, "LASTWRITETIME TREE: by Date 4 files");
    EXPECT_EQ(groups(g), (Texts{"no date, 1 files | 1 bytes", "2004 Mar 05, 1 files | 1 bytes",
                                "2004 Mar 15, 1 files | 1 bytes", "2005 Mar 14, 1 files | 1 bytes"}));
    ASSERT_TRUE(f.make(TreeKind::TimeByAge, 4, g).built);
    // Seen from 15 March 2005, 14 March 2005 is 1 day old, while 15 and 5 March 2004 are 365 and
    // 375 days old and share "years  01". The order depends on the earlier TimeByDate build having
    // already sorted column 4.
    EXPECT_EQ(groups(g), (Texts{"days   01, 1 files | 1 bytes", "years  01, 2 files | 2 bytes",
                                "no date, 1 files | 1 bytes"}))
        << "the second tree sorts the other way";
}

TEST(TreeViews, SizeAndExtensionTrees)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    TreeViewsFixture f;
    // The TYPE cells hold byte counts as text here, so that the Size tree can group on column 2.
    f.add("a.txt", "1025", "", 1025);
    f.add("b.TXT", "9437184", "", 9437184);
    f.add("readme", "0", "", 0);
    f.add("gone.txt", "0", "", -1);
    TreeGrid g;
    ASSERT_TRUE(f.make(ItemTreeKindOf("NAME"), 1, g).built);
    EXPECT_EQ(groups(g), (Texts{"=type of /f/readme, 1 files | 0 bytes",
                                "TXT=type of /f/a.txt, 3 files | 9.001 Mb"}));
    EXPECT_EQ(ItemTreeKindOf("SIZE Kb"), TreeKind::Size);
    EXPECT_EQ(ItemTreeKindOf("TYPE"), TreeKind::Item);
    ASSERT_TRUE(f.make(TreeKind::Size, 2, g).built);
    const auto gs = groups(g);
    EXPECT_EQ(gs.size(), 3u);
    EXPECT_NE(std::find(gs.begin(), gs.end(), "Mb 0010 to 0020, 1 files | 9 Mb"), gs.end());
    EXPECT_NE(std::find(gs.begin(), gs.end(), "Kb 0001 and below, 2 files | 0 bytes"), gs.end())
        << "a vanished file adds nothing to the sums";
}

TEST(TreeViews, EmptyColumnStopAndUnwritableScratchFile)
{
    TreeViewsFixture f;
    f.add("a", " ", "", 1);
    TreeGrid g;
    auto r = f.make(TreeKind::Item, 2, g);
    EXPECT_FALSE(r.built);
    EXPECT_EQ(r.message, "No data for treeview of TYPE");

    // Column 1 has data, so this failure comes from the scratch path and not from an empty column.
    // The rfind from position 0 below tests for a prefix, leaving the rest of the message free.
    r = MakeTree(f.table, TreeKind::Item, 1, f.tmp.path("no/such/folder/tree.tmp"), false, Day{2005, 1, 1}, g,
                 quietProgress());
    EXPECT_FALSE(r.built);
    EXPECT_EQ(r.message.rfind("Unable to write the tree file:", 0), 0u);

    class Stop : public Progress {
        bool keepGoing() override { return false; }
    } stop;
    f.add("b", "B", "", 1);
    r = MakeTree(f.table, TreeKind::Item, 1, f.tmp.path("tree.tmp"), false, Day{2005, 1, 1}, g, stop);
    EXPECT_FALSE(r.built);
    // A stopped build must not leave a partly filled grid.
    EXPECT_TRUE(g.rows.empty());
}

TEST(TreeViews, NamesOutsideWindows1252KeepTheirFilesAndSizes)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    TreeViewsFixture f;
    const std::string cyrillic = "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", cjk = "\xE6\x97\xA5.txt";
    f.add(cyrillic, "A", "", 2048);
    f.add(cjk, "A", "", 1024);
    TreeGrid g;
    ASSERT_TRUE(f.make(TreeKind::Item, 2, g).built);
    // A path that lost letters on the way through the scratch file would miss its entry in lengths
    // and get -1, so the sum of 2048 + 1024 proves that both paths survived.
    EXPECT_EQ(groups(g), (Texts{"A, 2 files | 3 Kb"})) << "each file found by its own path";
    ASSERT_EQ(g.rows.size(), 4u);
    EXPECT_EQ(g.rows[2].text, "       /f/" + cyrillic);
    EXPECT_EQ(g.rows[3].size, "1 Kb");
}

TEST(TreeViews, TreeSortKeepsTheSelectionOnItsFiles)
{
    TreeViewsFixture f;
    f.add("c", "2", "", 1);
    f.add("a", "1", "", 1);
    f.add("b", "3", "", 1);
    f.table.updateSelection(0, 1, 1); // c
    TreeGrid g;
    f.make(TreeKind::Item, 1, g);
    // Sorting by name moves "c" from row 1 to row 3, so the selection has to follow the file and
    // not the row number. The assert also guards the [0] below.
    ASSERT_EQ(f.table.selectedCount(), 1);
    EXPECT_EQ(f.table.cell(f.table.selectedRows()[0], 1), "c");
}
