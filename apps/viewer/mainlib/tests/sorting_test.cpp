// Sorting the name tree: ordinal name order, extension keys, sizes, the
// per-item directions and the root and keys of the sorted tree.
#include "apps/viewer/mainlib/engine/sorting.h"

#include "apps/viewer/mainlib/tests/sized_facts.h"
#include "files/tree/file_nodes.h"
#include "platform/node_tree.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// With the viewer's defaults: coloured tabs off, so every file node shows picture 3.
viewer::GroupedTree sorted(const platform::NodeTree& tree, viewer::SortKind kind, viewer::SortDirection direction,
                           const std::string& folder, const viewer::FileFacts& facts)
{
    // Built on the first call and shared by the tests after that; being const, it cannot carry
    // changes from one test to the next.
    static const files::ViewerState defaults = files::defaultViewerState();
    return viewer::sortFileTree(defaults, tree, kind, direction, folder, facts);
}

using viewer::SortKind;
constexpr auto kAsc = viewer::SortDirection::Ascending;
constexpr auto kDesc = viewer::SortDirection::Descending;
using viewer::testing::sizes;

// Keys are root, a slash and the name, so the root "/" produces keys such as "//a". Files are
// added in the order given, which lets a test start from an unsorted tree.
platform::NodeTree nameTree(const std::string& root, const std::vector<std::string>& names)
{
    platform::NodeTree t;
    t.add({}, "R", root);
    for (const auto& n : names)
        t.add("R", root + "/" + n, n);
    return t;
}

std::vector<std::string> order(const viewer::GroupedTree& t)
{
    std::vector<std::string> out;
    for (const auto& f : t.files)
        out.push_back(f.text);
    return out;
}

// Comparison goes by character code: "Z" is 90 and "a" is 97, so Zed comes before alpha.
// Descending is the exact reverse, capitals last.
TEST(Sorting, NamesOrdinallyWithUpperCaseFirst)
{
    const auto t = sorted(nameTree("/d", {"beta", "Zed", "alpha", "Apple"}), SortKind::Name, kAsc, "/d/", {});
    EXPECT_EQ(order(t), (std::vector<std::string>{"Apple", "Zed", "alpha", "beta"}));
    EXPECT_EQ(t.sortToolTip, "Sorted by Name - Ascending");
    const auto d = sorted(nameTree("/d", {"beta", "Zed", "alpha"}), SortKind::Name, kDesc, "/d/", {});
    EXPECT_EQ(order(d), (std::vector<std::string>{"beta", "alpha", "Zed"}));
    EXPECT_EQ(d.sortToolTip, "Sorted by Name - Descending");
}

// Plain text order would put ".t" before ".txt"; here the longer extension wins, so a.t ends up
// last. Files with the same extension follow their names, a.txt before b.txt.
TEST(Sorting, ExtensionsPutNoExtensionFirstAndALongerExtensionBeforeItsBeginning)
{
    const auto t = sorted(nameTree("/d", {"b.txt", "a.t", "readme", "a.txt", "c.doc"}),
                                        SortKind::Extension, kAsc, "/d/", {});
    EXPECT_EQ(order(t), (std::vector<std::string>{"readme", "c.doc", "a.txt", "b.txt", "a.t"}));
    EXPECT_EQ(viewer::sortKey(SortKind::Extension, "readme", 0), ". \treadme");
    // The zeros make text order agree with number order; without them "9" would sort after "10".
    // The name after the bar settles equal sizes.
    EXPECT_EQ(viewer::sortKey(SortKind::Size, "x", 42), "00000000000042|x");
}

// The missing size of "gone" counts as 0 and puts it first. The files a and b tie at 10 and fall
// back to name order, although b was added earlier.
TEST(Sorting, SizesThenNamesAndUnreadableFilesAsZero)
{
    const auto t = sorted(nameTree("/d", {"big", "b", "a", "gone"}), SortKind::Size, kAsc, "/d/",
                                        sizes({{"/d/big", 5000}, {"/d/a", 10}, {"/d/b", 10}}));
    EXPECT_EQ(order(t), (std::vector<std::string>{"gone", "a", "b", "big"}));
    EXPECT_EQ(t.files[3].key, "/d/big");
}

// A kind starts ascending and flips on its next use. The Name call between the Size calls must not
// disturb them: Size goes ascending, descending, ascending. The text from flipGrouped names the
// direction just set.
TEST(Sorting, EachItemKeepsItsOwnDirection)
{
    viewer::SortDirections dirs;
    EXPECT_EQ(dirs.next(SortKind::Size), kAsc);
    EXPECT_EQ(dirs.next(SortKind::Size), kDesc);
    EXPECT_EQ(dirs.next(SortKind::Name), kAsc);
    EXPECT_EQ(dirs.next(SortKind::Size), kAsc);
    EXPECT_EQ(dirs.flipGrouped(), "Sort Descending");
    EXPECT_EQ(dirs.grouped, kDesc);
    EXPECT_EQ(dirs.flipGrouped(), "Sort Ascending");
    EXPECT_STREQ(viewer::sortCode(SortKind::Extension), "EXT");
}

TEST(Sorting, RootsAndBasketKeys)
{
    auto t = sorted(nameTree("/", {"b", "a"}), SortKind::Name, kAsc, "/", {});
    EXPECT_EQ(t.rootText, "/");
    // The input key was "//a", so the sorted key is built from the folder argument and the name,
    // not copied from the source node.
    EXPECT_EQ(t.files[0].key, "/a");

    platform::NodeTree basket;
    files::AddBasketRoot(basket, "27");
    basket.add("R", "/x/b.txt", "/x/b.txt");
    basket.add("R", "/y/a.txt", "/y/a.txt");
    t = sorted(basket, SortKind::Name, kAsc, "", {});
    EXPECT_EQ(t.rootText, "FileBasket");
    EXPECT_TRUE(t.basketRoot);
    EXPECT_EQ(t.rootImage, 27);
    // Basket files sort by whole path: /x/b.txt precedes /y/a.txt, though a.txt alone would come
    // before b.txt.
    EXPECT_EQ(t.files[0].key, "/x/b.txt");
    EXPECT_EQ(t.files[0].text, "/x/b.txt");
    EXPECT_EQ(viewer::collectBackup(basket), (files::FileListBackup{{"FileBasket", "/x/b.txt", "/y/a.txt"}, true}))
        << "the sorted basket's file set stays the basket's";
}

// An empty root text is how the result says that nothing was sorted; a caller has to keep its
// present tree then.
TEST(Sorting, TooFewNodesLeaveTheTreeAlone)
{
    EXPECT_TRUE(sorted(nameTree("/d", {"a"}), SortKind::Name, kAsc, "/d/", {}).rootText.empty());
    // Three nodes, but one is an entry below a file: fewer than two keys.
    platform::NodeTree t = nameTree("/d", {"a.zip"});
    t.add("/d/a.zip", "entry", "inner.txt");
    EXPECT_TRUE(sorted(t, SortKind::Name, kAsc, "/d/", {}).rootText.empty());
    // The backup takes the root text and the files directly below it, so the entry inside a.zip
    // does not appear. A tree without nodes gives an empty backup.
    EXPECT_EQ(viewer::collectBackup(t), (files::FileListBackup{{"/d", "a.zip"}}));
    EXPECT_EQ(viewer::collectBackup(platform::NodeTree{}), files::FileListBackup{});
}

} // namespace
