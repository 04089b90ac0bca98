// Grouped file trees: size classes, ages against a fixed today, the order
// of groups and files in both directions, type names, basket keys and keys
// made unique.
#include "apps/viewer/mainlib/engine/grouping.h"

#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// With the viewer's defaults: coloured tabs off, so every file node shows picture 3.
viewer::GroupedTree built(const viewer::GroupingInput& in, const viewer::FileFacts& facts)
{
    // Built on the first call and then shared by the tests; const, so no test can change what
    // another one sees.
    static const files::ViewerState defaults = files::defaultViewerState();
    return viewer::buildFileTree(defaults, in, facts);
}

using viewer::FileTreeType;
constexpr auto kUp = viewer::SortDirection::Ascending;
constexpr auto kDown = viewer::SortDirection::Descending;

// 64 bits wide, so products such as 9 * MiB are worked out in the type of the size field.
constexpr std::int64_t MiB = 1048576;

// Upper bounds belong to the lower class: 1024 bytes is still in the lowest, 1025 opens the next.
// Kb classes are 100 wide and Mb classes ten wide, while from 1 GiB up the size itself is shown
// with three decimals.
TEST(Grouping, SizeClassTexts)
{
    struct Case {
        std::int64_t size;
        const char* text;
    };
    // 150000 / 1024 is about 146, hence 0100 to 0200; one byte short of 1 MiB is 1023.99 Kb, hence
    // 1000 to 1100. In the Mb range 8.5 MiB still belongs to 0001 to 0010 but 9 MiB already to
    // 0010 to 0020. 1536 MiB / 1024 gives 1.500 and 5 TiB gives 5120.000.
    const Case cases[] = {
        {0, ".Kb 0001 and below"},           {1024, ".Kb 0001 and below"},
        {1025, ".Kb 0001 to 0100"},          {150000, ".Kb 0100 to 0200"},
        {1048575, ".Kb 1000 to 1100"},       {MiB, ".Mb 0001 to 0010"},
        {MiB * 17 / 2, ".Mb 0001 to 0010"},  {9 * MiB, ".Mb 0010 to 0020"},
        {19 * MiB, ".Mb 0020 to 0030"},      {1073741823, ".Mb 1020 to 1030"},
        {1536 * MiB, ".Gb 0001.500"},        {5LL * 1024 * 1024 * 1024 * 1024, ".Gb 5120.000"},
    };
    // Group keys, sorted and shown as they are: the same in every locale.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // German number formatting has a decimal comma, so a text built with the user's locale
        // would read 0001,500 and fail here. The object is declared in the outer loop to cover all
        // cases of one locale.
        testsupport::UserLocale user(locale);
        for (const auto& c : cases)
            EXPECT_EQ(viewer::SizeClassText(c.size), c.text) << c.size << " under " << locale;
    }
}

