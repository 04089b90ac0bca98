// The folder tree on generated folders.
#include "files/tests/fixtures.h"
#include "files/tree/folder_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace files;

namespace {

// Keeps the tree's own child order, which the check of the placeholder's position relies on.
std::vector<std::string> childKeys(const platform::NodeTree& t, const std::string& key)
{
    std::vector<std::string> out;
    for (int c : t.childIndexes(t.find(key)))
        out.push_back(t.node(c).key);
    return out;
}

} // namespace

// Each test gets a new fixture and so a fresh folder on disk, and may change it freely.
class FolderTree : public ::testing::Test {
protected:
    fx::TempDir d;
    std::string disk, empty, desk;

    void SetUp() override
    {
        disk = (d.path / "disk").string();
        empty = (d.path / "empty").string();
        desk = (d.path / "desktop").string();
        // The four subfolders of "disk" differ in case, blanks and hyphens to show that names pass
        // unchanged. The "floppy" folder of sources() is not made at all.
        for (const char* f : {"disk/Data/inner", "disk/MY DOCS", "disk/zeta", "disk/QavView-SfpFnB", "empty",
                              "desktop/Work Things", "desktop/tmp",
                              "special/sub/deeper", "special/sub/deeper/deepest"})
            fs::create_directories(d.path / f);
        fx::writeFile(d.path / "disk/file.txt", "x");
        // A file but no subfolder: this volume must get no placeholder.
        fx::writeFile(d.path / "empty/only.txt", "x");
    }

    FolderTreeSources sources()
    {
        FolderTreeSources s;
        // Each volume is a root, a label and a drive type. The checks below expect type 2 to be
        // shown as a floppy and type 3 as a hard disk.
        s.volumes = {{(d.path / "floppy").string(), "", 2}, {disk, "SYSTEM DISK", 3}, {empty, "", 3}};
        s.desktopFolder = desk;
        s.specialFolders = {(d.path / "special").string()};
        return s;
    }
};

TEST_F(FolderTree, BuildsDesktopComputerVolumesAndSpecialFolders)
{
    platform::NodeTree t;
    std::set<std::string> specials;
    // The result is the text of the first fixed volume, with its label proper-cased, and not that
    // of the floppy listed before it.
    EXPECT_EQ(BuildFolderTree(t, sources(), &specials), "System Disk (" + disk + ")");

    // Node indexes start at 1, which leaves 0 free as find()'s answer for an unknown key.
    EXPECT_EQ(t.node(1).key, "desk");
    EXPECT_EQ(t.node(2).key, "root");
    EXPECT_EQ(t.node(2).text, "My Computer");
    EXPECT_EQ(t.node(2).image, "open");

    const auto& floppy = t.node(t.find((d.path / "floppy").string()));
    EXPECT_EQ(floppy.text, "Floppy (" + (d.path / "floppy").string() + ")");
    EXPECT_EQ(floppy.image, "floppy");
    EXPECT_TRUE(floppy.children.empty()) << "a removable volume is not read";

    const int diskNode = t.find(disk);
    ASSERT_NE(diskNode, 0);
    EXPECT_EQ(t.node(diskNode).image, "hard");
    EXPECT_EQ(t.childCount(diskNode), 1) << "one placeholder";

    const auto& noSub = t.node(t.find(empty));
    EXPECT_EQ(noSub.text, " (" + empty + ")") << "an empty label leaves the leading blank";
    EXPECT_TRUE(noSub.children.empty()) << "no subfolder, no placeholder";

    // Nodes are added in the order desktop, computer, floppy, disk, so the disk is number 4.
    EXPECT_EQ(t.lastMadeVisible(), 4) << "the fourth node added: the first fixed volume here";
    EXPECT_TRUE(t.node(2).expanded);

    const int work = t.find(desk + "/Work Things");
    ASSERT_NE(work, 0);
    EXPECT_EQ(t.node(work).text, "Work Things");
    EXPECT_EQ(t.parentIndex(work), 1);
    EXPECT_EQ(t.node(t.find(desk + "/tmp")).text, "tmp") << "a folder's own name, never proper-cased";
    const auto& placeholder = t.node(t.childIndexes(diskNode)[0]);
    // The key is the volume's path, a slash and the name; the + 1 skips that slash.
    EXPECT_EQ(placeholder.text, placeholder.key.substr(disk.size() + 1)) << "the placeholder shows its own name";

    const std::string special = (d.path / "special").string();
    // The special folder and its direct subfolder have keys ending in a slash, while the level
    // below has none. A lookup must use the right form.
    const int sp = t.find(special + "/");
    ASSERT_NE(sp, 0);
    EXPECT_EQ(t.node(sp).text, "special");
    EXPECT_TRUE(specials.count(t.node(sp).key));
    EXPECT_FALSE(t.node(sp).expanded);
    const int sub = t.find(special + "/sub/");
    ASSERT_NE(sub, 0);
    EXPECT_TRUE(specials.count(t.node(sub).key));
    EXPECT_NE(t.find(special + "/sub/deeper"), 0) << "two levels read at start";
    // Only a lookup can show that reading stopped, since the folder does exist on disk.
    EXPECT_EQ(t.find(special + "/sub/deeper/deepest"), 0) << "and no deeper";
}

