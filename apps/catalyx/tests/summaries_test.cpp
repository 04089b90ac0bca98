/*
 * Checks the size summaries by file type and by directory, the drive and folder size texts, and
 * the listing of archives. The summary cases fill a table and a map of lengths, then hand both to
 * the builder, so no real files are needed there. The folder and archive reading cases write real
 * files into a TempTree. Long runs poll a progress object, and StopAfter makes a chosen poll end
 * the run.
 */
#include "apps/catalyx/engine/archive_list.h"
#include "apps/catalyx/engine/summaries.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tests/fixture.h"
#include "files/tests/fixtures.h"
#include "files/archive/entry_helpers.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <map>

using namespace catalyx;
using catalyx::testing::StopAfter;
using catalyx::testing::TempTree;

namespace {

// A table of NAME and DIRECTORY rows whose lengths come from a map.
struct Sized {
    FileTable table;
    // Keyed by folder and name joined without a separator, so the folder must end in a slash to
    // match the paths looked up.
    std::map<std::string, std::int64_t> lengths;
    Sized() { table.setColumns({{"NAME", NAME, 1000}, {"DIRECTORY", DIRECTORY, 1000}}); }
    void add(const std::string& folder, const std::string& name, std::int64_t len)
    {
        FileRow r;
        // The type summary groups by this key, so it has to be set along with the cells.
        r.extKey = ExtensionKey(name);
        r.cells = {name, folder};
        table.addRow(r);
        lengths[folder + name] = len;
    }
    LengthOfFile lengthOf() const
    {
        // The callback holds this and reads the map at call time, so the Sized object must outlive
        // it. A path not in the map gives -1, the answer for a file that cannot be measured.
        return [this](const std::string& p) {
            const auto it = lengths.find(p);
            return it == lengths.end() ? std::int64_t{-1} : it->second;
        };
    }
};


} // namespace

TEST(Summaries, FileTypesInKbytes)
{
    Sized s;
    s.add("/c/", "a.txt", 2048);
    s.add("/c/", "b.txt", 1024);
    s.add("/c/", "c.doc", 100);
    const auto r = BuildFileTypeSizes(s.table, 1, s.lengthOf(), quietProgress());
    ASSERT_EQ(r.rows.size(), 3u);
    // The cells are file count, type, smallest, largest and total size, share of size and share of
    // files. Sizes are cut to whole Kb before the shares are taken: 100 bytes count as 0, so TXT
    // gets 3 of 3 Kb, 100 percent, not 3072 of 3172 bytes.
    EXPECT_EQ(r.rows[0], (TypeSizeRow{" 1", " DOC  ", " 0", " 0", ".", ". ", "33.3 "}));
    EXPECT_EQ(r.rows[1], (TypeSizeRow{" 2", " TXT  ", " 1", " 2", " 3", "100. ", "66.7 "}));
    EXPECT_EQ(r.rows[2], (TypeSizeRow{" 3", ".all.", " ", " ", "3", "100. ", "100. "}));
    EXPECT_EQ(s.table.cell(1, 1), "c.doc") << "the table is left sorted by type";
}

TEST(Summaries, KeysDifferingInCaseSortApartAndMissingFilesCountZero)
{
    Sized s;
    s.add("/c/", "x.TXT", 10);
    s.add("/c/", "y.doc", 20);
    s.add("/c/", "z.txt", 30);
    s.add("/c/", "gone.txt", -1);
    const auto r = BuildFileTypeSizes(s.table, 0, s.lengthOf(), quietProgress());
    std::vector<std::string> types;
    for (const auto& row : r.rows)
        types.push_back(row[1]);
    // Keys sort by character code, capitals first, but are shown in capitals, so TXT stands twice
    // with DOC between.
    EXPECT_EQ(types, (std::vector<std::string>{" TXT  ", " DOC  ", " TXT  ", ".all."}));
    EXPECT_EQ(r.rows.back()[4], "60");
    EXPECT_EQ(r.rows[2][0], " 2");
    EXPECT_EQ(r.rows[2][2], " 0") << "the vanished file counts 0";
}

TEST(Summaries, ZeroGrandTotalLeavesSharesEmptyAndAStopGivesNothing)
{
    Sized s;
    s.add("/c/", "a.txt", 0);
    s.add("/c/", "b.txt", 0);
    auto r = BuildFileTypeSizes(s.table, 0, s.lengthOf(), quietProgress());
    // With a total of 0 bytes there is nothing to divide by, so the size share stays empty; the
    // share of files still works.
    EXPECT_EQ(r.rows.back()[5], "");
    EXPECT_EQ(r.rows.back()[6], "100. ");
    StopAfter stop(1); // the first poll stops
    r = BuildFileTypeSizes(s.table, 0, s.lengthOf(), stop);
    EXPECT_TRUE(r.stopped);
}

TEST(Summaries, DirectoriesChartSumsSubfolders)
{
    Sized s;
    s.add("/c/a/b/", "x", 5);
    s.add("/c/a/", "y", 10);
    s.add("/c/a/", "empty", 0);
    s.add("/c/a/", "z", 20);
    s.add("/c/q/", "w", 7);
    const auto r = BuildDirectorySizes(s.table, s.lengthOf(), quietProgress());
    ASSERT_EQ(r.sums.size(), 3u);
    // sums holds the bytes directly in a folder, 10 + 0 + 20. The chart adds subfolders, 30 + 5 =
    // 35, and pads to 15 digits so that text order is size order.
    EXPECT_EQ(r.sums[0].bytes, 30);
    EXPECT_EQ(r.sums[0].folder, "/c/a/");
    EXPECT_EQ(r.chart, (std::vector<std::string>{"000000000000005 /c/a/b/", "000000000000007 /c/q/",
                                                  "000000000000035 /c/a/"}));
    StopAfter stop(2); // the second poll stops
    EXPECT_TRUE(BuildDirectorySizes(s.table, s.lengthOf(), stop).stopped);
}

