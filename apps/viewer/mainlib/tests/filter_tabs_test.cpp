// Filter tab rules: the tab under the pointer, tooltips, tab sizes, the
// modify and reset commands and RefilterFileList's extension tokens.
#include "apps/viewer/mainlib/engine/filter_tabs.h"

#include <gtest/gtest.h>

namespace {

files::ViewerState defaults()
{
    files::ViewerState s;
    files::setDefaultFilterTabs(s);
    return s;
}

TEST(FilterTabs, TabSizesOfTheLayout)
{
    EXPECT_EQ(viewer::horizontalTabsWidth(6690, 8, 15), 54);
    EXPECT_EQ(viewer::verticalTabsHeight(4000, 8, 15), 33);
    // No tabs must give a width of 0, so the count cannot be used as a divisor unchecked.
    EXPECT_EQ(viewer::horizontalTabsWidth(6690, 0, 15), 0);
}

TEST(FilterTabs, TabUnderThePointer)
{
    auto s = defaults();
    struct Case {
        double x, y;
        int vertical, tab;
    };
    // Tabs are 54 wide and 33 high here. 53.9 is still tab 0 and 54 is tab 1; 8 * 54 = 432 lies
    // just past the last of eight tabs. An x of -1 needs its own check, as -1 / 54 cut toward zero
    // would give tab 0. In the vertical layout only y counts: 34 / 33 gives tab 1 although x is
    // 200.
    const Case cases[] = {{0, 0, 0, 0},     {53.9, 0, 0, 0},  {54, 0, 0, 1},    {7 * 54 + 10, 0, 0, 7},
                          {8 * 54, 0, 0, -1}, {-1, 0, 0, -1}, {200, 34, 1, 1}, {0, 7 * 33, 1, 7}};
    for (const auto& c : cases) {
        s.Options.VerticalTabs = c.vertical;
        EXPECT_EQ(viewer::tabAtPointer(s, c.x, c.y, 54, 33), c.tab) << c.x << "," << c.y;
    }
}

TEST(FilterTabs, ToolTipsAndPatterns)
{
    auto s = defaults();
    EXPECT_EQ(viewer::tabToolTip(s, 2, "[*]"), "Show Html files: [htm;html;mht]");
    // Tab 6 shows the text passed in, directly after the colon, where tab 2 lists its own
    // extensions and ignores that text.
    EXPECT_EQ(viewer::tabToolTip(s, 6, "[*]"), "Show Other files:[*]");
    EXPECT_EQ(viewer::tabPattern(s, 2), "*.htm;*.html;*.mht");
    EXPECT_EQ(viewer::tabPattern(s, 6), "*.*");
    // The last slot's pattern stays "*.*" even when extensions are stored in it.
    s.FilterTab[7].Extensions = "txt";
    EXPECT_EQ(viewer::tabPattern(s, 7), "*.*");
}

TEST(FilterTabs, ModifyStoresTheTrimmedAnswerOnly)
{
    auto s = defaults();
    const auto p = viewer::modifyPrompt(s, 0);
    EXPECT_EQ(p.prompt, "Enter [Text] types separated by ;\r\nEnter file extensions like:\r\ntxt;mdb;html etc");
    EXPECT_EQ(p.title, "Textfiles");
    EXPECT_EQ(p.proposed, "txt;rtf;prn;dat;bat;log;csv");
    // A blank answer returns false and leaves the list alone. An accepted one loses its outer
    // blanks but keeps the one after the semicolon, and makes Pattern the source of the file set
    // in place of OtherFilter.
    EXPECT_FALSE(viewer::applyModifyAnswer(s, 0, "   "));
    EXPECT_EQ(s.FilterTab[0].Extensions, "txt;rtf;prn;dat;bat;log;csv");
    s.FileSetBy = files::FileSetSource::OtherFilter;
    EXPECT_TRUE(viewer::applyModifyAnswer(s, 0, "  txt; md  "));
    EXPECT_EQ(s.FilterTab[0].Extensions, "txt; md");
    EXPECT_EQ(s.FileSetBy, files::FileSetSource::Pattern);
}

TEST(FilterTabs, ResetRestoresDefaultsOfTheFirstSevenSlots)
{
    auto s = defaults();
    s.FilterTab[0].Extensions = "txt";
    s.FilterTab[6].Extensions = "a*;b*";
    s.FilterTab[7].Extensions = "zzz";
    EXPECT_EQ(viewer::resetQuestion(s, 0, "Text"), "Set default [Text] types to:\r\ntxt");
    EXPECT_EQ(viewer::resetQuestion(s, 6, "Other"), "Set default [Other] types to:\r\n*");
    // The result does not tell whether a list was restored: slot 0 gets its default back and
    // answers false, slot 6 answers true. Slot 7 has no default and keeps its text.
    EXPECT_FALSE(viewer::resetTabToDefault(s, 0));
    EXPECT_EQ(s.FilterTab[0].Extensions, "txt;rtf;prn;dat;bat;log;csv");
    EXPECT_TRUE(viewer::resetTabToDefault(s, 6));
    EXPECT_EQ(s.FilterTab[6].Extensions, "*");
    EXPECT_FALSE(viewer::resetTabToDefault(s, 7));
    EXPECT_EQ(s.FilterTab[7].Extensions, "zzz");
    EXPECT_EQ(viewer::modifyCaption("Zip"), "Modify [Zip] types");
    EXPECT_EQ(viewer::setDefaultCaption("Zip"), "Set default [Zip] types");
}

TEST(FilterTabs, RefilterKeepsNamesWhoseWholeExtensionIsListed)
{
    // The first line is the folder and stays even when no name matches. Only the last extension
    // counts, so "c.rtf.bak" goes, while ".txt" is all extension and stays.
    const std::vector<std::string> backup = {"/data/", "a.txt",  "B.TXT", "c.rtf.bak", "noext",
                                             "d.rtf",  "e.tx",   "f.txt2", ".txt"};
    EXPECT_EQ(viewer::refilterFileList(backup, "*.txt;*.rtf"),
              (std::vector<std::string>{"/data/", "a.txt", "B.TXT", "d.rtf", ".txt"}));
    EXPECT_EQ(viewer::refilterFileList(backup, "*.jpg"), (std::vector<std::string>{"/data/"}));
    EXPECT_EQ(viewer::refilterFileList(backup, "*"), backup);
    EXPECT_EQ(viewer::refilterFileList(backup, ""), backup);
    // The semicolons on both sides make the comparison whole: ";*.TX;" does not occur in
    // ";*.TXT;*.RTF;". A name without a dot gives an empty token, which a plain substring search
    // would find in any list, so it must not count as listed.
    EXPECT_EQ(viewer::extensionToken("x.Tar.gz"), ";*.GZ;");
    EXPECT_EQ(viewer::extensionToken("noext"), "");
}

TEST(FilterTabs, CountCaptions)
{
    EXPECT_EQ(viewer::fileCountCaption(3, "Text"), " 3 [Text] files");
    EXPECT_EQ(viewer::fileCountCaption(0, "ALL"), " no [ALL] files");
}

} // namespace