TEST_F(FolderTree, ExpandingTwiceAddsEachSubfolderOnceWithTrueCaseKeys)
{
    platform::NodeTree t;
    BuildFolderTree(t, sources());
    // Which subfolder becomes the placeholder depends on directory order, so its key is noted
    // before the expansion instead of being assumed.
    const std::string placeholder = t.node(t.childIndexes(t.find(disk))[0]).key;

    AddSubfolderNodes(t, disk);
    // The second call must find all four keys present and add nothing.
    AddSubfolderNodes(t, disk);
    auto keys = childKeys(t, disk);
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.front(), placeholder) << "the placeholder keeps its place at the top";
    // Sorting works on the copied keys, after the check of the first position. Capitals sort
    // before small letters, so "zeta" comes last.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{disk + "/Data", disk + "/MY DOCS", disk + "/QavView-SfpFnB", disk + "/zeta"}));

    // Keys and texts as the file system has them: on a case-sensitive one,
    // a changed letter would name another folder.
    for (const char* name : {"Data", "MY DOCS", "QavView-SfpFnB", "zeta"})
        EXPECT_EQ(t.node(t.find(disk + "/" + name)).text, name);
    const int docs = t.find(disk + "/MY DOCS");
    EXPECT_EQ(t.node(docs).image, "closed");
    EXPECT_EQ(t.node(docs).selectedImage, "open");
    EXPECT_NE(t.find(disk + "/Data/inner"), 0) << "the placeholder gains its own first subfolder";
    EXPECT_EQ(t.childCount(t.find(disk + "/Data")), 1);

    // "inner" is already there as the placeholder of Data, so expanding Data must leave the count
    // at 1.
    AddSubfolderNodes(t, disk + "/Data");
    EXPECT_EQ(t.childCount(t.find(disk + "/Data")), 1);
    // An empty key and a missing folder have no result to check; the test passes if both calls
    // return.
    AddSubfolderNodes(t, "");
    AddSubfolderNodes(t, (d.path / "gone").string()); // unreadable: nothing, no failure
}

TEST(FolderTreeHelpers, ProperCaseCutAtNullAndFirstSubfolder)
{
    EXPECT_EQ(ProperCase("MY DOCS"), "My Docs");
    EXPECT_EQ(ProperCase("hello wORLD"), "Hello World");
    // A blank starts a new word, a hyphen does not.
    EXPECT_EQ(ProperCase("a-b"), "A-b");
    // The length of 7 is given so that the string holds the zero byte and the "def" after it.
    EXPECT_EQ(CutAtNull(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(CutAtNull("plain"), "plain");
    EXPECT_EQ(FirstSubfolderEntry("/no/such/folder"), "");
    EXPECT_EQ(MyComputerName(), "My Computer");
    EXPECT_FALSE(DrawExplorerIcon());
}

// Reads the real machine, so it checks properties that hold on different systems and no fixed list
// of folders.
TEST(FolderTreeHelpers, SystemSourcesNameExistingFolders)
{
    const FolderTreeSources s = systemFolderTreeSources();
    for (const auto& f : s.specialFolders)
        EXPECT_TRUE(fs::is_directory(f)) << f;
    for (const auto& v : s.volumes)
        EXPECT_FALSE(v.root.empty());
    EXPECT_TRUE(std::any_of(s.volumes.begin(), s.volumes.end(), [](const Volume& v) { return v.root == "/"; }));
    EXPECT_EQ(FindSystemFolder(2), "") << "no programs menu here";
    EXPECT_EQ(FindSystemFolder(-7), "");
    const std::string docs = FindSystemFolder(5);
    // The empty case is tested first because back() on an empty string is undefined.
    EXPECT_TRUE(docs.empty() || docs.back() != '/') << docs;
}
