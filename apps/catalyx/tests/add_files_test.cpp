/*
 * Runs folder listing against real trees on disk: each test builds files in a TempTree, calls
 * AddFolderToTable with options, a filter and a progress object, then compares the table rows and
 * the counts and messages in the result. The name, size, date, contents and archive filters are
 * also called directly, where a verdict can be checked without a walk. Criteria name their column
 * by number, so the column order of defaultTable and the criteria have to agree. Rows and columns
 * count from 1, and cell column 0 holds the file's extension.
 */
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/tests/fixture.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/user_locale.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace catalyx;
using catalyx::testing::StopAfter;
using catalyx::testing::TempTree;

namespace {

// NAME is column 1 and SIZE column 2; the numbers given to crit and to cell rely on this order.
FileTable defaultTable()
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 1404}, {"SIZE", SIZE, 996}, {"DIRECTORY", DIRECTORY, 3912}});
    return t;
}

ListerOptions options(int hidden = 1)
{
    ListerOptions o;
    o.AttributeFilter = {1, 1, hidden, 1};
    // The masks are derived from AttributeFilter, so this has to come after the filter is set.
    // Changing the filter later would need another call.
    DeriveAttributeMasks(o);
    return o;
}

std::vector<std::string> paths(const FileTable& t)
{
    std::vector<std::string> out;
    // Rows are numbered from 1, so the last one is rowCount() itself.
    for (int r = 1; r <= t.rowCount(); ++r)
        out.push_back(t.pathOf(r));
    return out;
}

// The join comes before the number here but after it in Criterion, so the arguments are swapped on
// the way through. Size criteria put only the operator in the text and the value in the number.
Criterion crit(int column, const std::string& name, const std::string& text, const std::string& join = "OR",
               long number = 0)
{
    return Criterion{column, name, text, number, join};
}

} // namespace

TEST(AddFiles, ListsFilesBeforeSubfoldersWithTheirTexts)
{
    TempTree tmp;
    tmp.file("top.txt", std::string(1536, 'x'));
    tmp.file("sub/inner.tar.gz", "abc");
    tmp.file("sub/deeper/last", "");
    FileTable t = defaultTable();
    auto o = options();
    // With this unit 1536 bytes are 1.5 and show as "1", while 3 bytes are 0.00293 and show as
    // "0.003".
    o.SizeUnit = 1;
    const auto r = AddFolderToTable(t, tmp.root(), o, {}, quietProgress());
    EXPECT_EQ(r.added, 3);
    EXPECT_FALSE(r.aborted);
    EXPECT_EQ(paths(t), (std::vector<std::string>{tmp.path("top.txt"), tmp.path("sub/inner.tar.gz"),
                                                  tmp.path("sub/deeper/last")}));
    EXPECT_EQ(t.cell(1, 2), "1") << "1536 bytes in Kb";
    EXPECT_EQ(t.cell(2, 2), "0.003");
    // The extension is what follows the last dot, padded with blanks: "inner.tar.gz" gives "gz  ",
    // and "last", which has none, gives three blanks.
    EXPECT_EQ(t.cell(2, 0), "gz  ");
    EXPECT_EQ(t.cell(3, 0), "   ");
    EXPECT_EQ(t.cell(2, 3), tmp.path("sub/"));

    const auto again = AddFolderToTable(t, tmp.root(), o, {}, quietProgress());
    EXPECT_EQ(again.added, 3);
    EXPECT_EQ(t.rowCount(), 6) << "dropping the same folder twice lists every file twice";
    o.ClearTableOnAdd = 1;
    AddFolderToTable(t, tmp.root(), o, {}, quietProgress());
    EXPECT_EQ(t.rowCount(), 3);
}

TEST(AddFiles, HiddenEntriesOnlyWithTheHiddenAttribute)
{
    TempTree tmp;
    tmp.file("seen.txt");
    tmp.file(".secret");
    tmp.file(".hiddenfolder/inside.txt");
    FileTable t = defaultTable();
    // inside.txt has no leading dot itself; it stays out because its hidden folder is not entered.
    // With the attribute on, all three files appear.
    AddFolderToTable(t, tmp.root(), options(0), {}, quietProgress());
    EXPECT_EQ(paths(t), (std::vector<std::string>{tmp.path("seen.txt")}));
    t.clear();
    AddFolderToTable(t, tmp.root(), options(1), {}, quietProgress());
    EXPECT_EQ(t.rowCount(), 3);
}

