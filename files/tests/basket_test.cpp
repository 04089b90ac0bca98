// The file basket: insertion order, duplicates, archive entries, folders and
// tree nodes; the file tree's node locations and the basket listing.
#include "files/session.h"
#include "files/tests/fake_main.h"
#include "files/tests/fake_view.h"
#include "files/tests/fixtures.h"
#include "files/tests/recording_talk.h"
#include "files/tree/file_listing.h"
#include "files/tree/file_nodes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace files;

namespace {

using Names = std::vector<std::string>;

// Gives each test its own session, folder and fakes. scoped is built from rt, so rt must stay
// declared above it: members are built in this order and destroyed in reverse.
class Basket : public ::testing::Test {
protected:
    fx::TempDir d;
    FakeMain w;
    FakeView v;
    RecordingTalk rt;
    ScopedTalk scoped{rt};
    Session s;

    void SetUp() override
    {
        // The header row has to exist before the first add, since names() and the row numbers in
        // the tests start at 1 below it.
        InitBasketGrid(s.basket, v);
        s.state.Options.TempFolder = "/tmp/view/";
        w.folder = d.str();
    }
    // Adds a plain file with no extra text and, by default, no message. The file need not exist on
    // disk; most tests pass bare names such as "a".
    void add(const std::string& name, Confirm confirm = Confirm::No)
    {
        AddFileToBasket(s, v, w, d.str(), name, NodeKind::ListedFile, "", confirm);
    }
    // Reads column 1, the name as it was passed in, from top to bottom.
    Names names() const
    {
        Names out;
        const platform::GridModel& g = s.basket.grid;
        for (int r = 1; r < g.rows(); ++r)
            out.push_back(g.text(r, 1).toStdString());
        return out;
    }
};

} // namespace

TEST_F(Basket, LayoutAfterInit)
{
    const platform::GridModel& g = s.basket.grid;
    // rows() counts the header, so a basket of n files has n + 1 rows.
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.fixedCols(), 2);
    EXPECT_EQ(g.text(0, 2).toStdString(), "File");
    EXPECT_EQ(g.text(0, 3).toStdString(), "Size");
    EXPECT_EQ(g.alignment(3), 6);
    // Column 0 holds the path on disk and gets no width; column 2 holds the text meant for the
    // user. The two differ for archive entries.
    EXPECT_EQ(g.colWidth(0), 0);
    EXPECT_EQ(g.colWidth(2), 2600);
    EXPECT_EQ(g.colWidth(3), 800);
    EXPECT_EQ(v.status[1], "");
    EXPECT_EQ(v.status[2], "");
}

TEST_F(Basket, InsertionOrderWithAndWithoutDropRow)
{
    add("a");
    add("b");
    add("c");
    // a takes row 1 and b goes above it. With two files in, the special case is over and c goes to
    // the end.
    EXPECT_EQ(names(), (Names{"b", "a", "c"})) << "while one file is in, the next goes above it";
    add("d");
    add("e");
    add("f");
    // The list is b, a, c, d, e, f, so row 5 is e. x goes in right below it, then y goes into that
    // same place and pushes x down: e, y, x, f.
    s.state.BasketDropRow = 5;
    add("x");
    add("y");
    EXPECT_EQ(names(), (Names{"b", "a", "c", "d", "e", "y", "x", "f"})) << "below the drop row, newest first";
    s.state.BasketDropRow = 0; // a drop on the header row appends
    add("z");
    EXPECT_EQ(names().back(), "z");
    s.state.BasketDropRow = 1;
    add("top");
    EXPECT_EQ(names().front(), "top") << "a drop on the first row puts the file above it";
    // Six files from a to f, then x, y, z and top make ten; the header row is not counted.
    EXPECT_EQ(v.status[2], "FileBasket: 10 files");
}

