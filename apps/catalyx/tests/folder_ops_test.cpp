/*
 * Checks the folder operations on a real tree: what a folder holds, removing, copying, naming,
 * renaming and making it. The results are small codes, counts or success values, so each is paired
 * with a look at the disk. Links and a destination inside the source are included because a
 * careless walk would leave the folder or never end.
 */
#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/tests/fixture.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace catalyx;
using catalyx::testing::TempTree;
namespace fs = std::filesystem;

// 1 means nothing visible inside, -1 files and -2 a subfolder. A missing folder also gives -1, so
// -1 does not prove that the folder exists.
TEST(FolderOps, ContentStates)
{
    TempTree tmp;
    EXPECT_EQ(FolderContentState(tmp.folder("empty")), 1);
    tmp.file("hiddenonly/.dot");
    EXPECT_EQ(FolderContentState(tmp.path("hiddenonly")), 1) << "hidden entries are not seen";
    tmp.file("files/a.txt");
    EXPECT_EQ(FolderContentState(tmp.path("files")), -1);
    tmp.folder("nested/sub");
    EXPECT_EQ(FolderContentState(tmp.path("nested")), -2);
    EXPECT_EQ(FolderContentState(tmp.path("missing")), -1);
}

TEST(FolderOps, RemoveFolderTreeNeverLeavesItsFolder)
{
    TempTree tmp;
    tmp.file("victim/a/b/c.txt");
    tmp.file("keep/precious.txt", "data");
    // One link lies inside the tree to be removed, and another is itself passed for removal. Both
    // lead to "keep", whose file shows whether the walk followed them.
    fs::create_directory_symlink(tmp.path("keep"), tmp.path("victim/a/linked"));
    fs::create_directory_symlink(tmp.path("keep"), tmp.path("alias"));
    ASSERT_TRUE(RemoveFolderTree(tmp.path("victim")));
    EXPECT_FALSE(fs::exists(tmp.path("victim")));
    EXPECT_TRUE(fs::exists(tmp.path("keep/precious.txt"))) << "a link inside is removed as a link";
    std::string why;
    EXPECT_FALSE(RemoveFolderTree(tmp.path("alias"), &why)) << "a link is no folder to empty";
    EXPECT_TRUE(fs::exists(tmp.path("keep/precious.txt")));
    EXPECT_FALSE(RemoveFolderTree("/", &why));
    EXPECT_FALSE(RemoveFolderTree(tmp.path("missing"), &why));
}

TEST(FolderOps, CopyCountsEntriesAndSkipsItsOwnDestination)
{
    TempTree tmp;
    tmp.file("src/one.txt", "1");
    tmp.file("src/two.doc", "2");
    tmp.folder("src/emptysub");
    EXPECT_EQ(CopyFolderOrFile(tmp.path("src"), tmp.path("dst"), "*.*", quietProgress()), 4)
        << "three entries and the folder it made";
    EXPECT_TRUE(fs::exists(tmp.path("dst/two.doc")));
    EXPECT_TRUE(fs::is_directory(tmp.path("dst/emptysub")));

    tmp.folder("only");
    // The folder exists already and is not counted. The three entries are, two.doc among them,
    // although the filter keeps it from being copied.
    EXPECT_EQ(CopyFolderOrFile(tmp.path("src"), tmp.path("only"), ".txt", quietProgress()), 3);
    EXPECT_TRUE(fs::exists(tmp.path("only/one.txt")));
    EXPECT_FALSE(fs::exists(tmp.path("only/two.doc")));

    // The destination lies inside the source and so turns up while the source is being walked.
    // Without the skip, inner would be copied into inner again and again.
    CopyFolderOrFile(tmp.path("src"), tmp.path("src/inner"), "*.*", quietProgress());
    EXPECT_TRUE(fs::exists(tmp.path("src/inner/one.txt")));
    EXPECT_FALSE(fs::exists(tmp.path("src/inner/inner"))) << "the destination is not copied into itself";

    class Stop : public Progress {
        bool keepGoing() override { return false; }
    } stop;
    EXPECT_EQ(CopyFolderOrFile(tmp.path("src"), tmp.path("stopped"), "*.*", stop), 0);
}

TEST(FolderOps, NewFolderNamesAndRenames)
{
    TempTree tmp;
    tmp.folder("p/New_Folder1");
    tmp.file("p/New_Folder2");
    EXPECT_EQ(NewFolderName(tmp.path("p")), "New_Folder3") << "a file of that name counts too";
    // With 3 to 99 made as well, each number is taken, and the result is no name at all.
    for (int i = 3; i <= 99; ++i)
        tmp.folder("p/New_Folder" + std::to_string(i));
    EXPECT_FALSE(NewFolderName(tmp.path("p")));

    tmp.folder("r/old");
    tmp.folder("r/taken");
    EXPECT_FALSE(RenameFolder(tmp.path("r/old"), tmp.path("r/taken"))) << "never replaces";
    EXPECT_TRUE(fs::exists(tmp.path("r/old")));
    EXPECT_TRUE(RenameFolder(tmp.path("r/old"), tmp.path("r/new")));
    EXPECT_TRUE(fs::exists(tmp.path("r/new")));

    std::string deep = tmp.path("m/a/b");
    // Missing levels are made in one call, and the path is written back with a trailing "/", so
    // the argument must be a variable.
    EXPECT_TRUE(MakeFolderPath(deep));
    EXPECT_EQ(deep, tmp.path("m/a/b/"));
    // A plain file stands where a folder is needed, so the path cannot be made.
    tmp.file("blocker");
    std::string bad = tmp.path("blocker/x");
    EXPECT_FALSE(MakeFolderPath(bad));
}