// Days count only within one calendar month. Otherwise the month numbers are subtracted, and from
// twelve months on the year numbers, whatever the days in between. A date after today gives a
// negative count in the same units.
TEST(Grouping, AgeTextsAgainstAFixedToday)
{
    struct Case {
        viewer::CalendarDate date, today;
        const char* text;
    };
    // 5 January 2023 to 30 December 2023 is 11 months. 5 January 2022 to 30 December 2023 is 23
    // months, shown as 2023 - 2022 = 1 year. 1 June 2021 to 20 May 2024 is 35 months, yet 2024 -
    // 2021 gives 3 years. The singular is used for 1 but not for -1, and the blank before "today"
    // sorts ahead of the digits.
    const Case cases[] = {
        {{2024, 5, 20}, {2024, 5, 20}, " today"},
        {{2024, 5, 19}, {2024, 5, 20}, "01 day old"},
        {{2024, 5, 11}, {2024, 5, 20}, "09 days old"},
        {{2024, 2, 29}, {2024, 3, 1}, "01 month old"},   // yesterday, but last month
        {{2023, 12, 31}, {2024, 1, 1}, "01 month old"},  // December seen in January
        {{2023, 1, 5}, {2023, 12, 30}, "11 months old"},
        {{2022, 1, 5}, {2022 + 1, 12, 30}, "01 year old"}, // January last year seen in December
        {{2021, 6, 1}, {2024, 5, 20}, "03 years old"},
        {{2024, 6, 1}, {2024, 5, 20}, "-01 months old"},
        {{2024, 5, 25}, {2024, 5, 20}, "-05 days old"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(viewer::AgeText(c.date, c.today), c.text) << c.text;
}

// Files with made-up facts.
struct FakeDisk {
    // The three maps are keyed by full path, such as "/data/big", because that is what the tree
    // builder passes to the fact functions.
    std::map<std::string, std::int64_t> sizes;
    std::map<std::string, files::CalendarTime> times;
    std::map<std::string, std::string> types;
    // The returned functions hold a pointer to this FakeDisk and look into its maps when called,
    // so it must stay alive and in place until the tree is built. Each test therefore keeps its
    // disk as a local variable beside the tree.
    viewer::FileFacts facts() const
    {
        viewer::FileFacts f;
        // A path without an entry counts as an empty file, so tests that don't sort by size can
        // leave the map empty.
        f.size = [this](const std::string& p) { auto i = sizes.find(p); return i == sizes.end() ? 0 : i->second; };
        // The second argument is ignored: a file has the same time whichever one is asked for.
        f.time = [this](const std::string& p, int) {
            auto i = times.find(p);
            return i == times.end() ? files::CalendarTime{} : i->second;
        };
        f.typeName = [this](const std::string& p) {
            auto i = types.find(p);
            return i == types.end() ? std::string() : i->second;
        };
        return f;
    }
};

// Flattens a grouped tree into one list, with files indented by two blanks under their group. A
// single comparison then checks the order of groups, the order of files and which file went where.
// Files held directly in the tree, as in a Name tree, are not listed here.
std::vector<std::string> texts(const viewer::GroupedTree& t)
{
    std::vector<std::string> out;
    for (const auto& g : t.groups) {
        out.push_back(g.text);
        for (const auto& f : g.files)
            out.push_back("  " + f.text);
    }
    return out;
}

// Makes a folder listing for /data/. The backup's basket mark keeps its default, so the tree built
// from it is a folder's.
viewer::GroupingInput input(FileTreeType type, std::vector<std::string> names, viewer::SortDirection direction = kUp)
{
    viewer::GroupingInput in;
    in.backup.lines = std::move(names);
    // The first line of a backup is its heading and the files follow it: {"b", "a"} becomes
    // {"/data/", "b", "a"}.
    in.backup.lines.insert(in.backup.lines.begin(), "/data/");
    in.currentFolder = "/data/";
    in.type = type;
    in.direction = direction;
    // Fixed so that the age groups don't depend on the day the tests run.
    in.today = {2024, 5, 20};
    return in;
}

// Extensions are put in capitals before they are compared, so b.TXT and a.txt share the group
// .TXT. A name without an extension goes to a group of a dot and three blanks, which sorts ahead
// of the letters.
TEST(Grouping, ExtensionTreeGroupsCaseBlindlyAndPutsNamesWithoutExtensionFirst)
{
    FakeDisk disk;
    auto t = built(input(FileTreeType::Extension, {"b.TXT", "notes", "a.txt", "z.doc"}), disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".   ", "  notes", ".DOC", "  z.doc", ".TXT", "  a.txt", "  b.TXT"}));
    EXPECT_EQ(t.rootText, "/data");
    // In a folder's tree the group key is the folder followed by the group text: "/data/" +
    // ".TXT".
    EXPECT_EQ(t.groups[2].key, "/data/.TXT");
    // The file key keeps the spelling of the name; only the group text is in capitals.
    EXPECT_EQ(t.groups[2].files[1].key, "/data/b.TXT");
    // Files only; the three groups are not counted.
    EXPECT_EQ(t.fileCount, 4);
    EXPECT_EQ(t.sortToolTip, "Sorted by Extensions - Ascending");

    // Descending turns round the files inside a group as well as the groups, so b.TXT now stands
    // before a.txt.
    t = built(input(FileTreeType::Extension, {"b.TXT", "notes", "a.txt", "z.doc"}, kDown), disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".TXT", "  b.TXT", "  a.txt", ".DOC", "  z.doc", ".   ", "  notes"}));
    EXPECT_EQ(t.sortToolTip, "Sorted by Extensions - Descending");
}

// With type names on, the group is a dot and the file's type as the disk reports it, not put in
// capitals. The extensions htm and html then fall together because both report "web page".
TEST(Grouping, TypeNamesJoinExtensionsOfOneType)
{
    FakeDisk disk;
    disk.types = {{"/data/a.htm", "web page"}, {"/data/b.html", "web page"}, {"/data/c.html", "web page"},
                  {"/data/d.txt", "plain text"}};
    auto in = input(FileTreeType::Extension, {"c.html", "d.txt", "b.html", "a.htm"});
    // Without this the same names would be grouped by extension, with .HTM and .HTML apart.
    in.extensionNames = true;
    const auto t = built(in, disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".plain text", "  d.txt", ".web page", "  a.htm", "  b.html", "  c.html"}));
}