// RefilterFileList on the listing state, through a minimal main window.
#include "files/tree/file_listing.h"
#include "platform/node_tree.h"

namespace {

struct Window : files::MainWindowPort {
    platform::NodeTree tree;
    std::string caption;
    // Starts as true so that a test can tell that freezeFileTree(false) was really called.
    bool frozen = true;
    platform::NodeTree& fileTree() override { return tree; }
    std::string fileTypeTag() const override { return "Picture"; }
    void setFileTypeCaption(const std::string& t) override { caption = t; }
    void setPathLabels(const std::string&) override {}
    std::string currentFolder() const override { return "/data/"; }
    void showFilterButton(const std::string&, bool) override {}
    void freezeFileTree(bool on) override { frozen = on; }
    void showNotSorted() override {}
};

TEST(FilterTabs, RefilterNarrowsTheSavedSetEachTimeAfresh)
{
    files::FileListing listing;
    listing.File1Backup = {{"/data/", "a.txt", "b.jpg", "c.gif"}};
    // Copies the listing into SavedFileList, the set each later refilter starts from; without this
    // step there would be nothing to go back to.
    files::BackupFileList(listing);
    Window w;
    ASSERT_TRUE(viewer::RefilterFileList(listing, w, "*.jpg;*.gif", "Picture"));
    EXPECT_EQ(listing.File1Backup.lines, (std::vector<std::string>{"/data/", "b.jpg", "c.gif"}));
    ASSERT_TRUE(viewer::RefilterFileList(listing, w, "*.txt", "Text")); // from the saved set, not the narrowed one
    EXPECT_EQ(listing.File1Backup.lines, (std::vector<std::string>{"/data/", "a.txt"}));
    EXPECT_FALSE(listing.File1Backup.basket);

    // With no match the call returns false, captions the window with the name passed in rather
    // than the window's own tag "Picture", and unfreezes the tree. The saved set keeps its four
    // lines, so "*" can bring everything back.
    EXPECT_FALSE(viewer::RefilterFileList(listing, w, "*.mp3", "Sound"));
    EXPECT_EQ(w.caption, "no [Sound] files");
    EXPECT_FALSE(w.frozen);
    EXPECT_EQ(listing.SavedFileList.lines.size(), 4u);
    ASSERT_TRUE(viewer::RefilterFileList(listing, w, "*", "ALL"));
    EXPECT_EQ(listing.File1Backup.lines.size(), 4u);
}

TEST(FilterTabs, RefilterKeepsTheBasketListingTheBaskets)
{
    files::FileListing listing;
    // The flag marks the lines as full paths from different folders under the basket's root text.
    // It has to survive the narrowing, or the listing would pass for that of a folder.
    listing.File1Backup = {{"FileBasket", "/a/x.txt", "/b/y.jpg"}, true};
    files::BackupFileList(listing);
    Window w;
    ASSERT_TRUE(viewer::RefilterFileList(listing, w, "*.jpg", "Picture"));
    EXPECT_EQ(listing.File1Backup, (files::FileListBackup{{"FileBasket", "/b/y.jpg"}, true}));
}

} // namespace
