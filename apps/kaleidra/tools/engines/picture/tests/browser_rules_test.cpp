/*
 * Pins down the folder text, paging, hit-test and tooltip rules from tables of inputs and answers,
 * and checks the folder listing against real files in a temporary directory. The paging and
 * hit-test cases rest on one layout, eight columns by four rows of 53-pixel cells, so 32 files
 * fill a page and a change to the grid touches both tests.
 */
#include "apps/kaleidra/tools/engines/picture/browser_rules.h"

#include <filesystem>
#include <fstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kaleidra {
namespace {

namespace fs = std::filesystem;

TEST(BrowserRules, ParentAndRootOfTheFolderText)
{
    struct Case { const char* text; const char* parent; const char* root; };
    // Length matters as well as slashes: "/ab" gives neither parent nor root, while "/abc", one
    // character longer, gives "/" for both. "abcdef" has no slash, so it has no parent but still
    // gets a root.
    constexpr Case kCases[] = {
        {"/a/b/", "/a/", "/"}, {"/a/b", "/a/", "/"}, {"/pictures", "/", "/"}, {"/abc", "/", "/"},
        {"/ab", "", ""}, {"/", "", ""}, {"", "", ""}, {"abcdef", "", "/"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(parentFolderOf(c.text), c.parent) << c.text;
        EXPECT_EQ(driveRootOf(c.text), c.root) << c.text;
    }
    EXPECT_EQ(withSlash("/a"), "/a/");
    EXPECT_EQ(withSlash("/a/"), "/a/");
    // Empty text must stay empty: with a slash added it would name the root folder.
    EXPECT_EQ(withSlash(""), "");
}

class Folder : public ::testing::Test {
protected:
    void add(const std::string& name) { std::ofstream(fs::path(dir.path().toStdString()) / name) << "x"; }
    std::string folder() const { return withSlash(dir.path().toStdString()); }
    QTemporaryDir dir;
};

TEST_F(Folder, ListsMatchingFilesSortedWithoutRegardToCase)
{
    // "photo.jpeg" and "plain.ilbmx" are near misses: each begins its ending like a listed kind
    // but must stay out.
    for (const char* n : {"b.BMP", "a.jpg", "C.gif", "notes.txt", "photo.jpeg", "z.wmf", "old.PCX", "deep.IFF",
                          "ham.ilbm", "chunky.lbm", "plain.ilbmx"})
        add(n);
    // A folder whose name fits the pattern must not be listed as a picture.
    fs::create_directory(fs::path(folder()) / "sub.bmp");
    std::vector<std::string> names;
    ASSERT_TRUE(listPictureFiles(folder(), kAllPattern, names));
    EXPECT_EQ(names, (std::vector<std::string>{"a.jpg", "b.BMP", "C.gif", "chunky.lbm", "deep.IFF", "ham.ilbm",
                                               "old.PCX", "z.wmf"}));
    // `names` still holds the eight files from before, so this also shows that a listing replaces
    // the old contents.
    ASSERT_TRUE(listPictureFiles(folder(), "*.bmp", names));
    EXPECT_EQ(names, std::vector<std::string>{"b.BMP"});
    EXPECT_FALSE(listPictureFiles(folder() + "gone/", kAllPattern, names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(listPictureFiles("", kAllPattern, names));
}

TEST(BrowserRules, PagesOf32)
{
    struct Case { int files, pages; };
    for (const Case c : {Case{0, 0}, {1, 1}, {32, 1}, {33, 2}, {64, 2}, {65, 3}})
        EXPECT_EQ(pageCountFor(c.files), c.pages) << c.files;
}

TEST(BrowserRules, HitTestOnTheThumbnailCells)
{
    struct Case { int page, x, y, files, index; };
    // Pages count from 1 and indexes from 0. On page 1, x = 381 and y = 169 fall in column 7, row
    // 3, so the index is 3 * 8 + 7 = 31; page 2 starts at 32. Pixel 52 is the last of the first
    // cell and 53 the first of the next.
    constexpr Case kCases[] = {
        {1, 0, 0, 33, 0}, {1, 52, 52, 33, 0}, {1, 53, 0, 33, 1}, {1, 7 * 53 + 10, 3 * 53 + 10, 33, 31},
        {2, 5, 5, 33, 32},        // the 33rd file alone in the second page's top left cell
        {2, 60, 5, 33, -1},       // an empty cell of the last page
        {1, 424, 10, 33, -1},     // right of the eighth column: not the next row's file
        {1, 10, 4 * 53, 40, -1},  // below the fourth row: not the next page's file
        {1, -1, 5, 33, -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(thumbnailIndexAt(c.page, c.x, c.y, c.files), c.index) << c.page << " " << c.x << "," << c.y;
}

TEST(BrowserRules, TooltipText)
{
    EXPECT_EQ(thumbnailTip(4, 120, "/pics/", "e.bmp"), "File 5 of 120=/pics/e.bmp");
    EXPECT_EQ(thumbnailTip(32, 33, "/", "x.gif"), "File 33 of 33=/x.gif");
}

} // namespace
} // namespace kaleidra