TEST(Grouping, SizeTreeOrdersBySizeAndDescendingReversesGroupsAndFiles)
{
    FakeDisk disk;
    // mid and mid2 have the same size on purpose, so their order shows how ties are settled: by
    // name.
    disk.sizes = {{"/data/big", 9 * MiB}, {"/data/small", 10}, {"/data/mid", 150000}, {"/data/mid2", 150000}};
    auto t = built(input(FileTreeType::Size, {"big", "small", "mid2", "mid"}), disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".Kb 0001 and below", "  small", ".Kb 0100 to 0200", "  mid",
                                                  "  mid2", ".Mb 0010 to 0020", "  big"}));
    // A sort line is the size padded to 15 digits, a dot, the group text, a tab and the name. The
    // zeros make comparing texts the same as comparing numbers: unpadded, "9437184" would sort
    // after "150000" but "10" would too stand by its first digit alone.
    EXPECT_EQ(t.workList[2], "000000000150000..Kb 0100 to 0200\tmid");
    EXPECT_EQ(t.groups[0].image, 24);
    // The tie is reversed too: mid2 now comes before mid.
    t = built(input(FileTreeType::Size, {"big", "small", "mid2", "mid"}, kDown), disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".Mb 0010 to 0020", "  big", ".Kb 0100 to 0200", "  mid2", "  mid",
                                                  ".Kb 0001 and below", "  small"}));
}

// Both trees are built from the same times, which makes their opposite directions visible:
// ascending dates begin with the oldest file, ascending ages with the youngest.
TEST(Grouping, DateAndAgeTrees)
{
    FakeDisk disk;
    disk.times = {{"/data/old", {2021, 6, 1}}, {"/data/new", {2024, 5, 20}}, {"/data/new2", {2024, 5, 20}},
                  {"/data/mid", {2024, 4, 3}}};
    // new and new2 share a date, so within 20 May 2024 they are ordered by name although the list
    // has new2 first.
    auto t = built(input(FileTreeType::Date, {"new2", "old", "new", "mid"}), disk.facts());
    EXPECT_EQ(texts(t), (std::vector<std::string>{".01 Jun 2021", "  old", ".03 Apr 2024", "  mid", ".20 May 2024",
                                                  "  new", "  new2"}));
    EXPECT_EQ(t.groups[0].image, 22);
    EXPECT_EQ(t.sortToolTip, "Sorted by Date - Ascending");

    // Ascending lists the youngest first.
    t = built(input(FileTreeType::Age, {"new2", "old", "new", "mid"}), disk.facts());
    // Against 20 May 2024, 3 April is one calendar month back and June 2021 three years. The group
    // text is two dots and the age text. new2 stands before new here, the reverse of the ascending
    // date tree.
    EXPECT_EQ(texts(t), (std::vector<std::string>{".. today", "  new2", "  new", "..01 month old", "  mid",
                                                  "..03 years old", "  old"}));
}

// Basket files may come from different folders, so no folder can be put before the keys: the group
// key is the bare group text and the file key is the path as listed.
TEST(Grouping, BasketKeysAreGroupTextsAndFullPaths)
{
    FakeDisk disk;
    viewer::GroupingInput in;
    // The second member marks the listing as the basket's; currentFolder stays empty because the
    // basket does not need it.
    in.backup = {{"FileBasket", "/a/one.txt", "/b/two.txt"}, true};
    in.type = FileTreeType::Extension;
    const auto t = built(in, disk.facts());
    EXPECT_EQ(t.rootText, "FileBasket");
    EXPECT_EQ(t.rootImage, 27);
    // Stops the test here if the count is wrong, since groups[0] is read next.
    ASSERT_EQ(t.groups.size(), 1u);
    EXPECT_EQ(t.groups[0].key, ".TXT");
    EXPECT_EQ(t.groups[0].files[0].key, "/a/one.txt");
    EXPECT_TRUE(t.basketRoot);
    platform::NodeTree tree;
    viewer::putIntoTree(tree, t);
    // ListsBasket gets nothing but the tree, so putIntoTree must leave the mark of the basket in
    // the nodes themselves.
    EXPECT_TRUE(files::ListsBasket(tree)) << "the built basket tree's root is the basket's";
    // Nodes are numbered from 1, and the root goes in first.
    EXPECT_EQ(tree.node(1).text, "FileBasket");
}