TEST(AddFiles, TheThreeEmptyMessagesAndTheRefusedEmptyPath)
{
    TempTree tmp;
    const std::string empty = tmp.folder("empty");
    tmp.file("full/a.doc", "12345");
    FileTable t = defaultTable();
    // One table serves all four calls, since none of them may add a row; the row count at the end
    // covers them together. The folder "full" does hold a file, so the next two messages come from
    // the filters and not from an empty folder.
    auto r = AddFolderToTable(t, empty, options(), {}, quietProgress());
    EXPECT_EQ(r.emptyMessage, "directory is empty.\n" + empty);

    QueryFilter f;
    f.attributes.push_back(crit(1, "NAME", "*.TXT*"));
    r = AddFolderToTable(t, tmp.path("full"), options(), f, quietProgress());
    EXPECT_EQ(r.emptyMessage, "no files found matching filter criteria");

    QueryFilter zip;
    zip.ArchiveNameFilter = "*ABC*";
    r = AddFolderToTable(t, tmp.path("full"), options(), zip, quietProgress());
    EXPECT_EQ(r.emptyMessage, "no ZIPPED files found containing files with NAME= *ABC*");

    r = AddFolderToTable(t, "", options(), {}, quietProgress());
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(t.rowCount(), 0) << "an empty path never walks the root";
}

// A folder the user may not read is never passed off as empty: the root
// says it cannot be read and why; folders below it that cannot be read are
// named once after the files that could be listed.
TEST(AddFiles, FoldersTheUserMayNotReadAreSaid)
{
    testsupport::UserLocale english("C"); // the system's words in English
    namespace fs = std::filesystem;
    TempTree tmp;
    tmp.file("locked/kept.txt");
    tmp.file("tree/seen.txt");
    tmp.file("tree/a/hidden.txt");
    tmp.file("tree/b/hidden.txt");
    tmp.file("one/seen.txt");
    tmp.file("one/a/hidden.txt");
    const auto open = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
    for (const char* f : {"", "tree", "one"})
        fs::permissions(tmp.path(f), open);
    // Only the owner keeps rights on these folders, so another account is refused there, while the
    // folders opened above still let it walk down to them.
    for (const char* f : {"locked", "tree/a", "tree/b", "one/a"})
        fs::permissions(tmp.path(f), fs::perms::owner_all);
    // The call hands back only a string, so each run is flattened to
    // "added|emptyMessage|unreadableMessage" and compared outside. An empty optional means there
    // was no account to run as, and the test is skipped.
    const auto got = testsupport::asOrdinaryUser([&]() -> std::optional<std::string> {
        std::string out;
        for (const char* f : {"locked", "one", "tree"}) {
            FileTable t = defaultTable();
            const auto r = AddFolderToTable(t, tmp.path(f), options(), {}, quietProgress());
            out += std::to_string(r.added) + "|" + r.emptyMessage + "|" + r.unreadableMessage + "\n";
        }
        return out;
    });
    if (!got)
        GTEST_SKIP() << "no unprivileged account to run as";
    // The first of the two named is the first the folder lists.
    const auto expected = [&](const char* first) {
        return "0|this folder cannot be read:\n" + tmp.path("locked/") + "\nPermission denied|\n"
               "1||a folder could not be read, and its files are not listed:\n" + tmp.path("one/a/") +
               "\nPermission denied\n"
               "1||2 folders could not be read, and their files are not listed:\n" + tmp.path(first) +
               "\nPermission denied\nand 1 more\n";
    };
    // The order in which a folder lists its entries is not fixed, so either locked subfolder may
    // be the one named; the other is counted in "and 1 more".
    EXPECT_TRUE(*got == expected("tree/a/") || *got == expected("tree/b/")) << *got;
}