TEST_F(Basket, RowTextsDuplicatesAndStaleDropRow)
{
    fx::writeFile(d.path / "a.txt", "12345");
    int shown = 0;
    s.basket.showFilledButton = [&] { ++shown; };
    add("a.txt");
    add("a.txt");
    const platform::GridModel& g = s.basket.grid;
    // The header and one file: the second add of the same path leaves no row.
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.text(1, 0).toStdString(), d.str() + "a.txt");
    EXPECT_EQ(g.text(1, 2).toStdString(), d.str() + "a.txt");
    EXPECT_EQ(g.text(1, 3).toStdString(), "5");
    EXPECT_EQ(shown, 1) << "the button changes picture once";

    // The link has a path of its own but leads to a.txt, so comparing the path texts alone would
    // let it in as a second file.
    fs::create_symlink(d.path / "a.txt", d.path / "link.txt");
    add("link.txt");
    EXPECT_EQ(g.rows(), 2) << "another name for a file in the basket is a duplicate";

    // Needs a file system that keeps case apart. Elsewhere this write would replace a.txt itself,
    // and no third row could be expected.
    fx::writeFile(d.path / "A.TXT", "other");
    add("A.TXT");
    EXPECT_EQ(g.rows(), 3) << "a file differing only in case is another file";
    // A file that cannot be found is not refused: it gets a row with size 0, which brings the grid
    // to four rows.
    add("missing.bin");
    EXPECT_EQ(g.text(g.rows() - 1, 3), "0");

    for (NodeKind none : {NodeKind::None, NodeKind::BasketTreeFile}) {
        AddFileToBasket(s, v, w, d.str(), "q", none, "", Confirm::No);
        EXPECT_EQ(g.rows(), 4) << "a node of no file of its own builds no row";
    }

    s.basket.showFilledButton = nullptr;
    // Rows run from 0 to 3 here, so 40 lies past the end, like a drop row kept from a longer list.
    // The add must leave the grid alone and tell the user.
    s.state.BasketDropRow = 40;
    add("late");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(rt.asked.back().text, "error adding file to basket");
    EXPECT_EQ(rt.asked.back().title, "FileBasket");
}

TEST_F(Basket, ArchiveEntryShowsItsLocatorAndConfirmOnlyWhenHidden)
{
    w.folder = "/home/u/";
    AddFileToBasket(s, v, w, "/tmp/view/zabc/", "docs/readme.txt", NodeKind::ListedEntry, "|arch.zip|docs/readme.txt",
                    Confirm::WhenHidden);
    const platform::GridModel& g = s.basket.grid;
    EXPECT_EQ(g.text(1, 0).toStdString(), "/tmp/view/zabc/docs/readme.txt");
    EXPECT_EQ(g.text(1, 1).toStdString(), "docs/readme.txt");
    // The main window's folder followed by the extra text. The path on disk stays in column 0, so
    // the row can still be read from there.
    EXPECT_EQ(g.text(1, 2).toStdString(), "/home/u/|arch.zip|docs/readme.txt");
    // Nothing has marked the basket as visible in the fake view yet, so Confirm::WhenHidden leads
    // to a message.
    ASSERT_EQ(rt.asked.size(), 1u);
    EXPECT_EQ(rt.asked[0].text, "file added:\r\n/home/u/|arch.zip|docs/readme.txt\r\n1 files in the basket");

    v.visible[ViewPart::FileBasket] = true;
    add("b", Confirm::WhenHidden);
    EXPECT_EQ(rt.asked.size(), 1u) << "no message while the basket is shown";
    EXPECT_EQ(v.status[2], "FileBasket: 2 files");
}

TEST_F(Basket, FolderAddsEveryFileAndSaysWhenNothingWasAdded)
{
    for (const char* n : {"b.txt", "a.txt", "c.txt"})
        fx::writeFile(d.path / n, n);
    AddFolderToBasket(s, v, w, d.str());
    EXPECT_EQ(names(), (Names{"b.txt", "a.txt", "c.txt"})) << "listed a, b, c; the one-file rule puts b first";
    EXPECT_EQ(rt.asked.back().text, " 3 files added to FileBasket");
    EXPECT_EQ(rt.asked.back().title, "FileBasket");

    // All three files are in already, so the second run adds none and the rows stay as they are.
    // The message is shared with the case of an empty folder.
    AddFolderToBasket(s, v, w, d.str());
    EXPECT_EQ(rt.asked.back().text,
              "no files added to FileBasket\r\nDirectory is empty, or files already exist in the FileBasket");
    EXPECT_EQ(v.status[2], "FileBasket: 3 files");

    // A folder that does not exist ends in the same message and not in an exception. The 28
    // characters compared are its whole first line.
    AddFolderToBasket(s, v, w, (d.path / "gone").string() + "/");
    EXPECT_EQ(rt.asked.back().text.substr(0, 28), "no files added to FileBasket");
}