// The backup's kind makes the basket's tree, not its first line: a folder
// listing whose first line reads "FileBasket" is a folder's, and the
// basket's listing is the basket's whatever its first line.
TEST(Grouping, TheBackupsKindNotItsFirstLineMakesTheBasketTree)
{
    FakeDisk disk;
    struct Case {
        const char* what;
        files::FileListBackup backup;
        bool basket;
        const char* rootText;
        const char* groupKey;
        const char* fileKey;
    };
    // The first case leaves the basket mark at its default, which means a folder. Its root text
    // and keys come from currentFolder, not from the misleading first line.
    const Case kCases[] = {
        {"folder whose first line reads like the basket", {{"FileBasket", "a.txt"}}, false, "/data", "/data/.TXT",
         "/data/a.txt"},
        {"basket whose first line is a folder", {{"/data/", "/a/one.txt"}, true}, true, "FileBasket", ".TXT",
         "/a/one.txt"},
    };
    for (const auto& c : kCases) {
        viewer::GroupingInput in;
        in.backup = c.backup;
        // Set for both cases, to show that the basket's tree takes neither its root text nor its
        // keys from it.
        in.currentFolder = "/data/";
        in.type = FileTreeType::Extension;
        const auto t = built(in, disk.facts());
        EXPECT_EQ(t.basketRoot, c.basket) << c.what;
        EXPECT_EQ(t.rootImage, c.basket ? 27 : 1) << c.what;
        EXPECT_EQ(t.rootText, c.rootText) << c.what;
        ASSERT_EQ(t.groups.size(), 1u) << c.what;
        EXPECT_EQ(t.groups[0].key, c.groupKey) << c.what;
        ASSERT_EQ(t.groups[0].files.size(), 1u) << c.what;
        EXPECT_EQ(t.groups[0].files[0].key, c.fileKey) << c.what;
        platform::NodeTree tree;
        viewer::putIntoTree(tree, t);
        EXPECT_EQ(files::ListsBasket(tree), c.basket) << c.what;

        // The same input as a Name tree, where files hang directly under the root instead of in
        // groups; the keys must follow the same rule there.
        in.type = FileTreeType::Name;
        const auto names = built(in, disk.facts());
        EXPECT_EQ(names.basketRoot, c.basket) << c.what;
        ASSERT_EQ(names.files.size(), 1u) << c.what;
        EXPECT_EQ(names.files[0].key, c.fileKey) << c.what;
    }
}

// The name .TXT is all extension, so the file joins the group .TXT. Folder plus name and folder
// plus group text would then both be "/data/.TXT", and one of the two has to get another key.
TEST(Grouping, AFileNamedLikeItsGroupKeepsItsNodeUnderAUniqueKey)
{
    FakeDisk disk;
    const auto t = built(input(FileTreeType::Extension, {".TXT", "a.txt"}), disk.facts());
    ASSERT_EQ(t.groups.size(), 1u);
    ASSERT_EQ(t.groups[0].files.size(), 2u);
    EXPECT_NE(t.groups[0].key, t.groups[0].files[0].key);
    platform::NodeTree tree;
    // putIntoTree returns the number of nodes it made; 4 shows that no file was dropped over the
    // clash.
    EXPECT_EQ(viewer::putIntoTree(tree, t), 4); // root, group, both files
    EXPECT_EQ(tree.node(1).key, "R");
    EXPECT_FALSE(files::ListsBasket(tree));
    // The root is opened and the group below it, node 2, stays closed.
    EXPECT_TRUE(tree.node(1).expanded);
    EXPECT_FALSE(tree.node(2).expanded);
    EXPECT_EQ(tree.childCount(2), 2);
}

// A Name tree is not sorted even though the input asks for ascending order: b stays ahead of a, as
// listed.
TEST(Grouping, NameTreeKeepsListOrderAndRootTexts)
{
    FakeDisk disk;
    auto t = built(input(FileTreeType::Name, {"b", "a"}), disk.facts());
    ASSERT_EQ(t.files.size(), 2u);
    EXPECT_EQ(t.files[0].text, "b");
    EXPECT_EQ(t.files[0].key, "/data/b");
    EXPECT_EQ(t.sortToolTip, "Not sorted");
    // The closing slash is cut from a folder's text except for the file system root, which would
    // otherwise have no text at all.
    EXPECT_EQ(viewer::rootTextOf(false, "/"), "/");
    EXPECT_EQ(viewer::rootTextOf(false, "/data/"), "/data");
    // The basket flag wins over the folder passed with it.
    EXPECT_EQ(viewer::rootTextOf(true, "/data/"), "FileBasket");
    // An input with neither lines nor folder still builds, with an empty root text.
    EXPECT_TRUE(built({}, disk.facts()).rootText.empty());
}

} // namespace