TEST(AddFiles, LinkLoopsAndLinkedFoldersAreNotEntered)
{
    TempTree tmp;
    tmp.file("a/file.txt");
    tmp.file("elsewhere/other.txt");
    // "loop" points back at its own parent, so following it would never come to an end. "link"
    // leads outside the tree, and other.txt must not show up through it. A link to a file is
    // listed, under the link's own path.
    std::filesystem::create_directory_symlink(tmp.path("a"), tmp.path("a/loop"));
    std::filesystem::create_directory_symlink(tmp.path("elsewhere"), tmp.path("a/link"));
    std::filesystem::create_symlink(tmp.path("a/file.txt"), tmp.path("a/filelink.txt"));
    FileTable t = defaultTable();
    const auto r = AddFolderToTable(t, tmp.path("a"), options(), {}, quietProgress());
    auto p = paths(t);
    // The file system gives no fixed order within a folder, so the paths are sorted before they
    // are compared.
    std::sort(p.begin(), p.end());
    EXPECT_EQ(p, (std::vector<std::string>{tmp.path("a/file.txt"), tmp.path("a/filelink.txt")}));
    EXPECT_FALSE(r.aborted);
}

TEST(AddFiles, AStopEndsTheWholeAddOnce)
{
    TempTree tmp;
    for (int i = 0; i < 5; ++i)
        tmp.file("deep/" + std::to_string(i) + "/f.txt");
    tmp.file("deep/top.txt");
    FileTable t = defaultTable();
    // Six files could be listed, top.txt first because files come before subfolders. Which
    // subfolder follows is not fixed, so only the number of rows is checked.
    StopAfter stop(2);
    const auto r = AddFolderToTable(t, tmp.path("deep"), options(), {}, stop);
    EXPECT_TRUE(r.aborted);
    EXPECT_EQ(r.added, 2) << "the rows added before the stop stay, no later folder is listed";
}

TEST(AddFiles, CriteriaFoldLeftToRight)
{
    // Columns: 1 NAME, 2 SIZE, 3 DIRECTORY, 4 LASTWRITETIME.
    const std::vector<std::string> texts{"", "notes.txt", "50", "/d/", "5 Mar 2004"};
    struct Case { std::vector<Criterion> criteria; bool passes; const char* what; };
    // Each result is joined to the one so far, with no precedence for AND: in "(A OR B) AND C",
    // false OR true gives true, and 50 < 10 then makes it false. A "#" after the star negates a
    // pattern. "5/3/2004" is read day first, as 5 March. An unreadable date counts as false and is
    // still folded in, so OR can recover from it and AND cannot.
    const Case kCases[] = {
        {{crit(2, "SIZE", ">", "", 100), crit(1, "NAME", "*.TXT*", "OR")}, true, "SIZE>100 OR NAME"},
        {{crit(2, "SIZE", ">", "", 100), crit(1, "NAME", "*.TXT*", "AND")}, false, "SIZE>100 AND NAME"},
        {{crit(1, "NAME", "*.DOC*"), crit(1, "NAME", "*NOTES*", "OR"), crit(2, "SIZE", "<", "AND", 10)}, false,
         "(A OR B) AND C"},
        {{crit(1, "NAME", "*#.DOC*")}, true, "negated pattern"},
        {{crit(1, "NAME", "*#.TXT*")}, false, "negated pattern that matches"},
        {{crit(2, "SIZE", "=", "", 50)}, true, "size equal"},
        {{crit(4, "LASTWRITETIME", ">1 Mar 2004")}, true, "later date"},
        {{crit(4, "LASTWRITETIME", "=5/3/2004")}, true, "same day written another way"},
        {{crit(4, "LASTWRITETIME", "#5 Mar 2004")}, false, "not that day"},
        {{crit(4, "LASTWRITETIME", "=garbage"), crit(1, "NAME", "*NOTES*", "OR")}, true,
         "an unreadable date is not met, and the fold goes on"},
        {{crit(1, "NAME", "*NOTES*"), crit(4, "LASTWRITETIME", "=garbage", "AND")}, false,
         "an unreadable date does not let the criteria before it decide"},
    };
    for (const auto& c : kCases) {
        QueryFilter f;
        f.attributes = c.criteria;
        EXPECT_EQ(QueryFilterMatches(f, texts), c.passes) << c.what;
    }
    const std::vector<std::string> half{"", "x", "2.5", "/", ""};
    QueryFilter f;
    f.attributes = {crit(2, "SIZE", "=", "", 2)};
    EXPECT_TRUE(QueryFilterMatches(f, half)) << "2.5 rounds half to even: 2";
}