TEST_F(Basket, NodeOfAFlatAndAGroupedTree)
{
    platform::NodeTree& t = w.tree;
    // Flat tree: the files hang right under the root. None of them exists on disk, so the tree
    // alone decides what is added.
    t.add({}, "R", d.str());
    for (const char* n : {"one", "two"})
        t.add("R", d.str() + n, n);
    AddNodeToBasket(s, v, w, 1);
    // one goes in first, then two is placed above it by the one-file rule.
    EXPECT_EQ(names(), (Names{"two", "one"}));
    EXPECT_EQ(rt.asked.back().text, " 2 files added to FileBasket");

    // Empties the basket, so that names() shows just what the next call adds.
    InitBasketGrid(s.basket, v);
    s.state.FileTreeType = 1;
    t.clear();
    // This root text lacks the trailing slash that d.str() carries, so joining it to a name as it
    // stands would give a wrong path.
    t.add({}, "R", d.path.string());
    t.add("R", ".TXT", ".TXT");
    t.add(".TXT", "k1", "a.txt");
    t.add(".TXT", "k2", ".profile");
    t.add("R", ".C", ".C");
    t.add(".C", "k3", "m.c");
    AddNodeToBasket(s, v, w, 1);
    // .profile is left out: its text begins with a dot, just as the group nodes' texts do. Of the
    // other two, a.txt goes in first and m.c above it.
    EXPECT_EQ(names(), (Names{"m.c", "a.txt"}));
    EXPECT_EQ(s.basket.grid.text(1, 0).toStdString(), d.str() + "m.c") << "the root text gets its slash";

    InitBasketGrid(s.basket, v);
    // Starting from a group node adds only the files below that group, so a.txt stays out.
    AddNodeToBasket(s, v, w, t.find(".C"));
    EXPECT_EQ(names(), (Names{"m.c"}));
    t.node(t.find(".TXT")).marked = true;
    AddNodeToBasket(s, v, w, t.find(".TXT"));
    EXPECT_EQ(names(), (Names{"m.c"})) << "a ticked group adds nothing";
    const auto asked = rt.asked.size();
    AddNodeToBasket(s, v, w, t.find("k1"));
    EXPECT_EQ(rt.asked.size(), asked) << "a file node adds nothing and says nothing";
}