TEST(Summaries, DriveSpaceAndFolderSizesWalkedOnce)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    EXPECT_EQ(DriveSpaceText(5000000, 1000000), "4,000,000");
    EXPECT_EQ(DriveSpaceText(0, 0), "0");
    TempTree tmp;
    tmp.file("a/one", std::string(100, 'x'));
    tmp.file("a/sub/two", std::string(23, 'x'));
    FolderSizeCache cache;
    EXPECT_EQ(cache.size(tmp.path("a")), 123);
    // Both spellings of the folder must reach the same cache entry, or the walk count below would
    // be 2.
    EXPECT_EQ(cache.size(tmp.path("a/")), 123);
    EXPECT_EQ(cache.walks(), 1) << "hovering again does not walk again";
    EXPECT_EQ(cache.size(tmp.path("none")), -1);
}

TEST(ArchiveListing, RowsNumbersDatesAndSavings)
{
    ArchiveListing l;
    l.reset(0);
    files::ArchiveEntry e;
    e.folder = "docs/sub/";
    e.name = "a.txt";
    e.size = 1000;
    e.packedSize = 250;
    double date = 0;
    ASSERT_TRUE(files::partsToDate({2004, 3, 5, 13, 7, 0}, date));
    e.modified = date;
    l.addEntry(e);
    e.folder.clear();
    e.name = "stored";
    e.packedSize = 1000;
    l.addEntry(e);
    e.size = 0;
    e.packedSize = 0;
    l.addEntry(e);
    // An entry that grew when packed, 10 to 20 bytes, would save -100 percent; the text stops at
    // 00.0.
    e.size = 10;
    e.packedSize = 20;
    l.addEntry(e);
    ASSERT_EQ(l.rows.size(), 4u);
    EXPECT_EQ(l.rows[0], (ArchiveRow{" 1", "docs\\sub\\a.txt", "05 Mar 04 13:07", "1000", "75.0"}));
    EXPECT_EQ(l.rows[1][4], "00.0");
    EXPECT_EQ(l.rows[2][4], "00.0");
    EXPECT_EQ(l.rows[3][4], "00.0");
    EXPECT_EQ(SavingText(500, 0), "100.0") << "a reader that gives no compressed size";
    EXPECT_EQ(ArchiveListingFormat(1), "># |<FILE |<DATE|>SIZE Kb|>%COMP ");
    EXPECT_EQ(ArchiveListingFormat(0), "># |<FILE |<DATE|>SIZE|>%COMP ");

    // reset empties the rows, restarts the numbering and sets the unit, but leaves names: 4 + 1 =
    // 5.
    l.reset(1);
    e.size = 2048;
    l.addEntry(e);
    EXPECT_EQ(l.rows.size(), 1u);
    EXPECT_EQ(l.rows[0][0], " 1");
    EXPECT_EQ(l.rows[0][3], "2");
    EXPECT_EQ(l.names.size(), 5u) << "the name list keeps both listings";
}

// A stored entry saves nothing, in a RAR archive as in a ZIP.
TEST(ArchiveListing, StoredRarEntriesSaveNothing)
{
    TempTree tmp;
    tmp.file("pack.rar", fx::makeRar4({{"a.txt", "alpha"}, {"docs", "", true}, {"docs/b.txt", std::string(700, 'b')}}));
    ArchiveListing l;
    EXPECT_TRUE(ListArchive(tmp.path("pack.rar"), l));
    EXPECT_EQ(l.problem, "");
    // The archive holds three entries; the folder entry gets no row.
    ASSERT_EQ(l.rows.size(), 2u);
    // The date cell is compared with itself, which leaves it unchecked.
    EXPECT_EQ(l.rows[0], (ArchiveRow{" 1", "a.txt", l.rows[0][2], "5", "00.0"}));
    EXPECT_EQ(l.rows[1], (ArchiveRow{" 2", "docs\\b.txt", l.rows[1][2], "700", "00.0"}));
}

TEST(ArchiveListing, ReadsZipFilesByExtension)
{
    TempTree tmp;
    tmp.file("pack.ZIP", catalyx::testing::storedZip("docs/inner.txt", "hello"));
    tmp.file("pack.dat", catalyx::testing::storedZip("docs/inner.txt", "hello"));
    tmp.file("broken.zip", "not an archive");
    ArchiveListing l;
    EXPECT_TRUE(ListArchive(tmp.path("pack.ZIP"), l));
    ASSERT_EQ(l.rows.size(), 1u);
    EXPECT_EQ(l.rows[0][1], "docs\\inner.txt");
    EXPECT_EQ(l.rows[0][3], "5");
    EXPECT_EQ(l.rows[0][4], "00.0");
    // Rows pile up across calls, so without this reset the rows.empty() check below would see the
    // row from pack.ZIP.
    l.reset(0);
    EXPECT_FALSE(ListArchive(tmp.path("pack.dat"), l));
    // True says that the extension is one the lister handles, not that reading worked; pack.dat is
    // refused despite holding a valid ZIP.
    EXPECT_TRUE(ListArchive(tmp.path("broken.zip"), l));
    EXPECT_TRUE(l.rows.empty());
}