TEST(AddFiles, ContentsSearchFindsMatchesAcrossBlocksInAnyCase)
{
    TempTree tmp;
    // The 1020 dots put the six letters of "NeedLE" at offsets 1020 to 1025, across the 1024 mark,
    // so a search that forgot the end of one block before reading the next could miss them.
    std::string bytes(1020, '.');
    bytes += "NeedLE here";
    bytes += std::string(3000, '-');
    const std::string path = tmp.file("big.bin", bytes);
    EXPECT_EQ(FileContainsText(path, "*NEEDLE*", quietProgress()), 1);
    EXPECT_EQ(FileContainsText(path, "*HAYSTACK*", quietProgress()), 0);
    // There are three answers: 1 for found, 0 for not found and -1 for a file that cannot be read.
    // Testing the result as a plain truth value would take -1 for a match.
    EXPECT_EQ(FileContainsText(tmp.path("missing"), "*X*", quietProgress()), -1);
    const std::string tail = tmp.file("tail.bin", std::string(4094, 'a') + "zq");
    EXPECT_EQ(FileContainsText(tail, "*ZQ*", quietProgress()), 1) << "in the last, partial block";

    QueryFilter f;
    // The first pattern is met, but the second asks that "here" be absent, and the file holds it:
    // true AND false is false.
    f.contents = {{"*NEEDLE*", "OR"}, {"*#HERE*", "AND"}};
    EXPECT_FALSE(ContentsFilterMatches(f, path, quietProgress()));
    f.contents = {{"*#NOTTHERE*", "OR"}};
    EXPECT_TRUE(ContentsFilterMatches(f, path, quietProgress()));
    // The filter is still the negated one. A file that cannot be read must not pass merely because
    // the text was not found in it.
    EXPECT_FALSE(ContentsFilterMatches(f, tmp.path("missing"), quietProgress())) << "unreadable: not met";
}

using catalyx::testing::storedZip;

TEST(AddFiles, ArchiveFilterListsOnlyArchivesHoldingAMatchingEntry)
{
    TempTree tmp;
    const std::string zip = storedZip("docs/abc_inside.txt", "hello");
    tmp.file("pack.ZIP", zip);
    tmp.file("other.zip", storedZip("nothing.txt", "x"));
    // The bytes are the same as in pack.ZIP, so this file shows that the kind is decided by the
    // extension and not by the contents. abc_plain.txt matches the pattern by its own name, yet
    // must not be listed, because only entries inside archives count.
    tmp.file("renamed.dat", zip);
    tmp.file("abc_plain.txt", "abc");
    // The result is the index of the matching entry, so 0 is a hit and only -1 means none.
    EXPECT_EQ(FindArchiveEntry(tmp.path("pack.ZIP"), "*ABC*"), 0);
    EXPECT_EQ(FindArchiveEntry(tmp.path("other.zip"), "*ABC*"), -1);
    EXPECT_EQ(FindArchiveEntry(tmp.path("renamed.dat"), "*ABC*"), -1) << "no archive kind";

    QueryFilter f;
    f.ArchiveNameFilter = "*ABC*";
    f.attributes.push_back(crit(1, "NAME", "*NEVER*")); // not applied while the archive filter is set
    FileTable t = defaultTable();
    const auto r = AddFolderToTable(t, tmp.root(), options(), f, quietProgress());
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(paths(t), (std::vector<std::string>{tmp.path("pack.ZIP")}));
    auto o = options();
    // This replaces the list of archive extensions, so pack.ZIP is no longer opened and nothing is
    // added, although its entry still matches.
    o.FileTypeLists[2] = "RAR";
    t.clear();
    EXPECT_EQ(AddFolderToTable(t, tmp.root(), o, f, quietProgress()).added, 0) << "ZIP not in the zipped list";
}