TEST(NodeFilePath, EveryKindOfNode)
{
    Session s;
    s.state.Options.TempFolder = "/tmp/view/";
    platform::NodeTree t;
    // grouping goes into FileTreeType. node is looked up as a key, which works because the nodes
    // under the root use their text as key.
    struct Case {
        int grouping;
        const char* root;
        std::vector<std::pair<std::string, std::string>> nodes; // parent key, text (key = text)
        const char* node;
        NodeLocation want;
    };
    // In a flat basket /a/b.txt splits at its last slash into /a/ and b.txt; grouped by type it
    // stays whole and the group goes into extra. readme.txt under arch.zip is an entry: its folder
    // is the temp folder plus arch.zip, and extra is |arch.zip|readme.txt. An archive listed with
    // a full path, such as /data/a.zip, keeps that path. A group such as 2004 is no part of a
    // file's path, so plain.txt below it still lies in /data/.
    const Case kCases[] = {
        {0, "FileBasket", {{"R", "/a/b.txt"}}, "/a/b.txt", {"/a/", "b.txt", NodeKind::BasketFile, ""}},
        {1, "FileBasket", {{"R", ".TXT"}, {".TXT", "/a/b.txt"}}, "/a/b.txt", {"", "/a/b.txt", NodeKind::BasketTreeFile, ".TXT"}},
        {0, "/data", {{"R", "arch.zip"}, {"arch.zip", "readme.txt"}}, "readme.txt",
         {"/tmp/view/arch.zip", "readme.txt", NodeKind::ListedEntry, "|arch.zip|readme.txt"}},
        {0, "/data", {{"R", "plain.txt"}}, "plain.txt", {"/data/", "plain.txt", NodeKind::ListedFile, ""}},
        {2, "/data", {{"R", "2004"}, {"2004", "plain.txt"}}, "plain.txt", {"/data/", "plain.txt", NodeKind::ListedFile, ""}},
        {2, "/data", {{"R", "2004"}, {"2004", "|a.zip|x/y.c"}}, "|a.zip|x/y.c",
         {"/tmp/view/a.zip", "x/y.c", NodeKind::ListedEntry, "|a.zip|x/y.c"}},
        {3, "/data", {{"R", "big"}, {"big", "/data/a.zip"}, {"/data/a.zip", "e.txt"}}, "e.txt",
         {"/data/a.zip", "e.txt", NodeKind::ListedEntry, "|/data/a.zip|e.txt"}},
        {0, "FileBasket", {{"R", "/x/a.zip"}, {"/x/a.zip", "inner.txt"}}, "inner.txt",
         {"/x/a.zip", "inner.txt", NodeKind::BasketEntry, ""}},
        {0, "FileBasket", {{"R", "/home/u/|a.zip|e.txt"}}, "/home/u/|a.zip|e.txt",
         {"/tmp/view/a.zip", "e.txt", NodeKind::BasketEntry, "|a.zip|e.txt"}},
        {4, "FileBasket", {{"R", "old"}, {"old", "/h/|a.zip|e.txt"}}, "/h/|a.zip|e.txt",
         {"/tmp/view/a.zip", "e.txt", NodeKind::BasketEntry, ""}},
        {2, "/data", {{"R", "2004"}, {"2004", "/data/s.bsk"}, {"/data/s.bsk", "/x/y.doc"}}, "/x/y.doc",
         {"/x/", "y.doc", NodeKind::BasketFile, ""}},
    };
    for (const auto& c : kCases) {
        s.state.FileTreeType = c.grouping;
        t.clear();
        // A basket root must come from AddBasketRoot. A plain add with the same text would make a
        // folder's root, and the basket cases would be resolved as folder cases.
        if (std::string(c.root) == kBasketRootText)
            AddBasketRoot(t, "27");
        else
            t.add({}, "R", c.root);
        // Parents stand before their children in each list, so the parent key exists by the time a
        // child is added.
        for (const auto& [parent, text] : c.nodes)
            t.add(parent, text, text);
        const NodeLocation got = NodeFilePath(s.state, t, t.find(c.node), "/data/");
        EXPECT_EQ(got.kind, c.want.kind) << c.node;
        EXPECT_EQ(got.folder, c.want.folder) << c.node;
        EXPECT_EQ(got.name, c.want.name) << c.node;
        EXPECT_EQ(got.extra, c.want.extra) << c.node;
    }
}

TEST_F(Basket, ListingInTheFileTree)
{
    for (const char* n : {"notes.txt", "notes.text", "page.htm", "x.H"})
        AddFileToBasket(s, v, w, "/x/", n, NodeKind::ListedFile, "", Confirm::No);
    ShowBasketInFileTree(s, w, "*");
    EXPECT_EQ(w.tree.node(1).text, "FileBasket");
    EXPECT_TRUE(ListsBasket(w.tree));
    EXPECT_FALSE(IsBasketRoot(w.tree, 2));
    EXPECT_EQ(w.tree.node(1).image, "27");
    EXPECT_EQ(w.tree.count(), 5);
    // The backup holds the root's text as well as the four files, hence five lines for five nodes.
    EXPECT_EQ(s.listing.File1Backup.lines.size(), 5u);
    EXPECT_TRUE(s.listing.File1Backup.basket);
    EXPECT_TRUE(w.notSorted);
    // One freeze matched by one thaw: without the thaw the tree would stay frozen after the
    // listing.
    EXPECT_EQ(w.freezes, 1);
    EXPECT_EQ(w.thaws, 1);

    // The file's extension is looked for inside the filter text: .TXT occurs in .*.TXT, while
    // .TEXT does not, so notes.text stays out.
    ShowBasketInFileTree(s, w, ".*.TXT");
    EXPECT_EQ(w.childTexts(1), (Names{"/x/notes.txt"}));
    EXPECT_EQ(s.listing.SavedFileList, (FileListBackup{{"FileBasket", "/x/notes.txt"}, true}));
    // Both .HTM and .H occur in .*.HTM, so x.H is listed beside page.htm.
    ShowBasketInFileTree(s, w, ".*.HTM");
    EXPECT_EQ(w.childTexts(1), (Names{"/x/page.htm", "/x/x.H"})) << "the substring test lets .H pass";

    w.tab = "Text";
    ShowBasketInFileTree(s, w, ".*.DOC");
    EXPECT_EQ(w.tree.node(1).image, "2");
    EXPECT_TRUE(ListsBasket(w.tree)) << "the empty listing is still the basket's";
    // With no match the root gets one placeholder child, worded after the current tab. The caption
    // takes the same text behind a space.
    EXPECT_EQ(w.childTexts(1), (Names{"no [Text] files"}));
    EXPECT_TRUE(s.listing.ShowsNoFiles);
    EXPECT_EQ(w.caption, " no [Text] files");

    // In this mode the notes.* filter decides, and the *.x passed in below has no say.
    s.listing.OtherFilterMode = 1;
    SetOtherFilter(s.listing.Other, s.state, "notes.*", Compare::Equal, "", Compare::Equal, "", {});
    ShowBasketInFileTree(s, w, "*.x");
    EXPECT_EQ(w.childTexts(1), (Names{"/x/notes.text", "/x/notes.txt"}));
}

// The basket's root is known by its kind: a folder's file or root that only
// reads "FileBasket" is no basket.
TEST(BasketRoot, KnownByKindNotByText)
{
    platform::NodeTree basket;
    // The result is the number of the new root node, or 0 when the tree has one already.
    ASSERT_EQ(AddBasketRoot(basket, "27"), 1);
    basket.add("R", "/x/a.txt", "/x/a.txt");
    EXPECT_EQ(AddBasketRoot(basket, "27"), 0) << "one root only";

    platform::NodeTree folder;
    folder.add({}, "R", "/data");
    folder.add("R", "/data/FileBasket", "FileBasket");

    platform::NodeTree namedLikeIt;
    // Made by a plain add, so it counts as a folder's root, and ListedFolderRoot hands its text
    // back like a path.
    namedLikeIt.add({}, "R", "FileBasket");

    const platform::NodeTree empty;
    struct Case {
        const char* what;
        // A reference, so the trees above have to outlive the table.
        const platform::NodeTree& tree;
        bool lists;
        std::vector<int> roots; // the nodes that are the basket's root
        std::string folderRoot;
    };
    const Case kCases[] = {
        {"basket", basket, true, {1}, ""},
        {"folder with a file named like the basket", folder, false, {}, "/data"},
        {"root text alone", namedLikeIt, false, {}, "FileBasket"},
        {"empty tree", empty, false, {}, ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ListsBasket(c.tree), c.lists) << c.what;
        std::vector<int> roots;
        // Starts at 0 and ends one past the last node, so numbers outside the tree are asked too
        // and must give false. For the empty tree these are 0 and 1.
        for (int n = 0; n <= c.tree.count() + 1; ++n)
            if (IsBasketRoot(c.tree, n))
                roots.push_back(n);
        EXPECT_EQ(roots, c.roots) << c.what;
        EXPECT_EQ(ListedFolderRoot(c.tree), c.folderRoot) << c.what;
        const FileListBackup root = TreeRootBackup(c.tree);
        EXPECT_EQ(root.basket, c.lists) << c.what;
        // An empty tree gives a backup of one empty line, not one without lines.
        EXPECT_EQ(root.lines, (Names{c.tree.count() ? c.tree.node(1).text : ""})) << c.what;
    }
}

TEST(FileNodeIcon, ImageFromTheExtensionAndMarkCleared)
{
    platform::NodeTree t;
    t.add({}, "R", "/d");
    t.add("R", "k", "a.txt");
    t.node(2).marked = true;
    SetFileNodeIcon(defaultViewerState(), t, 2);
    // The number after the k is not pinned down, only that it is above 0. stoi would throw if no
    // digits followed the letter.
    EXPECT_EQ(t.node(2).image.substr(0, 1), "k");
    EXPECT_GT(std::stoi(t.node(2).image.substr(1)), 0);
    EXPECT_FALSE(t.node(2).marked);
}
